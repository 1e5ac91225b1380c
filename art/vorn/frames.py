"""The Vorn's obstruction stops: a tube frame over the roof and one under the floor."""

from itertools import pairwise

import numpy as np

from kit.lift import fittings
from kit.lift.shell import TRAILING_CABLE
from toolkit import M, Material, Mesh, Vector, cylinder, rect, rod, sheet, tube
from vorn.body import ROOF, outline

FABRIC = Material(0xF2C81E)
_HEIGHT, _TRAVEL = 0.14, 0.08


def _bellows():
    """Pleated fabric that rises from y = 0."""
    pleats = 6
    rings = [
        np.array([(x, _HEIGHT * k / pleats, z) for x, z in outline(0.012 + 0.016 * (k % 2))])
        for k in range(pleats + 1)
    ]
    faces = Mesh()
    for number, (low, high) in enumerate(pairwise(rings)):
        shade = FABRIC if number % 2 else FABRIC.but(colour=0xDDAE10)
        for k in range(len(low)):
            points = np.array([[low[k - 1], low[k]], [high[k - 1], high[k]]])
            normal = np.cross(high[k] - low[k], low[k] - low[k - 1])
            faces += sheet(points, np.broadcast_to(normal, points.shape), shade)
    return faces


def _frame(lift, name, y, rot):
    """A part that rises from y, with a motion of its name that pushes it towards the car."""
    pins = (rod((x, 0, z), (x, _HEIGHT, z), 0.009, M.steel) for x, z in rect(0.8, 0.6))
    fabric = lift.part(name, _bellows() + _bellows().inside_out() + pins, (0, y, 0), rot)

    def ring_of(radius):
        path = [(x, 0, z) for x, z in outline(0.014)]
        bar = rod((0.4, 0, -0.385), (0.4, 0, 0.385), radius - 0.002, M.dark_steel)
        return tube(path, radius, M.dark_steel, closed=True, bend=0.02) + bar.mirrored("x")

    # The hint rings the tube frame, a little fuller than the tube, and leaves the fabric its own
    # yellow, so that whether it is whole can still be seen.
    lift.silhouette(name, ring_of(0.022).at(0, _HEIGHT, 0))
    ring = ring_of(0.014)
    ring = lift.car.node(f"lift_{name}_tube", ring, fabric.local @ Vector((0, _HEIGHT, 0)), rot)
    lift.motion(name, ring, slide=(0, -_TRAVEL, 0))

    def squeeze(amount):
        fabric.scale = Vector((1, 1 - amount * _TRAVEL / _HEIGHT, 1))

    lift.custom_motion(name, squeeze)
    lift.mark(name, (0, 0, 0.386), ring)


def top_frame(lift):
    """With the strobe light, the top limit switch and the emergency limit switch."""
    _frame(lift, "top_frame", ROOF, (0, 0, 0))
    lift.collider("top_frame", (1.04, 0.24, 0.84), (0, 0.09, 0))
    mast = cylinder(0.016, 0.12, M.steel).at(0, -0.06, 0)
    lift.part("top_strobe_light", mast + fittings.beacon(), (-0.24, ROOF + 0.11, 0.24))
    # Both plungers meet the plate on the drive wire.
    for name, x, plunger in (("top_stops", -0.04, 0.06), ("top_stop2", -0.19, 0.015)):
        stand = fittings.plate(0.07, 0.06, 0.08, M.galvanised).rot(x=-90).at(0, -0.08, 0)
        lift.part(name, stand + fittings.limit_switch(plunger), (x, ROOF + 0.076, -0.135))


def bottom_frame(lift):
    """With its switches, the warning light and the trailing cable's inlet."""
    _frame(lift, "bottom_frame", -0.1, (0, 0, 180))
    lift.collider("bottom_frame", (1.06, 0.3, 0.86), (0, 0.02, 0))
    switch = fittings.limit_switch(0.02).rot(z=180).at(0.4, 0, 0.15).mirrored("x")
    bearer = fittings.plate(0.93, 0.06, 0.06, M.galvanised).rot(x=-90).at(0, 0, 0.15)
    lift.part("bottom_stop", switch + bearer, (0, -0.098, 0))
    lift.part("warning_light", fittings.beacon().rot(z=180), (-0.15, -0.098, 0.15))
    x, z = TRAILING_CABLE
    lift.car.add(rod((x, -0.03, z), (x, -0.22, z), 0.02, M.black, bevel=0.005))
