"""The Kestor's car: a blue frame on a spine, aluminium panels and a folding door."""

from kit.lift.fittings import bolt, bushing, corners, plate, screw, window, wire_guide
from toolkit import M, Material, Mesh, block, box, cylinder, extrude, rect, slab, tube

FRAME = Material(0x24569B)
ROOF = 2.5
DOOR_LEFT, DOOR_RIGHT, DOOR_TOP = -0.455, 0.19, 2.03
DRIVE_WIRE, SAFETY_WIRE = (-0.12, -0.22), (0.12, -0.22)
HATCH = (0.36, 1.335)  # The pendant's opening in the front panel.
GUIDE_HEIGHTS = (0.35, 2.3)


def _panel(left, right, bottom, top, windows=(), holes=()):
    """A sheet centred on z = 0; a window is (width, height, centre)."""
    outline = rect(right - left, top - bottom, ((left + right) / 2, (bottom + top) / 2))
    sheet = extrude(outline, 0.008, M.aluminium, [rect(*w) for w in windows] + list(holes))
    return sheet + Mesh(window(*w) for w in windows)


def _rivets(left, right, y, count):
    step = (right - left) / (count - 1)
    return screw(0.006).at(left, y, 0.004).row(count, (step, 0, 0))


def _ribs(width, heights, x=0.0):
    """Stiffening beads, pressed through the sheet."""
    return Mesh(box((width, 0.022, 0.018), M.aluminium, 0.007).at(x, y, 0) for y in heights)


def _frame():
    posts = block((0.46, -0.1, 0.36), (0.5, ROOF, 0.4), FRAME).mirrored("x").mirrored("z")
    posts += block((DOOR_RIGHT, 0, 0.36), (DOOR_RIGHT + 0.06, DOOR_TOP, 0.4), FRAME)
    for low, high in ((-0.1, -0.002), (DOOR_TOP, DOOR_TOP + 0.06), (ROOF - 0.06, ROOF)):
        posts += block((-0.46, low, 0.362), (0.46, high, 0.398), FRAME).mirrored("z")
        posts += block((0.462, low, -0.36), (0.498, high, 0.36), FRAME).mirrored("x")
    posts += block((0.464, 0.96, -0.36), (0.496, 1.0, 0.36), FRAME).mirrored("x")
    posts += block((-0.46, 0.96, -0.396), (0.46, 1.0, -0.364), FRAME)
    return posts + block((DOOR_RIGHT + 0.06, 0.96, 0.364), (0.46, 1.0, 0.396), FRAME)


def _side(window_centre, window_width):
    sheet = _panel(-0.36, 0.36, 0, ROOF, [(window_width, 0.62, (window_centre, 1.55))])
    sheet += _ribs(0.56, (0.58, 0.7, 0.82))
    return sheet + Mesh(_rivets(-0.32, 0.32, y, 6) for y in (0.2, 1.04, 1.99))


def _front():
    hatch = rect(0.15, 0.42, HATCH, 0.02)
    sheet = _panel(DOOR_RIGHT + 0.06, 0.46, 0, DOOR_TOP, holes=[hatch])
    sheet += extrude(
        rect(0.17, 0.44, HATCH, 0.03), 0.018, M.rubber, [rect(0.144, 0.414, HATCH, 0.02)]
    )
    sheet += _ribs(0.14, (0.58, 0.7, 0.82), 0.355)
    sheet += _panel(-0.46, 0.46, DOOR_TOP + 0.06, ROOF - 0.06, [(0.74, 0.22, (0, 2.265))])
    return sheet.at(0, 0, 0.385)


def _floor_and_roof():
    floor = slab(rect(0.93, 0.73), 0.03, M.chequer)
    floor += block((DOOR_LEFT, -0.01, 0.33), (DOOR_RIGHT, 0.004, 0.404), M.yellow, 0.003)
    roof = slab(rect(0.94, 0.74), 0.012, M.aluminium).at(0, ROOF - 0.004, 0)
    for y in (-0.1, ROOF - 0.07):
        roof += block((0.02, y, -0.36), (0.07, y + 0.052, 0.362), FRAME).mirrored("x")
    for x, z in (DRIVE_WIRE, SAFETY_WIRE):
        floor += bushing().at(x, 0, z)
        roof += bushing().at(0, 0.006, 0).mirrored("y").at(x, ROOF - 0.01, z)
    return floor + roof


