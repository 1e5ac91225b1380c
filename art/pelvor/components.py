"""The scene of the Pelvor components tour."""

from kit import site
from kit.tour import DOORWAY, HOIST, Tour, at_top, on_car, stage
from pelvor import lift as pelvor_lift

_LIFT_PARTS = """spine top_stops bottom_lift_area bottom_stop wire_guides_left red_door_button
    approval_sticker automatic_up automatic_down control_box_front pal door_switch
    traction_hoist safety_gripping_device user_control electrical_control_box manual emergency_stop
    manual_decent AccessLock1 AccessLock2 key""".split()
_SITE_PARTS = """guide_wire_left guide_wire_right suspension_beam tension_system coil contra_weight
    spring_in_suspension drive_safety_wire""".split()


def _round_the_car(tour):
    tour.fly("1_spine", 2, on_car((-0.15, 1.35, 2.2), (0, 1.2, -0.35)))
    tour.fly("2_top", 2, on_car((0.7, 2.95, 1.8), (0, 2.55, 0)))
    tour.fly("3_bottom", 2, on_car((0.8, 0.1, 1.9), (0, -0.1, 0.1)))
    tour.fly("4_side", 2, on_car((-1.15, 1.0, 1.55), (-0.53, 0.88, 0.1)))
    tour.fly("5_front", 2, on_car((0.45, 1.65, 1.3), (0.34, 1.64, 0.4)))
    corner = on_car((1.3, 1.45, 1.2), (0.3, 1.3, 0.2))
    right_side = on_car((1.7, 1.2, 0.1), (0.5, 1.1, -0.1))
    tour.fly("6_back", 2, corner, right_side, on_car((0.95, 1.05, -1.05), (0.25, 0.72, -0.4)))

    # The door shuts behind the camera, which then follows the pin, the top section and the button.
    entering = on_car((0, 1.55, 0.1), (0.4, 1.4, 0.1))
    pin = on_car((0, 1.55, -0.15), (0, 1.3, 0.36))
    over_door = on_car((-0.1, 1.5, 0.6), (-0.6, 1.35, 0.6))
    door = on_car((-0.1, 1.55, 2.15), (-0.15, 1.35, 0.4))
    way_in = (0.6, right_side), (1.2, corner), (1.9, DOORWAY), (2.5, entering), (3.3, pin)
    tour.fly("7_door_functions", 10, *way_in, (5.5, pin), (6.3, over_door), (7.2, door))


def _inside(tour):
    tour.fly("8_traction hoist", 2, DOORWAY, HOIST)
    tour.fly("9_safety_gripping_device", 2, on_car((-0.03, 1.7, 0.52), (0.13, 1.93, -0.17)))
    tour.fly("9_2_user_control_box", 2, on_car((-0.24, 1.52, -0.04), (0.36, 1.42, 0.16)))
    tour.fly("10_electrical_control_box", 3.3, on_car((0, 1.5, 0.4), (-0.28, 1.42, -0.3)))
    tour.fly("11_manual", 2, on_car((-0.08, 1.55, 0.33), (0.3, 1.22, -0.3)))


def _controls(tour):
    before_car = on_car((-0.1, 0.6, 1.3), (0, 1, 0))
    stop = on_car((-0.12, 1.56, 0.05), (0.34, 1.52, 0.21))
    tour.fly("15_emergency_stop", 3.3, before_car, DOORWAY, stop)
    tour.fly("16_bottom_stop", 2, (0.8, DOORWAY), (2, on_car((0.6, -0.65, 1.9), (0, -0.2, 0))))
    lever = on_car((-0.22, 1.75, 0.5), (-0.25, 2.03, 0))
    tour.fly("17_manual_descend", 2, before_car, lever)
    stick = on_car((1.2, 1.5, 1.85), (0.55, 1.33, 0.5))
    tour.fly("18_automatic_operation", 2, (0.6, DOORWAY), (2, stick))

    # The car has gone to the top, and the camera follows it up the ladder well.
    well = [on_car((-1.05, y, 0.95), (0, y + 1, 0.3)) for y in (3.5, site.TOP - 0.5)]
    over_well = at_top((-0.95, 1.55, 1.1), (0.3, 1.2, 0.5))
    locks = at_top((0.55, 1.1, 1.7), (0.45, 0.86, 0.5))
    tour.fly(
        "20_access_lock_systems", 2.5, *zip((0.6, 1.45, 1.8), (*well, over_well)), (2.5, locks)
    )
    tour.fly("19_door_switches", 3.3, at_top((0.3, 1.8, 1.35), (0.05, 1.95, 0.4)))


