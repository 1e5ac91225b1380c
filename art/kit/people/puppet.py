"""A timeline that drives nodes of the scene."""

from mathutils import Matrix, Vector

from toolkit.clips import PROPERTIES

from .skeleton import LEFT, parent_of
from .timeline import Timeline

GONE = Matrix.Scale(0.0001, 4)


class Puppet(Timeline):
    """`root` is the clip player's node, which no clip moves. The pose in which the first clip
    starts is the rest pose, unless `rest` chooses one.
    """

    def _build(self, parent, name, meshes):
        """Makes a node for each of {joint: mesh}, in which a parent comes before its children."""
        self.root = parent.node(name, animated=True)
        self._groups = list(dict.fromkeys(map(_group, meshes)))
        self._parents, self._rested = dict.fromkeys(self._groups), False
        self.nodes = {group: self.root.node(_label(name, group)) for group in self._groups}
        self.pose["shown"] = self._groups
        for joint, mesh in meshes.items():
            self._parents[joint] = parent_of(joint) if parent_of(joint) in meshes else None
            above = self.nodes[self._parents[joint] or _group(joint)]
            self.nodes[joint] = above.node(_label(name, joint), mesh)

    def rest(self):
        """Puts the nodes in the present pose: for a picture, or as the scene's rest pose."""
        self._pose_nodes(self.frames())

    def show(self, shown=True, lanyard=None):
        """Makes the figure appear or, with False, vanish at once.

        The lanyard of the side given stays, for a camera that takes the figure's place.
        """
        self.pose["shown"] = self._groups if shown else [("line", lanyard)]
        if self._samples is not None:
            self._samples.append([self._samples[-1][0] + 0.001, self.frames()])

    def frames(self):
        sizes = {group: Matrix() if group in self.pose["shown"] else GONE for group in self._groups}
        return {**self._solve(), **sizes}

    def _solve(self):
        raise NotImplementedError

    def _trace(self, side, path, seconds, targets):
        self.pose.update({"along": 0, ("hand", side): lambda _: Vector(path(self.pose["along"]))})
        self.move(seconds, {**targets, "along": 1})
        self.pose["hand", side] = Vector(path(1))

    def _local(self, frames, joint):
        above = self._parents[joint]
        return frames[above].inverted() @ frames[joint] if above else frames[joint]

    def _pose_nodes(self, frames):
        self._rested = True
        for joint, node in self.nodes.items():
            node.local = self._local(frames, joint)

    def _write(self, name, samples, wrap):
        if not self._rested:
            self._pose_nodes(samples[0][1])
        clip = self.root.clip(name, wrap)
        times = [time for time, _ in samples]
        for joint, node in self.nodes.items():
            tracks = zip(*(self._local(frames, joint).decompose() for _, frames in samples))
            for name, values in zip(PROPERTIES, tracks):
                if self._can_change(joint, name):
                    clip.channel(node, name, times, values)

    def _can_change(self, joint, name):
        if joint in self._groups:
            return name == "scale"
        if self._parents[joint]:
            return name == "rotation"
        return name != "scale" or joint[0] == "lanyard" or joint == "tether"


def _group(joint):
    """What a joint appears and vanishes with."""
    return ("line", joint[1]) if joint[0] in ("hook", "lanyard") else "body"


def _label(figure, joint):
    if isinstance(joint, str):
        return f"{figure} {joint}"
    part, side, *number = joint
    return " ".join(map(str, (figure, "left" if side == LEFT else "right", part, *number)))
