"""The installation: a hand takes each part from the board to its place, and the hammer strikes it.

The colliders on the stile lie inside each other: those of the rungs enclose the anchor point's,
which encloses those of the holes. The script retires them from the outside in, so that a touch on
a rung's end always means what is fitted there next.
"""

from anchor import parts
from anchor.handling import GONE
from anchor.workplace import MOUNT, RUNG_RADIUS, Workplace, fitted, hand_for, near, pose, rung
from anchor.workplace import shifted, turned
from kit import site
from kit.people import LEFT, RIGHT
from kit.tour import Tour
from toolkit import M, Mesh, Vector, arrow, cylinder, polygon, rect

VIEW = near((0.56, 0.13, 0.69), (0, 0.04, 0), (-10, -72))
ZOOM_DISTANCE = 0.2
PROUD = 0.014  # How far a plug stands out before its blow.
# When the blows land, in their clips. The zoom arrives after 2.6 s and leaves a second later.
ANCHOR_BLOW, PLUG_BLOW = 1.15, 3.0
# The hammer's clip for the anchor point starts this long after the anchor point's own.
HAMMER_LAG = 1.0
# Where the elbow lies, for a hand that works on the right stile.
RIGHT_ARM = (0.65, -0.75, 0.05)
# For a plug, which lies at the board's left above the hammer, the arm comes from the trainee,
# not across the board.
PLUG_ARM = (0.45, -0.55, 0.7)
# Where the anchor point's hint is first held from where it hangs: clear of the heads, and out
# along the line towards VIEW, so that there the heads stand in its keyholes' round holes.
HELD_OUT = Vector((0.035, 0.002, 0.043))
# The turn about y that faces a sign beside the anchor point towards VIEW.
_FACING = 40


def _hammer_sign():
    """The hammer drawn flat, as seen from its side, with the orange grip and white faces of the
    one on the board. The middle of its striking face is the origin, and it strikes towards -y."""
    pieces = [
        ((0.032, 0.04, (0, 0.031)), M.steel),
        ((0.032, 0.011, (0, 0.0055)), M.white),
        ((0.032, 0.011, (0, 0.0565)), M.white),
        ((0.07, 0.011, (-0.051, 0.031)), M.galvanised),
        ((0.06, 0.019, (-0.116, 0.031)), M.orange),
    ]
    back = Mesh(polygon(rect(w + 0.005, h + 0.005, at, 0.003), M.black) for (w, h, at), _ in pieces)
    front = Mesh(polygon(rect(w, h, at), material) for (w, h, at), material in pieces)
    # Lifted a little by the grip end, as at the top of a swing.
    return (back + front.at(0, 0, 0.0005)).rot(z=-20)


def _zoom_marker(scene, name, view):
    """Turned so that the zoom ends in `view`."""
    scene.node(name).world = view.matrix(scene.fov) @ pose((0, 0, -ZOOM_DISTANCE), (0, -90, 0))


class _Hammer:
    def __init__(self, part):
        self._rest = part.world
        self._hand, self._hold = hand_for(part)

    def swing(self, clip, spot, roll, taken, blow, arm):
        """It is taken from the board, aimed, strikes `spot` once and is put back."""
        struck = pose(spot, (0, 0, roll)) @ pose(-Vector(parts.HAMMER_FACE))

        def raised(degrees):
            return struck @ turned(z=-degrees)

        aim = {taken + 1.1: raised(6), blow - 0.7: raised(6)} if blow - taken > 2 else {}
        poses = {taken: self._rest, **aim, blow - 0.22: raised(28), blow - 0.12: raised(28)}
        poses.update({blow: struck, blow + 0.1: struck, blow + 0.5: raised(16)})
        poses.update({blow + 0.7: raised(16), blow + 1.8: self._rest})
        self._hand.carry(clip, poses, self._hold, arm)


