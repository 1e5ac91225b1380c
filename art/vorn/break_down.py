"""The Vorn's emergency module."""

from kit.installation import LEVELS
from kit.lift.keyed_controls import show_way
from kit.people import LEFT, RIGHT, Hands
from kit.rescue import stage as views
from kit.rescue.climb import (
    DOWNWARDS,
    HIGH_ANCHOR,
    HIGH_EYE,
    LOW_EYE,
    SLIDER,
    TOP_ANCHOR,
    TOP_EYE,
    UPWARDS,
    Climb,
    hooking,
    looking,
    taking,
)
from kit.rescue.stage import TOP, Stage, in_car, lever_view
from vorn import lift as vorn_lift

CONTROLS_EYE, CONTROL_BOX = (-0.03, 1.52, -0.08), (0.36, 1.42, 0.16)
BEHIND_CAMERA = (-0.3, -0.15, 0)

# Delay and length, in seconds, with which the module plays the lift's clips of the key.
TAKE_KEY = ("130_60_detach_trap_key", 1.4667, 1 / 0.41096)
RETURN_KEY = ("130_285_attach_trap_key", 2.033, 1 / 0.3614)


def _lift_clips(stage):
    lift = stage.lift
    lift.move("break_down_pos", "door", {0: 1, 1: 1})
    stage.lower_by_hand(3.3)
    lift.move("100_190_emergency_stop", "emergency_stop", {0: 0, 0.3: 1, 1: 1})
    lift.move("door", "guard_locking_switch", {0: 0, 0.3: 1, 0.8: 1, 1.1: 0})
    lift.move("door", "door", {0.4: 0, 2: 1})
    for clip in ("close_door", "close_door2"):
        lift.move(clip, "door", {0: 1, 2: 0})
    lift.move(TAKE_KEY[0], "trap_key_taken", {0: 0, 2: 1})
    lift.move(RETURN_KEY[0], "trap_key_taken", {0: 1, 2: 0})
    stage.ride_up("130_310_up", 10)
    for clip, keys in (
        (stage.gate.clip("idle", "loop"), [(0, 0), (1, 0)]),
        (stage.gate.clip("open_swing_gate", additive=True), [(0, 0), (2.5, 0), (4, 1)]),
        (stage.gate.clip("close_swing_gate", additive=True), [(0, 1), (1.5, 0), (4, 0)]),
    ):
        stage.tower.move(clip, "swing_gate", keys, TOP)


def _hand_clips(stage):
    lift = stage.lift
    hands = Hands(
        stage.worker.root.node("CarSpace", at=lift.car.point()), CONTROLS_EYE, CONTROL_BOX
    )
    for (name, delay, seconds), first in ((TAKE_KEY, 0), (RETURN_KEY, 1)):

        def key(amount, first=first):
            return lift.point("trap_key", trap_key_taken=abs(first - amount))

        with hands.clip(name):
            hands.show()
            hands.reach(RIGHT, key(0))
            hands.by(delay)
            hands.follow(RIGHT, key, seconds)
            hands.lower(RIGHT)
            hands.show(False)
    hands.hand_over_to(stage.worker)


