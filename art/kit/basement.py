"""The basement as a room. What hangs on the wires there is in `rigging`. World space."""

from kit import site
from kit.signs import warning_sign
from kit.tower import RADIUS, SIDES, on_wall
from toolkit import M, Material, Mesh, block, box, lathe, rod

FLOOR = site.BASEMENT
# Dark enough for galvanised parts to stand out against it.
_COATING = Material(0x66847C)
_PLINTH = 0.16


def _foundation():
    """The tower's foot flange, bolted to a concrete ring, and the coated band above it."""
    wall, flange = RADIUS - 0.012, _PLINTH + 0.05
    band = [(RADIUS, 1.0), (wall, 0.99), (wall, 0.6), (wall, flange)]
    foot = [(wall, flange), (RADIUS - 0.17, flange), (RADIUS - 0.17, _PLINTH)]
    ring = [(RADIUS - 0.17, _PLINTH), (RADIUS - 0.25, _PLINTH), (RADIUS - 0.27, 0)]
    bolt = lathe([(0.028, 0), (0.028, 0.07), (0, 0.08)], M.steel, 6)
    return Mesh(
        lathe(band, _COATING, SIDES),
        lathe(foot, M.galvanised, SIDES),
        lathe(ring, M.concrete, SIDES),
        bolt.at(RADIUS - 0.1, flange, 0).around(28),
    ).at(0, FLOOR, 0)


def _floor_marks():
    """The striped border of the area under the lift."""
    area, y = site.LIFT_OPENING, FLOOR + 0.004
    x = area.x1 + 0.15
    sides = block((x - 0.08, FLOOR, area.z0), (x, y, area.z1), M.hazard, 0).mirrored("x")
    return Mesh(
        sides,
        (block((-x, FLOOR, z), (x, y, z + 0.08), M.hazard, 0) for z in (area.z0 - 0.08, area.z1)),
    )


def _drain():
    slots = box((0.2, 0.002, 0.018), M.black, 0).at(0, 0.007, -0.08).row(5, (0, 0, 0.04))
    return box((0.26, 0.012, 0.26), M.steel, 0) + slots


def _junction_box():
    """Its conduits go up to the gallery."""
    conduit = rod((0.07, 0.15, 0.06), (0.07, 1.5, 0.06), 0.012, M.grey, 6)
    case = box((0.34, 0.3, 0.13), M.light_grey, 0.012).at(0, 0, 0.065)
    return Mesh(case, conduit.mirrored("x"), warning_sign(0.14).at(0, -0.015, 0.132))


def room():
    return Mesh(
        _foundation(),
        _floor_marks(),
        _drain().at(1.25, FLOOR, -0.75),
        on_wall(_junction_box(), -47, FLOOR + 0.72),
    )
