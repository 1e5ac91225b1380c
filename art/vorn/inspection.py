"""The Vorn's inspection scene. At its end the technician sends the car, with a colleague in it."""

from kit import site
from kit.inspection import cast
from kit.inspection.stage import GALLERY_VIEW, OVERLOOK, Stage
from kit.people import COLLEAGUE, LEFT, RIGHT, Performer
from toolkit import M, Vector, View, ease
from vorn import lift as vorn_lift

# High enough for the bottom frame to show over the shut gallery door's kick plate.
PARKED = 0.48
_TOUCHED = (
    "approval_sticker bolts_bottom engine_window wire_guides_left red_handle black_handle "
    "up_button down_button emergency_stop reset bottom_frame top_frame reset_auto auto_up "
    "auto_down emergency_stop2"
).split()
_AT_BOX = (1.27, 0, 0.1)


def _views(stage):
    view, point = stage.on_car, stage.lift.point
    box = stage.lift.world_point("automatic_operation")
    stage.markers(
        {
            "CameraBoltWire": view((0.3, 0.1, 1.15), point("bolts_bottom"), (0, 40)),
            "CameraEngine": view((0.25, 1.9, 1.6), point("engine_window")),
            "CameraBoltWire2": view((-0.95, 2.2, 0.17), (-0.56, 2.3, 0)),
            "CameraGuideWire": view((-0.97, 1.4, 0.95), (-0.56, 1.0, 0), (40, -40)),
            "CameraMainOverloook2": OVERLOOK,
            "CameraMainSwitchSide": GALLERY_VIEW,
            "CameraSideLift": View((0, 0.8, 0.75), (0, 0.3, site.CAR_FRONT)),
            "CameraSideLift2": view((0.45, 2.95, 1.4), point("top_frame")),
            "CameraMainHelperEnter": View((0.9, 1.7, 1.7), (0, 1.4, site.CAR_FRONT)),
            "CameraMainAutoUp": View(box + Vector((-0.15, 0.15, 0.85)), box, (40, -50)),
        }
    )
    device = view((-0.08, 1.72, 0.3), (0.12, 1.87, -0.17))
    controls = view((-0.2, 1.53, -0.05), (0.36, 1.44, 0.16))
    inside = {"": device, "Box": controls, "2": device, "Box2": controls}
    stage.markers({f"CameraInsideElevator{key}": at for key, at in inside.items()}, riding=True)
    for name, part, offset in (
        ("ZoomInspect", "approval_sticker", (-0.03, 0, 0.35)),
        ("ZoomEngineWindow", "engine_window", (0.05, 0, 0.55)),
        ("ZoomBottom", "bottom_frame", (0.1, 0.2, 0.7)),
        ("ZoomTop", "top_frame", (0.25, 0.25, 0.7)),
    ):
        stage.zoom(name, view(point(part) + Vector(offset), point(part), (0, 0)))


def _key_and_doors(lift):
    """The trapped key starts in the fence lock, which lies lower by the height of the car."""

    def lower(amount):
        lift["trap_key"].position.y -= PARKED * ease((amount - 0.4) / 0.4)

    lift.custom_motion("trap_key", lower)
    lift.pose(trap_key=1)
    lift.move("door", "door", {0: 0, 1.5: 1})
    for clip, start in (("100_250_trap_key_to_lift", 0), ("door_trap_key", 1.1)):
        lift.move(clip, "trap_key", {start: 1, start + 2: 0}, ease=False)
        lift.move(clip, "door", {start + 2: 1, start + 3.2: 0})
    lift.move("close_trap_key", "door", {0: 0, 1.2: 1})
    lift.move("close_trap_key", "trap_key", {1.2: 0, 3.2: 1}, ease=False)


def _lift_clips(stage):
    move = stage.lift.move
    for clip, part in (
        ("pull_red_handle", "red_handle"),
        ("pull_black_handle", "black_handle"),
        ("100_170_up_button", "up_button"),
        ("100_190_emergency_stop", "emergency_stop"),
        ("100_200_reset_button", "reset"),
    ):
        move(clip, part, {0: 0, 0.3: 1})
    stage.test_run("fall_arrest_test_up", "up_button", 0, 0.5)
    stage.test_run("fall_arrest_test_down", "down_button", 0.5, 0)
    move("yellow_fabric", "bottom_frame", {0: 0, 1: 1, 1.3: 1, 1.7: 0})
    move("100_260_reset_auto", "reset_auto", {0: 0, 0.6: 1, 1: 0})
    move("100_290_emergency_stop_reset2", "emergency_stop2", {0: 0, 0.3: 1, 1.6: 1, 1.8: 0})
    # The ascent is over before the emergency stop can be pressed, which could not halt a clip.
    for clip, button, start, end in (
        ("100_270_auto_up", "auto_up", 0, 0.7),
        ("100_300_auto_down", "auto_down", 0.7, 0),
    ):
        move(clip, button, {0: 0, 0.3: 1, 0.6: 0})
        move(clip, "travel", {0.2: start, 2.5: end}, ease=False)