def _worker_clips(stage):
    climb, worker = Climb(stage, RIGHT, BEHIND_CAMERA), stage.worker
    with worker.clip("idle", wrap="loop"):
        pass
    with worker.clip(TAKE_KEY[0]):
        worker.by(4.7)
        worker.show()
    climb.point_hint(TAKE_KEY[0], LOW_EYE, way=climb.hook_to(LEFT, LOW_EYE))
    # Each clip leaves the ladder's hint on what the next step on the ladder asks for.
    climb.hook_on_from_car("130_70_attach_hook2_ladder", LEFT, 7)
    # The next step parks the car's hook on the harness.
    climb.point_hint("130_70_attach_hook2_ladder", LOW_EYE, way=climb.car_hook_to())
    climb.leave_car("130_90_detach_hook1", 3.2, 7.5, keep_hook=False)
    climb.carry_camera(
        "130_90_detach_hook1", views.FACING_CAR, views.BESIDE_CLIMBER, during=(5.6, 7.5)
    )
    climb.point_hint("130_90_detach_hook1", SLIDER)
    climb.slider_on("130_110_attach_fall_arest")
    climb.point_hint("130_110_attach_fall_arest", LOW_EYE)
    climb.hook_off("130_120_detach_hook2", LEFT, then=looking(1))
    climb.point_hint("130_120_detach_hook2", UPWARDS)
    climb.climb(
        "130_150_climb_up_ladder",
        1,
        views.BESIDE_CLIMBER,
        views.AT_TOP_ANCHOR,
        then=hooking(LEFT, TOP_ANCHOR),
    )
    climb.point_hint("130_150_climb_up_ladder", TOP_EYE)
    climb.hook_on("130_160_attach_hook1_ladder", LEFT, TOP_ANCHOR)
    climb.point_hint("130_160_attach_hook1_ladder", SLIDER)
    climb.step_onto_gallery("130_170_detach_fall_arest", gate_open=3)
    climb.carry_camera(
        "130_170_detach_fall_arest", views.AT_TOP_ANCHOR, views.TOP_LADDER, during=(2.2, 4.2)
    )
    # The next two steps are seen from the gallery, from afar.
    climb.point_hint("130_170_detach_fall_arest", TOP_EYE, size=2)
    climb.hook_off("130_175_detach_hook1_ladder", LEFT)
    climb.point_hint("130_175_detach_hook1_ladder", TOP_EYE, size=2)
    climb.back_to_ladder("130_185_attach_hook1_ladder", 8, hook=LEFT)
    climb.carry_camera(
        "130_185_attach_hook1_ladder", views.AT_OBSTACLE, views.TOP_GALLERY, during=(0, 1.4)
    )
    climb.point_hint("130_185_attach_hook1_ladder", SLIDER)
    climb.slider_on("130_190_attach_fall_arest")
    climb.point_hint("130_190_attach_fall_arest", TOP_EYE)
    climb.hook_off("130_200_detach_hook1_ladder", LEFT, then=looking(-1))
    climb.point_hint("130_200_detach_hook1_ladder", DOWNWARDS)
    climb.climb(
        "130_210_climb_down_ladder",
        -1,
        views.AT_TOP_ANCHOR,
        views.BESIDE_CLIMBER,
        then=hooking(LEFT, HIGH_ANCHOR),
    )
    climb.point_hint("130_210_climb_down_ladder", HIGH_EYE)
    climb.hook_on("130_220_attach_hook1_ladder", LEFT, HIGH_ANCHOR)
    climb.point_hint("130_220_attach_hook1_ladder", SLIDER)
    climb.slider_off("130_230_detach_fall_arest", then=taking(RIGHT))
    climb.enter_car("130_250_attach_hook2_lift_move", 10, hook_on=True)
    climb.point_hint("130_250_attach_hook2_lift_move", HIGH_EYE)
    with worker.clip("130_280_detach_hook2", 5.5):
        climb.lean_out_and_unhook(LEFT)
        worker.walk_to(
            stage.lift.car.point(BEHIND_CAMERA[0], 0, BEHIND_CAMERA[1]), BEHIND_CAMERA[2]
        )
    with worker.clip(RETURN_KEY[0], 5.5):
        climb.give_way_to_camera()
    climb.finish()


def build():
    lift = vorn_lift.build()
    # Behind the door leaf, which would hide the red handle from the door.
    stage = Stage(lift, lever_view(lift, (0.3, 1.5, 0.1)), drop=0.47, gates=LEVELS, stick=False)
    vorn_lift.equip(lift, stage.tower)
    lift.touchable("guard_locking_switch", "door", "door2", "reset")
    lift.click_as("key_switch", "trap_key")
    lift.hover_as("key_switch", "trap_key")
    controls = in_car(CONTROLS_EYE, CONTROL_BOX)
    stage.cameras(
        EmergencyStop=controls,
        TrapKey=controls,
        ManualDescentHook=in_car((-0.3, 1.72, -0.14), lift.point("anchor point_lift"), (0, 30)),
        DoorLocking=in_car((-0.3, 1.78, -0.14), lift.point("guard_locking_switch"), (0, 40)),
        Door=in_car((-0.1, 1.5, 1.45), (-0.13, 1.4, 0.38)),
        OutsideLift=views.FACING_CAR,
        FirstPerson=views.BESIDE_CLIMBER,
        Obstacle=views.TOP_GALLERY,
        Obstacle2=views.AT_OBSTACLE,
        FirstPersonTop=views.AT_TOP_ANCHOR,
    )
    _lift_clips(stage)
    _worker_clips(stage)
    _hand_clips(stage)
    # The anchor point is seen from inside while the doors are shut, and from outside after that.
    stage.move_camera("ManualDescentHook", TAKE_KEY[0], views.AT_DOORWAY)
    # Arrows show the key's way out of its switch while it is to be taken, and back in while it is
    # to be put back.
    show_way(lift, "trap_key", "out_of_switch", "door", TAKE_KEY[0])
    show_way(lift, "trap_key", "into_switch", "close_door2", RETURN_KEY[0])
    return stage


def make(out):
    out.scene("sim_break_down_vorn", build().scene)
