"""Cuts between the rider's own view and the view from a gallery.

A script's flights are straight lines, which would lead through a closed door. So the lift's clips
take the camera in and out of the car, and hide the worker while the camera stands in his place.
"""

from toolkit import Matrix, View

INSTANT = 0.0001
_SHOWN, _HIDDEN = (1, 1, 1), (0.0001,) * 3
_SAMPLES_PER_SECOND = 12


class Cuts:
    """The camera rig belongs under `mount` and the worker under `rider`, which shrinks into `eye`.

    Make the cuts in the order in which they play, and none in the first 0.3 s of a clip, while it
    still fades in. `before` is the View or matrix that the camera then has, in `parent`'s space.
    """

    def __init__(self, parent, eye):
        self.mount = self._outermost = parent.node("CameraMount")
        self._presence = parent.node("RiderPresence", at=eye)
        self.rider = self._presence.node("Rider", at=-eye)

    def into_car(self, clip, time, before, view):
        self.to(clip, time, before, view)
        self._key_rider(clip, _SHOWN, {time: _HIDDEN})

    def out_of_car(self, clip, time, before, view):
        self.to(clip, time, before, view)
        self._key_rider(clip, _HIDDEN, {time: _SHOWN})

    def to(self, clip, time, before, view):
        """A cut that leaves the worker as he is."""
        self._key(clip, [(0, before), (time - INSTANT, before), (time, view)])

    def away_from_car(self, clip, before, *shots, after=None):
        """Leaves the rider's view for shots of (start, end, time -> View), and returns to it, or
        to the rider's view `after`."""
        first, last = shots[0][0], shots[-1][1]
        views = [(0, before), (first - INSTANT, before)]
        for start, end, view_at in shots:
            count = round((end - start) * _SAMPLES_PER_SECOND)
            times = (start + (end - INSTANT - start) * k / count for k in range(count + 1))
            views += [(time, view_at(time)) for time in times]
        self._key(clip, views + [(last, after or before)])
        self._key_rider(clip, _HIDDEN, {first: _SHOWN, last: _HIDDEN})

    def matrix(self, view):
        return view.matrix(self.mount.root.fov) if isinstance(view, View) else Matrix(view)

    def _key(self, clip, views):
        # Each clip turns a pivot of its own, around those of the earlier clips, so that its move
        # holds wherever they and the flights between them have left the camera.
        times, poses = zip(*((time, self.matrix(view)) for time, view in views))
        inner = self._outermost
        pivot = self._outermost = inner.parent.node(f"CameraPivot {clip.name}")
        pivot.local = poses[0]
        arm = pivot.node(f"CameraArm {clip.name}")
        arm.local = poses[0].inverted()
        arm.add(inner)
        clip.channel(pivot, "position", times, [pose.translation for pose in poses])
        clip.channel(pivot, "rotation", times, [pose.to_quaternion() for pose in poses])

    def _key_rider(self, clip, size, changes):
        keys = [(0, size)]
        for time, size in changes.items():
            keys += [(time - INSTANT, keys[-1][1]), (time, size)]
        clip.channel(self._presence, "scale", *zip(*keys))
