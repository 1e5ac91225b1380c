"""Faults that look the same on every lift, each beside the sound state."""

from kit import rigging, site
from kit.inspection.stage import FLOOR
from kit.inspection.trials import hangs_on, without
from kit.installation import Installation
from kit.lift import shell
from kit.lift.fittings import bushing, plate
from toolkit import M, Scene, Vector, View, helix, picture, polar, rect, rod, sector, slab
from toolkit import tube, wrong_correct
from toolkit import HALF


def _bolts(sound):
    """The gusset plate of the car's bolted joints, as in the model, with its middle nut turned."""
    scene = Scene()
    scene.add(plate(1, 1, 0.01, M.aluminium).at(0, 0, -0.01))
    scene.add(shell.gusset(turned=(0, 0 if sound else 100, 0)))
    arrows = [] if sound else [((0.014, 0.012, 0.02), 35)]
    view = View((0, -0.12, 0.5), (0, 0.005, 0), fov=34)
    return picture(scene, view, arrows=arrows, size=HALF)


def _bushing(sound):
    scene = Scene()
    scene.add(slab(rect(1, 1), 0.01, M.aluminium), plate(1, 1, 0.01, M.white).at(0, 0.4, -0.2))
    scene.add(helix(0.0052, 0.25, 4, 0.003, M.galvanised, 14).around(6))
    if sound:
        scene.add(bushing())
    else:
        scene.add(sector(0.017, 0.036, 0.018, M.rubber, -30, 225, 12).at(0, 0.009, 0))
        scene.add(rod((0, 0, 0), (0, 0.001, 0), 0.03, M.rust, 14))
        for angle, y in ((-20, 0.06), (-60, 0.075), (200, 0.068), (170, 0.09), (10, 0.085)):
            strand = [
                polar(r, angle, y + rise) for r, rise in ((0.006, 0), (0.015, 0.012), (0.03, 0.017))
            ]
            scene.add(tube(strand, 0.0012, M.steel))
    return picture(scene, View((0, 0.14, 0.17), (0, 0.045, 0)), size=HALF)


def _counterweight(sound):
    scene = Scene()
    Installation(scene, highest=site.BOTTOM)
    x, y, z = site.DRIVE_WEIGHT
    if not sound:
        basement = scene["Basement"]
        basement.mesh = without(basement.mesh, hangs_on(site.DRIVE_WIRE, 0))
        weight = rigging.counterweight().at(-Vector(site.DRIVE_WEIGHT)).rot(z=12)
        slack = [
            (x - 0.08, FLOOR + 0.52, z),
            (x - 0.17, FLOOR + 0.62, z),
            (x, y + 0.1, z),
            (x, y + 0.3, z),
        ]
        scene.add(weight.at(x, FLOOR + 0.16, z), tube(slack, site.WIRE_RADIUS, M.wire, bend=0.06))
    middle = (x, (y - 0.2 + FLOOR) / 2, z)
    gap = [(middle, (x, end, z)) for end in (y - 0.2, FLOOR)] if sound else []
    view = View((x - 0.25, FLOOR + 0.7, z + 1.15), (x, FLOOR + 0.45, z))
    return picture(scene, view, moves=gap, size=HALF)


def make(out):
    for name, state in (
        ("bolts_correct", _bolts),
        ("rubber_holes", _bushing),
        ("59", _counterweight),
    ):
        out.picture(name, wrong_correct(state(False), state(True)))
