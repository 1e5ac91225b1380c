"""A gallery's floor, fences and gates. Heights count from the gallery's floor."""

from itertools import pairwise

import numpy as np

from kit import site
from kit.signs import harness_sign
from toolkit import M, Mesh, Vector, beam, block, box, cylinder, lathe, rod, surface, tube

LIFT, WELL = site.LIFT_OPENING, site.LADDER_WELL
TUBE = 0.019
GATE_POST = site.GATE_WIDTH / 2 + 0.035
HATCH_EDGE = site.RAIL_Z + 0.035


def plate(material, holes=()):
    """A round floor with rectangular holes, in cells small enough to carry baked occlusion."""
    radius = site.TOWER_RADIUS + 0.01

    def lines(edges):
        spans = pairwise(sorted({-radius, radius, *edges}))
        return [v for a, b in spans for v in np.linspace(a, b, int((b - a) / 0.36) + 2)[:-1]] + [
            radius
        ]

    xs = lines(x for hole in holes for x in (hole.x0, hole.x1))
    zs = lines(z for hole in holes for z in (hole.z0, hole.z1))
    points = np.array([(x, 0, z) for x in xs for z in zs])
    distances = np.linalg.norm(points, axis=1)
    triangles = []
    for i, (x0, x1) in enumerate(pairwise(xs)):
        for k, (z0, z1) in enumerate(pairwise(zs)):
            x, z, a = (x0 + x1) / 2, (z0 + z1) / 2, i * len(zs) + k
            b = a + len(zs)
            in_hole = any(h.x0 < x < h.x1 and h.z0 < z < h.z1 for h in holes)
            if not in_hole and distances[[a, a + 1, b, b + 1]].min() < radius:
                triangles += [(a, b, b + 1), (a, b + 1, a + 1)]
    points *= (radius / np.maximum(distances, radius))[:, None]
    return surface(points, [(0, 1, 0)] * len(points), triangles, material).tinted(_floor_light)


def _floor_light(points):
    """The shade along the wall, which is another body and so casts no baked occlusion."""
    from_wall = site.TOWER_RADIUS - np.linalg.norm(points, axis=1, keepdims=True)
    return 1.1 - 0.4 * np.exp(-from_wall / 0.35)


def floor():
    """Chequer plate on joists, open for the lift and the ladder."""
    holes = (LIFT, WELL)
    radius, depth = site.TOWER_RADIUS, site.FLOOR_DEPTH

    def joist(x0, z0, x1, z1):
        middle = -depth / 2 - 0.004
        return beam((x0, middle, z0), (x1, middle, z1), 0.06, depth, M.steel, 0)

    def reach(offset):
        return (radius**2 - offset**2) ** 0.5

    across = [joist(-reach(z), z, reach(z), z) for z in (LIFT.z0 - 0.03, WELL.z1 + 0.03, 1.3)]
    along = [joist(x, LIFT.z0, x, WELL.z1) for x in (WELL.x0 - 0.03, LIFT.x0, LIFT.x1 + 0.03)]
    rim = [(radius, 0.06), (radius - 0.03, 0.06), (radius - 0.03, -depth), (radius, -depth)]
    return Mesh(
        plate(M.chequer, holes),
        plate(M.galvanised, holes).flipped("y").at(0, -0.02, 0),
        across,
        along,
        joist(LIFT.x0, LIFT.z1 + 0.03, LIFT.x1, LIFT.z1 + 0.03),
        joist(WELL.x0, WELL.z0 - 0.03, WELL.x1, WELL.z0 - 0.03),
        lathe(rim, M.galvanised, 40),
        block((-GATE_POST, -0.03, LIFT.z1 - 0.07), (GATE_POST, 0.004, LIFT.z1 + 0.07), M.hazard, 0),
    )


def fence(corners, material=M.galvanised):
    """Posts on (x, z) corners, joined by rails and toe boards."""
    post = rod((0, 0, 0), (0, site.FENCE_HEIGHT + 0.025, 0), TUBE + 0.004, material, 8)
    post += box((0.09, 0.012, 0.09), M.steel, 0).at(0, 0.006, 0)
    mesh = Mesh(post.at(x, 0, z) for x, z in corners)
    for (x0, z0), (x1, z1) in pairwise(corners):
        mesh += Mesh(rod((x0, y, z0), (x1, y, z1), TUBE, material, 8) for y in site.FENCE_RAILS)
        mesh += beam((x0, 0.075, z0), (x1, 0.075, z1), 0.008, 0.13, M.yellow, 0)
    return mesh