def _spine(lift):
    column = block((-0.075, -0.1, -0.405), (0.075, ROOF, -0.31), FRAME, 0.01)
    column += box((0.05, 0.13, 0.002), M.navy, 0).at(0, 0.42, -0.31).row(6, (0, 0.23, 0))
    for y in (0.1, 1.92, 2.26):
        flange = plate(0.4, 0.19, 0.012, FRAME) + corners(bolt(0.011), 0.33, 0.11).at(0, 0, 0.012)
        column += flange.at(0, y, -0.378)
    lift.part("spine", column)
    lift.mark("spine", (0, 1.2, -0.31))


def _back(lift):
    sheet = _panel(-0.46, 0.46, 0, ROOF, [(0.2, 0.26, (x, 1.83)) for x in (-0.325, 0.325)])
    sheet += _ribs(0.28, (0.46, 0.58, 0.7, 0.82), 0.27).mirrored("x")
    sheet += Mesh(_rivets(-0.42, 0.42, y, 8) for y in (0.24, 1.04, 2.4))
    lift.part("back", sheet.rot(y=180), (0, 0, -0.385))


def _door(lift):
    """Two leaves that fold inwards against the left wall."""
    width, top = (DOOR_RIGHT - DOOR_LEFT - 0.012) / 2, DOOR_TOP - 0.008
    edge = extrude(
        rect(width - 0.004, top - 0.012, (0, top / 2 + 0.006)),
        0.022,
        M.galvanised,
        [rect(width - 0.05, top - 0.08, (0, top / 2))],
    )
    leaf = edge + _panel(
        -width / 2 + 0.02, width / 2 - 0.02, 0.03, top - 0.03, [(0.19, 0.78, (0, 1.5))]
    )
    leaf += _ribs(0.19, (0.58, 0.7, 0.82)) + box((width - 0.05, 0.04, 0.02), FRAME).at(0, 0.98, 0)
    leaf += box((width - 0.05, 0.14, 0.014), M.dark_steel).at(0, 0.11, 0)
    leaf = leaf.at(width / 2, 0, 0) + cylinder(0.013, 0.08, M.black).at(0, 0.3, 0).row(
        3, (0, 0.72, 0)
    )
    pull = tube(
        [(0, -0.07, 0), (0, -0.07, 0.035), (0, 0.07, 0.035), (0, 0.07, 0)],
        0.006,
        M.black,
        bend=0.015,
    )
    first = lift.part("doors", at=(DOOR_LEFT + 0.01, 0, 0.378))
    hinged = lift.part("door", leaf, parent=first)
    folding = lift.part(
        "door2", leaf + pull.at(width - 0.02, 1.15, 0), (width, 0, 0), parent=hinged
    )
    lift.motion("door", first, turn=(0, 84, 0))
    lift.motion("door", folding, turn=(0, -168, 0))
    lift.mark("doors", (width - 0.02, 1.15, 0), folding)


def _bolted_joints(lift):
    """Gusset plates, whose nuts carry marking lines."""

    def gusset(width):
        return plate(width, 0.11, 0.008, M.galvanised) + bolt().at(
            -width / 2 + 0.035, 0.008, 0.008
        ).row(3, ((width - 0.07) / 2, 0, 0))

    lift.part("bolts_bottom", gusset(0.24), (0.37, 0.075, 0.4))
    lift.part("bolts_side", gusset(0.24), (0.5, 0.075, 0.27), (0, 90, 0))
    lift.part("bolts_top", gusset(0.24).at(0.37, 0, 0).mirrored("x"), (0, ROOF - 0.055, 0.4))
    lift.collider("bolts_bottom", (0.28, 0.2, 0.04), (-0.01, 0.02, 0.02))
    lift.collider("bolts_side", (0.26, 0.17, 0.04), (0.01, 0, 0.02))
    others = gusset(0.24).rot(y=90).at(0.5, 0.075, -0.27)
    lift.car.add(others + others.mirrored("z").rot(y=180))


def _wire_guides(lift):
    low, high = GUIDE_HEIGHTS
    pair = wire_guide(0.07).row(2, (0, high - low, 0))
    for name, side in (("wire_guides_left", -1), ("wire_guides_right", 1)):
        lift.part(name, pair, (side * 0.49, low, 0), (0, side * 90, 0))
        lift.collider(name, (0.22, 0.24, 0.16), (0, 0, 0.08))


def build_body(lift):
    lift.car.add(_frame(), _front(), _floor_and_roof())
    lift.car.add(_side(0.16, 0.28).rot(y=90).at(0.485, 0, 0))
    lift.car.add(_side(0, 0.56).rot(y=-90).at(-0.485, 0, 0))
    for add in (_spine, _back, _door, _bolted_joints, _wire_guides):
        add(lift)
