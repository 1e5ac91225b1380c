"""The scene graph: named nodes with a rest pose, a mesh, extras and clips."""

from mathutils import Matrix, Vector

from .clips import Clip
from .materials import M
from .mesh import Mesh
from .shapes import block, box
from .space import rotation, triple


class Node:
    """Extras (tag, layer, collider, visible) are keyword arguments.

    On export a node's mesh is merged into its nearest ancestor that stands alone. A node stands
    alone if a clip moves it, if it has extras or clips, or with keep=True (for whatever a script
    moves, shows or hides). plain=True also keeps its colours in its materials and bakes no
    occlusion, for a renderer whose material a script changes.
    """

    def __init__(
        self, name, mesh=(), at=(0, 0, 0), rot=(0, 0, 0), scale=1, keep=False, plain=False, **extras
    ):
        self.name = name
        self.mesh = Mesh(mesh)
        self.position, self.rotation, self.scale = Vector(at), rotation(rot), triple(scale)
        self.keep, self.plain, self.extras = keep, plain, extras
        self.parent, self.children, self.clips = None, [], {}
        self.light = None  # (material, reach in metres), for a point light that a script switches.

    def __repr__(self):
        return f"Node({self.name!r})"

    def add(self, *items):
        """Adds meshes to this node's mesh and nodes to its children. Returns the last item."""
        for item in items:
            if isinstance(item, Node):
                item.remove()
                item.parent = self
                self.children.append(item)
            else:
                self.mesh += item
        return items[-1]

    def node(self, name, *arguments, **options):
        """Makes and returns a child."""
        return self.add(Node(name, *arguments, **options))

    def remove(self):
        if self.parent:
            self.parent.children.remove(self)
            self.parent = None

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def __getitem__(self, name):
        """The node of that name in this subtree. A node is passed through."""
        if isinstance(name, Node):
            return name
        for node in self.walk():
            if node.name == name:
                return node
        raise KeyError(f"no node {name!r} under {self.name!r}")

    def __contains__(self, name):
        return any(node.name == name for node in self.walk())

    @property
    def root(self):
        return self.parent.root if self.parent else self

    @property
    def visible(self):
        return self.extras.get("visible", True)

    @property
    def local(self):
        return Matrix.LocRotScale(self.position, self.rotation, self.scale)

    @local.setter
    def local(self, matrix):
        self.position, self.rotation, self.scale = matrix.decompose()

    @property
    def world(self):
        return self.parent.world @ self.local if self.parent else self.local

    @world.setter
    def world(self, matrix):
        self.local = self.parent.world.inverted_safe() @ matrix if self.parent else matrix

    def point(self, *local):
        """The world position of the origin, or of a local point (x, y, z)."""
        return self.world @ Vector(local or (0, 0, 0))

    def gathered(self, space=None):
        """The visible meshes of this subtree as one, in the space of a node (default: world)."""
        inverse = space.world.inverted_safe() if space else Matrix()
        nodes = [node for node in self.walk() if node.mesh and (node.visible or node is self)]
        return Mesh(
            node.mesh.transformed(inverse @ node.world)
            for node in nodes
            if abs(node.world.determinant()) > 1e-12
        )

    def centre(self):
        """The middle of the subtree's visible meshes in the world, or else the node's origin."""
        mesh = self.gathered()
        return Vector.lerp(*mesh.bounds(), 0.5) if mesh else self.point()

    def clip(self, name, wrap="hold", additive=False):
        """The clip of that name, made on first use. This node becomes a clip player."""
        return self.clips.setdefault(name, Clip(self, name, wrap, additive))

    def _shape_of(self, parts):
        return Mesh(
            part if isinstance(part, Mesh) else self.root[part].gathered(self)
            for part in parts or [self]
        )

    def click(self, name, *parts, pad=0.04, size=None, at=(0, 0, 0)):
        """Adds a click collider: a box of `size` at `at`, or else padded round the parts.

        Parts are nodes, names or meshes in this node's space; the default is this subtree.
        """
        if size is None:
            low, high = self._shape_of(parts).bounds()
            mesh = block(low - triple(pad), high + triple(pad), M.invisible, 0)
        else:
            mesh = box(size, M.invisible, 0).at(at)
        return self._aid(name, mesh, layer="mouseOver", collider="box")

    def hover(self, name, *parts, grow=0.006, tagged=True):
        """Adds a hint shell that hugs the parts (as for click)."""
        shell = self._shape_of(parts).inflated(grow).painted(M.hover)
        node = self._aid(name, shell, layer="hoverOver")
        if not tagged:
            del node.extras["tag"]
        return node

    def touchable(self, name, *parts, pad=0.04, grow=0.006):
        """Adds both click_<name> and hover_<name>."""
        return self.click(f"click_{name}", *parts, pad=pad), self.hover(
            f"hover_{name}", *parts, grow=grow
        )

    def _aid(self, name, mesh, **extras):
        middle = Vector.lerp(*mesh.bounds(), 0.5)
        extras.update(tag="click_object", visible=False)
        return self.node(name, mesh.at(-middle), at=middle, plain=True, **extras)
