"""The camera of a components tour: a chain of clips, each starting where the last one ended."""

import numpy as np

from kit import site
from kit.installation import Installation
from toolkit import Matrix, Scene, Vector, View, rotation

# The middle of the part of the canvas that the component window leaves free.
BESIDE_WINDOW = (172, 0)


def stage(lift, **options):
    """A scene and its Installation(**options), switched on, with the lift at the bottom."""
    scene = Scene()
    installation = Installation(scene, **options)
    scene.add(lift.root).position = Vector((site.CAR_X, site.BOTTOM, site.CAR_Z))
    installation.hang_cable(lift)
    installation.switch_on()
    return scene, installation


def beside(eye, target):
    """A view that shows the target beside the component window."""
    return View(eye, target, BESIDE_WINDOW)


def on_car(eye, target, at=BESIDE_WINDOW):
    """The same in the space of a car that stands at the bottom gallery."""
    car = Vector((site.CAR_X, site.BOTTOM, site.CAR_Z))
    return View(car + Vector(eye), car + Vector(target), at)


def at_top(eye, target):
    """The same in the space of a car that stands at the top gallery."""
    rise = Vector((0, site.TOP, 0))
    return on_car(rise + Vector(eye), rise + Vector(target))


_OVERVIEW = on_car((0.9, 1.6, 2.8), (0, 1.25, 0), at=(0, 0))
DOORWAY = on_car((-0.12, 1.55, 0.75), (0, 1.6, -0.3))
HOIST = on_car((-0.27, 1.56, 0.5), (-0.24, 2.2, -0.08))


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
    """Gives the scene its camera rig, which starts at `view`. Add flights in the order played.

    The clips belong to the rig, or to a `player` above it, whose other children they can move too.
    """

    def __init__(self, scene, view=_OVERVIEW, player=None):
        self.scene, self.view = scene, view
        self.rig = scene.camera(view)
        self.player = player or self.rig
        if player:
            del player.add(self.rig).extras["animated"]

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

        self.player.clip(clip).record(seconds, pose, [self.rig])

    def fly_along_wires(self, *way_out, way_down=None):
        """The clips that every lift's tour shares: up to the beam, then down to the basement.

        `way_out` are views that lead from the last stop to the front of the car. `way_down` are
        three views from above the car into the basement; the default passes through the bottom
        gallery, which must be hidden.
        """
        over_car = View((0.3, 3.4, -0.2), (0.1, 5, -1.2))
        in_shaft = View((0.3, 6.5, -0.6), (0.1, 10, -1.3))
        at_top = View((0.3, site.TOP + 1.3, -0.58), (0, site.BEAM, -1.3))
        beam = beside((0.75, site.BEAM - 0.95, 1.0), (0, site.BEAM - 0.1, site.CAR_Z))
        out = [(1.1 * (k + 1) / len(way_out), view) for k, view in enumerate(way_out)]
        self.fly(
            "12_suspension_beam", 5, *out, (1.8, over_car), (2.4, in_shaft), (4, at_top), (5, beam)
        )

        x, z = site.GUIDE_WIRE_RIGHT
        wire_end = beside((0.9, site.BEAM - 0.5, 0), (x, site.BEAM - 0.25, z))
        high, low = (beside((0.1, y, -0.55), (x, y - 1.2, z)) for y in (site.TOP + 1.6, 4.6))
        way_down = way_down or [beside((1.3, y, 0.3), (x, y - 0.55, z)) for y in (2.7, 1.3, 0)]
        self.fly(
            "13_guide_wires",
            16.7,
            (2, wire_end),
            (3, wire_end),
            (5, high),
            (10, low),
            *zip((11.5, 13, 14.4), way_down),
            (16.7, beside((1.0, -1.0, 1.75), (0.2, site.TENSIONER_Y + 0.3, z))),
        )

        x, _, z = site.DRIVE_WEIGHT
        under_car = beside((-0.2, -1.0, -0.1), (0, -0.4, z))
        weight = beside((-0.4, -1.45, -0.3), site.DRIVE_WEIGHT)
        spring = beside((-0.05, -1.15, -0.3), site.SAFETY_SPRING)
        both = beside((-0.3, -1.15, 0.4), (0, site.BASEMENT + 0.85, z))
        stops = (under_car, under_car, weight, weight, spring, spring, both)
        self.fly("14_drive_and_safety_wire", 16.7, *zip((3, 4.5, 7.5, 9.5, 12, 14, 16.7), stops))
