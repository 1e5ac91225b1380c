"""The installation: each part goes from the board to its place, and the hammer strikes it home.

The colliders on the stile lie inside each other: those of the rungs enclose the anchor point's,
which encloses those of the holes. The script retires them from the outside in, so that a touch on
a rung's end always means what is fitted there next.
"""

from anchor import parts
from anchor.workplace import MOUNT, RUNG_RADIUS, Workplace, carry, fitted, near, pose, rung
from anchor.workplace import shifted
from kit import site
from kit.tour import Tour
from toolkit import M, Vector, cylinder

VIEW = near((0.72, 0.22, 0.84), (0, 0.095, 0), (30, -52))
ZOOM_DISTANCE = 0.2
PROUD = 0.014  # How far a plug stands out before its blow.
GONE = 0.001
# When the blows land, in their clips. The zoom arrives after 2.6 s and leaves a second later.
ANCHOR_BLOW, PLUG_BLOW = 0.9, 3.0
# The hammer's clip for the anchor point starts this long after the anchor point's own.
HAMMER_LAG = 1.0


def _zoom_marker(scene, name, view):
    """Turned so that the zoom ends in `view`."""
    scene.node(name).world = view.matrix(scene.fov) @ pose((0, 0, -ZOOM_DISTANCE), (0, -90, 0))


def _swing(place, hammer, clip, spot, roll, arrived, blow):
    """The hammer comes from the board, takes aim, strikes `spot` once and goes back."""
    rest = place.on_board("Hammer")
    struck = pose(spot, (0, 0, roll)) @ pose(-Vector(parts.HAMMER_FACE))

    def raised(degrees):
        return struck @ pose((0, 0, 0), (0, 0, -degrees))

    aim = {arrived: raised(6), blow - 0.7: raised(6)} if blow - arrived > 0.7 else {}
    poses = {0: rest, **aim, blow - 0.22: raised(28), blow - 0.12: raised(28), blow: struck}
    poses.update({blow + 0.1: struck, blow + 0.5: raised(16), blow + 0.9: raised(16)})
    carry(hammer.parent.clip(clip), hammer, {**poses, blow + 2.2: rest})


def _rung_part(place, part, which):
    player, home = part.parent, fitted(part.parent.name)
    start, y = part.world, home.translation.y
    aligned = shifted(home, -parts.LADDER_SPAN - 0.06, 0, 0)
    clear = shifted(home, parts.LADDER_SPAN + 0.1, 0, 0.11)
    clip = player.clip(f"runge_{which}")
    way = {0: start, 0.4: shifted(start, 0.12, 0, 0.2), 1: clear, 2.1: shifted(aligned, 0, 0, 0.11)}
    carry(clip, part, {**way, 2.6: aligned, 4.2: home})

    tape = cylinder(RUNG_RADIUS + 0.001, 0.05, M.orange, 20).along("x").at(0.13, 0, 0).mirrored()
    place.ladder.add(tape.at(site.LADDER_X, y, MOUNT.z))
    mouth = cylinder(0.02, 0.004, M.hover, 16).along("x").at(home.translation)
    hint = player.hover(f"hover_runge_{which}", rung().at(site.LADDER_X, y, MOUNT.z) + mouth)
    clip.resize(hint, {0: 1, 0.2: GONE})
    player.click(
        f"click_runge_{which}", size=(0.56, 0.13, 0.13), at=(MOUNT.x - 0.225, y - 0.025, MOUNT.z)
    )


def _anchor_point(place, part, hammer):
    player, home = part.parent, fitted("AnchorPoint")
    hung = shifted(home, 0, parts.DROP, 0)
    way = {0: part.world, 1.1: shifted(hung, 0.12, 0, 0), 1.9: hung}
    carry(player.clip("anchor1"), part, way)
    blow = HAMMER_LAG + ANCHOR_BLOW
    carry(player.clip("anchor2"), part, {0: hung, blow - 0.04: hung, blow + 0.02: home})
    _swing(place, hammer, "anchor", home @ Vector((0, parts.TOP, 0.034)), 90, 0.6, ANCHOR_BLOW)
    _zoom_marker(place.scene, "ZoomAnchor", near((0.4, 0.4, 0.46), (0.06, 0.3, 0)))

    # The hint shows the anchor point's place, and then rises with it to where it hangs.
    ladder = place.ladder
    hint = ladder.hover("hover_anchor", (parts.plate() + parts.eye()).transformed(home), grow=0.002)
    ladder.clip("hover_anchor").move(hint, {0: (0, 0, 0), 1.9: (0, parts.DROP, 0)})
    ladder.click("click_anchor", size=(0.07, 0.52, 0.12), at=MOUNT + Vector((0.01, 0.08, 0)))


def _plug(place, part, hammer, which, hole):
    player, home = part.parent, fitted(part.parent.name)
    loose = shifted(home, PROUD, 0, 0)
    way = {0: part.world, 1: shifted(home, 0.09, 0, 0), 1.6: loose}
    carry(player.clip(f"plug_{which}1"), part, way)
    driven = player.clip(f"plug_{which}2")
    carry(driven, part, {0: loose, PLUG_BLOW - 0.03: loose, PLUG_BLOW + 0.01: home})
    cap = home @ Vector((0, 0, parts.PLUG_CAP))
    _swing(place, hammer, f"plug_{which}", cap, 0, 1.6, PLUG_BLOW)
    spot = home.translation - MOUNT
    view = near(spot + Vector((0.27, 0.07, 0.4)), spot + Vector((0.05, 0.01, 0)))
    _zoom_marker(place.scene, f"Zoom{which.title()}Plug", view)

    # Untagged, so that the hint outlasts the zoom on the other plug; it goes with its own blow.
    ring = cylinder(0.025, 0.012, M.hover, 20).along("x").at(home.translation)
    driven.resize(player.hover(f"hover_{hole}", ring, grow=0, tagged=False), {0: 1, 0.2: GONE})
    player.click(
        f"click_{hole}", size=(0.05, 0.14, 0.11), at=home.translation - Vector((0.005, 0, 0))
    )


def build():
    place = Workplace(trolley=(0.36, -0.62))
    laid = place.lay_out()
    _rung_part(place, laid["Runge2"], "top")
    _rung_part(place, laid["Runge1"], "bottom")
    _anchor_point(place, laid["AnchorPoint"], laid["Hammer"])
    _plug(place, laid["Plug1"], laid["Hammer"], "top", "hole")
    _plug(place, laid["Plug2"], laid["Hammer"], "bottom", "hole_bottom")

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
