"""Rounded body shapes that can be painted in bands and have straps laid over them."""

import numpy as np

from toolkit import Mesh
from toolkit.mesh import sheet, unit


class Loft:
    """A surface through rings of (y, half width, half depth, z), listed from the bottom up.

    A spot on it is (angle, y): 0 degrees is the front (+z), 90 is +x. `boxy` above 1 flattens
    the rings' sides.
    """

    def __init__(self, *rings, sides=12, boxy=1.0):
        self._rings, self._sides, self._boxy = np.array(rings, float), sides, boxy

    def _points(self, angles, heights):
        width, depth, z = (np.interp(heights, self._rings[:, 0], c) for c in self._rings.T[1:])
        across, ahead = np.sin(np.radians(angles)), np.cos(np.radians(angles))
        power = 2 * self._boxy
        radius = (abs(across) ** power + abs(ahead) ** power) ** (-1 / power)
        return np.stack([width * across * radius, heights, z + depth * ahead * radius], axis=-1)

    def _normals(self, angles, heights):
        low, high = self._rings[0, 0], self._rings[-1, 0]
        around = self._points(angles + 2, heights) - self._points(angles - 2, heights)
        above, below = (np.clip(heights + step, low, high) for step in (0.012, -0.012))
        return unit(np.cross(around, self._points(angles, above) - self._points(angles, below)))

    def mesh(self, material, *changes, arc=(0, 360)):
        """The surface in `material`, and from each (y, material) of `changes` up in that one."""
        levels = self._rings[:, 0]
        starts = [(levels[0], material), *changes]
        ends = [y for y, _ in changes] + [levels[-1]]
        bands = []
        for (low, paint), high in zip(starts, ends):
            heights = [low, *levels[(levels > low) & (levels < high)], high]
            grid = np.meshgrid(np.linspace(*arc, self._sides + 1), heights)
            if paint:
                bands.append(sheet(self._points(*grid), self._normals(*grid), paint))
        return Mesh(bands)

    def strap(self, spots, width, material, lift=0.007, steps=3, taut=0):
        """Webbing that lies along the spots; `taut` is how often its kinks are smoothed out."""
        spots = np.array(spots, float)
        along = np.linspace(0, len(spots) - 1, (len(spots) - 1) * steps + 1)
        path = [np.interp(along, range(len(spots)), column) for column in spots.T]
        normals = self._normals(*path)
        middle = self._points(*path) + normals * lift
        for _ in range(taut):
            for line in (middle, normals):
                line[1:-1] = (line[:-2] + 2 * line[1:-1] + line[2:]) / 4
        edge = unit(np.cross(np.gradient(middle, axis=0), normals)) * width / 2
        return sheet(np.array([middle - edge, middle + edge]), np.array([normals] * 2), material)
