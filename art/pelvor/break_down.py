"""The Pelvor's emergency module. Its car is jammed, so the manual descent does not move it."""

from kit.people import LEFT, RIGHT
from kit.rescue import two_hooks
from kit.rescue.climb import LOW_EYE, TOP_EYE, Climb
from kit.rescue.stage import AT_OBSTACLE, TOP_GALLERY, Stage, in_car
from pelvor import lift as pelvor_lift
from pelvor.body import show_opening_way
from toolkit import Vector


def _lift_clips(stage):
    lift = stage.lift
    lift.move("manual_descend", "manual_decent", {0: 0, 0.8: 1, 2: 1})
    lift.move("10_190_emergency_stop", "emergency_stop", {0: 0, 0.3: 1, 1: 1})
    lift.move("20_80_pal", "pal", {0: 0, 1: 1, 2: 1})
    lift.move("20_90_top_door", "top_door", {0: 0, 2: 1})
    lift.move("20_100_bottom_door", "bottom_door", {0: 0, 2: 1})
    lift.move("close_doors", "door", {0: 1, 1.6: 0})
    lift.move("close_doors", "pal", {1.6: 1, 2: 0})
    lift.move("10_260_door", "door", {0: 0, 2: 1})
    stage.ride_up("break_down_pos_up", 2)
    show_opening_way(lift, "top_door_way", "20_80_pal", "20_90_top_door")
    show_opening_way(lift, "door_way", "break_down_pos_up", "10_260_door")


def _open_bottom_section(climb):
    """The worker gets up from behind the section, which slides from 2 s to 4 s of this clip."""
    worker, lift = climb.worker, climb.stage.lift
    low, high = lift["bottom_door"].gathered(lift["bottom_door"]).bounds()
    lift.mark("bottom_door_rail", (low.x * 0.3 + high.x * 0.7, high.y, 0), lift["bottom_door"])
    with worker.clip("30_60_bottom_door", 6):
        climb.stand_in_car((0.1, -0.08), -40)
        worker.crouch(0.62)
        worker.by(0.3)
        worker.show()
        worker.crouch(0)
        worker.grip(RIGHT, lift.world_point("bottom_door_rail"), 70)
        worker.by(2)
        worker.follow(RIGHT, lambda a: lift.world_point("bottom_door_rail", bottom_door=a), 2)
        worker.by(4)
        worker.release()
        climb.go_to_doorway()


def _worker_clips(stage):
    # While the camera stands in, the car's lanyard runs under the roof, above the in-car views
    # and the flights into the car.
    climb = Climb(stage, LEFT, spot=(-0.35, -0.35, 0, 0.8))
    _open_bottom_section(climb)
    climb.point_hint("30_60_bottom_door", LOW_EYE, way=climb.hook_to(RIGHT, LOW_EYE))
    # The module swings the gate open as the clip in which the worker climbs out starts.
    two_hooks.way_up(climb, crossing=6, gate_open=2.8, close_up=True, gate_swings=0)
    climb.hook_off("30_175_detach_hook1_ladder", RIGHT, wait=2.7)  # for the gate to close
    # Where the hook goes on again, as seen from the gallery.
    climb.point_hint("30_175_detach_hook1_ladder", TOP_EYE, size=2)
    two_hooks.way_down(climb, returning=6.7, hook_on=True)
    # The module flies the camera into the car 1.5 s into this clip, through the doorway, so the
    # worker gives way to it before it gets there.
    climb.hook_off_from_car("30_290_detach_hook2", RIGHT, 2.2)
    climb.finish()


def build():
    lift = pelvor_lift.build()
    # No flight lies between the lever and the emergency stop, so the first view holds both.
    eye = Vector((-0.42, 2.08, 0.3))
    ways = [(lift.point(part) - eye).normalized() for part in ("manual_decent", "emergency_stop")]
    stage = Stage(lift, in_car(eye, sum(ways, eye), (0, -35)), drop=0)
    pelvor_lift.equip(lift, stage.tower)
    lift.touchable("pal", "doors", "red_door_button")
    stage.look_up_at_lever()
    stage.cameras(
        **two_hooks.CAMERAS,
        MainLift=in_car((0.0, 1.6, -0.18), lift.point("pal"), (0, -110)),
        # Turned towards the door, so that the arrow on its top section, once the car is up, is
        # seen whole beside the controls.
        MainLift2=in_car((-0.12, 1.52, -0.11), (0.17, 1.42, 0.28)),
        RedButton=in_car((-0.62, 1.35, 1.0), lift.point("red_door_button"), (-60, -40)),
        MainTop=TOP_GALLERY,
        MainTop2=AT_OBSTACLE,
    )
    _lift_clips(stage)
    _worker_clips(stage)
    return stage


def make(out):
    out.scene("sim_break_down_pelvor", build().scene)
