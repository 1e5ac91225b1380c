"""The Kestor's operation module: up to the intermediate gallery, and the empty car down again."""

from kestor import lift as kestor
from kit import site
from kit.operation import ride as plan
from kit.operation.ride import CAR, IN_DOORWAY, Ride, rider_view, take_out_of_reach
from kit.operation.stick import SENDING, send_down
from kit.people import LEFT, RIGHT
from toolkit import Vector, View, keyed

LEVEL = site.INTERMEDIATE
PENDANT_VIEW = rider_view(
    CAR + Vector((0.38, 1.37, 0.24)), (20, -55), CAR + Vector((-0.1, 1.52, -0.1))
)
DOOR_CONTROLS_VIEW = rider_view(
    CAR + Vector((0.35, 1.53, 0.32)), (0, -20), CAR + Vector((-0.05, 1.56, -0.15))
)
_SEEN, _UNSEEN = 1, 0.001
# The car's door on the gallery, by {seconds: amount}. The script plays it at half speed, 1 s after
# the door switch is touched, and the worker's clip that follows 2 s after that.
DOOR_OPENING = {0.4: 0, 2: 1}


def board(us):
    """What the base and the US variant share, up to the pendant coming in."""
    ride = Ride(kestor.build(us), "20_10_cam", highest=LEVEL)
    lift = ride.lift
    lift.touchable("user_control", "up_button", "red_door_button", "door_switch")
    lift.hover("down_button")
    ride.gallery_clip("10_260_gallery_door", "gate", {0: 0, 2: 1})
    ride.switch_on("10_150_main_switch")
    lift.move("door", "door", {0: 0, 2: 1})
    ride.cameras(CameraInsideElevator2=PENDANT_VIEW, CameraInsideElevator3=DOOR_CONTROLS_VIEW)
    ride.stand_idle("20_10_idle", "idle")
    ride.point_boarding("idle")
    ride.board("20_40_attach_anchor point_lift", "close_doors", DOOR_CONTROLS_VIEW)

    # One hint covers the pendant and its button: the pendant's shell makes way once it is taken.
    taking = lift.root.clip("user_controls_to_inside", additive=True)
    taking.resize("hover_user_control", {0: _SEEN, 0.05: _UNSEEN})
    return ride


def arrive(ride):
    """The car's clips on the gallery."""
    lift = ride.lift
    # The rider's own hand turns the door switch, and is gone before the view leaves the car.
    switch = ride.point("door_switch")
    lift.move("door2", "door_switch", {0.15: 0, 0.25: 1, 0.45: 1, 0.55: 0})
    ride.by_hand("door2", RIGHT, lambda _: switch, 0.25, 0.45)
    opening = lift.move("door2", "door", DOOR_OPENING)
    ride.cuts.out_of_car(opening, 0.9, DOOR_CONTROLS_VIEW, plan.DOORWAY_VIEW)
    closing = lift.move("close_doors_kestor", "door", {0: 1, 2: 0})
    take_out_of_reach(closing, "click_anchor point_lift")
    lift.move("lift_down", "travel", {0: LEVEL, 20: 0})
    ride.cameras(CameraDetachAnchor=plan.ANCHOR_VIEW)


def unhook(ride):
    """The worker, behind the fence, unhooks and goes to where the car is sent down from."""
    worker = ride.worker
    with worker.clip("20_120_detach_lift_intermediate", seconds=6):
        worker.stow_hook(RIGHT)
        worker.by(3)
        worker.walk_to(SENDING, facing=ride.point("down_button"))


def board_again(ride):
    """A side road that the scripts know, although the ride does not need it."""
    worker = ride.worker
    worker.stand(plan.BEHIND_FENCE, facing=180)
    with worker.clip("20_130_attach_anchor point_lift_intermediate"):
        worker.clip_hook(RIGHT, ride.anchor)
    with worker.clip("20_140_climb_fence_intermediate"):
        ride.climb_in()


def _ascend(ride):
    lift = ride.lift
    for clip, a, b in (("user_controls_to_inside", 0, 1), ("user_controls_to_outside", 1, 0)):
        lift.move(clip, "pendant", {0.45: a, 1.6: b})

        def grip(amount):
            return ride.point("pendant_grip", pendant=a + (b - a) * amount)

        ride.by_hand(clip, RIGHT, grip, 0.45, 1.6)
    ride.press("up_button", "up_button", 0.35, 0.6, LEFT, pendant=1)

    window = View(CAR + Vector((0.1, 1.72, 0.3)), ride.point("engine_window"), (0, -10))
    heights = {0: 0, 8.2: LEVEL, 10: LEVEL}
    climbing = ride.go_up("lift_up", heights)
    ride.cuts.away_from_car(climbing, window, (5, 8.5, plan.watch_ride(heights, LEVEL)))
    travelling = lift.move("fallarrest_window", "flyweights", {0: 0, 8.1: 10, 10: 10})
    # The whole pendant is the next step.
    take_out_of_reach(travelling, "click_up_button")
    travelling.resize("hover_user_control", {0: _UNSEEN, 0.05: _SEEN})
    ride.cameras(CameraFallarrest=window, CameraInsideElevator5=PENDANT_VIEW)


def build():
    ride = board(us=False)
    _ascend(ride)
    arrive(ride)
    tower, worker = ride.tower, ride.worker
    take_out_of_reach(ride.lift.root.clip("close_doors_kestor"), ride.touchable_fence())
    tower.click_as("stick", "click_stick_auto_descend002", LEVEL)
    tower.hover_as("stick", "hover_stick_auto_descend002", LEVEL)
    ride.cameras(CameraMiddleGallery=plan.GALLERY_VIEW, CameraMiddleGallery2=plan.SENDING_VIEW)
    with worker.clip("intermediate_idle"):
        # He takes the door by its handle as it swings and folds it open against the wall.

        def handle(time):
            return ride.point("doors", door=keyed(DOOR_OPENING, 1 + time / 2))

        worker.grip(RIGHT, handle(0.5), 70)
        worker.by(0.5)
        ride.follow(RIGHT, handle, 0.5, 2)
        worker.release()
        worker.walk_to(IN_DOORWAY, facing=10)
        ride.take_fence()  # the next step climbs it
    with worker.clip("20_110_climb_fence_intermediate", seconds=6.5):
        ride.climb_out()
    ride.point_unhooking("20_110_climb_fence_intermediate")
    unhook(ride)
    # The script plays the stick's clip at the speed 0.106.
    clip = tower.root.clip("auto_down", additive=True)
    send_down(ride, clip, "down_button", (1.2, 4, 1 / 0.106), LEVEL)
    board_again(ride)
    ride.ways.close()
    return ride.scene


def make(out):
    out.scene("sim_operations_kestor", build())
