"""The ladder with its fall-arrest rail, and the anchor points beside it."""

from math import asin, ceil, degrees, floor

from kit import site
from toolkit import M, Material, Mesh, Vector, beam, block, box, lathe, path_arrow, torus

X, Z = site.LADDER_X, site.LADDER_Z
STILES = (X - site.LADDER_WIDTH / 2, X + site.LADDER_WIDTH / 2)
# Rungs and stiles have vertices only in their joints, whose shade would dull their whole length.
BRIGHT = M.aluminium.but(colour=0xE9ECEF, occludes=False)
# Bare galvanised steel, a warm grey with no blue in it, so that the rail never passes for a hint.
RAIL = Material(0x9A9890)


def ladder(low, high):
    """Stiles, rungs and rail between two heights."""
    first, last = ceil(low / site.RUNG_PITCH + 0.5), floor(high / site.RUNG_PITCH - 0.2)
    half = site.LADDER_WIDTH / 2
    rung = lathe([(site.RUNG_RADIUS, -half), (site.RUNG_RADIUS, half)], BRIGHT, 6).along("x")
    return Mesh(
        (block((x - 0.013, low, Z - 0.032), (x + 0.013, high, Z + 0.032), BRIGHT) for x in STILES),
        rung.at(X, first * site.RUNG_PITCH, Z).row(last - first + 1, (0, site.RUNG_PITCH, 0)),
        rail(low, high),
    )


def rail(low, high):
    """The fall-arrest rail up the middle of the ladder, with the slot that guides a slider."""
    back = Z + site.RUNG_RADIUS
    return Mesh(
        block((X - 0.024, low + 0.3, back), (X + 0.024, high, site.RAIL_Z), RAIL, 0.004),
        block((X - 0.007, low + 0.3, back), (X + 0.007, high, site.RAIL_Z + 0.001), M.black, 0),
    )


def brackets(low, high):
    """The stays that tie the ladder to the shell."""
    stays = Mesh(box((site.LADDER_WIDTH + 0.08, 0.05, 0.02), M.steel, 0).at(X, 0, Z - 0.042))
    for x in STILES:
        wall = -((site.TOWER_RADIUS**2 - x**2) ** 0.5)
        stays += beam((x, 0, Z - 0.04), (x, 0, wall - 0.02), 0.03, 0.045, M.steel, 0)
        pad = box((0.13, 0.16, 0.04), M.steel, 0).rot(y=degrees(asin(-x / site.TOWER_RADIUS)))
        stays += pad.at(x, 0, wall)
    heights = (-0.62, 2.62, 4.62, 6.62, 10.38, 12.38, 15.88)
    return Mesh(stays.at(0, y, 0) for y in heights if low < y < high)


def anchor_point():
    """A yellow eye, by the centre of its ring, on a plate that is clamped to a stile."""
    back = Z + 0.032 - site.LADDER_ANCHOR_Z
    ring = torus(0.04, 0.009, M.yellow, 18).along("x")
    return ring + box((0.06, 0.14, 0.024), M.yellow).at(0, 0, back + 0.008)


def eye(height):
    """The centre of the ring of the ladder's anchor point at that height."""
    return Vector((site.LADDER_ANCHOR_X, height, site.LADDER_ANCHOR_Z))


def eye_hint(parent, name):
    """The hint shell of one anchor point, with its origin in the centre of the ring.

    One shell serves every step of a climb: a clip moves it to the eye that is due, or stretches
    it over the stretch of rail that is due (see over_rail).
    """
    shell = parent.hover(name, anchor_point(), grow=0.01)
    shell.mesh, shell.position = shell.mesh.at(shell.position), Vector()
    return shell


# How wide the hint on a stretch of rail is, and a climb's: the whole ladder, so that it shows
# beside the climber. A climb's hint starts CLIMB_CLEAR above or below the slider, which it leaves
# plain.
RAIL_WIDTH, CLIMB_WIDTH, CLIMB_CLEAR = 0.11, 0.56, 0.15


