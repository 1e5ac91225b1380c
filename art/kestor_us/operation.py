"""The US operation module: the trainee's own hands work the pendant."""

from kestor.operation import LEVEL, PENDANT_VIEW, arrive, board, board_again, unhook
from kit.operation.ride import CAR, SENDING_VIEW
from kit.operation.stick import hand_stick_to_worker, send_down
from kit.people import Hands
from toolkit import View

CLIMBING = "20_110_climb_fence_intermediate"


def _ascend(ride):
    lift = ride.lift
    lift.move("user_controls_to_inside", "pendant", {0: 0, 2: 1})
    lift.move("user_controls_to_outside", "pendant", {0: 1, 2: 0})
    # The car runs only while the button is held, although the script plays its clip for 10 s.
    ride.go_up("lift_up", {0.5: 0, 5.2: LEVEL, 10: LEVEL})
    ride.press("lift_up", "up_button", 0.5, 5.2)
    up_button = lift.point("up_button", pendant=1)
    hands = Hands(lift.car, PENDANT_VIEW.eye - CAR, up_button)
    hands.work_pendant(lambda amount: lift.point("pendant_grip", pendant=amount), up_button)


def build():
    ride = board(us=True)
    _ascend(ride)
    arrive(ride)
    worker = ride.worker
    ride.lift.collider("down_button", (0.13, 0.13, 0.06), (0, -0.025, 0.02))
    ride.lift.click("down_button")
    ride.cameras(
        CameraMiddleGallery1=SENDING_VIEW,
        CameraMiddleGallery2=View((-0.08, 1.5, 0.36), ride.point("down_button"), (-130, -70)),
    )
    with worker.clip(CLIMBING, seconds=8.5):
        worker.by(3)
        ride.climb_out()
    ride.point_unhooking(CLIMBING)
    unhook(ride)
    hand_stick_to_worker(ride, LEVEL, CLIMBING)
    send_down(ride, worker.root.clip("auto_down"), "down_button", (1, 3.6, 6.5), LEVEL)
    board_again(ride)
    ride.ways.close()
    return ride.scene


def make(out):
    out.scene("sim_operations_kestor", build())
