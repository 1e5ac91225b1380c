"""The scene of the Kestor components tour."""

from kestor import lift as kestor_lift
from kit import site
from kit.tour import DOORWAY, HOIST, Tour, at_top, on_car, stage

_LIFT_PARTS = """spine top_stops bottom_lift_area bottom_stop wire_guides_right wire_guides_left
    red_door_button approval_sticker automatic_up automatic_down control_box_front back door_switch
    traction_hoist safety_gripping_device user_control electrical_control_box manual emergency_stop
    manual_decent""".split()
_SITE_PARTS = """guide_wire_right guide_wire_left suspension_beam tension_system coil contra_weight
    spring_in_suspension drive_safety_wire""".split()

# How far the manual descent lowers the car, and how far automatic operation is seen to raise it.
_LOWERED, _RAISED = -0.14, 0.7


def _round_the_car(tour):
    right_side = on_car((1.75, 1.5, 0.35), (0.5, 1.35, 0))
    corner = on_car((1.3, 1.55, 1.3), (0.3, 1.4, 0.2))
    door = on_car((1.0, 1.6, 1.6), (0.22, 1.47, 0.4))

    tour.fly("1_spine", 2, on_car((-0.15, 1.35, 2.2), (0, 1.2, -0.35)))
    tour.fly("2_top", 2, on_car((0.7, 3.3, 1.6), (0, 2.55, 0)))
    tour.fly("3_bottom", 2, on_car((0.9, 0.15, 1.9), (0, -0.08, 0.1)))
    lower_guide = on_car((1.35, 0.6, 0.45), (0.55, 0.35, 0))
    upper_guide = on_car((1.35, 2.3, 0.45), (0.55, 2.25, 0))
    side = on_car((1.45, 1.4, 2.25), (0.45, 1.36, 0.1))
    tour.fly(
        "4_side",
        10,
        (2.5, lower_guide),
        (3.5, lower_guide),
        (6, upper_guide),
        (7, upper_guide),
        (10, side),
    )
    tour.fly("5_front", 2, on_car((0.45, 1.65, 1.5), (0.33, 1.65, 0.4)))
    back = on_car((0.95, 1.75, -1.02), (0.05, 1.55, -0.4))
    tour.fly("6_back", 3.3, corner, right_side, back)
    button = on_car((0.95, 1.65, 0.95), (0.38, 1.54, 0.33))
    inside = on_car((-0.2, 1.55, -0.12), (0.3, 1.52, 0.35))
    tour.fly(
        "7_door_functions",
        20,
        *((1.2, right_side), (3, button), (6, button), (7.5, door), (10, door)),
        *((12, DOORWAY), (14.5, inside), (16, inside), (18.3, DOORWAY), (20, door)),
    )


def _inside(tour):
    tour.fly("8_traction hoist", 2, DOORWAY, HOIST)
    tour.fly("9_safety_gripping_device", 2, on_car((0.0, 1.68, 0.62), (0.14, 1.9, -0.17)))
    tour.fly("9_2_user_control_box", 2, on_car((-0.22, 1.55, -0.18), (0.36, 1.42, 0.29)))
    tour.fly("10_electrical_control_box", 3.3, on_car((0.05, 1.5, 0.4), (-0.32, 1.42, -0.3)))
    tour.fly("11_manual", 2, on_car((-0.05, 1.55, 0.35), (0.32, 1.22, -0.3)))


