"""Finished pictures: a render with outlines, arrows and verdicts, never with words."""

from PIL import Image, ImageChops, ImageDraw, ImageFilter
from mathutils import Vector

from .nodes import Node
from .render import lens, render
from .space import polar

FULL = (848, 480)
HALF = (420, 480)
ACCENT = (255, 106, 0)
_WRONG, _CORRECT = (211, 40, 31), (34, 150, 72)
_CLEAR = (0, 0, 0, 0)
_OVERSAMPLE = 3


def _grown(mask, pixels):
    return mask.filter(ImageFilter.GaussianBlur(pixels / 1.6)).point(
        lambda value: max(0, min(255, (value - 8) * 14))
    )


def _outline(image, scene, view, names):
    mask = render(scene, view, image.size, _CLEAR, names).getchannel("A")
    mask = mask.point(lambda value: min(255, value * 5))
    for colour, pixels in (("white", 6), (ACCENT, 4)):
        image.paste(colour, mask=ImageChops.subtract(_grown(mask, pixels), mask))


def _arrow(pen, tail, tip):
    along = (tip - tail).normalized()
    across = along.orthogonal()
    neck = tip - along * min(34, (tip - tail).length * 0.6)
    side = [(tail, 7), (neck, 7), (neck, 20)]
    corners = [p + across * w for p, w in side] + [tip] + [p - across * w for p, w in side[::-1]]
    corners = [tuple(corner * _OVERSAMPLE) for corner in corners]
    pen.line(corners + corners[:2], "white", 5 * _OVERSAMPLE, joint="curve")
    pen.polygon(corners, ACCENT)


def _overlay(image, draw):
    layer = Image.new("RGBA", (image.width * _OVERSAMPLE, image.height * _OVERSAMPLE), _CLEAR)
    draw(ImageDraw.Draw(layer))
    layer = layer.convert("RGBa").reduce(_OVERSAMPLE).convert("RGBA")
    image.paste(layer.convert("RGB"), mask=layer)


def picture(scene, view, outline=(), arrows=(), moves=(), size=FULL):
    """The scene as now posed.

    outline: nodes or names, traced even where hidden; hover shells serve too.
    arrows: spots to point at, each alone or as (spot, degrees it comes from; 0 is from the right).
    moves: (spot, spot) pairs, each drawn as an arrow from one to the other.
    A spot is a node, a name or a world point.
    """
    image = render(scene, view, size).convert("RGB")
    if outline:
        _outline(image, scene, view, outline)
    _, camera = lens(scene, view, size)

    def pixel(spot):
        point = scene[spot].centre() if isinstance(spot, (str, Node)) else Vector(spot)
        x, y, _, w = camera @ point.to_4d()
        return Vector(((1 + x / w) * size[0] / 2, (1 - y / w) * size[1] / 2))

    def draw(pen):
        for entry in arrows:
            spot, angle = entry if isinstance(entry, tuple) and len(entry) == 2 else (entry, None)
            tip = pixel(spot)
            if angle is None:
                angle = (150 if tip.x > size[0] / 2 else 30) * (1 if tip.y > 110 else -1)
            away = polar(1, angle).xz
            _arrow(pen, tip + away * 108, tip + away * 22)
        for start, end in moves:
            _arrow(pen, pixel(start), pixel(end))

    if arrows or moves:
        _overlay(image, draw)
    return image


def side_by_side(*panels):
    """Panels, each 480 high (two of size HALF), spread over one picture."""
    image = Image.new("RGB", FULL, "white")
    gap, x = (FULL[0] - sum(panel.width for panel in panels)) // (len(panels) - 1), 0
    for panel in panels:
        image.paste(panel, (x, 0))
        x += panel.width + gap
    return image


def verdict(image, correct):
    """A copy with a green tick or a red cross in its top left corner."""
    tick = [[(32, 56), (47, 71), (76, 39)]]
    cross = [[(36, 36), (72, 72)], [(72, 36), (36, 72)]]

    def draw(pen):
        disc = [value * _OVERSAMPLE for value in (12, 12, 96, 96)]
        pen.ellipse(disc, _CORRECT if correct else _WRONG, "white", 4 * _OVERSAMPLE)
        for stroke in tick if correct else cross:
            stroke = [(x * _OVERSAMPLE, y * _OVERSAMPLE) for x, y in stroke]
            pen.line(stroke, "white", 10 * _OVERSAMPLE, joint="curve")

    image = image.convert("RGB")
    _overlay(image, draw)
    return image


def wrong_correct(wrong, correct):
    """Two pictures of size HALF, under a cross and a tick."""
    return side_by_side(verdict(wrong, False), verdict(correct, True))


def icon(scene, view, only=None, background=_CLEAR):
    """256 x 256, transparent round the subject unless a background is given."""
    return render(scene, view, (256, 256), background, only)
