"""A timeline that drives nodes of the scene."""

from mathutils import Matrix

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
        self.nodes = {"body": self.root.node(f"{name} body")}
        self._parents, self._rested = {"body": None}, False
        self.pose["shown"] = True
        for joint, mesh in meshes.items():
            words = (joint,) if isinstance(joint, str) else (_side(joint[1]), joint[0], *joint[2:])
            above = parent_of(joint)
            self._parents[joint] = above if above in meshes else None
            self.nodes[joint] = self.nodes[self._parents[joint] or "body"].node(
                " ".join(map(str, (name, *words))), mesh
            )

    def rest(self):
        """Puts the nodes in the present pose: for a picture, or as the scene's rest pose."""
        self._pose_nodes(self.frames())

    def show(self, shown=True):
        """Makes the figure appear or, with False, vanish at once."""
        self.pose["shown"] = shown
        if self._samples is not None:
            self._samples.append([self._samples[-1][0] + 0.001, self.frames()])

    def frames(self):
        return {**self._solve(), "body": Matrix() if self.pose["shown"] else GONE}

    def _solve(self):
        raise NotImplementedError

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
        if joint == "body":
            return name == "scale"
        if self._parents[joint]:
            return name == "rotation"
        return name != "scale" or joint[0] == "lanyard" or joint == "tether"


def _side(side):
    return "left" if side == LEFT else "right"
