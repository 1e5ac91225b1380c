"""The tower's shell and what is fixed to it. The shell is seen from inside only."""

from itertools import pairwise
from math import ceil

import numpy as np

from kit import site
from kit.signs import harness_sign, helmet_sign, warning_sign
from toolkit import M, Material, Mesh, arrow, block, box, capsule, circle, cylinder, extrude
from toolkit import lathe, polar, polygon, rect, rod, sphere, tube

RADIUS = site.TOWER_RADIUS
SIDES = 40
FLOORS = (site.BOTTOM, site.INTERMEDIATE, site.TOP)
FLANGES = (3.1, site.INTERMEDIATE + 2.9, site.TOP + 2.5)
WELDS = (-1.0, 1.55, 4.7, 6.3, 9.55, 12.0, 13.3, 15.3, 17.7)
LAMP_HEIGHTS = (site.BASEMENT + 1.6, 2.2, 5.4, 10.1, 12.6, 16.0)
LAMP_BEARINGS = (70, -38, 215)
CABLE_BEARING = -62
SKIRT_HEIGHT = 0.95

WELD = Material(0x909DA7)
FLANGE = Material(0x7C8993)
# Dark enough for the galvanised fences to stand out against it.
SKIRT = Material(0x6B8196)
CABINET = Material(0xD0D4D3)
_LAMPLIGHT = np.array((0.78, 0.54, 0.24))


def on_wall(mesh, degrees, y):
    """Hangs a mesh whose back is at z = 0 on the shell; 0 is behind the car, 90 to its left."""
    return mesh.at(0, y, -RADIUS + 0.01).rot(y=degrees)


def shell(low, high):
    """The wall between two heights with its welds, flanges, lamps, cable run and signs."""

    def within(heights):
        return [y for y in heights if low < y < high]

    bead = lathe([(RADIUS - 0.004, 0.013), (RADIUS - 0.004, -0.013)], WELD, SIDES)
    joints = sorted([low, *within(WELDS + FLANGES), high])
    painted = Mesh(
        _wall(low, high),
        (bead.at(0, y, 0) for y in within(WELDS)),
        (_upright_welds(*ends, number) for number, ends in enumerate(pairwise(joints))),
    )
    return Mesh(
        painted.tinted(_wall_light),
        (_flange().at(0, y, 0) for y in within(FLANGES)),
        (on_wall(_lighting(low, high, within(LAMP_HEIGHTS)), b, 0) for b in LAMP_BEARINGS),
        on_wall(_cable_run(high - low), CABLE_BEARING, low),
        (on_wall(_notices(), -34, y + 1.3) for y in FLOORS if low <= y < high - 2),
    )


def _wall(low, high):
    """Bands of paint, with a ring of vertices wherever the light on them changes."""
    skirts = [(y, y + SKIRT_HEIGHT) for y in FLOORS]
    edges = sorted({low, high, *(y for skirt in skirts for y in skirt if low < y < high)})
    rings = [*LAMP_HEIGHTS, *(y + step for y in FLANGES for step in (-0.45, -0.07, 0.07))]
    mesh = Mesh()
    for bottom, top in pairwise(edges):
        spans = pairwise(sorted([bottom, top, *(y for y in rings if bottom < y < top)]))
        heights = [y for a, b in spans for y in np.linspace(a, b, ceil((b - a) / 0.6), False)]
        paint = SKIRT if (bottom, top) in skirts else M.shell
        mesh += lathe([(RADIUS, y) for y in [top, *reversed(heights)]], paint, SIDES)
    return mesh


def _wall_light(points):
    """Warm pools round the lamps; shade under floors and flanges and behind the cable run."""
    heights = points[:, 1]

    def near(bearing, reach):
        spot = polar(RADIUS, 90 + bearing)
        return np.exp(-((points[:, 0] - spot[0]) ** 2 + (points[:, 2] - spot[2]) ** 2) / reach**2)

    def under(y, reach):
        return np.where(heights < y + 0.01, np.exp(-np.abs(heights - y) / reach), 0)

    pools = sum(near(bearing, 0.7) for bearing in LAMP_BEARINGS)
    pools *= sum(np.exp(-(((heights - y) / 0.95) ** 2)) for y in LAMP_HEIGHTS)
    shade = 1 - 0.3 * near(CABLE_BEARING, 0.35)
    for y in (*FLOORS, site.ROOF):
        shade *= 1 - 0.3 * under(y, 0.7)
    for y in FLANGES:
        shade *= 1 - 0.3 * under(y, 0.3)
    return shade[:, None] * (0.97 + pools[:, None] * _LAMPLIGHT)


def _upright_welds(low, high, number):
    """Those of one ring of plates. They lie on the wall's edges, staggered from ring to ring."""
    width = 0.35  # degrees
    bead = lathe([(RADIUS - 0.005, high), (RADIUS - 0.005, low)], WELD, 1, -width, width)
    return bead.around(4).rot(y=(27, 72)[number % 2])


def lid(y):
    """Closes the shell from above."""
    return lathe([(0, y), (RADIUS / 2, y), (RADIUS, y)], M.light_grey, SIDES)


def entrance():
    """The door, the switch cabinet and the safety equipment of the bottom gallery."""
    return Mesh(
        on_wall(_door(), 165, 0),
        on_wall(_cabinet(), -92, 0),
        on_wall(_extinguisher(), 100, 0.75),
        on_wall(_first_aid_box(), 86, 1.5),
    )


