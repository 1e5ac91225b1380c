"""Takes pictures of a lift in its tower."""

from contextlib import contextmanager

from kit.tour import stage
from toolkit import View, picture


class Studio:
    """The installation with a lift. Eyes, targets and points are in the car's space."""

    def __init__(self, lift, **options):
        self.lift = lift
        self.scene, self.installation = stage(lift, **options)

    @contextmanager
    def posed(self, hide=(), **motions):
        with self.scene.posed(hide=hide):
            self.lift.pose(**motions)
            yield

    def at(self, *point):
        return self.lift.car.point(*point)

    def shot(self, eye, target, outline=(), arrows=(), fov=40, **options):
        """`outline` and `arrows` name parts of the lift; an arrow is (part or point, degrees)."""
        spots = [
            (self.lift[spot] if isinstance(spot, str) else self.at(*spot), angle)
            for spot, angle in arrows
        ]
        view = View(self.at(*eye), self.at(*target), fov=fov)
        return picture(self.scene, view, [self.lift[part] for part in outline], spots, **options)

    def push(self, start, end):
        """An arrow between two points, for the `moves` of a shot."""
        return self.at(*start), self.at(*end)

    def make(self, out, *groups):
        """Saves what each group(studio) yields: (name, picture) pairs."""
        for group in groups:
            for name, image in group(self):
                out.picture(name, image)