def _lift_clips(lift):
    for clip in ("10_260_door", "10_260_door3"):
        lift.move(clip, "door", {0: 0, 1: 1})
    lift.move("close_doors3", "door", {0: 1, 2: 0})
    lift.move("door_functions", "top_door", {2.5: 1, 3.4: 0, 4.6: 0, 5.7: 1, 10: 1})
    lift.move("door_functions", "bottom_door", {2.5: 1, 3.4: 0, 7.5: 0, 8.6: 1, 10: 0})
    lift.move("door_functions", "pal", {3.7: 0, 4.3: 1, 5.2: 1, 5.8: 0})
    lift.press("door_functions", "red_door_button", 7.2)
    lift.move("Open_manual_holder", "manual", {0: 0, 1: 1})
    lift.move("manual_descend", "manual_decent", {0: 0, 0.6: 1, 1.4: 1, 2: 0})
    lift.move("close_doors", "key", {0: 1, 1: 0})
    lift.move("close_doors", "door", {1: 1, 2: 0})


def _automatic_operation(installation, lift):
    """The stick sends the shut car to the top, where its key unlocks the gallery door."""
    gallery = installation.galleries[site.BOTTOM]
    sending = gallery.clip("auto_up_components", additive=True)
    installation.press_with_stick(sending, lift.world_point("automatic_up"), 2, 4.6, 10)
    # The lift's clip starts a second before the gallery's.
    lift.move("close_and_open", "manual", {0: 1, 0.5: 0})
    lift.move("close_and_open", "top_door", {0.3: 1, 2: 0, 11.7: 0, 12.1: 1})
    lift.move("close_and_open", "bottom_door", {11.7: 0, 12.1: 1})
    lift.press("close_and_open", "automatic_up", 5.6)
    heights = {6: 0, 6.6: 0.1, 10.4: 1.7, 11.4: 3.2, 11.7: site.TOP}
    lift.move("close_and_open", "travel", heights, ease=False)
    lift.move("close_and_open", "key", {12.1: 0, 12.5: 1})

    # One player has both clips, so the top gallery's door joins the bottom gallery.
    gate = installation.root["GateTop"]
    place = gate.world
    gallery.add(gate).world = place
    swing = [(0.5, 0), (3, 0.5), (5, 0.5), (8, 0), (14.3, 0)]
    installation.move(gallery.clip("close_gallery", additive=True), "gate", swing, site.TOP)


def build():
    lift = pelvor_lift.build()
    scene, installation = stage(lift)
    pelvor_lift.equip(lift, installation)
    # The lid opens at this stop, so the hint hugs the case alone.
    lift.silhouette("manual", lift["manual"].mesh)
    lift.hover(*_LIFT_PARTS)
    lift.hover_as("cable_management", "back")
    installation.hover(*_SITE_PARTS)
    installation.hover_as("stick", "hover_stick_auto_descend")
    tour = Tour(scene)
    _round_the_car(tour)
    _inside(tour)
    tour.fly_along_wires(DOORWAY)
    _controls(tour)
    _lift_clips(lift)
    _automatic_operation(installation, lift)
    return scene


def make(out):
    out.scene("sim_components_pelvor", build())
