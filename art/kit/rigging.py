"""What holds the wires: the suspension beam above and the basement's equipment below.

Everything is in world space.
"""

from mathutils import Vector

from kit import site
from toolkit import M, Material, Mesh, box, cylinder, extrude, helix, lathe, polar, rod, torus, tube

FLOOR = site.BASEMENT
WIRE_TOP = site.BEAM - 0.2
GUIDE_WIRE_END = site.TENSIONER_Y + 0.33
DRIVE_WIRE_END = site.DRIVE_WEIGHT[1] + 0.2
SAFETY_WIRE_END = site.SAFETY_SPRING[1] + 0.28
WIRES = (site.GUIDE_WIRE_LEFT, site.GUIDE_WIRE_RIGHT, site.DRIVE_WIRE, site.SAFETY_WIRE)


def wire(place, low, high, radius=site.WIRE_RADIUS, material=M.wire):
    """A vertical wire at (x, z)."""
    return rod((place[0], low, place[1]), (place[0], high, place[1]), radius, material, 6)


def _eye(radius=0.025, material=M.galvanised):
    return torus(radius, 0.007, material, 10).along("z")


def _termination():
    """A wire's end at the origin: clamps above, the thimble below."""
    clamp = box((0.045, 0.022, 0.028), M.galvanised, 0).at(0.006, 0.03, 0).row(3, (0, 0.05, 0))
    tail = rod((0.015, 0, 0), (0.015, 0.17, 0), 0.006, M.wire, 6)
    return Mesh(clamp, tail, _eye().scaled(0.8, 1.3, 1).at(0, -0.025, 0))


def _floor_anchor(place):
    bolt = cylinder(0.012, 0.04, M.galvanised, 6).at(0.055, 0.015, 0.055).around(4)
    plate = box((0.16, 0.016, 0.16), M.dark_steel).at(0, 0.008, 0)
    return Mesh(plate, bolt, _eye(0.03).rot(y=90).at(0, 0.045, 0)).at(place[0], FLOOR, place[1])


def suspension_beam():
    """Two girders from wall to wall, and the plates from which the four wires hang."""
    half = [(0.07, 0), (0.07, 0.016), (0.008, 0.022), (0.008, 0.218), (0.07, 0.224), (0.07, 0.24)]
    section = half + [(-x, y) for x, y in reversed(half)]
    mesh = Mesh()
    for z in (site.CAR_Z + 0.14, site.CAR_Z - 0.36):
        length = 2 * (site.TOWER_RADIUS**2 - z**2) ** 0.5 + 0.1
        mesh += extrude(section, length, M.yellow).rot(y=90).at(0, site.BEAM, z)
    bolt = cylinder(0.014, 0.07, M.steel, 6).at(0.035, 0, 0.28).mirrored("x").mirrored("z")
    for x, z in WIRES:
        plate = box((0.13, 0.025, 0.64), M.dark_steel) + bolt
        mesh += plate.at(x, site.BEAM - 0.013, site.CAR_Z - 0.11)
        mesh += box((0.016, 0.09, 0.07), M.dark_steel).at(x, site.BEAM - 0.06, z)
        mesh += _eye(0.04, M.red).rot(y=90).at(x, site.BEAM - 0.125, z)
        mesh += _termination().flipped("y").at(x, WIRE_TOP, z)
    striker = cylinder(0.13, 0.012, M.red, 16) + cylinder(0.025, 0.07, M.steel, 8).at(0, 0.035, 0)
    return mesh + striker.at(
        site.DRIVE_WIRE[0], site.TOP + site.CAR_ABOVE + 0.03, site.DRIVE_WIRE[1]
    )


