"""The anchor-point kit.

Two rung parts, steel bars with a flange, go through neighbouring hollow rungs; their necked heads
stand out of the other stile. The anchor point is hung over the heads by its two keyholes and is
struck down until the necks lie in the slots. A plug in each emptied hole keeps it from rising.
"""

from math import cos, radians, sin

from kit import site
from kit.lift.fittings import approval
from toolkit import M, Material, Mesh, arrow, box, cylinder, drawn, extrude, lathe, quad
from toolkit import rounded, sticker, torus

PITCH = site.RUNG_PITCH
STILE_THICKNESS = 0.026
LADDER_SPAN = site.LADDER_WIDTH + STILE_THICKNESS
BAR_RADIUS, NECK_RADIUS = 0.0145, 0.0085
THICKNESS = 0.018  # of the anchor point's plate
DROP = 0.038  # from a keyhole's hole to the end of its slot
TOP = PITCH + 0.05  # of the striking lug

# In the anchor point's space, whose origin is on its back at the end of the lower slot.
HOLES = {"top": (0, PITCH - DROP, THICKNESS), "bottom": (0, -DROP, THICKNESS)}
EYE = (0, -0.122, 0.034)
MARKING = (0, 0.146, THICKNESS)
STICKER = (0, 0.064, THICKNESS)

PLUG_CAP = 0.006
HAMMER_FACE = (-0.055, 0.21, 0)

BAR_STEEL, HEAD_STEEL = Material(0x97A5B6), Material(0x66727F)
FLANGE_BLUE = Material(0x2F80DD)
_SIDES = 24


def rung_part():
    """Along x, with the start of its neck on the origin."""
    end, tip = -LADDER_SPAN, THICKNESS + 0.013
    flange = [(0, end - 0.013), (0.024, end - 0.013), (0.027, end - 0.01), (0.027, end)]
    shank = [(BAR_RADIUS, end * (1 - step / 16) - 0.002) for step in range(17)]
    neck = [(BAR_RADIUS, -0.002), (NECK_RADIUS, 0), (NECK_RADIUS, THICKNESS + 0.001)]
    head = [(BAR_RADIUS, THICKNESS + 0.001), (BAR_RADIUS, tip - 0.004), (0.011, tip), (0, tip)]
    bar = lathe(shank + neck, BAR_STEEL, _SIDES) + lathe(neck[-1:] + head, HEAD_STEEL, _SIDES)
    return (bar + lathe(flange + [(0, end)], FLANGE_BLUE, _SIDES)).along("x")


def draw_marking(pen):
    """For one person; read the manual; the serial number as a bar code."""
    pen.rounded_rectangle((20, 20, 980, 980), 60, outline="#26282c", width=28)
    pen.ellipse((300, 100, 430, 230), "#26282c")
    pen.rounded_rectangle((270, 245, 460, 450), 45, "#26282c")
    for x in (292, 374):
        pen.rectangle((x, 420, x + 64, 620), "#26282c")
    pen.line([(90, 330), (175, 250), (175, 520)], "#26282c", 48, joint="curve")
    pen.ellipse((520, 170, 920, 570), "#2466b3")
    for side in (-1, 1):
        page = ((12, 305), (135, 270), (135, 435), (12, 470))
        pen.polygon([(720 + side * x, y) for x, y in page], "white")
    x = 100
    for width in (2, 1, 3, 1, 1, 2, 3, 1, 2, 1, 1, 3, 2, 1, 2, 1):
        pen.rectangle((x, 690, x + width * 15, 890), "#26282c")
        x += width * 15 + 26


def label(draw):
    """A texture for the marking, on its metal ground."""
    return drawn(256, (226, 229, 233))(draw)


_MARKING = label(draw_marking)


def _keyhole(y):
    slot = [(0.009 * cos(radians(a)), y + 0.009 * sin(radians(a))) for a in range(0, 181, 30)]
    hole = [(0.0155 * cos(radians(a)), 0.0155 * sin(radians(a))) for a in range(126, 415, 16)]
    return slot + [(x, y - DROP + rise) for x, rise in hole]


def _placed_eye(ring):
    return ring.rot(x=90 - 38).at(EYE)


def eye(stretch=1):
    """The ring, which leans away from the stile. A fall draws it out by `stretch`."""
    ring = torus(0.032, 0.0105, M.yellow, 32).scaled(stretch**-0.8, 1, stretch)
    return _placed_eye(ring.at(0, 0, 0.032 * (stretch - 1)))


def plate():
    side = [(0.02, -0.104), (0.04, -0.07), (0.04, TOP - 0.02), (0.028, TOP - 0.004)]
    outline = rounded(side + [(-x, y) for x, y in reversed(side)], 0.014)
    body = extrude(outline, THICKNESS, M.yellow, [_keyhole(0), _keyhole(PITCH)])
    lug = box((0.048, 0.02, 0.05), M.yellow, 0.004).at(0, TOP - 0.01, 0.0255)
    down = arrow(0.02, M.black, 0.012).rot(z=180).at(0.027, PITCH - 0.004, THICKNESS + 0.0006)
    return body.at(0, 0, THICKNESS / 2) + lug + down.mirrored()


def marking(texture=_MARKING):
    tag = box((0.07, 0.07, 0.003), M.steel, 0) + quad(0.066, 0.066, sticker(texture)).at(
        0, 0, 0.002
    )
    return tag.at(MARKING)


def approval_sticker(texture=approval):
    tag = box((0.066, 0.066, 0.001), M.white, 0)
    return (tag + quad(0.063, 0.063, sticker(texture)).at(0, 0, 0.0012)).at(STICKER)


def anchor_point():
    """Upright, facing +z."""
    return plate() + eye() + marking() + approval_sticker()


def plug_shank(rib=0.0165):
    ribs = [
        (r, y + rise) for y in (-0.018, -0.012, -0.006) for r, rise in ((0.013, 0), (rib, 0.005))
    ]
    return lathe([(0, -0.018), *ribs, (0.013, 0)], M.red, _SIDES).along("z")


def plug_cap():
    """A low, flat cap with a chamfered edge: driven flush, it closes its hole like a lid, and
    stands too little to be taken for a push button."""
    rim = [(0, 0), (0.02, 0), (0.02, PLUG_CAP - 0.003), (0.017, PLUG_CAP), (0.008, PLUG_CAP)]
    face = [(0.008, PLUG_CAP), (0, PLUG_CAP)]
    shades = ((rim, M.red), (face, Material(0xB01D16)))
    return Mesh(lathe(line, red, _SIDES) for line, red in shades).along("z")


def plug():
    """Driven towards -z, until the underside of its cap, the origin, meets the plate."""
    return plug_shank() + plug_cap()


def hammer():
    """Soft-faced. It stands on y with its grip on the origin, and strikes towards -x."""
    x, y, _ = HAMMER_FACE
    grip = [(0, -0.075), (0.015, -0.073), (0.017, -0.06), (0.014, -0.04), (0.016, 0), (0.013, 0.06)]
    face = cylinder(0.021, 0.024, M.white, _SIDES, 0.004).along("x").at(x + 0.012, y, 0)
    return Mesh(
        lathe(grip + [(0, 0.06)], M.orange, 16),
        cylinder(0.0105, y - 0.05, M.galvanised, 16).at(0, y / 2 + 0.025, 0),
        cylinder(0.022, 0.064, M.steel, _SIDES, 0.002).along("x").at(0, y, 0),
        face.mirrored(),
    )
