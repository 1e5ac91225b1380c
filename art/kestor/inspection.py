"""The Kestor's inspection scene."""

from kestor import lift as kestor_lift
from kit.inspection import right_side
from kit.inspection.stage import OUT, Stage, glow
from toolkit import View


def _views(stage):
    stage.markers({"CameraMainSwitchSide0": View((0.25, 1.0, 1.1), (0, 0.2, -0.5), (0, -60))})
    device = stage.on_car((0.02, 1.72, 0.33), (0.12, 1.87, -0.17))
    controls = stage.on_car((-0.26, 1.52, -0.02), (0.43, 1.45, 0.14))
    inside = {"": controls, "2": device, "3": controls, "4": device}
    stage.markers({f"CameraInsideElevator{key}": at for key, at in inside.items()}, riding=True)


def _lift_clips(stage):
    move = stage.lift.move
    move("door", "door", {0: 0, 1.5: 1})
    move("user_controls_to_inside", "pendant", {0: 0, 2: 1})
    move("user_controls_to_outside", "pendant", {0: 1, 2: 0})
    move("safety_gripping_activate", "red_handle", {0: 0, 0.6: 1})
    # The car's own power lamp comes on with the first clip that runs under power.
    power = glow(stage.lift.lamp, "PowerLit")
    stage.lift.root.clip("safety_gripping_activate").resize(power, {0: OUT, 0.1: 1})
    move("safety_gripping_deactivate", "black_handle", {0: 0, 0.6: 1, 0.9: 1, 1.4: 0})
    move("safety_gripping_deactivate", "red_handle", {0.5: 1, 0.7: 0})
    stage.test_run("Lift_up_50cm", "up_button", 0, 0.5)
    stage.test_run("Lift_down_50cm", "down_button", 0.5, 0)
    move("auto_up", "travel", {0: 0, 6: 1.2}, ease=False)


def build(us=False):
    stage = Stage(kestor_lift.build(us))
    right_side.furnish(stage, "up_button", "auto_up_inspection_kestor", press=6.7)
    stage.lift.touchable("emergency_stop2")
    stage.lift.click("bolts_side")
    _views(stage)
    _lift_clips(stage)
    return stage.scene


def make(out):
    out.scene("sim_inspection_kestor", build())
