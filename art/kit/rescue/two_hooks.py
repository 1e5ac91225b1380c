"""The stretches of the climb that the Kestor and the Pelvor teach alike."""

from kit.people import LEFT, RIGHT

from . import stage as views
from .climb import HIGH_ANCHOR, LOW_ANCHOR, TOP_ANCHOR

CAMERAS = {
    "Ladder": views.BESIDE_CAR,
    "Ladder2": views.SIDE_ON,
    "InsideMan": views.OVER_SHOULDER,
    "AttachHookUpside": views.TOP_ANCHOR,
    "FallArrestUpside": views.TOP_LADDER,
    "MainTop": views.TOP_GALLERY,
}


def way_up(climb, crossing, gate_open, close_up=False):
    """From the doorway to the gallery. `crossing` is the time there is for leaving the car.

    With `close_up` the clips bring the camera to the car's anchor point, as no flight does.
    """
    stage = climb.stage
    stage.tower.move(stage.gate.clip("swing_gate"), "swing_gate", [(0, 0), (0.2, 1)], views.TOP)
    climb.hook_on_from_car("30_70_attach_hook2_ladder", RIGHT)
    climb.leave_car("30_80_move_hook1", crossing, keep_hook=True)
    if close_up:
        climb.carry_camera("30_70_attach_hook2_ladder", views.BESIDE_CAR, views.AT_DOORWAY)
        climb.carry_camera("30_80_move_hook1", views.AT_DOORWAY, views.BESIDE_CAR, lag=0.5)
    climb.hook_off("30_110_detach_hook2", RIGHT)
    climb.carry_camera("30_110_detach_hook2", views.BESIDE_CAR, views.BESIDE_CLIMBER)
    climb.slider_on("30_130_attach_fall_arest")
    climb.hook_off("30_140_detach_hook1", LEFT)
    climb.climb("30_150_climb_up_ladder", 1, views.OVER_SHOULDER, views.TOP_LADDER)
    climb.hook_on("30_160_attach_hook1_ladder", RIGHT, TOP_ANCHOR)
    climb.step_onto_gallery("30_170_detach_fall_arest", gate_open)


def way_down(climb, hook_on):
    """From the top of the ladder into the car. With `hook_on` the worker clips on there unasked."""
    climb.slider_on("30_190_attach_fall_arest")
    climb.hook_off("30_200_detach_hook1_ladder", RIGHT)
    climb.climb("30_210_climb_down_ladder", -1, views.TOP_LADDER, views.BESIDE_CLIMBER)
    climb.hook_on("30_220_attach_hook1_ladder", LEFT, HIGH_ANCHOR)
    climb.slider_off("30_230_detach_fall_arest")
    climb.hook_on("30_250_attach_hook2_ladder", RIGHT, LOW_ANCHOR)
    climb.enter_car("30_260_move_hook1_ladder", 8 if hook_on else 4.9, hook_on)