def lift_fence():
    """Round the lift opening, except in front of the car."""
    right = [(GATE_POST, LIFT.z1), (LIFT.x1, LIFT.z1), (LIFT.x1, LIFT.z0)]
    return fence(right + [(-x, z) for x, z in reversed(right)])


def well_fence():
    """The sides of an open ladder well."""
    far_side = [
        (WELL.x1, WELL.z0 - 0.04),
        (WELL.x0 - 0.04, WELL.z0 - 0.04),
        (WELL.x0 - 0.04, WELL.z1),
    ]
    return fence(far_side) + fence([(WELL.x1, LIFT.z1 + 0.06), (WELL.x1, WELL.z1)])


def climbing_fence():
    """The fixed fence in front of the car: the rails of the fence on either side run on between
    its posts, with treads on the lower two."""
    z = LIFT.z1
    rails = Mesh(
        rod((-GATE_POST, y, z), (GATE_POST, y, z), TUBE, M.galvanised, 8)
        for y in site.FENCE_RAILS[:-1]
    )
    toe_board = beam((-GATE_POST, 0.075, z), (GATE_POST, 0.075, z), 0.008, 0.13, M.yellow, 0)
    return Mesh(rails, climbing_treads(), toe_board, climbing_rail())


def climbing_treads():
    """Chequer-plate treads on the lower two rails, with yellow nosings on both edges."""
    z, tread = LIFT.z1, Mesh()
    for y in site.FENCE_RAILS[:2]:
        nosings = box((0.6, 0.016, 0.012), M.yellow, 0).at(0, 0, 0.035).mirrored("z")
        tread += (box((0.6, 0.012, 0.07), M.chequer, 0) + nosings).at(0, y + TUBE, z)
    return tread


def climbing_rail():
    """The climbing fence's top rail, which one swings a leg over."""
    z, y = LIFT.z1, site.FENCE_HEIGHT
    return rod((-GATE_POST, y, z), (GATE_POST, y, z), TUBE, M.yellow, 8)


def _leaf(width, bottom):
    top = site.FENCE_HEIGHT
    corners = [(0.01, bottom, 0), (width - 0.01, bottom, 0), (width - 0.01, top, 0), (0.01, top, 0)]
    hinge = cylinder(0.028, 0.07, M.dark_steel, 8)
    return Mesh(
        tube(corners, TUBE, M.yellow, 8, bend=0.07, closed=True),
        (hinge.at(0, y, 0) for y in (bottom + 0.14, top - 0.14)),
    )


def gate():
    """The gallery door, with its hinge on the origin and its latch towards +x."""
    width = site.GATE_WIDTH
    bar = rod((0, 0.2, 0), (0, site.FENCE_HEIGHT, 0), 0.008, M.yellow, 6)
    latch = box((0.09, 0.12, 0.05), M.dark_steel).at(width - 0.06, 0.9, 0)
    latch += tube([(0, 0, 0), (0, 0, 0.06), (-0.11, 0, 0.06)], 0.01, M.black, bend=0.02).at(
        width - 0.06, 0.9, 0
    )
    return Mesh(
        _leaf(width, 0.06),
        bar.at(width / 7, 0, 0).row(6, (width / 7, 0, 0)),
        block((0.02, 0.07, -0.005), (width - 0.02, 0.22, 0.005), M.yellow, 0),
        latch,
        harness_sign(0.17).at(width / 2, 0.8, 0.016),
    )


def swing_gate():
    """The ladder well's self-closing gate, with its hinge on the origin."""
    width = WELL.x1 - WELL.x0 - 0.04
    return _leaf(width, 0.45) + rod((0, 0.78, 0), (width, 0.78, 0), TUBE * 0.8, M.yellow, 8)


def hatch():
    """The lid of the ladder well, with its hinge on the origin, along z."""
    size = Vector((WELL.x1 - WELL.x0 - 0.05, 0.016, WELL.z1 - HATCH_EDGE))
    grip = tube([(0, 0, -0.06), (0, 0.03, -0.06), (0, 0.03, 0.06), (0, 0, 0.06)], 0.007, M.black)
    return Mesh(
        box(size, M.yellow, 0).at(size.x / 2, -0.006, 0),
        box(size - Vector((0.07, 0, 0.07)), M.chequer, 0).at(size.x / 2, -0.002, 0),
        grip.at(size.x - 0.08, 0, 0.25),
        cylinder(0.014, 0.1, M.dark_steel, 6).along("z").at(0, 0, 0.24).mirrored("z"),
    )
