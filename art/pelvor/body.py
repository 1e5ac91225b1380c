"""The Pelvor's car: a silver tube frame, brick-red panels, grilles and a door in two sections."""

from kit.lift import shell
from kit.lift.fittings import bolt, corners, plate
from kit.lift.shell import DOOR_LEFT, DOOR_RIGHT, DOOR_TOP, rivets
from toolkit import M, Material, Mesh, Vector, arrow, block, box, cylinder, extrude, polygon, rect
from toolkit import path_arrow, rod, torus, tube

FRAME = M.aluminium
PAINT = Material(0x9E3F31)
ROOF = 2.5
SPLIT = 1.1  # Where the door's sections meet.
_GRILLE = M.mesh_panel.but(colour=0x5D666F, tile=0.04)
_TRACK = 0.362  # The z of the shut door.


def _wall(left, right, bottom, top, grilles=()):
    """Painted outside (+z) and light inside; a grille is (width, height, centre)."""
    outline = rect(right - left, top - bottom, ((left + right) / 2, (bottom + top) / 2))
    holes = [rect(*grille, 0.05) for grille in grilles]
    sheet = extrude(outline, 0.004, PAINT, holes).at(0, 0, 0.002)
    sheet += extrude(outline, 0.004, M.light_grey, holes).at(0, 0, -0.002)
    for (width, height, centre), hole in zip(grilles, holes):
        inner = rect(width - 0.012, height - 0.012, centre, 0.045)
        sheet += extrude(rect(width + 0.03, height + 0.03, centre, 0.065), 0.016, FRAME, [inner])
        sheet += polygon(hole, _GRILLE)
    return sheet


def _frame():
    """A hoop round each side wall, joined by cross tubes."""
    side = [(0.476, y, z) for y, z in rect(ROOF + 0.04, 0.752, (ROOF / 2 - 0.05, 0))]
    hoops = tube(side, 0.026, FRAME, 12, bend=0.07, closed=True)
    for y in (SPLIT, DOOR_TOP + 0.035):
        hoops += rod((0.484, y, -0.37), (0.484, y, 0.37), 0.018, FRAME, 10)
    ties = Mesh(
        rod((-0.476, y, 0.376), (0.476, y, 0.376), 0.024, FRAME, 12)
        for y in (-0.04, DOOR_TOP + 0.035, ROOF - 0.025)
    )
    jamb = rod(
        (DOOR_RIGHT + 0.022, 0, 0.378), (DOOR_RIGHT + 0.022, DOOR_TOP + 0.03, 0.378), 0.022, FRAME
    )
    track = [(DOOR_RIGHT, DOOR_TOP + 0.01, 0.345), (-0.44, DOOR_TOP + 0.01, 0.345)]
    track = tube(track + [(-0.44, DOOR_TOP + 0.01, -0.3)], 0.011, M.dark_steel, bend=0.04)
    return Mesh(hoops.mirrored("x"), ties.mirrored("z"), jamb, track)


def _walls():
    stripe = box((0.7, 0.05, 0.002), M.white, 0).at(0, 0.86, 0.005)
    seams = Mesh(rivets(-0.3, 0.3, y, 6) for y in (0.2, SPLIT - 0.06, 2.14))
    left = _wall(-0.37, 0.37, -0.06, ROOF - 0.03, [(0.5, 0.7, (-0.03, 1.58))]) + stripe + seams
    right = _wall(-0.37, 0.37, -0.06, ROOF - 0.03, [(0.28, 0.7, (0.13, 1.58))]) + stripe + seams
    front = _wall(DOOR_RIGHT + 0.03, 0.47, -0.02, DOOR_TOP + 0.02)
    front += box((0.23, 0.05, 0.002), M.white, 0).at(0.345, 0.86, 0.005)
    vents = [(0.2, 0.16, (x, 2.235)) for x in (-0.27, 0, 0.27)]
    front += _wall(-0.47, 0.47, DOOR_TOP + 0.04, ROOF - 0.03, vents)
    return Mesh(
        left.rot(y=-90).at(-0.486, 0, 0), right.rot(y=90).at(0.486, 0, 0), front.at(0, 0, 0.386)
    )


