"""The camera of a components tour: a chain of clips, each starting where the last one ended."""

import numpy as np

from toolkit import Matrix, Vector, View, rotation

# The middle of the part of the canvas that the component window leaves free.
BESIDE_WINDOW = (172, 0)


def beside(eye, target):
    """A view that shows the target beside the component window."""
    return View(eye, target, BESIDE_WINDOW)


def _glide(times, values, time):
    """A smooth curve through the rows that rests at both ends and never overshoots a row."""
    chords = np.diff(values, axis=0) / np.diff(times)[:, None]
    before, after = chords[:-1], chords[1:]
    slopes = np.zeros_like(values)
    np.divide(2 * before * after, before + after, out=slopes[1:-1], where=before * after > 0)
    k = min(np.searchsorted(times, time, side="right"), len(times) - 1) - 1
    span = times[k + 1] - times[k]
    t = (time - times[k]) / span
    bend = slopes[k] * t * (1 - t) ** 2 - slopes[k + 1] * t * t * (1 - t)
    return values[k] + (values[k + 1] - values[k]) * t * t * (3 - 2 * t) + bend * span


class Tour:
    """Gives the scene its camera rig, which starts at `view`. Add flights in the order played."""

    def __init__(self, scene, view):
        self.scene, self.view = scene, view
        self.rig = scene.camera(view)

    def _row(self, view):
        """x, y, z, pitch and yaw."""
        pose = view.matrix(self.scene.fov)
        x, y, z = -pose.col[2].xyz
        return [*pose.translation, np.arcsin(y), np.arctan2(-x, -z)]

    def fly(self, clip, seconds, *route):
        """Adds a clip through views, spaced evenly or given as (seconds, view).

        The program plays a clip in 1 / fade time seconds; give that here. Repeat a view to linger.
        """
        keys = {0: self.view}
        for number, stop in enumerate(route, 1):
            time, view = stop if isinstance(stop, tuple) else (seconds * number / len(route), stop)
            keys[time] = self.view = view
        keys.setdefault(seconds, self.view)
        times, rows = np.array(list(keys), float), np.array([self._row(v) for v in keys.values()])
        rows[:, 3:] = np.degrees(np.unwrap(rows[:, 3:], axis=0))

        def pose(time):
            *eye, pitch, yaw = _glide(times, rows, time)
            self.rig.world = Matrix.LocRotScale(Vector(eye), rotation((pitch, yaw, 0)), None)

        self.rig.clip(clip).record(seconds, pose, [self.rig])
