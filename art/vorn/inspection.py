"""The Vorn's inspection scene. At its end the technician sends the car, with a colleague in it."""

from kit import site
from kit.inspection import cast
from kit.inspection.ladder import use_ladder
from kit.inspection.stage import GALLERY_VIEW, OUT, OVERLOOK, Stage, glow
from kit.people import COLLEAGUE, LEFT, RIGHT, Performer
from toolkit import M, Vector, View, ease, keyed, rotation
from vorn import lift as vorn_lift

# High enough for the bottom frame to show over the shut gallery door's kick plate.
PARKED = 0.48
_TOUCHED = (
    "approval_sticker bolts_bottom engine_window wire_guides_left red_handle black_handle "
    "up_button down_button emergency_stop reset bottom_frame top_frame reset_auto auto_up "
    "auto_down emergency_stop2"
).split()
_AT_BOX = (1.3, 0, 0.05)
_SPEED = 0.15  # of automatic operation, in metres a second


def _views(stage):
    view, point = stage.on_car, stage.lift.point
    box = stage.lift.world_point("automatic_operation")
    stage.markers(
        {
            "CameraBoltWire": view((0.15, 0.2, 1.0), point("bolts_bottom"), (0, 55)),
            "CameraEngine": view((0.25, 1.9, 1.6), point("engine_window")),
            "CameraBoltWire2": view((-0.78, 2.44, 0.45), (-0.56, 2.3, 0), (0, -20)),
            # From in front and to the left, so that the left guide wire stands before the car's
            # side rather than on its front corner, runs up through the upper wire guide, and the
            # hand that shakes it is in the picture.
            "CameraGuideWire": view((-1.25, 1.35, 1.75), (-0.56, 1.8, 0), (20, 30)),
            "CameraMainOverloook2": OVERLOOK,
            "CameraMainSwitchSide": GALLERY_VIEW,
            "CameraSideLift": View((-0.4, 0.62, 0.75), (0, 0.3, site.CAR_FRONT)),
            "CameraSideLift2": view((0.4, 2.95, 1.25), point("top_frame")),
            "CameraMainHelperEnter": View((0.9, 1.7, 1.7), (0, 1.4, site.CAR_FRONT)),
            "CameraMainAutoUp": View(box + Vector((-0.3, 0.15, 0.93)), box, (60, -60)),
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
        ("ZoomTop", "top_frame", (0.2, 0.22, 0.55)),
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
    # No clip starts as the camera leaves the car, so the left door opens earlier, behind it.
    lift.move("fall_arrest_test_down", "left_door", {2.6: 0, 3.8: 1})
    lift.move("close_trap_key", "right_door", {0: 0, 1.2: 1})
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


def _ready_lamp(lift):
    """Green once the key is in and reset is pressed, and out while the emergency stop is pressed.

    The scenario turns it red by giving a material to "Lamp", an unseen cover over both.
    """
    green = glow(lift.lamp, "ReadyLit")
    lift.lamp.parent.add(lift.lamp.mesh.at(lift.lamp.position))
    lift.lamp.mesh = lift.lamp.mesh.scaled(1.1).painted(M.invisible)
    lift.press("100_250_trap_key_to_lift", "reset", 3.6)
    lift.root.clip("100_250_trap_key_to_lift").resize(green, {3.7: OUT, 3.8: 1})
    lift.root.clip("100_190_emergency_stop").resize(green, {0.2: 1, 0.3: OUT})
    # A quick trainee releases the stop before the red comes on.
    lift.root.clip("100_170_up_button").resize(green.parent, {0: 1, 0.1: OUT})


def _automatic_run(stage):
    """The car rises until the emergency stop is pressed, however long the trainee takes.

    No clip can halt another, so the stop's clip sinks the node "Run" as fast as the ascent raises
    it. The descent shrinks that unknown height away while the car grows to keep its size.
    """
    lift = stage.lift
    shrunk = stage.trial.node("Shrunk")
    run = shrunk.node("Run")
    run.add(lift.car)
    # In its first second a clip's weight rises evenly, which alone gives the steady speed.
    times, seconds_run = (0, 0.02, 1, 3600), (0, 1, 1, 3600)
    for clip, speed in (("100_270_auto_up", _SPEED), ("100_290_emergency_stop_reset2", -_SPEED)):
        places = [(0, speed * seconds, 0) for seconds in seconds_run]
        lift.root.clip(clip, additive=True).channel(run, "position", times, places)

    def descend(time):
        share = keyed({1: 1, 7: 0.04}, time)
        shrunk.scale, lift.car.scale = Vector([share] * 3), Vector([1 / share] * 3)

    lift.root.clip("100_300_auto_down", additive=True).record(7, descend)
    for clip, button in (
        ("100_260_reset_auto", "reset_auto"),
        ("100_270_auto_up", "auto_up"),
        ("100_300_auto_down", "auto_down"),
    ):
        lift.move(clip, button, {0: 0, 0.3: 1, 0.6: 0})
    lift.move("100_290_emergency_stop_reset2", "emergency_stop2", {0: 0, 0.2: 1, 1.2: 1, 1.4: 0})


def _gallery_clips(stage):
    """The gallery door stands open until the power is on."""
    move, gate = stage.installation.move, stage.scene["Gate"]
    move(stage.gallery_clip("open_close"), "gate", [(0, 0), (1.2, 1), (3.2, 1), (4.4, 0)])
    power_on = stage.gallery_clip("100_150_main_switch")
    move(power_on, "main_switch", [(0, 0), (0.8, 1)])
    move(power_on, "gate", [(2, 1), (3.3, 0)])
    power_on.resize(glow(stage.installation.lamp, "MainSwitchLit"), {0.7: OUT, 0.8: 1})
    gate.rotation = rotation(site.GATE_OPEN)
    move(stage.gallery_clip("idle"), "gate", [(0, 0), (1, 0)]).wrap = "loop"


def _technician(stage):
    worker = Performer(stage.scene, "Worker")
    cast.shake_guide_wire(stage, worker, "left", "100_40_shake_guide_left")
    round_the_ladder = (worker.pose["base"], (-1.66, 0, -0.85))
    use_ladder(
        stage,
        worker,
        "100_90_attach_slide",
        "100_145_detach_slider",
        round_the_ladder,
        hidden=False,
    )
    worker.stand((1.7, 0, 0.6), facing=225)
    for clip, part, moment, hold in (
        ("100_260_reset_auto", "reset_auto", 2, 0.3),
        ("100_270_auto_up", "auto_up", 1.4, 0.3),
        ("100_290_emergency_stop_reset2", "emergency_stop2", 1.6, 1.2),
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

    helper.stand(on_gallery(*cast.OUTSIDE[::2]), facing=150)
    helper.rest()
    helper.stand(on_gallery(-0.9, 1.9), facing=150)
    with helper.clip("100_250_walk_into_lift"):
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
    stage = Stage(lift, opening, wires_at=(0, -60), height=PARKED, stick=False)
    vorn_lift.equip(lift, stage.installation)
    lift.collider("wire_guides_left", (0.22, 0.24, 0.16), (0, 1.95, 0.08))
    lift.touchable(*_TOUCHED)
    stage.wire("guide_wire_left", 0.6, 2.0)
    _views(stage)
    _key_and_doors(lift)
    _lift_clips(stage)
    _ready_lamp(lift)
    _automatic_run(stage)
    _gallery_clips(stage)
    _technician(stage)
    _colleague(lift)
    return stage.scene


def make(out):
    out.scene("sim_inspection_vorn", build())
