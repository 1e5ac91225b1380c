"""The Vorn lift and its equipment on the galleries."""

from kit import site
from kit.lift import controls, fittings, keyed_controls, machinery, shell
from kit.lift.base import Lift
from kit.lift.shell import DOOR_LEFT, DOOR_RIGHT, DOOR_TOP, DRIVE_WIRE, SAFETY_WIRE
from toolkit import M, Matrix, beam, block, box, lathe, polygon, quad
from vorn import frames
from vorn.body import FRAME, ROOF, build_body

_INWARDS = (0, 180, 0)


def _machinery(lift):
    machinery.traction_hoist(lift, M.navy, at=(DRIVE_WIRE[0], 2.26, DRIVE_WIRE[1]))
    at = (SAFETY_WIRE[0], 1.92, SAFETY_WIRE[1])
    machinery.safety_gripping_device(lift, M.aluminium, "inspection_window", at=at)
    controls.electrical_control_box(lift, 0.27, 0.46, at=(-0.29, 1.4, -0.38))
    fittings.document_holder(lift, at=(0.3, 1.3, -0.38))
    lift.car.add(
        fittings.work_light().rot(x=90, y=90).at(0.28, ROOF - 0.016, 0.05),
        shell.cables(
            [(-0.35, 1.15, -0.325), (-0.35, 1.07, -0.33), (-0.445, 1.07, -0.33)]
            + [(-0.445, 2.14, -0.33), (-0.3, 2.2, -0.3)],
            [(-0.29, 1.15, -0.325), (-0.29, 1.03, -0.365), (-0.29, 0, -0.365)],
            [(-0.23, 1.15, -0.325), (-0.23, 1.08, -0.36), (-0.1, 1.08, -0.365)],
            [(0.18, 1.77, -0.24), (0.18, 1.68, -0.26), (0.16, 1.64, -0.365), (0.09, 1.62, -0.365)],
            [(0.398, 1.6, 0.177), (0.398, 1.7, 0.177), (0.474, 1.78, 0.2), (0.474, DOOR_TOP, 0.2)],
        ),
    )


def _doors_open_symbol():
    """Two black arrowheads that point away from a bar between them, just in front of z = 0."""
    head = polygon([(-0.005, -0.009), (-0.005, 0.009), (-0.018, 0)], M.black)
    return (head.mirrored("x") + box((0.002, 0.022, 0.0004), M.black, 0)).at(0, 0, 0.0006)


def _door_switches(lift):
    """The guard locking switch, where the doors meet, and a door switch over each door."""
    middle = (DOOR_LEFT + DOOR_RIGHT) / 2
    knob = lathe([(0.008, 0), (0.008, 0.014), (0.021, 0.02), (0.021, 0.03), (0, 0.034)], M.red, 14)
    body = controls.enclosure(0.15, 0.085, 0.045, M.black)
    body += fittings.plate(0.06, 0.06, 0.003, M.green, 0).at(0.03, 0, 0.044)
    # The label beside the knob shows what releasing the lock does: the doors open.
    body += (quad(0.044, 0.03, M.white) + _doors_open_symbol()).at(-0.036, -0.014, 0.046)
    body += fittings.lamp(0.007, M.green).at(-0.036, 0.018, 0.045)
    body += block((-0.05, -0.06, -0.004), (0.05, -0.04, 0.02), M.steel)
    name = "guard_locking_switch"
    switch = lift.part(name, body, (middle, DOOR_TOP - 0.045, 0.352), _INWARDS)
    lift.car.add(block((middle - 0.06, 2.0, 0.352), (middle + 0.06, 2.07, 0.364), M.galvanised))
    release = switch.node("lift_release_knob", knob.along("z"), (0.03, 0, 0.047))
    # The hint rings the release knob, the part that is pressed, and leaves the box plain.
    lift.silhouette(name, knob.along("z").at(0.03, 0, 0.047))
    lift.motion(name, release, slide=(0, 0, -0.012))
    lift.mark(name, (0.03, 0, 0.08), switch)
    lift.collider(name, (0.2, 0.15, 0.14), (0, -0.01, 0.02))
    for name, x in (("door_switch", middle - 0.19), ("door_switch2", middle + 0.19)):
        keyed_controls.door_sensor(lift, name, at=(x, DOOR_TOP + 0.035, 0.403))


def build():
    """At rest the doors are shut and the trapped key is in the car."""
    lift = Lift()
    build_body(lift)
    for add in (_machinery, _door_switches, frames.top_frame, frames.bottom_frame):
        add(lift)
    shell.overhead_anchor(lift, ROOF, FRAME)
    keyed_controls.user_control_box(lift, M.light_grey, reset=True)
    keyed_controls.travelling_key(lift, "trap_key")
    fittings.approval_sticker(lift, at=(0.34, 1.62, 0.39))
    lift.mark("stand", (0, 0, 0.02))
    return lift


def _automatic_operation_box(lift, gallery):
    """It is a child of the lift's root, because the lift's clips press its buttons."""
    face, (x, z) = 0.08, (site.LIFT_OPENING.x1, site.LIFT_OPENING.z1)
    case = controls.enclosure(0.23, 0.27, face) + controls.gland().at(0.06, -0.135, 0.03)
    case += block((-0.125, 0.135, 0), (0.125, 0.145, face + 0.03), FRAME, 0.003)
    box = lift.part("automatic_operation", case, parent=lift.root)
    box.world = gallery.world @ Matrix.Translation((x + 0.1, 1.33, z + 0.03))
    for add, name, at in (
        (keyed_controls.reset_button, "reset_auto", (-0.052, 0.06, face)),
        (controls.up_button, "auto_up", (-0.052, -0.055, face)),
        (controls.down_button, "auto_down", (0.052, -0.055, face)),
    ):
        add(lift, name, radius=0.025, touch=0.102, at=at, parent=box)
    controls.emergency_stop(lift, "emergency_stop2", False, at=(0.052, 0.06, face), parent=box)
    lift.collider("emergency_stop2", (0.102, 0.102, 0.04), (0, 0, 0.022))
    stand = beam((x, 1.1, z), (x, 1.44, z), 0.05, 0.05, M.galvanised)
    stand += block((x, 1.24, z), (x + 0.19, 1.28, z + 0.03), M.galvanised).row(2, (0, 0.14, 0))
    lead = [(x + 0.16, 1.17, z + 0.06), (x + 0.16, 1.05, z + 0.06), (x + 0.03, 0.98, z)]
    gallery.add(stand, shell.cables(lead + [(x + 0.03, 0, z)]))


def equip(lift, installation):
    """Adds a fence lock to every gallery and the automatic-operation box to the bottom one.

    Call it once the lift's root stands where it will stay. The locks are the parts "AccessLock2",
    "fence_lock_intermediate" and "fence_lock_top".
    """
    names = ("AccessLock2", "fence_lock_intermediate", "fence_lock_top")
    for name, gallery in zip(names, installation.galleries.values()):
        keyed_controls.key_lock(lift, name, gallery, M.red)
    _automatic_operation_box(lift, installation.galleries[site.BOTTOM])
