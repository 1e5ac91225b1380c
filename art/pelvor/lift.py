"""The Pelvor lift and its equipment on the galleries."""

from kit import site
from kit.gallery import GATE_POST
from kit.lift import controls, fittings, keyed_controls, machinery, shell
from kit.lift.base import Lift
from kit.lift.shell import DOOR_TOP, DRIVE_WIRE, SAFETY_WIRE, TRAILING_CABLE
from pelvor import equipment
from pelvor.body import ROOF, build_body
from toolkit import M, Material, block, rod

_HOIST = Material(0x3C7A48)


def _machinery(lift):
    # The lever is seen end on from the rider's place, under the hoist.
    machinery.traction_hoist(lift, _HOIST, None, at=(DRIVE_WIRE[0], 2.26, DRIVE_WIRE[1]))
    machinery.safety_gripping_device(
        lift, M.white, seen_from=-1, at=(SAFETY_WIRE[0], 1.92, SAFETY_WIRE[1])
    )
    box = controls.electrical_control_box(lift, 0.26, 0.42, at=(-0.28, 1.42, -0.382))
    equipment.hour_counter(lift, at=(0, -0.14, 0.11), parent=box)
    fittings.document_holder(lift, at=(0.3, 1.3, -0.382))
    lift.part("light", fittings.work_light(0.45), (0.3, ROOF - 0.016, 0.06), (90, 90, 0))
    lift.car.add(
        shell.cables(
            [(-0.34, 1.19, -0.327), (-0.34, 1.13, -0.33), (-0.435, 1.13, -0.34)]
            + [(-0.435, 2.14, -0.34), (-0.3, 2.2, -0.3)],
            [(-0.28, 1.19, -0.327), (-0.28, 1.03, -0.37), (-0.28, 0, -0.37)],
            [(-0.22, 1.19, -0.327), (-0.22, 1.1, -0.37), (-0.1, 1.1, -0.37)],
            [(0.18, 1.77, -0.24), (0.18, 1.68, -0.26), (0.16, 1.64, -0.37), (0.09, 1.62, -0.37)],
            [(0.398, 1.6, 0.177), (0.398, 1.7, 0.177), (0.474, 1.78, 0.2), (0.474, 2.05, 0.2)],
        )
    )


def _anchor_points(lift):
    shell.overhead_anchor(lift, ROOF, M.dark_steel)
    fittings.anchor_point(lift, "anchor_point_outside", at=(0.566, 1.93, 0.24), rot=(0, 90, 0))
    lift.car.add(block((0.488, 1.84, 0.19), (0.496, 2.06, 0.29), M.dark_steel))


def _controls(lift):
    keyed_controls.user_control_box(lift, M.navy, reset=False)
    keyed_controls.travelling_key(lift, "key")
    keyed_controls.door_sensor(lift, "door_switch", at=(0.08, DOOR_TOP + 0.04, 0.4))

    place = {"at": (-0.54, 1.32, 0.395), "rot": (0, -35, 0)}
    button = controls.push_button(lift, "red_door_button", M.red, controls.DOOR, 0.027, **place)
    case = controls.enclosure(0.09, 0.15, 0.045, M.white).at(0, 0.022, -0.045)
    button.add(case, controls.door_sign().at(0, 0.06, 0))
    lift.collider("red_door_button", (0.15, 0.2, 0.08), (0, 0.02, -0.005))

    face = 0.045
    case = controls.enclosure(0.2, 0.24, face)
    box = lift.part("control_box_front", case, (0.345, 1.56, 0.39))
    controls.up_button(lift, "automatic_up", touch=0.09, at=(-0.046, -0.055, face), parent=box)
    controls.down_button(lift, "automatic_down", touch=0.09, at=(0.046, -0.055, face), parent=box)
    controls.emergency_stop(lift, "emergency_stop2", False, at=(0, 0.05, face), parent=box)
    fittings.approval_sticker(lift, at=(0.345, 1.83, 0.39))


def _obstruction_stops(lift):
    wires = (DRIVE_WIRE, SAFETY_WIRE)
    top = lift.part("top_stops", machinery.spring_posts(0.8, 0.6, 0.125), (0, ROOF, 0))
    top.add(fittings.limit_switch(0.035).at(0.15, 0, 0.32))
    plate = top.node("lift_top_plate", machinery.stop_plate(0.96, 0.76, wires), (0, 0.128, 0))
    lift.motion("top_stops", plate, slide=(0, -0.05, 0))

    tray = machinery.stop_plate(0.98, 0.78, (*wires, TRAILING_CABLE))
    plate = lift.part("bottom_lift_area", tray, (0, -0.225, 0))
    lift.motion("bottom_lift_area", plate, slide=(0, 0.06, 0))
    lift.collider("bottom_lift_area", (1.02, 0.24, 0.84), (0, 0.09, 0))
    switches = fittings.limit_switch(0.055).rot(z=180).at(0.2, 0, 0.365).mirrored("x")
    posts = machinery.spring_posts(0.9, 0.7, 0.16).at(0, -0.16, 0)
    lift.part("bottom_stop", switches + posts, (0, -0.06, 0))


def build():
    """At rest the door is shut, the step is up and the key is in the car."""
    lift = Lift()
    for add in (build_body, _machinery, _anchor_points, _controls, _obstruction_stops):
        add(lift)
    equipment.shock_absorber(lift)
    equipment.overload_detection(lift)
    equipment.folding_step(lift)
    equipment.photo_sensor(lift)
    equipment.cable_management(lift)
    lift.mark("stand", (0, 0, 0.02))
    return lift


def _interlock(lift, name, gallery, gate):
    """A switch on the latch post, and its tongue on the gallery door."""
    case = controls.enclosure(0.06, 0.14, 0.045, M.red) + controls.gland().at(0, -0.07, 0.02)
    case += fittings.plate(0.064, 0.036, 0.048, M.black).at(0, 0.06, 0)
    case += fittings.lamp(0.008, M.green).at(0, -0.02, 0.045)
    at = (GATE_POST + 0.005, 0.56, site.LIFT_OPENING.z1 + 0.02)
    lift.part(name, case, at, parent=gallery)
    gallery.add(rod((at[0], 0.47, at[2] + 0.02), (at[0], 0, at[2] + 0.02), 0.006, M.black))
    width = site.GATE_WIDTH
    gate.add(block((width - 0.05, 0.595, 0.01), (width, 0.645, 0.05), M.black))
    gate.add(block((width - 0.01, 0.61, 0.034), (width + 0.03, 0.63, 0.04), M.aluminium, 0))


def equip(lift, installation):
    """Adds what the lift needs on the bottom and top galleries.

    These are the reflectors, the parts "interlock" (bottom) and "AccessLock1" (top), and the top
    gallery's key lock "AccessLock2".
    """
    ends = ((site.BOTTOM, "Gate", "interlock"), (site.TOP, "GateTop", "AccessLock1"))
    for level, gate, name in ends:
        if gallery := installation.galleries.get(level):
            _interlock(lift, name, gallery, gallery[gate])
            at = (site.LIFT_OPENING.x1 - 0.02, 0.56, site.CAR_Z + 0.22)
            gallery.add(equipment.reflector().rot(y=-90).at(at))
    if top := installation.galleries.get(site.TOP):
        keyed_controls.key_lock(lift, "AccessLock2", top, M.red)
