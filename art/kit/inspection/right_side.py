"""The inspection that the Kestor and the Pelvor share.

It starts at the gallery door, goes along the car's right side and ends with the operating stick.
"""

from kit import site
from kit.inspection import cast
from kit.inspection.ladder import use_ladder
from kit.inspection.stage import GALLERY_VIEW, OVERLOOK, PARKED
from kit.people import Performer
from toolkit import Vector, View

_TOUCHED = (
    "approval_sticker bolts_bottom wire_guides_right red_handle black_handle up_button down_button "
    "emergency_stop bottom_lift_area"
).split()


def _views(stage, button):
    view, point = stage.on_car, stage.lift.point
    stage.markers(
        {
            "CameraApprovalSticker": view((0.42, 1.8, 1.1), point("approval_sticker"), (70, 0)),
            "CameraBoltWire": view((0.63, -0.05, 1.1), point("bolts_bottom"), (-80, 36)),
            # Along the car's side, so that the guide wire stands off the sheet and is seen to run
            # down between the rollers and on past the car's floor.
            "CameraBoltWire2": view((0.95, 0.34, 0.3), (0.56, 0.33, 0), (0, 30)),
            # Up the car's side to the upper wire guide, through which the wire runs on to the top.
            "CameraGuideWire": view((1.2, 1.55, 1.8), (0.56, 2.3, 0), (-20, 95)),
            "CameraMainOverloook": OVERLOOK,
            "CameraMainSwitchSide": GALLERY_VIEW,
            "CameraUpButton": view((-0.2, 1.45, 1.4), point(button), (-40, 0)),
            "CameraUpButton2": View((-0.55, 1.5, 1.9), (0.1, 1.95, -0.5)),
        }
    )
    switch = Vector(site.MAIN_SWITCH) + Vector((0, 0.05, 0))
    stage.zoom("ZoomMainSwitch", View(switch + Vector((-0.1, 0.08, 0.6)), switch))
    stage.zoom("ZoomBottom", View((0.3, 0.38, 0.35), (0, PARKED - 0.17, site.CAR_FRONT)))


def _gallery(stage):
    installation = stage.installation
    installation.click_as("gate", "click_bottom_gallery_door")
    installation.hover_as("gate", "hover_bottom_gallery_door")
    installation.move(stage.gallery_clip("10_260_gallery_door"), "gate", [(0, 0), (1.5, 1)])
    installation.move(stage.gallery_clip("10_150_main_switch"), "main_switch", [(0, 0), (1, 1)])
    stage.scene["Stick"].click(
        "click_stick_auto_descend", size=(0.27, 0.55, 0.1), at=(0.03, 0.18, 0)
    )
    installation.hover_as("stick", "hover_stick_auto_descend")


def furnish(stage, button, stick_clip, press):
    """Adds all but the lift's clips and the views inside the car.

    The stick presses the lift's part `button`, `press` seconds after the camera has come to it.
    """
    stage.lift.touchable(*_TOUCHED)
    stage.wire("guide_wire_right", 0.75, 2.05)
    _views(stage, button)
    _gallery(stage)
    worker = Performer(stage.scene, "Worker")
    cast.shake_guide_wire(stage, worker, "right", "10_40_shake_guide_right")
    use_ladder(stage, worker, "10_90_attach_slider", "10_96_detach_slider")
    target = stage.lift.world_point(button)
    cast.send_with_stick(stage, worker, target, stick_clip, "10_270_auto_up_v2", press)
    cast.load_tool_bag(stage, "10_250_walk_into_lift")
