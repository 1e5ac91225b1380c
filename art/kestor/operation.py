"""The Kestor's operation module: up to the intermediate gallery, and the empty car down again."""

from kestor import lift as kestor
from kit import operation, site
from kit.operation import CAR, IN_DOORWAY, SENDING, Ride, take_out_of_reach
from kit.people import LEFT, RIGHT
from toolkit import Vector, View

LEVEL = site.INTERMEDIATE


def common_ride(us):
    """What the base and the US variant share, up to the worker standing hooked on in the car."""
    ride = Ride(kestor.build(us), "20_10_cam", highest=LEVEL)
    lift = ride.lift
    lift.touchable("user_control", "up_button", "red_door_button", "door_switch")
    ride.gallery_clip("10_260_gallery_door", "gate", {0: 0, 2: 1})
    ride.gallery_clip("10_150_main_switch", "main_switch", {0: 0, 1.2: 1})

    lift.move("door", "door", {0: 0, 2: 1})
    lift.move("close_doors", "door", {0: 1, 2: 0})
    lift.move("door2", "door_switch", {0: 0, 0.3: 1, 0.8: 1, 1.1: 0})
    lift.move("door2", "door", {0.3: 0, 2: 1})
    closing = lift.move("close_doors_kestor", "door", {0: 1, 2: 0})
    take_out_of_reach(closing, "click_anchor point_lift")
    lift.move("user_controls_to_inside", "pendant", {0: 0, 2: 1})
    lift.move("user_controls_to_outside", "pendant", {0: 1, 2: 0})
    ride.go_up("lift_up", LEVEL)
    lift.move("lift_down", "travel", {0: LEVEL, 20: 0})

    pendant = ride.point("up_button").lerp(ride.point("up_button", pendant=1), 0.6)
    door_controls = ride.point("red_door_button").lerp(ride.point("door_switch"), 0.5)
    ride.cameras(
        CameraInsideElevator2=ride.rider_view(pendant, (60, -40)),
        CameraInsideElevator3=ride.rider_view(door_controls, (90, -40)),
    )
    ride.stand_idle("20_10_idle", "idle")
    ride.hook_on("20_40_attach_anchor point_lift")
    return ride


def unhook(ride):
    """The worker, behind the fence, unhooks and goes to where the car is sent down from."""
    worker = ride.worker
    with worker.clip("20_120_detach_lift_intermediate", seconds=6):
        worker.stow_hook(RIGHT)
        worker.by(3)
        worker.walk_to(SENDING, facing=ride.point("down_button"))


def hook_on_again(ride):
    """A side road that the script knows, although the ride does not need it."""
    ride.worker.stand(operation.BEHIND_FENCE, facing=180)
    with ride.worker.clip("20_130_attach_anchor point_lift_intermediate"):
        ride.worker.clip_hook(RIGHT, ride.anchor)


def _send_down_with_stick(ride):
    take, press, back = 1.2, 4.2, 1 / 0.106  # the script plays the stick's clip at this pace
    raised = Vector((0, LEVEL, 0))
    clip = ride.tower.root.clip("auto_down", additive=True)
    button = ride.point("down_button") + raised
    grip = ride.tower.press_with_stick(clip, button, take, press, back, LEVEL)
    worker = ride.worker
    with worker.clip("auto_down"):
        worker.grip(LEFT, grip(0) - raised)
        worker.by(take)
        ride.follow(LEFT, lambda time: grip(time) - raised, take, back)
        worker.release()


def build():
    ride = common_ride(us=False)
    lift, worker = ride.lift, ride.worker
    ride.press("up_button", "up_button", hold=0.7)
    travelling = lift.move("fallarrest_window", "flyweights", {0: 0, 10: 12})
    take_out_of_reach(travelling, "click_up_button")  # the whole pendant is the next step
    take_out_of_reach(lift.root.clip("close_doors_kestor"), ride.touchable_fence())
    ride.tower.click_as("stick", "click_stick_auto_descend002", LEVEL)
    ride.tower.hover_as("stick", "hover_stick_auto_descend002", LEVEL)
    ride.cameras(
        CameraFallarrest=View(
            CAR + Vector((0.24, 1.78, 0.26)), ride.point("engine_window"), (0, -40)
        ),
        CameraInsideElevator5=ride.rider_view(ride.point("user_control", pendant=1)),
        CameraMiddleGallery=operation.GALLERY_VIEW,
        CameraMiddleGallery2=operation.SENDING_VIEW,
        CameraDetachAnchor=operation.ANCHOR_VIEW,
    )
    with worker.clip("intermediate_idle"):
        worker.wait(0.8)
        worker.walk_to(IN_DOORWAY, facing=10)
    with worker.clip("20_110_climb_fence_intermediate", seconds=6.5):
        ride.climb_out()
    unhook(ride)
    _send_down_with_stick(ride)
    hook_on_again(ride)
    with worker.clip("20_140_climb_fence_intermediate"):
        ride.climb_in()
    return ride.scene


def make(out):
    out.scene("sim_operations_kestor", build())