def _gallery_clips(stage):
    move = stage.installation.move
    move(stage.gallery_clip("idle"), "gate", [(0, 0), (1, 0)]).wrap = "loop"
    move(stage.gallery_clip("100_150_main_switch"), "main_switch", [(0, 0), (0.8, 1), (3.3, 1)])
    lens = stage.installation.lamp
    lit = lens.parent.node(
        "MainSwitchLit", lens.mesh.scaled(1.05).painted(M.lamp_green), lens.position, scale=0.01
    )
    stage.gallery_clip("100_150_main_switch").resize(lit, {0.7: 0.01, 0.8: 1})
    move(stage.gallery_clip("open_close"), "gate", [(0, 0), (1.2, 1), (3.2, 1), (4.4, 0)])


def _technician(stage):
    worker = Performer(stage.scene, "Worker")
    cast.shake_guide_wire(stage, worker, "left", "100_40_shake_guide_left")
    round_the_ladder = (worker.pose["base"], (-1.62, 0, -0.75), (-1.55, 0, -0.15))
    cast.use_ladder(worker, "100_90_attach_slide", "100_145_detach_slider", round_the_ladder)
    worker.stand((1.7, 0, 0.6), facing=225)
    for clip, part, moment, hold in (
        ("100_260_reset_auto", "reset_auto", 2, 0.3),
        ("100_270_auto_up", "auto_up", 1.4, 0.3),
        ("100_290_emergency_stop_reset2", "emergency_stop2", 1.8, 1.5),
        ("100_295_reset_auto", "reset_auto", 1.2, 0.3),
        ("100_300_auto_down", "auto_down", 1.3, 0.3),
    ):
        with worker.clip(clip):
            if (worker.pose["base"] - Vector(_AT_BOX)).length > 0.1:
                worker.walk_to(_AT_BOX, facing=225)
            worker.point_at(RIGHT, stage.lift.world_point(part))
            worker.by(moment)
            worker.wait(hold)
            worker.release()


def _colleague(lift):
    """Rides with the car. He is through the gallery door between 6 s and 8 s."""
    helper = Performer(lift.car, "Helper", COLLEAGUE)

    def on_gallery(x, z):
        return x, -PARKED, z - site.CAR_Z

    helper.stand(on_gallery(-0.9, 1.9), facing=150)
    helper.show(False)
    with helper.clip("100_250_walk_into_lift"):
        helper.show()
        helper.walk_to(on_gallery(0.05, 0.85))
        helper.turn(180)
        helper.look_at(lift.point("stand") + Vector((0, 1.4, 0)))
        helper.by(3)
        helper.by(5.6)
        helper.walk_to(on_gallery(-0.1, -0.15), facing=180)
        helper.step(LEFT, (-0.24, 0, 0.25), lift=0.3)
        helper.step(RIGHT, (0, 0, 0.02), lift=0.3)
        helper.by(8)
        helper.walk_to(lift.point("stand"), facing=60)
        helper.clip_hook(RIGHT, lift.point("anchor point_lift"))
        helper.by(11.5)


def build():
    lift = vorn_lift.build()
    opening = View((0.15, 1.85, 0.9), (0.34, 1.62 + PARKED, site.CAR_FRONT), (40, -20))
    stage = Stage(lift, opening, height=PARKED, stick=False)
    vorn_lift.equip(lift, stage.installation)
    lift.collider("wire_guides_left", (0.22, 0.24, 0.16), (0, 1.95, 0.08))
    lift.touchable(*_TOUCHED)
    stage.wire("guide_wire_left", 0.6, 2.0)
    _views(stage)
    _key_and_doors(lift)
    _lift_clips(stage)
    _gallery_clips(stage)
    _technician(stage)
    _colleague(lift)
    return stage.scene


def make(out):
    out.scene("sim_inspection_vorn", build())
