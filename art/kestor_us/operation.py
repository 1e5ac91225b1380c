"""The US operation module: the trainee's own hands work the pendant."""

from kestor.operation import common_ride, hook_on_again, unhook
from kit import operation
from kit.operation import CAR
from kit.people import LEFT, Hands
from toolkit import View


def build():
    ride = common_ride(us=True)
    lift, worker = ride.lift, ride.worker
    lift.touchable("down_button")
    ride.press("lift_up", "up_button", start=0.4, hold=4.5)
    up_button = lift.point("up_button", pendant=1)
    hands = Hands(lift.car, ride.scene["CameraInsideElevator2"].point() - CAR, up_button)
    hands.work_pendant(lambda amount: lift.point("pendant_grip", pendant=amount), up_button)

    down_button = ride.point("down_button")
    ride.cameras(
        CameraDetachAnchor=View((0.52, 1.6, 0.7), ride.anchor, (0, 70)),
        CameraMiddleGallery1=operation.SENDING_VIEW,
        CameraMiddleGallery2=View((0.2, 1.45, 0.12), down_button, (-20, -50)),
    )
    with worker.clip("20_110_climb_fence_intermediate", seconds=8.5):
        worker.by(3)
        ride.climb_out()
    unhook(ride)
    with worker.clip("auto_down"):
        worker.by(1.5)
        worker.press(LEFT, down_button, hold=0.8)
    hook_on_again(ride)
    return ride.scene


def make(out):
    out.scene("sim_operations_kestor", build())