def _drive(part, clip, home, offset, blow):
    """The part stands off by `offset` until the blow sends it home."""
    loose, seated = home.translation + Vector(offset), home.translation
    clip = part.parent.clip(clip).place(part, {blow - 0.03: loose, blow + 0.01: seated})
    return clip.channel(part, "rotation", (0, blow), [home.to_quaternion()] * 2)


def _rung_part(place, part, which, side, arm):
    player, home = part.parent, fitted(part.parent.name)
    start, y = part.world, home.translation.y
    aligned = shifted(home, -parts.LADDER_SPAN - 0.06, 0, 0)
    clear = shifted(home, parts.LADDER_SPAN + 0.1, 0, 0.13)
    way = {0.6: start, 0.9: shifted(start, 0.12, 0, 0.2), 1.5: clear}
    way.update({2.5: shifted(aligned, 0, 0, 0.13), 2.9: aligned, 4.3: home})
    # The hand slips back along the bar as it goes in, and ends behind the flange.
    hand, hold = hand_for(part, side)
    holds = {2.9: hold, 4: shifted(hold, -0.26, 0, 0)}
    clip = hand.carry(f"runge_{which}", way, holds, arm)

    tape = cylinder(RUNG_RADIUS + 0.001, 0.05, M.orange, 20).along("x").at(0.13, 0, 0).mirrored()
    place.ladder.add(tape.at(site.LADDER_X, y, MOUNT.z))
    # Until the hand comes, an arrow in line with the rung points into its open end on the far
    # stile, where the part goes in; the part itself lies in the case.
    mouth_x = MOUNT.x - parts.LADDER_SPAN
    into = arrow(0.16, M.orange, 0.06).rot(z=-90)
    sign = player.node(f"IntoRung{which.title()}", into, at=(mouth_x - 0.15, y, MOUNT.z + 0.01))
    clip.resize(sign, {0: 1, 0.4: GONE})
    mouth = cylinder(0.02, 0.004, M.hover, 16).along("x").at(home.translation)
    hint = player.hover(f"hover_runge_{which}", rung().at(site.LADDER_X, y, MOUNT.z) + mouth)
    clip.resize(hint, {0: 1, 0.2: GONE})
    player.click(
        f"click_runge_{which}", size=(0.56, 0.13, 0.13), at=(MOUNT.x - 0.225, y - 0.025, MOUNT.z)
    )


def _blow_to_come(player, hung):
    """Once the anchor point hangs, the hammer's sign above an arrow beside its slots, pointing
    down: what the next touch is for. It goes as the hammer leaves the board."""
    down = arrow(0.07, M.orange, 0.045).rot(z=180) + _hammer_sign().at(0, 0.045, 0)
    side = hung @ Vector((-0.08, parts.PITCH / 2, parts.THICKNESS))
    sign = player.node("DownArrow", down.rot(y=_FACING), scale=GONE, at=side)
    gone = HAMMER_LAG + 0.25
    player.clip("anchor1").resize(sign, {0: GONE, 1.9: GONE, 2.2: 1})
    player.clip("anchor2").resize(sign, {0: 1, gone: 1, gone + 0.2: GONE})


def _anchor_point(place, part, hammer):
    player, home = part.parent, fitted("AnchorPoint")
    hung = shifted(home, 0, parts.DROP, 0)
    hand, hold = hand_for(part)
    way = {0.5: part.world, 1.5: shifted(hung, 0.12, 0, 0), 2.1: hung}
    hand.carry("anchor1", way, hold, RIGHT_ARM)
    _drive(part, "anchor2", home, (0, parts.DROP, 0), HAMMER_LAG + ANCHOR_BLOW)
    lug = home @ Vector((0, parts.TOP, 0.034))
    hammer.swing("anchor", lug, 90, 0.35, ANCHOR_BLOW, arm=(1, 0.05, 0.05))
    _blow_to_come(player, hung)
    _zoom_marker(place.scene, "ZoomAnchor", near((0.4, 0.42, 0.56), (0.1, 0.32, 0)))

    # The hint shows the anchor point held out in front of the heads with its keyholes over them,
    # the way it goes on, and then follows it onto the heads, where it hangs.
    ladder, held = place.ladder, shifted(hung, *HELD_OUT)
    hint = ladder.hover("hover_anchor", (parts.plate() + parts.eye()).transformed(held), grow=0.002)
    ladder.clip("hover_anchor").move(hint, {0: (0, 0, 0), 1.5: (0, 0, 0), 2.1: -HELD_OUT})
    ladder.click("click_anchor", size=(0.07, 0.52, 0.12), at=MOUNT + Vector((0.01, 0.08, 0)))


