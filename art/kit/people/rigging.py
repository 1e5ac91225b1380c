"""Where the fall protection hangs: the places of hooks and slider, and the lanyards' curves.

A hook's origin is its throat, where the anchor bears; its body and eye lie along its -y.
"""

from math import sqrt

from mathutils import Matrix, Vector

from .. import site
from .skeleton import UP, hanging, heading, place

CHEST_RING = Vector((0, 0.27, 0.15))  # on the chest, as is ABSORBER_END
ABSORBER_END = Vector((0, 0.1, 0.165))
HOOK_GRIP, HOOK_EYE = 0.13, 0.2
LANYARD_LINKS = 6
LANYARD_AT_REST = 0.75  # it is elasticated: shorter than this it sags, longer it stretches


def stowed_hook(side):
    return lambda frames: frames["pelvis"] @ hanging(
        Vector((side * 0.15, 0.11, 0.115)), Vector((side * 0.18, -0.1, 0.15)), Vector((side, 0, 1))
    )


def held_hook(side):
    turned = place(-UP * HOOK_GRIP, Matrix.Diagonal((1, -1, -1))) @ Matrix.Rotation(1.57, 4, "Y")
    return lambda frames: frames["grip", side] @ turned


def anchored_hook(anchor):
    """A hook on `anchor`, drawn towards the harness the more the lanyard is stretched."""

    def hook(frames):
        pull = frames["chest"] @ ABSORBER_END - anchor
        return hanging(anchor, anchor + pull * pull.length - UP * 0.35, Vector((0.3, 0, 1)))

    return hook


def stowed_slider(frames):
    return frames["chest"] @ place(CHEST_RING + Vector((0.075, -0.07, 0.012)))


def held_slider(side):
    """Turned half-way from facing the climber's front to facing the climber."""
    turn = heading(side * 90)
    return lambda frames: place(frames["grip", side].translation, frames["chest"].to_3x3() @ turn)


def slider_on_rail(frames):
    """The slider runs on the ladder's rail, level with the chest ring."""
    return place((site.LADDER_X, (frames["chest"] @ CHEST_RING).y + 0.04, site.RAIL_Z))


def stretched(start, end, front):
    """The frame that stretches a part one metre long, hanging from its origin, between points."""
    return hanging(start, end, front) @ Matrix.Diagonal((1, (end - start).length, 1, 1))


def lanyard(frames, side):
    """The frames of a lanyard's links, from the energy absorber to the hook's eye."""
    chest = frames["chest"].to_3x3()
    start = frames["chest"] @ ABSORBER_END
    end = frames["hook", side] @ (-UP * HOOK_EYE)
    slack = sqrt(max(0, LANYARD_AT_REST**2 - (end - start).length ** 2))
    sag = -UP * (0.07 + 0.4 * slack)
    # Leaving forwards keeps it out of the body when the hook is beside or behind the figure.
    behind = max(0, -(end - start).dot(chest.col[2]))
    leave = start + sag + chest @ Vector((side * (0.02 + behind), 0, 0.04 + 0.3 * behind))
    arrive = end.lerp(start, 0.15) + sag * 0.8
    # To a hook that is behind and overhead it runs over the nearer shoulder instead.
    across, height, _ = frames["chest"].inverted() @ end
    overhead = min(1, behind / 0.1) * max(0, min(1, (height - 0.45) / 0.15))
    across = 0.17 * max(-1, min(1, across / 0.08))
    leave = leave.lerp(frames["chest"] @ Vector((across * 0.7, 0.36, 0.25)), overhead)
    arrive = arrive.lerp(frames["chest"] @ Vector((across * 1.2, 0.56, 0.14)), overhead)
    points = []
    for link in range(LANYARD_LINKS + 1):
        t = link / LANYARD_LINKS
        weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3)
        points.append(sum((p * w for p, w in zip((start, leave, arrive, end), weights)), Vector()))
    return [stretched(a, b, chest @ Vector((0.6, 0.1, 0.8))) for a, b in zip(points, points[1:])]