def tensioner(place):
    """A turnbuckle between the floor and a guide wire."""
    frame = [(-0.028, -0.13, 0), (0.028, -0.13, 0), (0.028, 0.13, 0), (-0.028, 0.13, 0)]
    screw = rod((0, 0.04, 0), (0, 0.24, 0), 0.009, M.steel) + _eye().rot(y=90).at(0, 0.262, 0)
    nuts = cylinder(0.026, 0.04, M.galvanised, 6).at(0, 0.13, 0)
    nuts += cylinder(0.02, 0.016, M.brass, 6).at(0, 0.165, 0)
    body = tube(frame, 0.011, M.galvanised, 6, bend=0.025, closed=True) + (screw + nuts).mirrored(
        "y"
    )
    link = rod((0, FLOOR + 0.07 - site.TENSIONER_Y, 0), (0, -0.28, 0), 0.011, M.steel)
    upper = _termination().at(0, GUIDE_WIRE_END - site.TENSIONER_Y, 0)
    return Mesh(body, link, upper).at(place[0], site.TENSIONER_Y, place[1]) + _floor_anchor(place)


def coil(place):
    """A guide wire's spare length, tied up on its outer side."""
    side = 1 if place[0] > 0 else -1
    turns = helix(0.14, 0.05, 3, 0.007, M.wire, 24).along("z").at(0, 0, -0.025)
    tie = box((0.028, 0.02, 0.07), M.orange, 0).at(0.14, 0, 0).around(3, "z")
    lead = tube([(-0.135, -0.22, 0), (-0.125, -0.1, -0.02), (-0.14, 0, -0.02)], 0.007, M.wire, 5)
    return (
        Mesh(turns, tie.rot(z=180), lead)
        .at(0.15, 0, 0)
        .scaled(side, 1, 1)
        .at(place[0], site.COIL_Y, place[1])
    )


def counterweight():
    """Hangs clear of the floor on the drive wire."""
    disc = cylinder(0.085, 0.07, M.blue, 16, bevel=0.008).at(0, -0.11, 0).row(4, (0, 0.072, 0))
    clamp = rod((0, -0.18, 0), (0, 0.16, 0), 0.016, M.steel) + _termination().at(0, 0.2, 0)
    return (disc + clamp).at(site.DRIVE_WEIGHT)


def safety_spring():
    """Pulls the safety wire towards the floor."""
    x, y, z = site.SAFETY_SPRING
    end = cylinder(0.042, 0.014, M.steel, 10).at(0, 0.17, 0) + _eye().rot(y=90).at(0, 0.205, 0)
    spring = helix(0.036, 0.33, 10, 0.008, M.red, 8).at(0, -0.165, 0) + end.mirrored("y")
    return Mesh(
        (spring + _termination().at(0, 0.28, 0)).at(x, y, z),
        wire(site.SAFETY_WIRE, FLOOR + 0.07, y - 0.225, 0.007, M.steel),
        _floor_anchor(site.SAFETY_WIRE),
    )


# The trailing cable's coil in its bucket: turns on this radius, from the bottom of the pile up.
_COIL_RADIUS, _COIL_TURNS, _COIL_STEP = 0.15, 40, 22.5


def _coil_point(step):
    return polar(_COIL_RADIUS, _COIL_STEP * step, 0.372 + 0.0017 * step)


def _bucket_base():
    x, _, z = site.CABLE_BUCKET
    return Vector((x, FLOOR, z))


# Where the hanging cable lies down on the top of its coil, and the way the coil goes on from there,
# both in the world.
CABLE_END = _bucket_base() + _coil_point(_COIL_TURNS)
CABLE_LAY = (_coil_point(_COIL_TURNS) - _coil_point(_COIL_TURNS - 1)).normalized()


def cable_bucket():
    """The open drum with the trailing cable coiled inside; the cable comes down onto the top
    turn of its coil at CABLE_END."""
    outside = [
        (0.16, 0),
        (0.185, 0.46),
        (0.197, 0.46),
        (0.197, 0.5),
        (0.177, 0.5),
        (0.17, 0.36),
        (0, 0.36),
    ]
    hoop = lathe([(0.168, 0.14), (0.18, 0.16), (0.17, 0.18)], M.navy, 20)
    loops = [_coil_point(step) for step in range(_COIL_TURNS + 1)]
    cable = tube(loops, 0.012, M.rubber, 6)
    return Mesh(lathe(outside, Material(0x3D7BC0), 20), hoop, cable).at(_bucket_base())
