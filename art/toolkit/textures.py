"""Small generated textures. None holds a word, so each serves every language."""

from functools import cache
from math import pi, sin

from PIL import Image, ImageDraw


def drawn(size=128, background=(255, 255, 255)):
    """Decorator: turns draw(pen), which paints on a 1000 x 1000 ImageDraw, into a texture.

    A background with four components gives a texture with transparency.
    """

    def decorate(draw):
        @cache
        def texture():
            image = Image.new("RGBA" if len(background) == 4 else "RGB", (1000, 1000), background)
            draw(ImageDraw.Draw(image))
            return image.resize((size, size), Image.LANCZOS)

        return texture

    return decorate


@drawn(64, (232, 232, 232))
def chequer_plate(pen):
    for x, y, lean in ((250, 250, 1), (750, 750, 1), (750, 250, -1), (250, 750, -1)):
        for drop, shade in ((30, "#a8a8a8"), (0, "#ffffff")):
            lozenge = ((-170, -170), (45, -45), (170, 170), (-45, 45))
            pen.polygon([(x + a * lean, y + b + drop) for a, b in lozenge], shade)


@drawn(32, (255, 255, 255, 0))
def mesh_panel(pen):
    pen.rectangle((440, 0, 560, 1000), "white")
    pen.rectangle((0, 440, 1000, 560), "white")


@drawn(64, (246, 196, 22))
def hazard_stripes(pen):
    for x in (-1000, 0):
        pen.polygon([(x, 0), (x + 500, 0), (x + 1500, 1000), (x + 1000, 1000)], "#26282c")


@drawn(128, (255, 255, 255))
def wood_grain(pen):
    """Grain that runs along v, wavering a little, and repeats both ways."""
    for x, width, sway, shade in (
        (90, 26, 18, "#b98a5e"),
        (240, 12, 10, "#c9a07a"),
        (330, 40, 24, "#a87548"),
        (520, 16, 14, "#c29468"),
        (640, 30, 30, "#b07d50"),
        (820, 14, 12, "#c9a07a"),
        (900, 22, 20, "#b98a5e"),
    ):
        left = [(x + sway * sin(2 * pi * y / 1000), y) for y in range(0, 1001, 50)]
        right = [(px + width + sway * 0.4 * sin(4 * pi * y / 1000), y) for (px, y) in left]
        pen.polygon(left + right[::-1], shade)
