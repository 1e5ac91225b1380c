"""Bakes soft contact shadows into vertex colours."""

from itertools import repeat
from math import ceil, floor

import numpy as np
from mathutils.bvhtree import BVHTree

from .batches import batches
from .mesh import Mesh, Part, unit

DARKEST = 0.45
_RAYS = 16

_turns = np.arange(_RAYS) * 2.39996
_spread = np.sqrt((np.arange(_RAYS) + 0.5) / _RAYS) * 0.96
_HEMISPHERE = np.stack(
    [_spread * np.cos(_turns), _spread * np.sin(_turns), np.sqrt(1 - _spread**2)], axis=1
)


def _shade(tree, batch, reach):
    """1 in the open, down to DARKEST in a corner."""
    # Sampling a little way inside the faces keeps rays from slipping through the joints.
    normals, corners = batch.normals, batch.points[batch.triangles]
    inward = np.zeros_like(normals)
    np.add.at(inward, batch.triangles, corners.mean(axis=1, keepdims=True) - corners)
    inward -= normals * (inward * normals).sum(axis=1, keepdims=True)
    points = batch.points + unit(inward) * 0.004
    across = unit(np.cross(normals, (0.21, 0.93, 0.3)))
    frames = np.stack([across, np.cross(normals, across), normals], axis=1)
    rays = (_HEMISPHERE @ frames).reshape(-1, 3).tolist()
    origins = (origin for origin in (points + normals * 0.003).tolist() for _ in range(_RAYS))
    blocked = [
        # Seeing a back face means the vertex is buried, which says little about its triangle.
        0 if distance is None else 0.25 if normal.dot(ray) > 0 else 1 - (distance / reach) ** 2
        for (_, normal, _, distance), ray in zip(
            map(tree.ray_cast, origins, rays, repeat(reach)), rays
        )
    ]
    return np.maximum(1 - 0.9 * np.reshape(blocked, (-1, _RAYS)).mean(axis=1), DARKEST)


def _slices(polygon, axis, cell):
    """Cuts a convex polygon, a list of vertex rows, at the grid planes across one axis."""
    spots = [vertex[axis] for vertex in polygon]
    for line in range(floor(min(spots) / cell + 0.51), ceil(max(spots) / cell + 0.49)):
        plane, below, above = (line - 0.5) * cell, [], []
        for a, b in zip(polygon, polygon[1:] + polygon[:1]):
            (below if a[axis] < plane else above).append(a)
            if (a[axis] < plane) != (b[axis] < plane):
                cut = a + (b - a) * ((plane - a[axis]) / (b[axis] - a[axis]))
                below.append(cut)
                above.append(cut)
        yield below
        polygon = above
    yield polygon


def _gridded(part, cell):
    """Gives a part with broad faces a vertex in every cell, so that there is something to shade."""
    if part.tints is not None:  # Its maker has placed the vertices that the shading needs.
        return part
    corners = part.points[part.triangles]
    edges = corners - np.roll(corners, 1, axis=1)
    widths = np.linalg.norm(np.cross(edges[:, 0], edges[:, 1]), axis=1)
    widths /= np.linalg.norm(edges, axis=2).max(axis=1)
    axes = np.flatnonzero(np.abs(edges).max(axis=(0, 1)) > cell * 1.3)
    if widths.max() < cell * 0.45 or not len(axes) or not _is_solid(part.material):
        return part
    polygons = [list(rows) for rows in np.c_[part.points, part.normals, part.uvs][part.triangles]]
    for axis in axes:
        polygons = [piece for p in polygons for piece in _slices(p, axis, cell) if len(piece) > 2]
    fans = [(p[0], b, c) for p in polygons for b, c in zip(p[1:], p[2:])]
    rows, index = np.unique(np.reshape(fans, (-1, 8)).round(5), axis=0, return_inverse=True)
    return Part(rows[:, :3], unit(rows[:, 3:6]), rows[:, 6:], index.reshape(-1, 3), part.material)


def _is_solid(material):
    return material.occludes and not (material.see_through or material.glow)


def baked(mesh):
    """The batches of one rigid body, shaded by itself. A large body gets a coarser grid."""
    low, high = mesh.bounds()
    cell = 0.6 if (high - low).length > 4.2 else 0.3
    result = batches(Mesh(_gridded(part, cell) for part in mesh.parts))
    solid = [part.points[part.triangles.ravel()] for part in mesh.parts if _is_solid(part.material)]
    if solid:
        corners = np.concatenate(solid)
        triangles = np.arange(len(corners)).reshape(-1, 3)
        tree = BVHTree.FromPolygons(corners.tolist(), triangles.tolist())
        for batch in result:
            if _is_solid(batch.material):
                batch.colours *= _shade(tree, batch, cell * 0.8)[:, None]
    return result
