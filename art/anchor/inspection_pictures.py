"""The faulty part beside the sound one, for each check of the inspection."""

from dataclasses import replace
from random import Random

import numpy as np

from anchor import parts
from anchor.workplace import MOUNT, ladder_section, near, rung
from kit.lift.fittings import approval
from toolkit import HALF, M, Material, Mesh, Scene, Vector, View, picture, polygon, rod, sphere
from toolkit import wrong_correct

CRACK = Material(0x17181A)


def _bent(mesh, middle, reach, depth):
    """Sags along x by `depth` at `middle`, and is straight from `reach` on either side."""

    def sag(points):
        share = np.maximum(0, 1 - np.abs(points[:, :1] - middle) / reach)
        return points - share**1.2 * (0, depth, 0)

    return Mesh(replace(part, points=sag(part.points)) for part in mesh.parts)


def _crack(points, width):
    """A jagged line through the points, which runs out towards the last."""
    points = [Vector(point) for point in points]
    return Mesh(
        rod(a, b, width * (1 - 0.7 * k / len(points)), CRACK, 6) + sphere(width * 0.6, CRACK).at(a)
        for k, (a, b) in enumerate(zip(points, points[1:]))
    )


def _pair(faulty, sound, view, faults):
    """`faults` are the arrows that point at what is wrong."""

    def half(mesh, arrows):
        scene = Scene()
        scene.node("Part", mesh)
        return picture(scene, view, arrows=[(Vector(at), turn) for at, turn in arrows], size=HALF)

    return wrong_correct(half(faulty, faults), half(sound, ()))


def _ladder():
    span, level = (MOUNT.y - 0.7, MOUNT.y + 0.9), MOUNT.y + parts.PITCH
    zigzag = ((-0.014, 0.016), (-0.02, 0.024), (-0.034, 0.028), (-0.038, 0.038), (-0.052, 0.046))
    above = ((0.014, -0.008), (0.03, -0.012), (0.038, -0.024), (0.058, -0.028), (0.07, -0.04))
    cracks = Mesh(
        _crack([MOUNT + Vector((0.0005, y, z)) for y, z in line], 0.004) for line in (zigzag, above)
    )
    faulty = ladder_section(*span, {level: _bent(rung(), 0.12, 0.1, 0.04)}) + cracks
    faults = [(MOUNT + Vector((0, -0.03, 0.03)), 215), (MOUNT + Vector((-0.125, 0.2, 0)), 250)]
    view = near((0.62, 0.2, 0.72), (-0.08, 0.1, 0), fov=29)
    return _pair(faulty, ladder_section(*span), view, faults)


def _bent_rung_part():
    def tilted(bar):
        return bar.at(0.235, 0, 0).rot(z=50)

    bar = parts.rung_part()
    view = View((0.1, 0, 1.6), (0, 0, 0), fov=18.5)
    return _pair(
        tilted(_bent(bar, -0.213, 0.27, 0.06)), tilted(bar), view, [((0.06, -0.04, 0), -45)]
    )


def _rusty_rung_part():
    chance, bar = Random(4), parts.rung_part()
    rust = Mesh(
        sphere(chance.uniform(0.002, 0.006), chance.choice((M.rust, M.brown, M.copper)), 10)
        .scaled(1.4, 0.2, 0.8)
        .at(-0.009 - abs(chance.gauss(0, 0.035)), parts.BAR_RADIUS - 0.0003, 0)
        .rot(x=chance.uniform(0, 180))
        for _ in range(170)
    )
    around = [(0.011 + k % 2 * 0.002, 1.5 - k * 0.42) for k in range(7)]
    neck = [(x, parts.NECK_RADIUS * np.sin(a), parts.NECK_RADIUS * np.cos(a)) for x, a in around]
    faulty = (bar + rust + _crack(neck, 0.0013)).rot(z=35)
    view = View((-0.03, 0, 0.4), (-0.018, -0.008, 0), fov=19)
    return _pair(faulty, bar.rot(z=35), view, [((0.013, 0.002, 0.005), -60)])


