"""A scene's root, its camera and markers, and posing for pictures."""

from contextlib import contextmanager
from dataclasses import dataclass
from math import atan, radians, tan

from mathutils import Matrix, Quaternion, Vector

from .nodes import Node
from .space import looking

CANVAS_HEIGHT = 540
FIELD_OF_VIEW = 55


@dataclass
class View:
    """A camera at `eye` that shows `target` at the canvas position `at`, in world space.

    The canvas is 540 high with its origin in the centre and y up. `fov` is for pictures only.
    """

    eye: tuple
    target: tuple
    at: tuple = (0, 0)
    fov: float = None

    def matrix(self, fov=FIELD_OF_VIEW):
        focal = CANVAS_HEIGHT / 2 / tan(radians(self.fov or fov) / 2)
        eye = Vector(self.eye)
        wanted = (Vector(self.target) - eye).normalized()
        ray = Vector((*self.at, -focal)).normalized()
        turn = looking(wanted) @ Quaternion((0, 1, 0), atan(self.at[0] / focal))
        for _ in range(12):  # Aim again and again, levelling the horizon each time.
            turn = looking((turn @ ray).rotation_difference(wanted) @ turn @ Vector((0, 0, -1)))
        return Matrix.LocRotScale(eye, turn, None)

    def towards(self, other, fraction):
        def mix(name):
            return Vector(getattr(self, name)).lerp(Vector(getattr(other, name)), fraction)

        fov = self.fov and self.fov + ((other.fov or self.fov) - self.fov) * fraction
        return View(mix("eye"), mix("target"), mix("at"), fov)


class Scene(Node):
    """The root. `fov` is the vertical field of view in degrees."""

    def __init__(self, fov=FIELD_OF_VIEW):
        super().__init__("Scene")
        self.fov = fov

    def marker(self, name, view, parent=None):
        """A camera marker. Under a parent, it rides along from the parent's present pose."""
        node = self[parent or self].node(name)
        node.world = view.matrix(self.fov)
        return node

    def camera(self, view, rig="Camera"):
        """Makes the camera rig, with "Main Camera" at its origin, and returns the rig."""
        node = self.marker(rig, view)
        node.extras["animated"] = True
        node.node("Main Camera", keep=True)
        return node

    def zoom_marker(self, name, at, parent=None):
        """A zoom ends on the +x side of this world point, looking at it."""
        node = self[parent or self].node(name)
        node.world = Matrix.Translation(at)
        return node

    @contextmanager
    def posed(self, *steps, hide=(), show=()):
        """Applies (player, clip[, seconds]) steps in order, each by default at its end.

        `hide` takes whole subtrees out and `show` switches renderers on. Every pose, mesh and
        child is restored afterwards, including changes made by hand inside the block.
        """
        saved = [
            (node, node.position.copy(), node.rotation.copy(), node.scale.copy(), node.mesh)
            + (node.parent, list(node.children), dict(node.extras))
            for node in self.walk()
        ]
        try:
            for player, clip, *time in steps:
                self[player].clips[clip].apply(*time)
            for name in show:
                self[name].extras["visible"] = True
            for name in hide:
                for node in self[name].walk():
                    node.extras["visible"] = False
            yield self
        finally:
            for node, *state in saved:
                node.position, node.rotation, node.scale, node.mesh = state[:4]
                node.parent, node.children, node.extras = state[4:]
