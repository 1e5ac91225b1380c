"""The Pelvor's inspection scene."""

from kit.inspection import right_side
from kit.inspection.stage import OUT, Stage, glow
from pelvor import lift as pelvor_lift


def _one_view_inside(stage):
    """The camera stays put in the car, far from the controls, so their touch boxes are large."""
    lift = stage.lift
    lift.collider("emergency_stop", (0.17, 0.13, 0.04), (0, 0.03, 0.016))
    lift.collider("up_button", (0.17, 0.115, 0.03), (0, 0.008, 0.016))
    lift.collider("down_button", (0.17, 0.13, 0.03), (0, -0.028, 0.016))
    for name, side in (("red_handle", -1), ("black_handle", 1)):
        lift.collider(name, (0.19, 0.17, 0.08), (side * 0.08, -0.02, 0.035))
    # The door sweeps the front left corner.
    view = stage.on_car((-0.3, 1.86, 0.06), (0.3, 1.63, -0.06), (0, -35))
    stage.markers({"CameraInsideElevator": view})


def _clips(stage):
    move = stage.lift.move
    move("10_260_door", "door", {0: 0, 1.5: 1})
    for clip, part in (
        ("10_160_pull_red_handle", "red_handle"),
        ("10_170_up_button", "up_button"),
        ("10_180_pull_black_handle", "black_handle"),
        ("10_185_down_button", "down_button"),
        ("10_190_emergency_stop", "emergency_stop"),
    ):
        move(clip, part, {0: 0, 0.3: 1})
    ready = glow(stage.lift.lamp, "ReadyLit", scale=1)
    for clip, node in (("10_190_emergency_stop", ready), ("10_260_door", ready.parent)):
        stage.lift.root.clip(clip).resize(node, {0.2: 1, 0.3: OUT})
    move("10_270_auto_up", "travel", {0: 0, 7: 1.3}, ease=False)
    # Seen from the car, a tower that sinks is a ride upwards.
    for clip, start, end in (("fake_lift_up", 0, -0.5), ("fake_lift_down", -0.5, 0)):
        for node in ("Tower", "Ladder", "Gallery", "Basement"):
            stage.gallery_clip(clip).move(node, {0: (0, start, 0), 3: (0, end, 0)})


def build():
    stage = Stage(pelvor_lift.build(), fov=64)
    pelvor_lift.equip(stage.lift, stage.installation)
    _one_view_inside(stage)
    right_side.furnish(stage, "automatic_up", "10_270_auto_up_v2", press=5.7)
    _clips(stage)
    return stage.scene


def make(out):
    out.scene("sim_inspection_pelvor", build())
