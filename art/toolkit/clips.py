"""Clips. Keys are {seconds: value}; motion between keys is eased unless ease=False."""

from bisect import bisect_right

import numpy as np
from mathutils import Quaternion, Vector

from . import space

RATE = 24
PROPERTIES = ("position", "rotation", "scale")
_TOLERANCE = 4e-4


def keyed(keys, time, ease=True):
    """The value of {seconds: value} keys at a time. Values are numbers, vectors or views."""
    times = sorted(keys)
    after = min(max(bisect_right(times, time), 1), len(times) - 1)
    start, end = times[max(after - 1, 0)], times[after]
    fraction = min(1, max(0, (time - start) / (end - start))) if end > start else 0
    fraction = space.ease(fraction) if ease else fraction
    a, b = keys[start], keys[end]
    if hasattr(a, "towards"):
        return a.towards(b, fraction)
    if isinstance(a, Quaternion):
        return a.slerp(b, fraction)
    if isinstance(a, (int, float)):
        return a + (b - a) * fraction
    return Vector(a).lerp(Vector(b), fraction)


def _times(moments):
    """From zero to the last moment at the sampling rate, hitting every moment exactly."""
    moments = sorted({0, *moments})
    times = [0.0]
    for start, end in zip(moments, moments[1:]):
        times += np.linspace(start, end, max(1, round((end - start) * RATE)) + 1)[1:].tolist()
    return times


def _needed(times, values):
    """Indices of the samples that linear interpolation cannot do without."""
    kept, spans = {0, len(times) - 1}, [(0, len(times) - 1)]
    while spans:
        a, b = spans.pop()
        if b - a > 1:
            fractions = ((times[a:b] - times[a]) / (times[b] - times[a]))[:, None]
            errors = np.abs(values[a] + (values[b] - values[a]) * fractions - values[a:b]).max(1)
            if errors.max() > _TOLERANCE:
                worst = a + int(errors.argmax())
                kept.add(worst)
                spans += [(a, worst), (worst, b)]
    return sorted(kept)


class Clip:
    """Made by Node.clip. Nodes may be given by name, and every method returns the clip.

    `additive` only tells Scene.posed how the program plays the clip.
    """

    def __init__(self, player, name, wrap, additive):
        self.player, self.name, self.wrap, self.additive = player, name, wrap, additive
        self.channels = {}

    @property
    def duration(self):
        return max(times[-1] for times, _ in self.channels.values())

    def channel(self, node, name, times, values):
        """Sets one property's samples outright."""
        times, values = np.array(times, float), np.array([tuple(value) for value in values], float)
        if name == "rotation":
            flips = np.where((values[1:] * values[:-1]).sum(axis=1) < 0, -1, 1)
            values[1:] *= np.cumprod(flips)[:, None]
        kept = _needed(times, values)
        self.channels[self.player[node], name] = times[kept], values[kept]
        return self

    def _keys(self, node, name, keys, ease, convert):
        times = _times(keys)
        return self.channel(node, name, times, [convert(keyed(keys, t, ease)) for t in times])

    def move(self, node, keys, ease=True):
        """Offsets from the rest position, in the parent's space."""
        rest = self.player[node].position
        return self._keys(node, "position", keys, ease, lambda offset: rest + offset)

    def place(self, node, keys, ease=True):
        """Positions in the parent's space."""
        return self._keys(node, "position", keys, ease, Vector)

    def turn(self, node, keys, ease=True):
        """Degrees (x, y, z) about the node's own axes, from the rest rotation; may exceed 360."""
        rest = self.player[node].rotation
        return self._keys(node, "rotation", keys, ease, lambda turn: rest @ space.rotation(turn))

    def resize(self, node, keys, ease=True):
        """Scales, each a number or (x, y, z)."""
        keys = {time: space.triple(value) for time, value in keys.items()}
        return self._keys(node, "scale", keys, ease, Vector)

    def record(self, seconds, pose, nodes=None):
        """Samples pose(time), which sets nodes' poses by hand; the rest pose is then restored.

        Records position and rotation of the listed nodes, moving or not, and every other
        property in the player's subtree that leaves its rest value.
        """
        forced = {self.player[node] for node in nodes or ()}
        rest = {(n, p): getattr(n, p).copy() for n in self.player.walk() for p in PROPERTIES}
        times, samples = _times([seconds]), {key: [] for key in rest}
        for time in times:
            pose(time)
            for key, values in samples.items():
                values.append(getattr(*key)[:])
        for (node, name), values in samples.items():
            setattr(node, name, rest[node, name])
            moved = np.abs(np.array(values) - rest[node, name][:]).max() > 1e-5
            if moved or (node in forced and name != "scale"):
                self.channel(node, name, times, values)
        return self

    def tour(self, views, ease=True):
        """Carries the player, a camera rig, through {seconds: View}."""
        rig = self.player

        def pose(time):
            rig.world = keyed(views, time, ease).matrix(rig.root.fov)

        return self.record(max(views), pose, [rig])

    def apply(self, time=None):
        """Poses the nodes as at that time (default: the end). Use inside Scene.posed."""
        time = self.duration if time is None else time
        for (node, name), (times, values) in self.channels.items():
            sample = [np.interp(time, times, column) for column in values.T]
            if name == "rotation":
                value = Quaternion(sample).normalized()
                if self.additive:
                    value = node.rotation @ Quaternion(values[0]).inverted() @ value
            else:
                value = Vector(sample)
                if self.additive:
                    value += getattr(node, name) - Vector(values[0])
            setattr(node, name, value)