def _anchor_eye():
    body = parts.plate() + parts.approval_sticker()
    line = ((0.033, -0.083), (0.021, -0.076), (0.015, -0.083), (0.004, -0.074), (-0.008, -0.078))
    crack = _crack([(x, y, parts.THICKNESS) for x, y in line], 0.002)
    # From above, where the leaning eye is seen square and a sound one looks round.
    view = View((0.06, 0.2, 0.53), (0, -0.1, 0.03), fov=22)
    faults = [((0.025, -0.078, 0.02), 25), ((0.024, -0.15, 0.056), -15)]
    return _pair(body + parts.eye(1.5) + crack, body + parts.eye(), view, faults)


@parts.label
def _scratched(pen):
    parts.draw_marking(pen)
    chance = Random(2)
    for _ in range(110):
        x, y = chance.uniform(-100, 650), chance.uniform(330, 1000)
        end = (x + chance.uniform(300, 560), y - chance.uniform(180, 380))
        shade = chance.choice(("#e2e5e9", "#f6f7f8", "#c3c8ce", "#9aa1a9"))
        pen.line([(x, y), end], shade, chance.randint(6, 24))


def _label(faulty, spot):
    body = parts.plate() + parts.eye()
    view = View(Vector(spot) + Vector((0.05, 0.01, 0.4)), spot, (0, -10), fov=18)
    return _pair(body + faulty, parts.anchor_point(), view, ())


def _torn_sticker():
    """Bleached, with the month of the next inspection torn away."""

    def bleached():
        return approval().point(lambda value: 130 + value // 2)

    tear = ((0.034, 0.02), (0.02, 0.012), (0.016, 0.002), (0.004, -0.002), (-0.002, -0.014))
    tear += ((-0.014, -0.018), (-0.02, -0.034), (0.034, -0.034))
    bare = polygon(tear, M.yellow).at(0, 0, 0.0018)
    backing = polygon([(x - 0.002, y + 0.003) for x, y in tear], M.light_grey).at(0, 0, 0.0015)
    return parts.approval_sticker(bleached) + (bare + backing).at(parts.STICKER)


def _split_plug():
    top = parts.PLUG_CAP
    line = [(-0.0195, 0.003, 0), (-0.0195, 0.005, top - 0.002), (-0.016, 0.003, top)]
    line += [(x, y, top - 0.0018) for x, y in ((-0.009, 0.004), (-0.004, -0.002), (0.002, 0.001))]
    line += [(0.008, -0.005, top - 0.0018), (0.012, -0.005, top), (0.0155, -0.009, top)]
    view = View((-0.11, 0.06, 0.17), (0, 0, 0), fov=19)
    return _pair(
        parts.plug() + _crack(line, 0.0015), parts.plug(), view, [((-0.004, -0.003, top), -70)]
    )


def _crushed_plug():
    """Driven in once before: the ribs are shorn off and the cap is battered."""

    def battered(points):
        x, y, z = points.T
        dents = 1 + 0.07 * np.sin(5 * np.arctan2(y, x)) + 0.1 * z / parts.PLUG_CAP
        return np.stack([x * dents, y * dents, z * (0.62 - 16 * y)], axis=1)

    cap = Mesh(replace(part, points=battered(part.points)) for part in parts.plug_cap().parts)
    worn = parts.plug_shank(rib=0.0132).painted(Material(0xD98078))
    view = View((-0.2, 0.04, -0.035), (0, 0, -0.002), fov=19)
    return _pair(cap + worn, parts.plug(), view, [((-0.006, -0.011, -0.01), -110)])


def make(out):
    scratched = parts.marking(_scratched) + parts.approval_sticker()
    for name, image in {
        "anchor_ladder_wrong_correct": _ladder(),
        "anchor_runge_top_wrong_correct": _bent_rung_part(),
        "anchor_runge_bottom_wrong_correct": _rusty_rung_part(),
        "anchor_anchor_wrong_correct": _anchor_eye(),
        "anchor_scratch_wrong_correct": _label(scratched, parts.MARKING),
        "anchor_plug_top_wrong_correct": _split_plug(),
        "anchor_plug_bottom_wrong_correct": _crushed_plug(),
        "inspection_torvel": _label(_torn_sticker() + parts.marking(), parts.STICKER),
    }.items():
        out.picture(name, image)