def _plug(place, part, hammer, which, hole):
    player, home = part.parent, fitted(part.parent.name)
    hand, hold = hand_for(part)
    way = {0.5: part.world, 1.3: shifted(home, 0.09, 0, 0), 1.8: shifted(home, PROUD, 0, 0)}
    hand.carry(f"plug_{which}1", way, hold, PLUG_ARM)
    driven = _drive(part, f"plug_{which}2", home, (PROUD, 0, 0), PLUG_BLOW)
    cap = home @ Vector((0, 0, parts.PLUG_CAP))
    hammer.swing(f"plug_{which}", cap, 0, 0.6, PLUG_BLOW, RIGHT_ARM)
    spot = home.translation - MOUNT
    view = near(spot + Vector((0.33, 0.04, 0.54)), spot + Vector((0.06, -0.055, 0)))
    _zoom_marker(place.scene, f"Zoom{which.title()}Plug", view)

    # Untagged, so that the hint outlasts the zoom on the other plug; it goes with its own blow.
    ring = cylinder(0.025, 0.012, M.hover, 20).along("x").at(home.translation)
    driven.resize(player.hover(f"hover_{hole}", ring, grow=0, tagged=False), {0: 1, 0.2: GONE})
    # While the plug stands proud, the hammer's sign beside it aims at its cap: what the next
    # touch is for. It goes as the hammer leaves the board.
    aimed = _hammer_sign().rot(z=90).rot(y=_FACING)
    beside = home @ Vector((-0.07, 0, parts.PLUG_CAP))
    sign = player.node(f"Hammer{which.title()}Plug", aimed, scale=GONE, at=beside)
    player.clip(f"plug_{which}1").resize(sign, {0: GONE, 1.7: GONE, 2: 1})
    driven.resize(sign, {0: 1, 0.85: 1, 1.05: GONE})
    player.click(
        f"click_{hole}", size=(0.05, 0.14, 0.11), at=home.translation - Vector((0.005, 0, 0))
    )


def build():
    place = Workplace(trolley=(0.36, -0.62))
    laid = place.lay_out()
    hammer = _Hammer(laid["Hammer"])
    # One hand each, as a quick trainee has both under way at once.
    _rung_part(place, laid["Runge2"], "top", LEFT, arm=(-0.2, -0.8, 0.55))
    _rung_part(place, laid["Runge1"], "bottom", RIGHT, arm=(0.35, -0.75, 0.55))
    _anchor_point(place, laid["AnchorPoint"], hammer)
    _plug(place, laid["Plug1"], hammer, "top", "hole")
    _plug(place, laid["Plug2"], hammer, "bottom", "hole_bottom")

    # The last look goes to the flanges, then round to the plugs and the eye.
    tour = Tour(place.scene, VIEW)
    tour.rig.clip("idle", wrap="loop").tour({0: VIEW, 1: VIEW})
    tour.fly(
        "anchorpoint",
        10,
        (3.2, near((-0.85, 0.2, 0.9), (-0.33, 0.12, 0))),
        (4.2, near((-0.85, 0.2, 0.9), (-0.33, 0.12, 0))),
        (6.8, near((0.25, 0.18, 0.95), (-0.1, 0.1, 0))),
        (9.5, near((0.68, 0.15, 0.42), (0, 0.06, 0))),
    )
    return place.scene


def make(out):
    out.scene("sim_installation_anchor", build())
