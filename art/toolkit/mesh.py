"""Immutable triangle meshes. Every operation returns a new mesh, and `+` joins two."""

from dataclasses import dataclass, replace
from typing import Optional

import numpy as np
from mathutils import Matrix, Vector

from .materials import Material
from .space import direction, rotation, triple


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


@dataclass(frozen=True, eq=False)
class Part:
    """Triangles of one material, counter-clockwise from outside. Tints multiply its colour."""

    points: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    triangles: np.ndarray
    material: Material
    tints: Optional[np.ndarray] = None

    def transformed(self, matrix):
        linear = matrix[:3, :3]
        return replace(
            self,
            points=self.points @ linear.T + matrix[:3, 3],
            normals=unit(self.normals @ np.linalg.inv(linear)),
            triangles=self.triangles[:, ::-1] if np.linalg.det(linear) < 0 else self.triangles,
        )

    def painted(self, material):
        """Tiled textures are projected along each vertex's main axis."""
        if not material.tile:
            return replace(self, material=material)
        across = np.array([(2, 1), (0, 2), (0, 1)])[np.abs(self.normals).argmax(axis=1)]
        uvs = np.take_along_axis(self.points, across, axis=1) / material.tile
        return replace(self, material=material, uvs=uvs)


class Mesh:
    """Mesh(a, b, ...) joins meshes and iterables of meshes; Mesh() is empty."""

    def __init__(self, *pieces):
        self.parts = []
        for piece in pieces:
            if isinstance(piece, Part):
                self.parts.append(piece)
            else:
                self.parts += piece.parts if isinstance(piece, Mesh) else Mesh(*piece).parts

    def __add__(self, other):
        return Mesh(self, other)

    def __bool__(self):
        return bool(self.parts)

    def transformed(self, matrix):
        matrix = np.array(matrix.to_4x4())
        return Mesh(part.transformed(matrix) for part in self.parts)

    def at(self, *offset):
        """Moved by (x, y, z), given as three numbers or one vector."""
        return self.transformed(Matrix.Translation(offset if len(offset) == 3 else offset[0]))

    def rot(self, x=0, y=0, z=0):
        """Turned about the origin: degrees about x, then y, then z."""
        return self.transformed(rotation((x, y, z)).to_matrix())

    def along(self, axis):
        """Turned so that what pointed along +y points along `axis` ("z", "-x" or a vector)."""
        return self.transformed(Vector((0, 1, 0)).rotation_difference(direction(axis)).to_matrix())

    def scaled(self, *factors):
        return self.transformed(Matrix.Diagonal(factors if factors[1:] else triple(factors[0])))

    def flipped(self, axis="x"):
        """The mirror image."""
        return self.scaled([-1 if name == axis else 1 for name in "xyz"])

    def mirrored(self, axis="x"):
        """The mesh and its mirror image."""
        return self + self.flipped(axis)

    def row(self, count, step):
        return Mesh(self.at(Vector(step) * index) for index in range(count))

    def around(self, count, axis="y"):
        return Mesh(self.rot(**{axis: 360 * index / count}) for index in range(count))

    def painted(self, material):
        return Mesh(part.painted(material) for part in self.parts)

    def tinted(self, light):
        """With light and shade painted on: light(points) gives each vertex linear RGB factors."""
        return Mesh(replace(part, tints=light(part.points)) for part in self.parts)

    def inside_out(self):
        return Mesh(
            replace(part, normals=-part.normals, triangles=part.triangles[:, ::-1])
            for part in self.parts
        )

    def inflated(self, distance):
        """Grown outwards; vertices that coincide move together, so hard edges stay closed."""
        grown = []
        for part in self.parts:
            _, same = np.unique(part.points.round(5), axis=0, return_inverse=True)
            outward = np.zeros_like(part.points)
            np.add.at(outward, same, part.normals)
            grown.append(replace(part, points=part.points + unit(outward[same]) * distance))
        return Mesh(grown)

    def bounds(self):
        points = np.concatenate([part.points for part in self.parts])
        return Vector(points.min(axis=0)), Vector(points.max(axis=0))


def surface(points, normals, triangles, material, uvs=None):
    """A mesh from raw arrays. Triangles are wound to agree with the normals; empty ones dropped."""
    points = np.array(points, float).reshape(-1, 3)
    normals = unit(np.array(normals, float).reshape(-1, 3))
    triangles = np.array(triangles, int).reshape(-1, 3)
    a, b, c = points[triangles.T]
    facing = np.cross(b - a, c - a)
    backwards = (facing * normals[triangles].sum(axis=1)).sum(axis=1) < 0
    triangles[backwards] = triangles[backwards, ::-1]
    triangles = triangles[np.linalg.norm(facing, axis=1) > 1e-12]
    if not len(triangles):
        return Mesh()
    uvs = np.zeros((len(points), 2)) if uvs is None else np.array(uvs, float)
    return Mesh(Part(points, normals, uvs, triangles, material).painted(material))


def sheet(points, normals, material):
    """A mesh from (rows, columns, 3) grids of points and normals."""
    rows, columns = points.shape[:2]
    index = np.arange(rows * columns).reshape(rows, columns)
    a, b, c, d = index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]
    return surface(points, normals, np.stack([a, b, c, a, c, d], axis=-1), material)
