"""Takes pictures of a lift in its tower."""

from contextlib import contextmanager

from kit import site
from kit.people import Performer
from kit.tour import stage
from toolkit import HALF, View, picture, wrong_correct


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

    def keep_out(self):
        """Wrong and correct: a worker in the basement, under the car and clear of it."""

        def standing(x, z):
            with self.posed(travel=0.4, hide=["Gallery"]):
                worker = Performer(self.scene, "Worker")
                worker.stand((x, site.BASEMENT, z), facing=20)
                worker.rest()
                view = View((0.2, -0.7, 2.1), (0.45, -0.95, -0.7), fov=62)
                return picture(self.scene, view, size=HALF)

        return wrong_correct(standing(-0.15, -0.75), standing(1.1, -0.05))

    def make(self, out, *groups):
        """Saves what each group(studio) yields: (name, picture) pairs."""
        for group in groups:
            for name, image in group(self):
                out.picture(name, image)
