"""What every lift offers to a scene: named parts, points for hands and hooks, and motions."""

from mathutils import Vector

from toolkit import M, Node, keyed, rotation


class Lift:
    """`root` ("Lift") takes the clip player, and its child `car` travels.

    The car's origin is the centre of its floor and its door faces +z. A part's name is the one
    that follows click_ and hover_. A motion poses nodes by an amount: 0 at rest, 1 when done.
    """

    def __init__(self):
        self.root = Node("Lift", animated=True)
        self.car = self.root.node("Car", keep=True)
        self.lamp = None
        self._parts, self._colliders, self._points, self._motions = {}, {}, {}, {}
        self._silhouettes = {}
        self.motion("travel", self.car, slide=(0, 1, 0))

    def __getitem__(self, name):
        return self._parts[name]

    def part(self, name, mesh=(), at=(0, 0, 0), rot=(0, 0, 0), parent=None, **options):
        """Adds a named part to the car or to a parent node. Its origin is its point."""
        node = (parent or self.car).node(f"lift_{name}", mesh, at, rot, **options)
        self._parts[name] = node
        self.mark(name, (0, 0, 0), node)
        return node

    def mark(self, name, at, node=None):
        """Names a point of the car or of a node."""
        self._points[name] = node or self.car, Vector(at)

    def collider(self, name, size, at=(0, 0, 0)):
        """Gives a part a touch box, in its own space, in place of its padded bounds."""
        self._colliders[name] = {"size": size, "at": at}

    def silhouette(self, name, mesh, node=None):
        """Gives a part the shape of its hint shell, in its own space, in place of its meshes.

        Given a `node` of the part that a motion moves, the shell is in that node's space and rides
        on it, so that it hugs the piece wherever the motion has left it.
        """
        self._silhouettes[name] = mesh, node

    def motion(self, name, node, slide=(0, 0, 0), turn=(0, 0, 0)):
        """Adds to a motion: the node slides and turns (degrees), both along its own axes."""
        position, rest = node.position.copy(), node.rotation.copy()

        def pose(amount):
            node.position = position + rest @ Vector(slide) * amount
            node.rotation = rest @ rotation(Vector(turn) * amount)

        self.custom_motion(name, pose)

    def custom_motion(self, name, pose):
        """Adds pose(amount) to a motion. It must set poses outright, not change them."""
        self._motions.setdefault(name, []).append(pose)

    def pose(self, **amounts):
        """Sets motions at once: for a rest pose, or inside Scene.posed or Clip.record."""
        for name, amount in amounts.items():
            for pose in self._motions[name]:
                pose(amount)

    def light_lamp(self):
        """Makes it the rest pose that `lamp` is lit."""
        self.lamp.mesh = self.lamp.mesh.painted(M.lamp_green)

    def move(self, clip, motion, keys, ease=True):
        """Keys a motion by {seconds: amount} into a clip, or into the root's clip of that name."""
        clip = self.root.clip(clip, additive=True) if isinstance(clip, str) else clip
        keys = dict(keys)
        return clip.record(max(keys), lambda time: self.pose(**{motion: keyed(keys, time, ease)}))

    def press(self, clip, button, time):
        """Keys one short press of a button."""
        return self.move(clip, button, {time - 0.2: 0, time: 1, time + 0.4: 1, time + 0.6: 0})

    def point(self, name, **amounts):
        """A named point in the car's space, with some motions applied."""
        rest = [(n, n.position.copy(), n.rotation.copy(), n.scale.copy()) for n in self.root.walk()]
        self.pose(**amounts)
        node, at = self._points[name]
        point = self.car.world.inverted() @ node.point(*at)
        for node, *state in rest:
            node.position, node.rotation, node.scale = state
        return point

    def world_point(self, name, **amounts):
        """The same in the world, with the car where it stands."""
        return self.car.point(*self.point(name, **amounts))

    def click_as(self, part, name):
        return self[part].click(f"click_{name}", pad=0.025, **self._colliders.get(part, {}))

    def hover_as(self, part, name):
        mesh, node = self._silhouettes.get(part, (None, None))
        shape = () if mesh is None else (mesh,)
        return (node or self[part]).hover(f"hover_{name}", *shape, grow=0.004)

    def click(self, *parts):
        for part in parts:
            self.click_as(part, part)

    def hover(self, *parts):
        for part in parts:
            self.hover_as(part, part)

    def touchable(self, *parts):
        self.click(*parts)
        self.hover(*parts)