def ladder_wall():
    """What a climber has beside them on the way to the top gallery, and finds on it."""
    low, top = site.INTERMEDIATE, site.TOP
    conduit = rod((0.11, 0, 0.02), (0.11, site.BEAM - low, 0.02), 0.012, M.grey, 6)
    junction = box((0.16, 0.2, 0.08), CABINET).at(0.11, 0, 0.04)
    junction += warning_sign(0.1).at(0.11, 0, 0.082)
    return Mesh(
        on_wall(conduit, 70, low),
        (on_wall(junction, 70, y) for y in (11.85, top + 0.5)),
        on_wall(_cable_run(site.BEAM - low), 104, low),
        on_wall(harness_sign(0.3).at(0, 0, 0.02), 32, top + 1.65),
        on_wall(_first_aid_box(), 32, top + 1.15),
        on_wall(_extinguisher(), 124, top + 0.75),
    )


def _flange():
    inner = RADIUS - 0.15
    joint = [(inner, 0.004), (inner + 0.01, 0), (inner, -0.004)]
    profile = [(RADIUS, 0.07), (inner, 0.07), *joint, (inner, -0.07), (RADIUS, -0.07)]
    bolt = cylinder(0.03, 0.25, M.aluminium, 6).at(RADIUS - 0.095, 0, 0)
    return lathe(profile, FLANGE, SIDES) + bolt.around(36)


def _lighting(low, high, heights):
    """A column of lamps, each fed from a junction box on the conduit beside it."""
    lamp = Mesh(
        box((0.14, 0.68, 0.06), M.light_grey, 0).at(0, 0, 0.03),
        capsule(0.048, 0.5, M.lamp, 6).at(0, 0, 0.06),
        box((0.09, 0.11, 0.05), M.steel, 0).at(0.17, -0.22, 0.028),
        box((0.08, 0.016, 0.016), M.rubber, 0).at(0.1, -0.22, 0.025),
    )
    conduit = rod((0.17, low, 0.022), (0.17, high, 0.022), 0.011, M.steel, 6)
    return Mesh(conduit, (lamp.at(0, y, 0) for y in heights))


def _cable_run(height):
    rails = block((0.2, 0, 0), (0.225, height, 0.08), M.galvanised, 0).mirrored("x")
    cleat = box((0.42, 0.04, 0.085), M.steel, 0).at(0, 0.4, 0.06)
    colours = (M.rubber, M.rubber, M.rubber, M.orange, M.grey)
    cables = (
        rod((x, 0, 0.07), (x, height, 0.07), 0.024 if colour is M.rubber else 0.013, colour, 6)
        for x, colour in zip((-0.14, -0.07, 0, 0.08, 0.14), colours)
    )
    return Mesh(rails, cleat.row(int(height / 0.9), (0, 0.9, 0)), cables)


def _notices():
    return (helmet_sign(0.17).at(-0.105, 0, 0) + harness_sign(0.17).at(0.105, 0, 0)).at(0, 0, 0.016)


def _door():
    outline = rect(0.8, 1.9, (0, 1.1), 0.3)
    frame = extrude(rect(0.96, 2.06, (0, 1.1), 0.38), 0.16, FLANGE, [outline]).at(0, 0, 0.06)
    leaf = extrude(outline, 0.1, CABINET).at(0, 0, 0.04)
    louvre = box((0.44, 0.025, 0.03), M.steel, 0).at(0, 0.45, 0.1).row(5, (0, 0.06, 0))
    bar = tube(
        [(x, 1.1, z) for x, z in ((-0.3, 0.09), (-0.3, 0.16), (0.3, 0.16), (0.3, 0.09))],
        0.014,
        M.red,
        bend=0.03,
    )
    sign = polygon(rect(0.3, 0.16), M.green) + arrow(0.12, M.white).at(0, 0, 0.002)
    return Mesh(frame, leaf, louvre, bar, sign.at(0, 1.65, 0.093))


def _cabinet():
    door = box((0.42, 1.56, 0.02), CABINET).at(0.22, 0.95, 0.44)
    handle = box((0.025, 0.14, 0.025), M.black).at(0.05, 1.0, 0.46)
    vent = box((0.26, 0.015, 0.01), M.steel, 0).at(0.22, 0.3, 0.452).row(5, (0, 0.035, 0))
    return Mesh(
        block((-0.43, 0, 0.05), (0.43, 0.12, 0.41), M.dark_steel),
        block((-0.45, 0.12, 0.03), (0.45, 1.78, 0.43), CABINET, 0.012),
        (door + handle + vent).mirrored("x"),
        warning_sign(0.18).at(-0.22, 1.4, 0.452),
    )


def _extinguisher():
    bottle = lathe([(0, 0), (0.075, 0), (0.075, 0.36), (0.055, 0.41), (0.02, 0.44)], M.red, 12)
    label = lathe([(0.077, 0.14), (0.077, 0.28)], M.white, 12)
    valve = sphere(0.03, M.black, 8).at(0, 0.46, 0) + box((0.12, 0.015, 0.025), M.black, 0).at(
        0.03, 0.5, 0
    )
    hose = tube([(0, 0.46, 0), (-0.1, 0.45, 0), (-0.1, 0.12, 0)], 0.01, M.black, 6, bend=0.05)
    return Mesh(bottle, label, valve, hose).at(0, 0, 0.085)


def _first_aid_box():
    cross = polygon(rect(0.14, 0.045), M.white) + polygon(rect(0.045, 0.14), M.white).at(
        0, 0, 0.001
    )
    return box((0.3, 0.24, 0.1), M.green, 0.012).at(0, 0, 0.05) + cross.at(0, 0, 0.102)
