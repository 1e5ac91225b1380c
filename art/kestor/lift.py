"""The Kestor lift. Its controls are grouped in the front right corner, where one view shows all."""

from kestor.body import FRAME, HATCH, ROOF, build_body
from kit.lift import controls, fittings, machinery, shell
from kit.lift.base import Lift
from kit.lift.shell import DOOR_TOP, DRIVE_WIRE, SAFETY_WIRE, TRAILING_CABLE, cables
from toolkit import M, block, rod

ON_RIGHT_WALL = (0, -90, 0)
PENDANT_ROUTE = {
    0: ((HATCH[0], 1.36, 0.385), 0),
    0.35: ((0.34, 1.39, 0.25), -10),
    0.7: ((0.35, 1.39, 0.16), -80),
    1: ((0.44, 1.36, 0.14), -90),
}


def _machinery(lift):
    machinery.traction_hoist(lift, at=(DRIVE_WIRE[0], 2.26, DRIVE_WIRE[1]))
    machinery.safety_gripping_device(lift, at=(SAFETY_WIRE[0], 1.92, SAFETY_WIRE[1]))
    controls.electrical_control_box(lift, at=(-0.32, 1.42, -0.38))
    fittings.document_holder(lift, at=(0.32, 1.3, -0.38))
    shell.overhead_anchor(lift, ROOF, FRAME)
    lift.car.add(fittings.work_light().rot(x=90, y=90).at(0.28, ROOF - 0.016, 0.05))


def _cables(lift):
    runs = (
        [
            (-0.38, 1.22, -0.325),
            (-0.38, 1.12, -0.325),
            (-0.445, 1.12, -0.35),
            (-0.445, 2.1, -0.35),
            (-0.3, 2.2, -0.3),
        ],
        [(-0.32, 1.22, -0.325), (-0.32, 1.05, -0.35), (-0.42, 1.02, -0.35), (-0.42, 0, -0.35)],
        [(-0.26, 1.22, -0.325), (-0.26, 1.08, -0.35), (-0.1, 1.08, -0.36)],
        [(0.18, 1.77, -0.24), (0.18, 1.68, -0.26), (0.16, 1.66, -0.365), (0.07, 1.66, -0.365)],
        [(0.472, 1.66, 0.1), (0.472, DOOR_TOP, 0.1)],
        [(0.472, 1.66, 0.28), (0.472, DOOR_TOP, 0.28)],
    )
    lift.car.add(cables(*runs))
    x, z = TRAILING_CABLE
    lift.car.add(rod((x, -0.03, z), (x, -0.25, z), 0.02, M.black, bevel=0.005))


def _red_door_button(lift):
    """One button on either face of the right wall."""
    housing = controls.enclosure(0.085, 0.14, 0.03, M.dark_steel).at(0, 0.022, 0)
    housing += controls.door_sign().at(0, 0.055, 0.03)
    button = controls.push_button(
        lift,
        "red_door_button",
        M.red,
        controls.DOOR,
        0.024,
        at=(0.451, 1.62, 0.28),
        rot=ON_RIGHT_WALL,
    )
    outside = housing + controls.button_cap(M.red, controls.DOOR, 0.024).at(0, 0, 0.028)
    button.add(housing.at(0, 0, -0.03), outside.rot(y=180).at(0, 0, -0.038))
    lift.collider("red_door_button", (0.13, 0.18, 0.13), (0, 0.02, -0.035))


def _controls(lift, us):
    controls.door_switch(lift, at=(0.22, 1.45, 0.38))
    if not us:
        controls.triangle_key(lift, at=(0.22, 1.27, 0.36), rot=(0, 180, 0))
    _red_door_button(lift)
    controls.emergency_stop(lift, at=(0.481, 1.62, 0.1), rot=ON_RIGHT_WALL)
    lift.carry_pendant = controls.pendant(lift, PENDANT_ROUTE, inlet=(0.43, 0.8, 0.27))
    lift.car.add(controls.pendant_holder().rot(*ON_RIGHT_WALL).at(0.48, 1.36, 0.14))
    lift.car.add(
        block((0.285, 1.228, 0.365), (0.333, 1.243, 0.405), M.dark_steel).row(2, (0.102, 0, 0))
    )

    face = 0.045
    box = lift.part("control_box_front", controls.enclosure(0.2, 0.17, face), (0.355, 1.69, 0.389))
    controls.up_button(lift, "automatic_up", at=(-0.045, -0.03, face), parent=box)
    controls.down_button(lift, "automatic_down", at=(0.045, -0.03, face), parent=box)
    fittings.power_lamp(lift, at=(0, 0.04, face), parent=box)
    fittings.approval_sticker(lift, at=(0.355, 1.89, 0.389))


def _obstruction_stops(lift):
    top = lift.part("top_stops", machinery.spring_posts(0.6, 0.7, 0.12), (0, ROOF, 0))
    top.add(
        fittings.limit_switch(0.07).at(-0.05, 0, -0.16),
        fittings.limit_switch(0.025).at(-0.3, 0, 0.1),
    )
    frame = top.node("lift_top_frame", machinery.stop_frame(0.92, 0.7), at=(0, 0.125, 0))
    lift.motion("top_stops", frame, slide=(0, -0.05, 0))

    tray = machinery.stop_plate(0.98, 0.78, (DRIVE_WIRE, SAFETY_WIRE, TRAILING_CABLE))
    plate = lift.part("bottom_lift_area", tray, (0, -0.225, 0))
    lift.motion("bottom_lift_area", plate, slide=(0, 0.06, 0))
    lift.collider("bottom_lift_area", (1.02, 0.24, 0.84), (0, 0.09, 0))
    switches = fittings.limit_switch(0.02).rot(z=180).at(0.25, 0, 0.34).mirrored("x")
    posts = machinery.spring_posts(0.86, 0.7, 0.125).at(0, -0.125, 0)
    lift.part("bottom_stop", switches + posts, (0, -0.1, 0))
    lift.car.add(fittings.beacon().at(-0.12, ROOF - 0.004, 0.22))
    lift.car.add(fittings.beacon().rot(z=180).at(0, -0.1, 0.3))


def build(us=False):
    """The US lift has no triangle key: its red door button is also the emergency release."""
    lift = Lift()
    build_body(lift)
    _machinery(lift)
    _cables(lift)
    _controls(lift, us)
    _obstruction_stops(lift)
    lift.mark("stand", (0, 0, 0.02))
    return lift
