"""The Kestor's inspection scene."""

from kestor import lift as kestor_lift
from kit.inspection import cast
from kit.inspection.stage import GALLERY_VIEW, OVERLOOK, Stage
from kit.people import Performer
from toolkit import View

TOUCHED = (
    "approval_sticker bolts_bottom wire_guides_right red_handle black_handle up_button down_button "
    "emergency_stop emergency_stop2 bottom_lift_area"
).split()


def _views(stage):
    view, point = stage.on_car, stage.lift.point
    stage.markers(
        {
            "CameraApprovalSticker": view((0.2, 1.75, 1.05), point("approval_sticker")),
            "CameraBoltWire": view((0.64, 0.08, 1.25), point("bolts_bottom"), (-60, 5)),
            "CameraBoltWire2": view((0.98, 0.26, 0.22), (0.56, 0.35, 0)),
            "CameraGuideWire": view((1.2, 1.7, 0.95), (0.6, 1.25, 0), (-70, -40)),
            "CameraSafetyWire": view((0.05, 0.55, 0.55), (0, 0.2, -0.22), (-165, -50)),
            "CameraMainOverloook": OVERLOOK,
            "CameraMainSwitchSide": GALLERY_VIEW,
            "CameraMainSwitchSide0": View((0.25, 1.0, 1.1), (0, 0.2, -0.5), (0, -60)),
            "CameraUpButton": view((-0.2, 1.45, 1.4), point("up_button"), (-40, 0)),
            "CameraUpButton2": View((-0.55, 1.5, 1.9), (0.1, 1.95, -0.5)),
        }
    )
    device = view((0.02, 1.72, 0.33), (0.12, 1.87, -0.17))
    controls = view((-0.26, 1.52, -0.02), (0.43, 1.45, 0.14))
    inside = {"": controls, "2": device, "3": controls, "4": device}
    stage.markers({f"CameraInsideElevator{key}": at for key, at in inside.items()}, riding=True)


def _lift_clips(stage):
    move = stage.lift.move
    move("door", "door", {0: 0, 1.5: 1})
    move("user_controls_to_inside", "pendant", {0: 0, 2: 1})
    move("user_controls_to_outside", "pendant", {0: 1, 2: 0})
    move("safety_gripping_activate", "red_handle", {0: 0, 0.6: 1})
    move("safety_gripping_deactivate", "black_handle", {0: 0, 0.6: 1, 0.9: 1, 1.4: 0})
    move("safety_gripping_deactivate", "red_handle", {0.5: 1, 0.7: 0})
    stage.test_run("Lift_up_50cm", "up_button", 0, 0.5)
    stage.test_run("Lift_down_50cm", "down_button", 0.5, 0)
    move("auto_up", "travel", {0: 0, 6: 1.2}, ease=False)


def build(us=False):
    lift = kestor_lift.build(us)
    stage = Stage(lift)
    stage.gallery_door_and_stick()
    stage.guide_wire("right")
    lift.touchable(*TOUCHED)
    lift.click("bolts_side")
    _views(stage)
    _lift_clips(stage)
    worker = Performer(stage.scene, "Worker")
    cast.shake_guide_wire(stage, worker, "right", "10_40_shake_guide_right")
    cast.use_ladder(worker, "10_90_attach_slider", "10_96_detach_slider")
    button = lift.world_point("up_button")
    cast.send_with_stick(
        stage, worker, button, "auto_up_inspection_kestor", "10_270_auto_up_v2", 6.7
    )
    cast.load_tool_bag(stage, "10_250_walk_into_lift")
    return stage.scene


def make(out):
    out.scene("sim_inspection_kestor", build())
