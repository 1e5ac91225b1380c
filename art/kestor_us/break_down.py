"""The US emergency module: no triangle key, and the trainee's own hands work the pendant."""

from kestor import break_down
from kit.people import Hands
from toolkit import Vector


def build():
    stage = break_down.build(us=True)
    lift = stage.lift
    stage.cameras(Pendant=break_down.CONTROLS)
    hands = Hands(lift.car, break_down.CONTROLS_EYE, lift.point("user_control", pendant=0.5))
    hands.work_pendant(
        lambda amount: lift.point("pendant_grip", pendant=amount) + Vector((0, 0.05, 0)),
        lift.point("up_button", pendant=1),
    )
    return stage


def make(out):
    out.scene("sim_break_down_kestor", build().scene)
