"""The stretches of the climb that the Kestor and the Pelvor teach alike."""

from kit.people import LEFT, RIGHT

from . import stage as views
from .climb import (
    DOWNWARDS,
    HIGH_ANCHOR,
    HIGH_EYE,
    LOW_ANCHOR,
    LOW_EYE,
    SLIDER,
    TOP_ANCHOR,
    TOP_EYE,
    UPWARDS,
    hooking,
    looking,
)

CAMERAS = {
    "Ladder": views.FACING_CAR,
    "Ladder2": views.BESIDE_CLIMBER,
    "InsideMan": views.OVER_SHOULDER,
    "AttachHookUpside": views.AT_TOP_ANCHOR,
    "FallArrestUpside": views.TOP_LADDER,
}


def way_up(climb, crossing, gate_open, close_up=False, gate_swings=None):
    """From the doorway to the gallery. `crossing` is the time there is for leaving the car.

    With `close_up` the clips bring the camera to the car's anchor point, as no flight does.
    `gate_open` and `gate_swings` are as for Climb.step_onto_gallery. Each clip leaves the ladder's
    hint on what the next step on the ladder asks for.
    """
    stage = climb.stage
    stage.tower.move(stage.gate.clip("swing_gate"), "swing_gate", [(0, 0), (0.2, 1)], views.TOP)
    climb.hook_on_from_car("30_70_attach_hook2_ladder", RIGHT)
    # The next step takes the car's hook to the ladder.
    climb.point_hint("30_70_attach_hook2_ladder", LOW_EYE, way=climb.car_hook_to(HIGH_ANCHOR))
    climb.leave_car("30_80_move_hook1", 0.66 * crossing, crossing, keep_hook=True)
    climb.point_hint("30_80_move_hook1", LOW_EYE)
    if close_up:
        climb.carry_camera("30_70_attach_hook2_ladder", views.FACING_CAR, views.AT_DOORWAY)
    climb.carry_camera(
        "30_80_move_hook1",
        views.AT_DOORWAY if close_up else views.FACING_CAR,
        views.BESIDE_CLIMBER,
        during=(0.7 * crossing, crossing),
    )
    climb.hook_off("30_110_detach_hook2", RIGHT)
    climb.point_hint("30_110_detach_hook2", SLIDER)
    climb.slider_on("30_130_attach_fall_arest")
    climb.point_hint("30_130_attach_fall_arest", HIGH_EYE)
    climb.hook_off("30_140_detach_hook1", LEFT, then=looking(1))
    climb.point_hint("30_140_detach_hook1", UPWARDS)
    climb.climb(
        "30_150_climb_up_ladder",
        1,
        views.OVER_SHOULDER,
        views.AT_TOP_ANCHOR,
        then=hooking(RIGHT, TOP_ANCHOR),
    )
    climb.point_hint("30_150_climb_up_ladder", TOP_EYE)
    climb.hook_on("30_160_attach_hook1_ladder", RIGHT, TOP_ANCHOR)
    climb.point_hint("30_160_attach_hook1_ladder", SLIDER)
    climb.step_onto_gallery("30_170_detach_fall_arest", gate_open, gate_swings)
    climb.point_hint("30_170_detach_fall_arest", TOP_EYE, size=2)  # seen from the gallery


def way_down(climb, returning, hook_on):
    """From the gallery into the car. `returning` is the time there is for getting on the ladder.

    With `hook_on` the worker clips on unasked, on the gallery and in the car.
    """
    name = "30_185_attach_hook1_ladder"
    climb.back_to_ladder(name, returning, RIGHT if hook_on else None)
    climb.carry_camera(
        name, views.TOP_LADDER, views.AT_TOP_ANCHOR, during=(returning - 1.6, returning)
    )
    climb.point_hint(name, SLIDER)
    climb.slider_on("30_190_attach_fall_arest")
    climb.point_hint("30_190_attach_fall_arest", TOP_EYE)
    climb.hook_off("30_200_detach_hook1_ladder", RIGHT, then=looking(-1))
    climb.point_hint("30_200_detach_hook1_ladder", DOWNWARDS)
    climb.climb(
        "30_210_climb_down_ladder",
        -1,
        views.AT_TOP_ANCHOR,
        views.BESIDE_CLIMBER,
        then=hooking(LEFT, HIGH_ANCHOR),
    )
    climb.point_hint("30_210_climb_down_ladder", HIGH_EYE)
    climb.hook_on("30_220_attach_hook1_ladder", LEFT, HIGH_ANCHOR)
    climb.point_hint("30_220_attach_hook1_ladder", SLIDER)
    climb.slider_off("30_230_detach_fall_arest", then=hooking(RIGHT, LOW_ANCHOR))
    climb.point_hint("30_230_detach_fall_arest", LOW_EYE)
    climb.hook_on("30_250_attach_hook2_ladder", RIGHT, LOW_ANCHOR)
    climb.point_hint("30_250_attach_hook2_ladder", HIGH_EYE)
    climb.enter_car("30_260_move_hook1_ladder", 8 if hook_on else 4.9, hook_on)
    # Unless the worker has clipped on unasked, the next step clips the car's hook on in the car.
    climb.point_hint(
        "30_260_move_hook1_ladder", LOW_EYE, way=None if hook_on else climb.hook_to_car()
    )
    climb.carry_camera(
        "30_260_move_hook1_ladder", views.BESIDE_CLIMBER, views.FACING_CAR, during=(1, 3.5)
    )