def _spine(lift):
    """A lattice of two tubes, which shows on both faces of the back wall."""
    legs = box((0.05, ROOF + 0.06, 0.1), M.dark_steel, 0.012).at(0.085, ROOF / 2 - 0.05, 0)
    zigzag = [(0.07 * (-1) ** k, 0.22 + 0.175 * k, 0.03) for k in range(10)]
    lattice = Mesh(rod(a, b, 0.011, M.dark_steel, 6) for a, b in zip(zigzag, zigzag[1:]))
    flange = plate(0.42, 0.17, 0.03, M.dark_steel) + corners(bolt(0.011), 0.34, 0.1).at(0, 0, 0.03)
    inner = flange.at(0, 0.1, 0).row(2, (0, 1.82, 0))
    outer = plate(0.42, 0.17, 0.02, M.dark_steel).at(0, 0.1, 0).row(2, (0, 1.82, 0))
    lift.part(
        "spine",
        Mesh(legs.mirrored("x"), lattice.mirrored("z"), inner, outer.rot(y=180)),
        (0, 0, -0.386),
    )
    lift.mark("spine", (0, 1.2, -0.335))
    back = _wall(-0.47, 0.47, -0.04, ROOF - 0.03) + box((0.9, 0.05, 0.002), M.white, 0).at(
        0, 0.86, 0.005
    )
    back += Mesh(rivets(-0.42, 0.42, y, 8) for y in (0.24, SPLIT, 2.42))
    lift.part("back", back.rot(y=180), (0, 0, -0.386))


def _section(width, bottom, top, grilles=()):
    """One section, with its trailing edge on the origin."""
    edge = [
        (x, y, 0)
        for x, y in rect(width - 0.024, top - bottom - 0.024, (width / 2, (bottom + top) / 2))
    ]
    sheet = _wall(0.012, width - 0.012, bottom + 0.012, top - 0.012, grilles)
    return sheet + tube(edge, 0.012, FRAME, bend=0.02, closed=True)


def _lock_pin(lift, top, bottom, x):
    """It drops through a lug on the top section into a socket on the bottom section."""
    lug = block((x - 0.03, 0, -0.045), (x + 0.03, 0.045, 0), M.dark_steel)
    top.add(lug.at(0, SPLIT + 0.015, 0))
    bottom.add(lug.at(0, SPLIT - 0.06, 0))
    pin = cylinder(0.009, 0.15, M.galvanised) + cylinder(0.017, 0.02, M.yellow).at(0, 0.07, 0)
    pin += torus(0.032, 0.009, M.yellow).along("z").at(0, 0.11, 0)
    # A sign beside it tells which way the pin comes out.
    sign = box((0.055, 0.075, 0.003), M.white, 0) + arrow(0.055, M.black).at(0, 0, 0.0016)
    top.add(sign.rot(y=180).at(x - 0.08, SPLIT + 0.08, -0.0035))
    pin = lift.part("pal", pin, (x, SPLIT + 0.015, -0.028), parent=top)
    lift.motion("pal", pin, slide=(0, 0.065, 0))
    lift.mark("pal", (0, 0.11, 0), pin)
    lift.collider("pal", (0.15, 0.24, 0.13), (0, 0.05, 0.015))


def _opening_sign():
    """A sign on both faces of a section whose arrow points the way that it runs open, to -x."""
    sign = box((0.16, 0.08, 0.003), M.white, 0)
    outside = sign + arrow(0.12, M.black, 0.07).rot(z=90).at(0, 0, 0.0016)
    inside = sign + arrow(0.12, M.black, 0.07).rot(z=-90).at(0, 0, 0.0016)
    return outside.at(0, 0, 0.0035) + inside.rot(y=180).at(0, 0, -0.0035)


def _on_track(lift, name, motion, section, corner, width):
    """The section's middle circles the corner while the section turns the other way.

    That keeps both its edges on the track with turns alone, so also when a clip is faded out.
    """
    arm = lift.car.node(f"lift_{name}_arm", at=corner)
    middle = arm.node(f"lift_{name}_middle", at=(width / 2, 0, 0))
    for moved_by in (motion, "door"):
        lift.motion(moved_by, arm, turn=(0, 89, 0))
        lift.motion(moved_by, middle, turn=(0, -178, 0))
    return lift.part(name, section, (-width / 2, 0, 0), parent=middle)


