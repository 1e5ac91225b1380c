"""Shapes, centred on the origin unless given by points. Round ones stand on the y axis."""

from itertools import product
from math import cos, pi, radians, sin, tan

import numpy as np
from mathutils import Matrix, Vector
from mathutils.geometry import tessellate_polygon

from .mesh import sheet, surface, unit
from .space import looking, triple

_SHARP = cos(radians(38))


def _sides(radius):
    return 6 if radius < 0.007 else 8 if radius < 0.02 else 14 if radius < 0.07 else 20


def box(size, material, bevel=None):
    """44 triangles with the default bevel, 12 with bevel=0."""
    half = np.abs(np.array(triple(size))) / 2
    bevel = min(0.006 if bevel is None else bevel, half.min() * (0.4 if bevel is None else 0.95))
    keys = list(product(product((-1, 1), repeat=3), range(3)))
    index = {key: number for number, key in enumerate(keys)}
    normals = np.array([np.eye(3)[axis] * corner for corner, axis in keys])
    points = np.array([corner for corner, _ in keys]) * (half - bevel) + normals * bevel
    triangles = [[index[corner, axis] for axis in range(3)] for corner, _ in keys[::3]]
    for axis, sign in product(range(3), (-1, 1)):
        a, b, c, d = [index[key] for key in keys if key[1] == axis and key[0][axis] == sign]
        triangles += [(a, b, d), (a, d, c)]
    for low, axis in keys:
        if low[axis] < 0:
            high = low[:axis] + (1,) + low[axis + 1 :]
            a, b, c, d = [index[end, (axis + k) % 3] for end in (low, high) for k in (1, 2)]
            triangles += [(a, b, d), (a, d, c)]
    return surface(points, normals, triangles, material)


def block(low, high, material, bevel=None):
    """A box between two opposite corners."""
    low, high = Vector(low), Vector(high)
    return box(high - low, material, bevel).at((low + high) / 2)


def beam(start, end, width, height, material, bevel=None):
    """A rectangular bar from point to point."""
    start, end = Vector(start), Vector(end)
    bar = box((width, height, (end - start).length), material, bevel)
    return bar.transformed(Matrix.LocRotScale((start + end) / 2, looking(end - start), None))


def _with_normals(line, closed=False):
    """A 2D line's points and right-hand normals; a point at a sharp corner comes twice."""
    line = np.array(line, float)
    line = np.concatenate([line, line[:1]]) if closed else line
    line = line[np.append(True, np.linalg.norm(np.diff(line, axis=0), axis=1) > 1e-7)]
    edges = np.diff(line, axis=0)[:, ::-1] * (1, -1)
    ends = (edges[-1:], edges[:1]) if closed else (edges[:1], edges[-1:])
    edges = np.concatenate([ends[0], edges, ends[1]])
    rows = []
    for point, before, after in zip(line, edges, edges[1:]):
        smooth = unit(before) @ unit(after) > _SHARP
        rows += [(point, before + after)] if smooth else [(point, before), (point, after)]
    rows = np.array(rows)
    return rows[:, 0], unit(rows[:, 1])


def lathe(profile, material, sides=None, start=0, end=360):
    """Spins (radius, y) points about y. Going up, the surface faces out; going down, in.

    Angles are those of polar(). Corners sharper than 38 degrees stay hard.
    """
    points, normals = _with_normals(profile)
    sides = sides or _sides(points[:, 0].max())
    angles = np.radians(np.linspace(start, end, sides + 1))
    spin = np.stack([np.cos(angles), np.ones_like(angles), -np.sin(angles)], axis=-1)
    return sheet(points[:, None, (0, 1, 0)] * spin, normals[:, None, (0, 1, 0)] * spin, material)


def cylinder(radius, height, material, sides=None, bevel=0.0, top=None):
    """`top` is the radius of the upper end, for cones."""
    top, y = radius if top is None else top, height / 2
    lower = [(0, -y), (radius - bevel, -y), (radius, bevel - y)]
    return lathe(lower + [(top, y - bevel), (top - bevel, y), (0, y)], material, sides)


