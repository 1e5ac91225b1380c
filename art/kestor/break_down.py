"""The Kestor's emergency module."""

from kestor import lift as kestor_lift
from kit.people import LEFT, RIGHT, Performer
from kit.rescue import two_hooks
from kit.rescue.climb import LOW_EYE, RESTING_RUNGS, TOP_ANCHOR, TOP_EYE, Climb
from kit.rescue.stage import AT_DOORWAY, AT_OBSTACLE, FACING_CAR, TOP, Stage, in_car, lever_view
from toolkit import View
from toolkit.pictures import picture

CONTROLS_EYE = (-0.1, 1.52, -0.14)
CONTROLS = in_car(CONTROLS_EYE, (0.36, 1.43, 0.25), (0, -55))


def _lift_clips(stage, us):
    lift = stage.lift
    stage.lower_by_hand(6.7)
    lift.move("emergency_stop", "emergency_stop", {0: 0, 0.3: 1, 1: 1})
    for clip in ("door", "door2"):
        lift.move(clip, "door_switch", {0: 0, 0.3: 1, 0.8: 1, 1.1: 0})
        lift.move(clip, "door", {0.3: 0, 2: 1})
    lift.move("close_doors", "door", {0: 1, 2: 0})
    lift.move("user_controls_to_inside", "pendant", {0: 0, 2: 1})
    stage.ride_up("breakdown_up", 6.7 if us else 2)
    if us:
        lift.move("user_controls_to_outside", "pendant", {0: 1, 2: 0})
    else:
        lift.move("triangle_key_down", "triangle_key", {0: 0, 1: 1})
        lift.move("triangle_key_up", "triangle_key", {0: 1, 1: 0})


def _worker_clips(stage, us):
    climb = Climb(stage, LEFT)
    climb.appear("idle_door_opened", after=0.55)
    climb.point_hint("idle_door_opened", LOW_EYE, way=climb.hook_to(RIGHT, LOW_EYE))
    # The module swings the gate open from 3 s into the clip in which the worker climbs out.
    two_hooks.way_up(climb, crossing=9 if us else 10.5, gate_open=4.3, gate_swings=3)
    # Here the hook stays on the top eye, and the step after the gallery's is the obstacle's.
    climb.point_hint("30_170_detach_fall_arest", TOP_EYE, size=2, way=False)
    two_hooks.way_down(climb, returning=5.2, hook_on=False)
    climb.hook_on_in_car("attach_anchorpoint")
    climb.point_hint("attach_anchorpoint", LOW_EYE)
    # This clip stops the one before, whose layer it shares, so it must keep the camera in place.
    climb.carry_camera("attach_anchorpoint", AT_DOORWAY, AT_DOORWAY)
    stage.move_camera("Ladder2", "attach_anchorpoint", FACING_CAR)
    climb.hook_off_from_car("30_290_detach_hook2", RIGHT, 3.7 if us else 4.2)
    climb.finish()


def build(us=False):
    lift = kestor_lift.build(us)
    stage = Stage(lift, lever_view(lift), drop=0.47)
    lift.touchable("door_switch", "red_door_button", "user_control")
    if not us:
        lift.click("triangle_key")
        # On the grip, the hint turns with the key.
        stage.scene["lift_triangle_key_grip"].hover("hover_triangle_key", grow=0.004)
    stage.look_up_at_lever()
    stop = in_car((0.02, 1.6, -0.06), (0.45, 1.56, 0.16))
    stage.cameras(**two_hooks.CAMERAS, AnchorPoint=AT_DOORWAY, AnchorPoint2=AT_DOORWAY)
    stage.cameras(MainTop=AT_OBSTACLE)
    stage.cameras(
        EmergencyStop=stop, EmergencyStop2=CONTROLS, MainLift=CONTROLS, MainLiftTop=CONTROLS
    )
    _lift_clips(stage, us)
    _worker_clips(stage, us)
    return stage


def _hook_before_slider(scene):
    """At the top of the ladder: the hook is on, and the slider is still on the rail."""
    with scene.posed(hide=["Worker"]):
        model = Performer(scene, "Model")
        model.resting_rungs = RESTING_RUNGS
        model.stand((-1.1, TOP, 0), 180)
        model.step_onto_ladder(TOP)
        model.attach_slider()
        model.clip_hook(RIGHT, TOP_ANCHOR)
        model.look_at(TOP_ANCHOR)
        model.rest()
        view = View((-0.12, TOP + 1.6, 0.4), (-1.0, TOP + 1.42, -0.36), fov=36)
        return picture(scene, view, arrows=[(TOP_ANCHOR, 15), ("Model slider", -20)])


def make(out):
    scene = build().scene
    out.scene("sim_break_down_kestor", scene)
    out.picture("106", _hook_before_slider(scene))
