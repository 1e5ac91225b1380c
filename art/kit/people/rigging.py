"""Where the fall protection hangs: the places of hooks and slider, and the lanyards' curves.

A hook's origin is its throat, where the anchor bears; its body and eye lie along its -y.
"""

from mathutils import Matrix, Vector

from toolkit.lines import hanging_line

from .. import site
from .skeleton import UP, hanging, heading, place

CHEST_RING = Vector((0, 0.27, 0.15))  # on the chest, as is ABSORBER_END
ABSORBER_END = Vector((0, 0.1, 0.165))
HOOK_GRIP, HOOK_EYE = 0.13, 0.2
LANYARD_LINKS = 8
# It is elasticated: it always keeps some slack between its ends, and gathers to no less than
# LANYARD_GATHERED.
LANYARD_GATHERED, LANYARD_SLACK = 0.6, 1.25


def stowed_hook(side):
    return lambda frames: frames["pelvis"] @ hanging(
        Vector((side * 0.15, 0.11, 0.115)), Vector((side * 0.18, -0.1, 0.15)), Vector((side, 0, 1))
    )


def held_hook(side):
    """A hook in the hand of `side`, which the function names as its `hand`."""
    turned = place(-UP * HOOK_GRIP, Matrix.Diagonal((1, -1, -1))) @ Matrix.Rotation(1.57, 4, "Y")

    def hook(frames):
        return frames["grip", side] @ turned

    hook.hand = side
    return hook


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


def on_rail(frames):
    """Whether the slider runs on the rail."""
    return (frames["slider"].translation - slider_on_rail(frames).translation).length < 0.01


def stretched(start, end, front):
    """The frame that stretches a part one metre long, hanging from its origin, between points."""
    return hanging(start, end, front) @ Matrix.Diagonal((1, (end - start).length, 1, 1))


def lanyard(frames, side, slack=LANYARD_SLACK):
    """The frames of a lanyard's links, from the energy absorber to the hook's eye.

    `slack` is its length over the distance between its ends, where that is not too short.
    """
    chest = frames["chest"].to_3x3()
    start = frames["chest"] @ ABSORBER_END
    hook = frames["hook", side]
    end = hook @ (-UP * HOOK_EYE)
    # Leaving forwards keeps it out of the body when the hook is beside or behind the figure.
    behind = max(0, -(end - start).dot(chest.col[2]))
    leave = chest @ Vector((side * (0.02 + behind), -0.06, 0.1 + 0.3 * behind))
    arrive = hook.to_3x3() @ (-UP * 0.12)
    # To a hook that is behind and overhead it runs over the nearer shoulder instead.
    across, height, _ = frames["chest"].inverted() @ end
    overhead = min(1, behind / 0.1) * max(0, min(1, (height - 0.45) / 0.15))
    across = 0.17 * max(-1, min(1, across / 0.08))
    leave = leave.lerp(frames["chest"] @ Vector((across * 0.7, 0.36, 0.25)) - start, overhead)
    arrive = arrive.lerp(frames["chest"] @ Vector((across * 1.2, 0.56, 0.14)) - end, overhead)
    length = max(LANYARD_GATHERED, (end - start).length * slack)
    points = hanging_line(start, end, length, leave, arrive, LANYARD_LINKS)
    return [stretched(a, b, chest @ Vector((0.6, 0.1, 0.8))) for a, b in zip(points, points[1:])]


def hook_body(frames, side):
    """The middle of the body of the hook of `side`, below its throat: where an arrow that takes
    it off starts."""
    return frames["hook", side] @ Vector((0, -0.08, 0))


def towards_chest(frames, start, size=1):
    """The ends of an arrow from near `start`, level towards the chest and well short of it: the
    way a hook or the slider comes off to the wearer. `size` scales its length."""
    chest = frames["chest"] @ CHEST_RING
    away = Vector((chest.x - start.x, 0, chest.z - start.z)).normalized()
    return start + away * 0.04 * size, start + away * 0.22 * size
