"""The Kestor's car: a blue frame on a spine, aluminium panels and a folding door."""

from kit.lift import shell
from kit.lift.fittings import bolt, corners, plate
from kit.lift.shell import DOOR_LEFT, DOOR_RIGHT, DOOR_TOP, panel, rivets
from toolkit import M, Material, Mesh, block, box, cylinder, extrude, rect

FRAME = Material(0x24569B)
ROOF = 2.5
HATCH = (0.36, 1.335)  # The pendant's opening in the front panel.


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
    sheet = panel(-0.36, 0.36, 0, ROOF, [(window_width, 0.62, (window_centre, 1.55))])
    sheet += _ribs(0.56, (0.58, 0.7, 0.82))
    return sheet + Mesh(rivets(-0.32, 0.32, y, 6) for y in (0.2, 1.04, 1.99))


def _front():
    hatch = rect(0.15, 0.42, HATCH, 0.02)
    sheet = panel(DOOR_RIGHT + 0.06, 0.46, 0, DOOR_TOP, holes=[hatch])
    sheet += extrude(
        rect(0.17, 0.44, HATCH, 0.03), 0.018, M.rubber, [rect(0.144, 0.414, HATCH, 0.02)]
    )
    sheet += _ribs(0.14, (0.58, 0.7, 0.82), 0.355)
    sheet += panel(-0.46, 0.46, DOOR_TOP + 0.06, ROOF - 0.06, [(0.74, 0.22, (0, 2.265))])
    return sheet.at(0, 0, 0.385)


def _spine(lift):
    column = block((-0.075, -0.1, -0.405), (0.075, ROOF - 0.02, -0.31), FRAME, 0.01)
    column += box((0.05, 0.13, 0.002), M.navy, 0).at(0, 0.42, -0.31).row(6, (0, 0.23, 0))
    for y in (0.1, 1.92, 2.26):
        flange = plate(0.4, 0.19, 0.012, FRAME) + corners(bolt(0.011), 0.33, 0.11).at(0, 0, 0.012)
        column += flange.at(0, y, -0.378)
    lift.part("spine", column)
    lift.mark("spine", (0, 1.2, -0.31))


def _back(lift):
    sheet = panel(-0.46, 0.46, 0, ROOF, [(0.2, 0.26, (x, 1.83)) for x in (-0.325, 0.325)])
    sheet += _ribs(0.28, (0.46, 0.58, 0.7, 0.82), 0.27).mirrored("x")
    sheet += Mesh(rivets(-0.42, 0.42, y, 8) for y in (0.24, 1.04, 2.4))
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
    leaf = edge + panel(
        -width / 2 + 0.02, width / 2 - 0.02, 0.03, top - 0.03, [(0.19, 0.78, (0, 1.5))]
    )
    leaf += _ribs(0.19, (0.58, 0.7, 0.82)) + box((width - 0.05, 0.04, 0.02), FRAME).at(0, 0.98, 0)
    leaf += box((width - 0.05, 0.14, 0.014), M.dark_steel).at(0, 0.11, 0)
    leaf = leaf.at(width / 2, 0, 0) + cylinder(0.013, 0.08, M.black).at(0, 0.3, 0).row(
        3, (0, 0.72, 0)
    )
    first = lift.part("doors", at=(DOOR_LEFT + 0.01, 0, 0.378))
    hinged = lift.part("door", leaf, parent=first)
    folding = lift.part(
        "door2", leaf + shell.pull_handle().at(width - 0.02, 1.15, 0), (width, 0, 0), parent=hinged
    )
    lift.motion("door", first, turn=(0, 84, 0))
    lift.motion("door", folding, turn=(0, -168, 0))
    lift.mark("doors", (width - 0.02, 1.15, 0), folding)


def build_body(lift):
    lift.car.add(_frame(), _front(), shell.floor_and_roof(ROOF, FRAME))
    lift.car.add(_side(0.16, 0.28).rot(y=90).at(0.485, 0, 0))
    lift.car.add(_side(0, 0.56).rot(y=-90).at(-0.485, 0, 0))
    for add in (_spine, _back, _door, shell.wire_guides):
        add(lift)
    shell.bolted_joints(lift, ROOF)