def _door(lift):
    """Each section runs round the left corner, on a track, until it lies along the left wall."""
    width = DOOR_RIGHT - DOOR_LEFT - 0.008
    hinge = Vector((DOOR_LEFT + 0.008, 0, _TRACK))
    upper = _section(width, SPLIT + 0.002, DOOR_TOP, [(0.42, 0.56, (width / 2 - 0.02, 1.64))])
    upper += shell.pull_handle().at(width - 0.05, 1.45, 0).mirrored("z")
    upper += _opening_sign().at(0.22, 1.3, 0)
    lower = _section(width, 0.008, SPLIT - 0.002)
    lower += box((width - 0.05, 0.05, 0.002), M.white, 0).at(width / 2, 0.86, 0.005)
    lower += box((width - 0.05, 0.16, 0.012), M.chequer, 0).at(width / 2, 0.11, 0)
    lower += shell.pull_handle(0.1).at(width - 0.05, 0.98, 0).mirrored("z")
    top = _on_track(lift, "doors", "top_door", upper, hinge, width)
    bottom = _on_track(lift, "bottom_door", "bottom_door", lower, hinge, width)
    size, middle = (width, DOOR_TOP, 0.03), (width / 2, DOOR_TOP / 2, 0)
    lift.collider("doors", size, middle)
    # The hint hugs the leading edge and the handles on it, where a hand pulls the door open, and
    # leaves the sections' faces, the grille and the signs to be seen as they are. It spans the
    # whole door, centred on it, so that a module can shrink it onto the top section.
    edge = box((0.1, DOOR_TOP - 0.03, 0.09), M.white, 0)
    lift.silhouette("doors", edge.at(width - 0.045, DOOR_TOP / 2, 0))
    lift.mark("doors", (width - 0.05, 1.45, -0.035), top)
    lift.mark("bottom_door", (width - 0.05, 0.98, -0.035), bottom)
    _lock_pin(lift, top, bottom, width - 0.17)
    _opening_ways(lift, top, bottom, width)


# The way arrows' size while they are hidden.
_HIDDEN = 0.001


def _opening_ways(lift, top, bottom, width):
    """Round arrows inside the sections, from the leading edge along the section the way that it
    runs open, away from the jamb.

    The motion "top_door_way" shows the top section's, and "door_way" both: a module keys one in
    as the still before the section is touched, and back out as it starts to move, so that they
    stand only on a shut door that is due to be opened. They stand off the sheet clear of the
    handles, at the foot of the grille just under the top handle and on the bottom section under
    the split, and are green, apart from the yellow of the pin and of the gallery seen through
    the grille."""

    def way(y):
        return path_arrow([(width - 0.035, y, -0.066), (0.43, y, -0.066)], 0.013, M.green)

    arrows = {
        "top": top.node("lift_top_door_way", way(1.4), keep=True, scale=_HIDDEN),
        "bottom": bottom.node("lift_bottom_door_way", way(SPLIT - 0.07), keep=True, scale=_HIDDEN),
    }

    def shown(*which):
        def pose(amount):
            for key in which:
                arrows[key].scale = Vector([_HIDDEN + (1 - _HIDDEN) * amount] * 3)

        return pose

    lift.custom_motion("top_door_way", shown("top"))
    lift.custom_motion("door_way", shown("top", "bottom"))


def show_opening_way(lift, motion, due, opening):
    """Keys the way arrows of `motion` in as the clip `due` ends and out as `opening` starts."""
    end = lift.root.clip(due).duration
    lift.move(due, motion, {end - 0.3: 0, end: 1})
    lift.move(opening, motion, {0: 1, 0.2: 0})


def build_body(lift):
    lift.car.add(_frame(), _walls(), shell.floor_and_roof(ROOF, M.dark_steel))
    for add in (_spine, _door, shell.wire_guides):
        add(lift)
    shell.bolted_joints(lift, ROOF, 0.03)