def over_rail(shell, low, high, width=RAIL_WIDTH):
    """The position and scale that stretch an eye's shell over the rail between two heights.

    Wide and deep enough to stand out beside a lanyard, and to take in a slider on the rail; as
    wide as the ladder, it shows beside a climber who hides the rail.
    """
    middle = Vector((X, (low + high) / 2, site.RAIL_Z + 0.01))
    size = Vector((width, high - low, 0.1))
    return over_box(shell, middle - size / 2, middle + size / 2)


def over_part(shell, frame, corners, margin):
    """The position and scale that lay an eye's shell over a piece of gear, such as a hook that is
    to come off an eye: over the box round its `corners` (in the piece's own space) where `frame`
    puts it, `margin` wider all round."""
    points = [frame @ Vector(corner) for corner in corners]
    low = Vector([min(point[k] for point in points) - margin for k in range(3)])
    high = Vector([max(point[k] for point in points) + margin for k in range(3)])
    return over_box(shell, low, high)


def over_box(shell, low, high):
    """The position and scale that stretch an eye's shell to fill the box between two corners."""
    first, last = shell.mesh.bounds()
    scale = Vector([wanted / had for wanted, had in zip(high - low, last - first)])
    return (low + high) / 2 - (first + last) / 2 * scale, scale


def hold(clip, shell, place, scale=(1, 1, 1)):
    """Keys a hint shell in one place and scale for the whole of a clip."""
    clip.place(shell, {0: place, clip.duration: place}, ease=False)
    clip.resize(shell, {0: scale, clip.duration: scale}, ease=False)


class Ways:
    """Arrows that tell which way the next step moves a piece of gear: from an eye or the rail and
    away, when it comes off, or from where it is into its eye or on to the rail, when it goes on.

    One arrow a colour, `colours` {key: material}, under `parent`, the player of the clips that
    place the ladder's hint. Each such clip keys every arrow: the one that is due shows as the
    clip ends, in the still of the step that follows, and hides as soon as the next clip starts.
    A clip that keys none of them leaves the last one in sight, so `close` hides them in every
    other clip of the player once all are made.
    """

    LENGTH, RADIUS, HIDDEN = 0.18, 0.01, 0.001

    def __init__(self, parent, colours, prefix="Way"):
        self.player = parent
        shape = path_arrow([(0, 0, 0), (0, self.LENGTH, 0)], self.RADIUS, M.white)
        self.arrows = {
            key: parent.node(
                f"{prefix}{key}", shape.painted(material), keep=True, scale=self.HIDDEN
            )
            for key, material in colours.items()
        }

    def hold(self, clip, *shown, throughout=False):
        """Keys the clip: each of `shown`, (key, start, end) or (key, start, end, size), has the
        arrow `key`, `size` times as big for a view from afar, point from `start` towards `end` in
        the clip's still, or `throughout` it, and reach no further than `end`. The others hide."""
        last, ways = clip.duration, {way[0]: way[1:] for way in shown}
        for name, node in self.arrows.items():
            if name not in ways:
                clip.resize(node, {0: self.HIDDEN, last: self.HIDDEN}, ease=False)
                continue
            start, end, size = (*ways[name], 1)[:3]
            start, end = Vector(start), Vector(end)
            length = min(self.LENGTH * size, (end - start).length)
            turn = Vector((0, 1, 0)).rotation_difference(end - start)
            tail = end - (end - start).normalized() * length
            clip.channel(node, "position", (0, last), [tail] * 2)
            clip.channel(node, "rotation", (0, last), [turn] * 2)
            scale = length / self.LENGTH
            keys = {0: scale} if throughout else {0: self.HIDDEN, max(0, last - 0.3): self.HIDDEN}
            clip.resize(node, {**keys, last: scale}, ease=False)

    def close(self):
        """Hides the arrows in every clip of the player that keys none of them."""
        for clip in self.player.clips.values():
            keyed = any((node, "scale") in clip.channels for node in self.arrows.values())
            if clip.channels and not keyed:
                self.hold(clip)