def _controls(tour, us):
    before_car = on_car((-0.1, 0.6, 1.3), (0, 1, 0))
    emergency_stop = on_car((-0.1, 1.6, 0.1), (0.47, 1.58, 0.14))
    tour.fly("15_emergency_stop", 3.3, before_car, DOORWAY, emergency_stop)
    tour.fly("16_bottom_stop", 2, (0.7, DOORWAY), (2, on_car((0.6, -0.65, 1.9), (0, -0.2, 0))))
    # The door shuts for the descent, so the lever is watched through its window.
    lever = on_car((-0.3, 1.66, 0.47), (-0.25, 1.96, 0))
    tour.fly("17_manual_descend", 6.7, (2, before_car), (4.5, lever))
    tour.fly("18_automatic_operation", 3.3, (2, on_car((1.25, 1.65, 2.05), (0.45, 1.65, 0.45))))

    switch = (0.3, 1.55, 1.15), (0.15, 1.45, 0.4)
    if us:
        tour.fly("20_access_lock_systems", 5, (2, on_car(*switch)))
    else:
        # The camera faces away from the shaft while the car finishes its ride to the top.
        well = [on_car((-1.05, y, 0.95), (-1.7, y + 1.5, 0.6)) for y in (3.5, site.TOP - 0.5)]
        over_well = at_top((-0.95, 1.55, 1.15), (-0.1, 1.4, 0.4))
        way_up = zip((0.8, 2.25, 2.8, 3.7), (*well, over_well, at_top(*switch)))
        tour.fly("20_access_lock_systems", 5, *way_up)


def _lift_clips(lift):
    """The door stands open for the camera, except while the car moves."""
    lift.move("door", "door", {0: 0, 1: 1})
    lift.move("door_functions", "door", {0: 1, 2: 0, 6.5: 0, 10: 1})
    lift.press("door_functions", "red_door_button", 4)
    lift.press("door_functions", "door_switch", 6.2)
    lift.move("user_control_inside_outside", "pendant", {0: 0, 3: 1, 7: 1, 10: 0})
    lift.move("Open_manual_holder", "manual", {0: 0, 1: 1})
    lift.move("manual_descend", "manual", {0: 1, 0.5: 0})
    lift.move("manual_descend", "door", {0: 1, 1: 0, 5.2: 0, 6.3: 1, 10: 1})
    lift.move("manual_descend", "manual_decent", {1.3: 0, 1.9: 1, 4.2: 1, 4.6: 0})
    lift.move("manual_descend", "travel", {1.7: 0, 4.5: _LOWERED})


def _automatic_operation(installation, lift, us):
    """The car is put back at the gallery, and the stick presses UP once the door is shut."""
    gallery = installation.root["Gallery"].clip("auto_up_components_kestor", additive=True)
    button = lift.world_point("automatic_up")
    lift.move("close_and_open", "door", {0: 1, 1.2: 0, 5: 0})
    level = {0: _LOWERED, 0.4: 0}
    if us:
        # The lift's clip is over before the stick moves, so the car cannot answer it.
        lift.move("close_and_open", "travel", level)
        installation.press_with_stick(gallery, button, 0.1, 3, 10)
        lift.move("close_doors", "door", {0: 0, 0.8: 0.5, 2: 0})
    else:
        # The lift's clip starts a second before the gallery's.
        installation.press_with_stick(gallery, button, 0.05, 1.1, 10)
        lift.press("close_and_open", "automatic_up", 2.1)
        lift.move("close_and_open", "travel", {**level, 2.4: 0, 5: _RAISED})
        lift.move("close_doors", "travel", {0: _RAISED, 0.1: site.TOP})
        lift.move("close_doors", "door", {0.3: 0, 0.5: 1, 0.9: 1, 2: 0})


def build(us=False):
    lift = kestor_lift.build(us)
    scene, installation = stage(lift)
    # The lid opens at this stop, so the hint hugs the case alone.
    lift.silhouette("manual", lift["manual"].mesh)
    lift.hover(*_LIFT_PARTS)
    installation.hover(*_SITE_PARTS)
    installation.hover_as("stick", "hover_stick_auto_descend")
    lift.light_lamp()
    tour = Tour(scene)
    _round_the_car(tour)
    _inside(tour)
    tour.fly_along_wires(DOORWAY)
    _controls(tour, us)
    _lift_clips(lift)
    _automatic_operation(installation, lift, us)
    return scene


def make(out):
    out.scene("sim_components_kestor", build())
