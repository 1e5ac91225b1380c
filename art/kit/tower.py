"""The tower's shell and what is fixed to it. The shell is seen from inside only."""

import numpy as np

from kit import site
from toolkit import M, Material, Mesh, arrow, block, box, capsule, circle, cylinder, extrude
from toolkit import lathe, polygon, rect, rod, sphere, tube

RADIUS = site.TOWER_RADIUS
SIDES = 40
FLANGES = (3.1, site.INTERMEDIATE + 2.9, site.TOP + 2.5)
SEAM = Material(0xCFCEC5)
CABINET = Material(0xBFC6C9)


def on_wall(mesh, degrees, y):
    """Hangs a mesh whose back is at z = 0 on the shell; 0 is behind the car, 90 to its left."""
    return mesh.at(0, y, -RADIUS + 0.01).rot(y=degrees)


def shell(low, high):
    """The wall between two heights with its seams, flanges, lamps and cable run."""
    heights = np.linspace(high, low, round((high - low) / 0.7) + 1)
    seam = lathe([(RADIUS, 0.02), (RADIUS - 0.008, 0), (RADIUS, -0.02)], SEAM, SIDES)
    lamps = [y for y in (site.BASEMENT + 1.6, 2.2, 5.4, 10.1, 12.6, 16.0) if low < y < high]
    return Mesh(
        lathe([(RADIUS, y) for y in heights], M.shell, SIDES),
        (seam.at(0, y, 0) for y in np.arange(-1.0, high, 2.55) if y > low),
        (_flange().at(0, y, 0) for y in FLANGES if low < y < high),
        (on_wall(_lamp(), degrees, y) for y in lamps for degrees in (70, -38, 215)),
        on_wall(_cable_run(high - low), -62, low),
    )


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
    bolt = cylinder(0.028, 0.23, M.steel, 6).at(RADIUS - 0.085, 0, 0)
    return lathe(profile, SEAM, SIDES) + bolt.around(36)


def _lamp():
    glass = capsule(0.04, 0.5, M.lamp, 6).at(0, 0, 0.065)
    return box((0.13, 0.68, 0.06), M.grey, 0).at(0, 0, 0.03) + glass


def _cable_run(height):
    rails = block((0.2, 0, 0), (0.225, height, 0.08), M.galvanised, 0).mirrored("x")
    cleat = box((0.42, 0.04, 0.085), M.steel, 0).at(0, 0.4, 0.06)
    colours = (M.rubber, M.rubber, M.rubber, M.orange, M.grey)
    cables = (
        rod((x, 0, 0.07), (x, height, 0.07), 0.024 if colour is M.rubber else 0.013, colour, 6)
        for x, colour in zip((-0.14, -0.07, 0, 0.08, 0.14), colours)
    )
    return Mesh(rails, cleat.row(int(height / 0.9), (0, 0.9, 0)), cables)


def _door():
    outline = rect(0.8, 1.9, (0, 1.1), 0.3)
    frame = extrude(rect(0.96, 2.06, (0, 1.1), 0.38), 0.16, SEAM, [outline]).at(0, 0, 0.06)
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


def warning_sign(size):
    """The triangle for electrical danger, facing +z."""
    corners = [(-0.5, -0.3), (0.5, -0.3), (0, 0.57)]
    flash = [(0.06, 0.28), (-0.1, 0), (0, 0.01), (-0.06, -0.2), (0.11, 0.08), (0.01, 0.07)]
    return Mesh(
        polygon(corners, M.black),
        polygon([(x * 0.82, y * 0.82) for x, y in corners], M.yellow).at(0, 0, 0.001),
        polygon(flash, M.black).at(0, 0, 0.002),
    ).scaled(size, size, 1)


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


def harness_sign(size):
    """The round blue sign that demands a harness, facing +z."""
    body = [(-0.2, 0.14), (0.2, 0.14), (0.13, -0.12), (0.16, -0.38), (0.04, -0.38), (0, -0.18)]
    body += [(-0.04, -0.38), (-0.16, -0.38), (-0.13, -0.12)]
    strap = polygon([(-0.13, 0.14), (-0.08, 0.14), (0.13, -0.13), (0.08, -0.15)], M.blue)
    figure = polygon(body, M.white) + polygon(circle(0.09, (0, 0.27)), M.white)
    return Mesh(
        box((1.15, 1.15, 0.004), M.white, 0).at(0, 0, -0.003),
        polygon(circle(0.5, sides=24), M.blue),
        figure.at(0, 0, 0.001),
        strap.mirrored("x").at(0, 0, 0.002),
    ).scaled(size, size, 1)
