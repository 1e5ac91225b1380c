"""A pose that changes over time, and its recording as clips."""

from contextlib import contextmanager
from math import ceil, pi, sin

from mathutils import Vector

from .skeleton import mix

SAMPLES_PER_SECOND = 10


def ease(amount):
    return amount * amount * (3 - 2 * amount)


class Timeline:
    """Keeps a pose from clip to clip, so that each clip starts where the last one ended.

    Outside a clip, a move takes effect at once: that is how a figure is set up or moved on
    between two clips. Subclasses say how a pose is solved and where the keys go.
    """

    def __init__(self, pose):
        self.pose = pose
        self._samples = None
        self._pinned = 0

    def frames(self):
        """The present frame of every part, in the space of the figure's root."""
        raise NotImplementedError

    def _write(self, name, samples, wrap):
        raise NotImplementedError

    @contextmanager
    def clip(self, name, seconds=None, wrap="hold"):
        """Records the block's moves as a clip that keys every part, fitted to `seconds`.

        Yields the list of [time, frames] samples, from which a carried thing can be keyed.
        """
        samples = self._samples = [[0.0, self.frames()]]
        self._pinned = 0
        yield samples
        if seconds or len(samples) == 1:
            self.by(seconds or 1)
        self._samples = None
        self._write(name, samples, wrap)

    def by(self, time):
        """Fits the moves since the last `by`, or the clip's start, so that they end at `time`.

        With no moves to fit, it waits until then.
        """
        start = self._samples[self._pinned][0]
        if time <= start:
            return
        if self._pinned == len(self._samples) - 1:
            self.wait(1)
        pace = (time - start) / (self._samples[-1][0] - start)
        for sample in self._samples[self._pinned :]:
            sample[0] = start + (sample[0] - start) * pace
        self._pinned = len(self._samples) - 1

    def wait(self, seconds):
        if self._samples is not None:
            self._samples.append([self._samples[-1][0] + seconds, self._samples[-1][1]])

    def move(self, seconds, targets, arcs=None, steady=()):
        """Eases channels to `targets`. Those in `steady` keep an even pace instead, and those in
        `arcs` swing out by the given vector half-way."""
        before = dict(self.pose)
        count = max(2, ceil(seconds * SAMPLES_PER_SECOND)) if self._samples is not None else 0
        for step in range(1, count + 1):
            amount = step / count
            for channel, target in targets.items():
                share = amount if channel in steady else ease(amount)
                self.pose[channel] = mix(before[channel], target, share)
            for channel, arc in (arcs or {}).items():
                self.pose[channel] = _offset(self.pose[channel], Vector(arc) * sin(pi * amount))
            self._samples.append([self._samples[-1][0] + seconds / count, self.frames()])
        self.pose.update(targets)


def _offset(channel, vector):
    return (lambda frames: channel(frames) + vector) if callable(channel) else channel + vector
