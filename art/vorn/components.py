"""The scene of the Vorn components tour."""

from kit import site
from kit.installation import LEVELS
from kit.tour import DOORWAY, HOIST, Tour, beside, on_car, stage
from toolkit import M, Matrix
from vorn import lift as vorn_lift

SITE = {"gates": LEVELS, "stick": False}

_LIFT_PARTS = """spine top_frame top_strobe_light door2 user_control electrical_control_box
    wire_guides_left wire_guides_right guard_locking_switch door_switch door_switch2 traction_hoist
    red_handle black_handle engine_window windows emergency_stop manual_decent automatic_operation
    AccessLock2 trap_key top_stops top_stop2 bottom_stop up_down""".split()
_SITE_PARTS = """drive_safety_wire guide_wire_left guide_wire_right suspension_beam tension_system
    contra_weight spring_in_suspension""".split()

# The gallery stays in the scene, so the camera takes the hatch to the basement.
_OVER_HATCH = on_car((-1.05, 1.35, 1.0), (0, 0.7, 0.2))
_UNDER_HATCH = on_car((-1.05, -0.45, 0.95), (0, -0.25, 0))
# The seconds of each flight between which the hatch must be open.
_PASSAGES = {
    "3_bottom": (0.9, 1.5),
    "5_front": (0.4, 1.2),
    "13_guide_wires": (12.8, 14.4),
    "15_emergency_stop": (0.9, 1.9),
    "22_bottom_stops": (1.1, 1.6),
    "23_up_down": (0.5, 1.4),
}


def _round_the_car(tour):
    tour.fly("1_spine", 2, on_car((-0.15, 1.8, 2.6), (-0.02, 1.72, 0)))
    tour.fly("2_top", 2, on_car((-0.3, 3.25, 1.15), (-0.22, 2.62, 0.24)))
    bottom = on_car((-0.55, -0.9, 1.45), (0, -0.2, 0))
    tour.fly("3_bottom", 2, (0.9, _OVER_HATCH), (1.5, _UNDER_HATCH), (2, bottom))
    front = on_car((-0.2, 1.5, 1.75), (-0.12, 1.4, 0.2))
    tour.fly("5_front", 2, (0.5, _UNDER_HATCH), (1.2, _OVER_HATCH), (2, front))
    tour.fly(
        "4_side",
        2,
        on_car((0.9, 1.7, 1.6), (0.4, 1.5, 0.3)),
        on_car((1.75, 2.1, 0.6), (0.5, 2.05, 0)),
    )
    switch = on_car((-0.1, 1.68, -0.12), (-0.13, 1.97, 0.33))
    turning = on_car((-0.2, 1.6, 0.3), (0.4, 1.7, 0.2))
    tour.fly(
        "7_door_functions",
        4,
        (0.9, on_car((0.8, 1.8, 1.3), (0, 1.8, 0.3))),
        (1.8, DOORWAY),
        (2.7, turning),
        (4, switch),
    )


def _inside(tour):
    tour.fly("8_traction hoist", 2.5, on_car((-0.18, 1.6, 0.15), (0.4, 1.8, 0.1)), HOIST)
    device = on_car((-0.1, 1.72, 0.45), (0.13, 1.87, -0.17))
    tour.fly("9_safety_gripping_device", 3.3, (1.6, device))
    tour.fly("9_2_user_control_box", 2, on_car((-0.24, 1.52, -0.04), (0.36, 1.42, 0.16)))
    tour.fly("10_electrical_control_box", 3.3, on_car((-0.06, 1.55, 0.2), (0.3, 1.22, -0.3)))
    windows = on_car((0.95, 2.15, 1.75), (0.1, 1.98, 0.3))
    tour.fly("11_2_windows", 5, (1.5, DOORWAY), (5, windows))


def _controls(tour):
    stop = on_car((-0.1, 1.56, 0), (0.34, 1.52, 0.21))
    inside = on_car((-0.15, 1.55, 0.25), (0.36, 1.5, -0.1))
    way_up = (1, _UNDER_HATCH), (1.9, _OVER_HATCH), (2.7, DOORWAY), (3.3, inside), (3.9, stop)
    tour.fly("15_emergency_stop", 10, *way_up)
    tour.fly("17_manual_descend", 2, on_car((-0.26, 1.75, 0.48), (-0.25, 2.03, 0)))
    box = on_car((0.95, 1.45, 1.35), (0.8, 1.33, 0.61))
    tour.fly("18_automatic_operation", 2, (0.6, DOORWAY), (2, box))
    tour.fly("20_access_lock_systems", 2.5, on_car((0.55, 1.5, 1.2), (0.24, 1.21, 0.5)))
    tour.fly("19_door_switches", 2, on_car((-0.1, 1.85, 1.55), (-0.13, 2.0, 0.4)))
    tour.fly(
        "22_top_stops",
        2,
        on_car((0.1, 2.8, 1.0), (0, 2.55, 0)),
        on_car((0.15, 2.88, 0.42), (-0.04, 2.6, -0.135)),
    )
    tour.fly("22_top_stops2", 2, on_car((-0.05, 2.85, 0.3), (-0.19, 2.58, -0.135)))
    off_roof = on_car((-0.5, 2.8, 0.85), (-0.1, 2.2, 0))
    bottom = on_car((-0.5, -1.25, 1.3), (-0.05, -0.17, 0.15))
    tour.fly(
        "22_bottom_stops", 2, (0.45, off_roof), (1.1, _OVER_HATCH), (1.6, _UNDER_HATCH), (2, bottom)
    )
    buttons = on_car((-0.08, 1.48, 0.02), (0.34, 1.38, 0.21))
    way_up = (0.6, _UNDER_HATCH), (1.4, _OVER_HATCH), (2.1, DOORWAY), (2.7, inside), (3.3, buttons)
    tour.fly("23_up_down", 3.3, *way_up)


