"""Sending the empty car down with the operating stick, so that no arm is in its path."""

from kit import site
from kit.people import LEFT
from toolkit import Vector

SENDING = Vector((0.82, 0, 0.16))  # where the worker stands
_STICKS = {site.INTERMEDIATE: "StickIntermediate", site.TOP: "StickTop"}


def hand_stick_to_worker(ride, level, clip):
    """For a script that plays no gallery clip with the stick: the worker's clips move it instead.

    It then rides with him, unseen until `clip`, which must start with its holder out of view.
    """
    stick = ride.worker.root.add(ride.scene[_STICKS[level]])
    stick.scale = Vector((0.0001,) * 3)
    ride.worker.root.clip(clip).resize(stick, {0: 1, 0.1: 1})


def send_down(ride, clip, button, times, level):
    """Keys the stick into `clip`, and the worker into his clip of that name.

    The `times` are those at which it leaves its holder, touches the button and is home again.
    """
    take, _, back = times
    raised = ride.scene[_STICKS[level]].point() - Vector(site.STICK)
    grip = ride.tower.press_with_stick(clip, ride.point(button) + raised, *times, level)
    with ride.worker.clip(clip.name):
        ride.worker.grip(LEFT, site.STICK)
        ride.worker.by(take)
        ride.follow(LEFT, lambda time: grip(time) - raised, take, back)
        ride.worker.release()
