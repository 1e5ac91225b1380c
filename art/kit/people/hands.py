"""The trainee's own arms, seen from the eyes."""

from mathutils import Vector

from . import body
from .actor import FIST, POINTING, RELAXED, bearing, hand
from .puppet import Puppet
from .skeleton import LEFT, RIGHT, SIDES, heading, place, solve_arm

ARM = (body.arm, body.forearm, body.hand, body.fingers, body.index)


class Hands(Puppet):
    """Arms for a camera at `eye` that looks towards `target`, both in the parent's space.

    They come up from below the picture, and are gone while they are lowered.
    """

    def __init__(self, parent, eye, target, name="Hands", sides=SIDES):
        super().__init__({})
        facing = heading(bearing(eye, target))
        # The shoulders stay within reach of the work, however far back the camera stands.
        ahead = max(0, (Vector(target) - Vector(eye)).xz.length - 0.5)
        self._trunk = place(Vector(eye) + facing @ Vector((0, -0.33, ahead)), facing)
        meshes = {(p.__name__, s): body.sided(p, body.WORKER, s) for s in sides for p in ARM}
        self._build(parent, name, meshes)
        self.lower(*SIDES)
        self.show(False)

    def reach(self, side, point, shape=FIST, seconds=0.8, **changes):
        self.move(seconds, hand(side, point, shape, **changes))

    def follow(self, side, path, seconds):
        """Keeps a hand on path(amount), with the amount eased from 0 to 1 as a clip's keys are."""
        self._trace(side, path, seconds, {})

    def lower(self, *sides):
        targets = {}
        for side in sides:
            targets.update(hand(side, self._trunk @ Vector((side * 0.22, -0.55, 0.1)), RELAXED))
        self.move(0.7, targets)

    def hand_over_to(self, figure):
        """Merges the clips into those of a figure above these hands, whose player plays both."""
        for name, clip in self.root.clips.items():
            figure.root.clip(name).channels.update(clip.channels)
        self.root.clips.clear()
        self.root.extras.clear()

    def work_pendant(self, grip_at, up_button):
        """Makes the clips in which the right hand takes the pendant in and the left one drives.

        `grip_at(amount)` is the pendant's grip on its way from outside (0) to inside (1). The
        car's own clips move it from 1.2 s to 3.42 s of the one, and 0.27 s to 3.6 s of the other.
        """
        with self.clip("idle_arms", wrap="loop"):
            pass
        with self.clip("user_controls_inside"):
            self.show()
            self.reach(RIGHT, grip_at(0))
            self.by(1.2)
            self.follow(RIGHT, grip_at, 1 / 0.451)
        with self.clip("up"):
            self.reach(LEFT, up_button, POINTING, 0.5)
            self.wait(4.7)
            self.lower(LEFT)
        with self.clip("user_controls_outside"):
            self.by(0.2667)
            self.follow(RIGHT, lambda amount: grip_at(1 - amount), 1 / 0.3)
            self.lower(RIGHT)
            self.show(False)

    def _solve(self):
        frames = {}
        for side in SIDES:
            elbow = self._trunk.to_3x3() @ Vector((side * 0.5, -1, -0.2))
            solve_arm(frames, self.pose, side, self._trunk @ Vector((side * 0.2, 0, 0)), elbow)
        return frames
