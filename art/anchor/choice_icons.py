"""The pictures of the installation's choice popup."""

from anchor import parts
from common.choice_icons import save_icons
from toolkit import M, Vector, arrow


def _hammer(roll, face):
    return parts.hammer().at(-Vector(parts.HAMMER_FACE)).rot(z=roll).at(face)


def subjects():
    # The rung part is drawn short and thick, so that its flange and neck can be made out.
    bar = parts.rung_part().at(0.235, 0, 0).scaled(0.8, 2, 2)
    down = arrow(0.09, M.navy).rot(z=180).at(-0.15, -0.02, 0)
    lug = parts.anchor_point().at(0, -parts.TOP, 0).rot(y=15).scaled(1.2).at(-0.05, -0.015, 0)
    plug = parts.plug().rot(y=68).scaled(2.8).at(-0.115, 0.07, 0)
    inwards = arrow(0.09, M.navy).rot(z=90).at(-0.09, -0.06, 0)
    return {
        "anchor_runge": bar.rot(y=-12).rot(z=42),
        "anchor_anchorpoint": parts.anchor_point()
        .at(0, -0.07, 0)
        .rot(y=20)
        .rot(z=-38)
        .scaled(0.92),
        "anchor_plug": parts.plug().rot(y=58).rot(x=15).scaled(6).at(0.01, 0, 0),
        "anchor_hammer1": lug + down + _hammer(90, (0, 0, 0)).scaled(0.85).at(-0.05, 0.02, 0.05),
        "anchor_hammer2": plug + inwards + _hammer(0, (0, 0, 0)).scaled(1.15).at(-0.02, 0.09, 0),
    }


def make(out):
    save_icons(out, subjects())