def _flights(scene, installation):
    tour = Tour(scene, player=scene.node("Flights"))
    _round_the_car(tour)
    _inside(tour)
    x, z = site.GUIDE_WIRE_RIGHT
    above_car = beside((0.1, 3.1, 0.1), (x, 2.3, z))
    way_down = above_car, _OVER_HATCH, on_car((-1.05, -0.6, 0.95), (0.3, -1.2, 0))
    tour.fly_along_wires(on_car((0.5, 2.8, 1.2), (0, 2.8, 0)), way_down=way_down)
    _controls(tour)

    # The flights work the hatch, so that it is shut whenever the camera rests.
    tour.player.add(installation.root["Hatch"])
    for clip, (start, end) in _PASSAGES.items():
        swing = [(start - 0.4, 0), (start, 1), (end, 1), (end + 0.4, 0)]
        installation.move(tour.player.clip(clip), "hatch", swing)


def _lift_clips(lift):
    """The key starts in the fence lock, and leaves it only while the gallery door is shut."""
    lift.pose(trap_key=1)
    lift.root.clip("idle", wrap="loop").move(lift.car, {0: (0, 0, 0), 1: (0, 0, 0)})
    lift.move("door", "door", {0: 0, 1: 1})
    lift.move("yellow_fabric_down", "bottom_frame", {0: 0, 0.5: 1, 0.8: 1, 2: 0})
    lift.move("yellow_fabric_up", "bottom_frame", {0: 0, 1.2: 1, 1.6: 1, 2: 0})
    lift.move("pull_red_black_combo", "red_handle", {0.2: 0, 0.6: 1, 1: 0})
    lift.move("pull_red_black_combo", "black_handle", {1.2: 0, 1.6: 1, 2: 0})
    lift.move("100_250_trap_key_to_lift", "trap_key", {0.8: 1, 2: 0})
    lift.move("Open_manual_holder", "manual", {0: 0, 1: 1})
    lift.move("emergency_stop", "emergency_stop", {0: 0, 0.3: 1, 10: 1})
    lift.move("manual_descend", "manual_decent", {0: 0, 0.8: 1, 2: 1})
    lift.move("door_corvath_comp", "trap_key", {0: 0, 1: 1})
    lift.move("close_door", "trap_key", {0: 1, 2: 0})
    lift.move("close_door", "door", {2.5: 1, 5: 0, 6.7: 0})
    pushes = {time: k % 2 for k, time in enumerate(range(0, 21, 2))}
    lift.move("yellow_fabric", "bottom_frame", pushes)
    # The last flight ends inside the car.
    lift.move("yellow_fabric", "door", {0: 0, 1: 1})


def _gallery_door(installation, lift):
    """The gallery's clips swing the door, but a lift's clip must shut it before it takes the key.

    So the door's player hangs on a second hinge, which belongs to the lift.
    """
    hinge = lift.root.node("GateHinge")
    hinge.world = Matrix.Translation(site.GATE_HINGE)
    player = hinge.node("GalleryDoor")
    player.add(installation.root["Gate"]).local = Matrix()
    player.clip("idle", wrap="loop").move("Gate", {0: (0, 0, 0), 1: (0, 0, 0)})
    installation.move(player.clip("open_gallery", additive=True), "gate", [(0, 0), (1, 1)])
    lift.root.clip("100_250_trap_key_to_lift").turn(hinge, {0: (0, 0, 0), 0.8: (0, 95, 0)})
    swing = [(0, 0), (0.7, 0.2), (1, 0.2), (2, 0)]
    installation.move(player.clip("close_gallery", additive=True), "gate", swing)


def build():
    lift = vorn_lift.build()
    scene, installation = stage(lift, **SITE)
    vorn_lift.equip(lift, installation)
    lift.hover(*_LIFT_PARTS)
    lift.hover_as("bottom_frame", "bottom_frame2")
    installation.hover(*_SITE_PARTS)
    lamp = lift["warning_light"].node("WarningLight", at=(0, -0.06, 0), visible=False)
    lamp.light = M.lamp_amber, 1.2
    _flights(scene, installation)
    _lift_clips(lift)
    _gallery_door(installation, lift)
    return scene


def make(out):
    out.scene("sim_components_vorn", build())