def rod(start, end, radius, material, sides=None, bevel=0.0):
    """A cylinder from point to point."""
    start, end = Vector(start), Vector(end)
    shaft = cylinder(radius, (end - start).length, material, sides, bevel)
    return shaft.along(end - start).at((start + end) / 2)


def capsule(radius, length, material, sides=None, top=None):
    """`length` lies between the centres of the two ends; `top` is the upper end's radius."""
    sides = sides or _sides(radius)
    top = radius if top is None else top
    steps = np.linspace(0, pi / 2, max(3, sides // 4) + 1)
    lower = [(radius * sin(a), -radius * cos(a) - length / 2) for a in steps]
    return lathe(
        lower + [(top * cos(a), top * sin(a) + length / 2) for a in steps], material, sides
    )


def sphere(radius, material, sides=None):
    return capsule(radius, 0, material, sides)


def sector(inner, outer, height, material, start=0, end=360, sides=32):
    """A flat ring, or a piece of one with closed ends."""
    y = height / 2
    profile = [(inner, -y), (outer, -y), (outer, y), (inner, y)]
    ring = lathe(profile + profile[:1], material, sides, start, end)
    if end - start >= 360:
        return ring
    cap = polygon(profile, material)
    return ring + cap.rot(y=start) + cap.inside_out().rot(y=end)


def tube(path, radius, material, sides=None, bend=0.0, closed=False):
    """A round tube along 3D points. `bend` is the radius with which its corners are rounded."""
    path = np.array(rounded(path, bend, closed=closed) if bend else [tuple(p) for p in path], float)
    path = np.concatenate([path, path[:1]]) if closed else path
    path = path[np.append(True, np.linalg.norm(np.diff(path, axis=0), axis=1) > 1e-6)]
    edges = unit(np.diff(path, axis=0))
    ends = (edges[-1:], edges[:1]) if closed else (edges[:1], edges[-1:])
    edges = np.concatenate([ends[0], edges, ends[1]])
    tangents = unit(edges[:-1] + edges[1:])
    sides = sides or _sides(radius)
    angles = np.linspace(0, 2 * pi, sides + 1)[:, None]
    across, rings = np.array(Vector(tangents[0]).orthogonal()), []
    for tangent in tangents:
        across = unit(across - tangent * (across @ tangent))
        rings.append(np.cos(angles) * across + np.sin(angles) * np.cross(tangent, across))
    rings = np.array(rings)
    mesh = sheet(path[:, None] + rings * radius, rings, material)
    fan = [(0, k, k + 1) for k in range(1, sides - 1)]
    for k, sign in () if closed else ((0, -1), (-1, 1)):
        mesh += surface(
            path[k] + rings[k, 1:] * radius, [tangents[k] * sign] * sides, fan, material
        )
    return mesh


def torus(radius, thickness, material, sides=16, start=0, end=360):
    """A ring that lies flat; `thickness` is the radius of its section."""
    angles = np.radians(np.linspace(start, end, sides + 1))
    path = [(radius * cos(a), 0, -radius * sin(a)) for a in angles]
    return tube(path, thickness, material, closed=end - start >= 360)


def helix(radius, height, turns, thickness, material, steps=10):
    """A spring or coil that rises from y = 0."""
    fractions = np.linspace(0, 1, round(turns * steps) + 1)
    angles = fractions * turns * 2 * pi
    path = np.stack([radius * np.cos(angles), fractions * height, radius * np.sin(angles)], axis=1)
    return tube(path, thickness, material, sides=5)


def polygon(outline, material, holes=()):
    """A flat face of (x, y) points that looks along +z."""
    loops = [[(x, y, 0) for x, y in loop] for loop in (outline, *holes)]
    points = [point for loop in loops for point in loop]
    return surface(points, [(0, 0, 1)] * len(points), tessellate_polygon(loops), material)


def extrude(outline, depth, material, holes=()):
    """An (x, y) outline with holes, `depth` thick along z."""
    mesh = polygon(outline, material, holes).at(0, 0, depth / 2).mirrored("z")
    for number, loop in enumerate((outline, *holes)):
        loop = np.array([tuple(point) for point in loop], float)
        anticlockwise = np.cross(loop, np.roll(loop, -1, axis=0)).sum() > 0
        points, normals = _with_normals(
            loop if anticlockwise == (number == 0) else loop[::-1], True
        )
        rims = [np.insert(points, 2, z, axis=1) for z in (-depth / 2, depth / 2)]
        mesh += sheet(np.array(rims), np.array([np.insert(normals, 2, 0, axis=1)] * 2), material)
    return mesh


def slab(outline, thickness, material, holes=()):
    """A floor from an (x, z) outline with holes; its top lies at y = 0."""
    return extrude(outline, thickness, material, holes).rot(x=90).at(0, -thickness / 2, 0)


def quad(width, height, material):
    """A decal that looks along +z and shows its texture upright."""
    points = [(x * width / 2, y * height / 2, 0) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    uvs = [(0, 1), (1, 1), (1, 0), (0, 0)]
    return surface(points, [(0, 0, 1)] * 4, [(0, 1, 2), (0, 2, 3)], material, uvs)


def circle(radius, centre=(0, 0), sides=16):
    angles = np.linspace(0, 2 * pi, sides, endpoint=False)
    return [(centre[0] + radius * cos(a), centre[1] + radius * sin(a)) for a in angles]


def rect(width, height, centre=(0, 0), radius=0.0):
    signs = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    corners = [(centre[0] + x * width / 2, centre[1] + y * height / 2) for x, y in signs]
    return rounded(corners, radius) if radius else corners


def rounded(points, radius, steps=3, closed=True):
    """2D or 3D points with each corner replaced by a bend."""
    points = [Vector(point) for point in points]
    result = []
    for k, corner in enumerate(points):
        back, on = points[k - 1] - corner, points[(k + 1) % len(points)] - corner
        if (not closed and k in (0, len(points) - 1)) or back.angle(on, pi) > pi - 0.01:
            result.append(tuple(corner))
            continue
        reach = radius / max(tan(back.angle(on) / 2), 1e-3)
        reach = min(reach, back.length * 0.49, on.length * 0.49)
        back, on = back.normalized() * reach, on.normalized() * reach
        for t in (step / steps for step in range(steps + 1)):
            result.append(tuple(corner + back * (1 - t) ** 2 + on * t**2))
    return result


def spline(points, steps=6):
    """A smooth path through 3D points, for cables and straps."""
    points = np.array([tuple(point) for point in points], float)
    slopes = np.gradient(points, axis=0)
    t = np.linspace(0, 1, steps, endpoint=False)[:, None]
    spans = [
        a + (b - a) * t * t * (3 - 2 * t) + da * t * (1 - t) ** 2 - db * t * t * (1 - t)
        for a, b, da, db in zip(points, points[1:], slopes, slopes[1:])
    ]
    return [tuple(point) for point in np.concatenate(spans + [points[-1:]])]


def path_arrow(path, radius, material, head=None):
    """A round arrow along 3D points: a ball at the first, and a cone that reaches on past the
    last along `head` (by default the last stretch), so that it reads from any side."""
    path = [Vector(point) for point in path]
    head = Vector(head or path[-1] - path[-2]).normalized()
    cone = cylinder(radius * 2.75, radius * 6.25, material, 12, top=0).along(head)
    shaft = tube(path, radius, material, 8) + sphere(radius, material).at(*path[0])
    return shaft + cone.at(path[-1] + head * radius * 3.125)


def arrow(length, material, width=None):
    """A flat arrow symbol that points along +y and looks along +z."""
    w, y = (width or length * 0.8) / 2, length / 2
    half = [(w * 0.4, -y), (w * 0.4, y - w * 1.2), (w, y - w * 1.2)]
    return polygon(half + [(0, y)] + [(-a, b) for a, b in reversed(half)], material)
