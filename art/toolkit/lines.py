"""Flexible lines that hang under their own weight: lanyards, ropes and cables. Metres, y up."""

import numpy as np
from mathutils import Vector

_SAMPLES = 33
_BERNSTEIN = np.array(
    [
        ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3)
        for t in np.linspace(0, 1, _SAMPLES)
    ]
)
_DOWN = np.array((0.0, -1.0, 0.0))


def _curve(start, end, leave, arrive, handles, sag):
    controls = np.array((start, start + leave * handles, end + arrive * handles, end))
    controls[1:3] += _DOWN * sag
    points = _BERNSTEIN @ controls
    return points, np.linalg.norm(np.diff(points, axis=0), axis=1).sum()


def _solve(fits, low, high):
    """The least value in [low, high] for which fits(value) holds, by halving."""
    for _ in range(24):
        middle = (low + high) / 2
        low, high = (low, middle) if fits(middle) else (middle, high)
    return high


def bend_length(start, end, leave, arrive):
    """The length of the bend from `start` to `end` with those handles: the longest line that
    hanging_line draws with no sag."""
    points = [np.array(tuple(point), float) for point in (start, end, leave, arrive)]
    return float(_curve(*points, 1, 0)[1])


def hanging_line(start, end, length, leave=(0, 0, 0), arrive=(0, 0, 0), count=8):
    """`count` + 1 points, evenly spaced along a line of `length` between two fixed ends.

    The line leaves `start` along the vector `leave` and reaches `end` against `arrive` (the
    way out of a hook's eye, say); what length is left over sags straight down, as a rope's
    slack does. Handles too long for the line are shortened. A line no longer than the distance
    between its ends is drawn taut and straight.
    """
    start, end = np.array(tuple(start), float), np.array(tuple(end), float)
    leave, arrive = np.array(tuple(leave), float), np.array(tuple(arrive), float)
    if length <= np.linalg.norm(end - start) * 1.0005:
        handles = sag = 0.0
    elif _curve(start, end, leave, arrive, 1, 0)[1] >= length:
        handles = _solve(lambda h: _curve(start, end, leave, arrive, h, 0)[1] >= length, 0, 1)
        sag = 0.0
    else:
        handles = 1.0
        sag = _solve(lambda s: _curve(start, end, leave, arrive, 1, s)[1] >= length, 0, length)
    points, _ = _curve(start, end, leave, arrive, handles, sag)
    along = np.concatenate(([0], np.cumsum(np.linalg.norm(np.diff(points, axis=0), axis=1))))
    spots = np.linspace(0, along[-1], count + 1)
    columns = [np.interp(spots, along, column) for column in points.T]
    return [Vector(point) for point in zip(*columns)]
