"""What the cars of all lifts have in common: their plan, sheet metal, joints and wire guides."""

from kit.lift.fittings import (
    anchor_point,
    bolt,
    bolt_hint,
    bushing,
    guide_rollers,
    plate,
    screw,
    window,
    wire_guide,
)
from toolkit import M, Mesh, beam, block, extrude, rect, slab, tube

DOOR_LEFT, DOOR_RIGHT, DOOR_TOP = -0.455, 0.19, 2.03
# Wires as (x, z) in the car.
DRIVE_WIRE, SAFETY_WIRE, TRAILING_CABLE = (-0.12, -0.22), (0.12, -0.22), (0.3, 0.15)
GUIDE_HEIGHTS = (0.35, 2.3)


def panel(left, right, bottom, top, windows=(), holes=(), material=M.aluminium):
    """A sheet centred on z = 0; a window is (width, height, centre)."""
    outline = rect(right - left, top - bottom, ((left + right) / 2, (bottom + top) / 2))
    sheet = extrude(outline, 0.008, material, [rect(*w) for w in windows] + list(holes))
    return sheet + Mesh(window(*w) for w in windows)


def rivets(left, right, y, count):
    step = (right - left) / (count - 1)
    return screw(0.006).at(left, y, 0.004).row(count, (step, 0, 0))


def pull_handle(length=0.14, material=M.black):
    """An upright grip that stands off z = 0."""
    y = length / 2
    return tube([(0, -y, 0), (0, -y, 0.035), (0, y, 0.035), (0, y, 0)], 0.006, material, bend=0.015)


def cables(*runs):
    return Mesh(tube(run, 0.006, M.black, bend=0.04) for run in runs)


def floor_and_roof(height, frame, sheet=M.aluminium):
    """Both on their bearers, with the sill and with bushings for the wires."""
    floor = slab(rect(0.93, 0.73), 0.03, M.chequer)
    floor += block((DOOR_LEFT, -0.01, 0.33), (DOOR_RIGHT, 0.004, 0.404), M.yellow, 0.003)
    roof = slab(rect(0.94, 0.74), 0.012, sheet).at(0, height - 0.004, 0)
    for y in (-0.1, height - 0.07):
        roof += block((0.02, y, -0.36), (0.07, y + 0.052, 0.362), frame).mirrored("x")
    for x, z in (DRIVE_WIRE, SAFETY_WIRE):
        floor += bushing().at(x, 0, z)
        roof += bushing().at(0, 0.006, 0).mirrored("y").at(x, height - 0.01, z)
    return floor + roof


def _gusset_bolts(corner, make):
    width = 0.24 - corner
    step = (width - 0.07) / 2
    return Mesh(make(n).at(0.035 - width / 2 + n * step, 0.008, 0.008) for n in range(3))


def gusset(corner=0.0, turned=(0, 0, 0)):
    """A plate with three bolts in a row, whose nuts are `turned` so many degrees off their marks."""
    nuts = _gusset_bolts(corner, lambda n: bolt(turned=turned[n]))
    return plate(0.24 - corner, 0.11, 0.008, M.galvanised) + nuts


def gusset_hint(corner=0.0):
    """The shape of a gusset's hint: each bolt's nut and threaded end, so that the glow shows three
    bolts standing out of a plate. The washers and the plate stay plain, and so do the marking
    lines across them."""
    hint = bolt_hint()
    return _gusset_bolts(corner, lambda n: hint)


def bolted_joints(lift, roof, corner=0.0):
    """Gusset plates, whose nuts carry marking lines. They keep `corner` from the car's edges."""
    joint, hint = gusset(corner), gusset_hint(corner)
    x, z = 0.37 - corner / 2, 0.27 - corner / 2
    lift.part("bolts_bottom", joint, (x, 0.075, 0.4))
    lift.part("bolts_side", joint, (0.5, 0.075, z), (0, 90, 0))
    lift.part("bolts_top", joint.at(x, 0, 0).mirrored("x"), (0, roof - 0.055, 0.4))
    lift.silhouette("bolts_bottom", hint)
    lift.silhouette("bolts_side", hint)
    lift.silhouette("bolts_top", hint.at(x, 0, 0).mirrored("x"))
    lift.collider("bolts_bottom", (0.28, 0.2, 0.04), (-0.01, 0.02, 0.02))
    lift.collider("bolts_side", (0.26, 0.17, 0.04), (0.01, 0, 0.02))
    others = joint.rot(y=90).at(0.5, 0.075, -z)
    lift.car.add(others + others.mirrored("z").rot(y=180))


def overhead_anchor(lift, roof, frame):
    """The rider's anchor point, on a hanger just inside the door."""
    anchor_point(lift, at=(0.05, 1.97, 0.2), rot=(90, 90, 0))
    lift.car.add(
        block((-0.02, 2.04, 0.16), (0.12, 2.055, 0.24), frame),
        beam((0.045, 2.05, 0.2), (0.045, roof - 0.06, 0.2), 0.04, 0.04, frame),
        beam((0.045, 2.07, 0.2), (0.045, DOOR_TOP + 0.04, 0.37), 0.03, 0.03, frame),
    )


def wire_guides(lift):
    low, high = GUIDE_HEIGHTS
    pair = wire_guide(0.07).row(2, (0, high - low, 0))
    hint = guide_rollers(0.07).row(2, (0, high - low, 0))
    for name, side in (("wire_guides_left", -1), ("wire_guides_right", 1)):
        lift.part(name, pair, (side * 0.49, low, 0), (0, side * 90, 0))
        lift.silhouette(name, hint)
        lift.collider(name, (0.22, 0.24, 0.16), (0, 0, 0.08))
