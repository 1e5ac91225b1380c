"""Materials and the palette that all courses share."""

from dataclasses import dataclass, replace
from typing import Callable, Optional

import numpy as np

from . import textures


@dataclass(frozen=True)
class Material:
    """Colour is sRGB 0xRRGGBB. A texture is a function without arguments that returns a PIL image.

    With `tile` (metres) the texture repeats over any shape; without, it fills a quad once.
    Unless it `occludes`, it neither casts nor takes baked occlusion.
    """

    colour: int
    alpha: float = 1.0
    glow: float = 0.0
    texture: Optional[Callable] = None
    tile: float = 0.0
    double_sided: bool = False
    occludes: bool = True

    def but(self, **changes):
        return replace(self, **changes)

    @property
    def linear(self):
        srgb = np.array([self.colour >> 16, self.colour >> 8 & 255, self.colour & 255]) / 255
        return np.where(srgb < 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)

    @property
    def see_through(self):
        return self.alpha < 1 or (self.texture is not None and self.texture().mode == "RGBA")


def sticker(texture):
    """A material for quad() that shows the texture in its own colours."""
    return Material(0xFFFFFF, texture=texture)


class M:
    """The palette."""

    white = Material(0xF2F3F1)
    shell = Material(0xABB7BF)
    concrete = Material(0xA9A7A0)
    aluminium = Material(0xDADEE3)
    galvanised = Material(0xA3ACB4)
    steel = Material(0x7F8992)
    dark_steel = Material(0x4B535C)
    wire = Material(0x4C535B)
    light_grey = Material(0xD5D7D3)
    grey = Material(0x8E9296)
    black = Material(0x26282C)
    rubber = Material(0x323437)
    red = Material(0xD3281F)
    orange = Material(0xF0771A)
    yellow = Material(0xF6C416)
    hi_vis = Material(0xD7EC27)
    green = Material(0x2A9D4B)
    teal = Material(0x1C8589)
    blue = Material(0x2466B3)
    navy = Material(0x2A384F)
    brass = Material(0xC4A04D)
    copper = Material(0xB96C3E)
    rust = Material(0x8A4A26)
    brown = Material(0x6D4C33)
    skin = Material(0xDDA783)
    glass = Material(0xBFE0EE, alpha=0.22)
    lamp = Material(0xFFF6DC, glow=1.0)
    lamp_green = Material(0x35F064, glow=1.0)
    lamp_red = Material(0xFF3B2A, glow=1.0)
    lamp_amber = Material(0xFFB020, glow=1.0)
    chequer = Material(0xB9C0C7, texture=textures.chequer_plate, tile=0.16)
    mesh_panel = Material(0xB4BBC2, texture=textures.mesh_panel, tile=0.06, double_sided=True)
    hazard = Material(0xFFFFFF, texture=textures.hazard_stripes, tile=0.14)
    invisible = Material(0xFFFFFF, alpha=0.0)
    hover = Material(0xFFC81E, alpha=0.5)
