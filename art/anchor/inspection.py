"""The inspection: the kit lies out of its case on a bench's cloth. A hand takes each part up,
turns it to and fro and lays it down again."""

from anchor import parts
from anchor.handling import GONE
from anchor.workplace import MOUNT, Workplace, fitted, hand_for, ladder_section, shifted, turned
from kit.people import LEFT, RIGHT
from toolkit import M

_ARMS = {LEFT: (-0.3, 0.3, 0.9), RIGHT: (0.45, 0.3, 0.85)}
_BAR_TURNS = (25, 0, 6), (-35, 0, -4)
_PLATE_TURNS = (0, 50, 0), (0, -20, 0)
_PLUG_TURNS = (0, 40, 0), (30, 20, 0)
# By player: the clip, the hand, when the part is taken and laid down, where it is held up, and
# its turns. All lies on the cloth again when the first help text shows, after 8.5 s.
_CLIPS = {
    "Runge2": ("runge_top_inspect", LEFT, 0.7, 3.6, (-0.12, 0.22, 0.08), _BAR_TURNS),
    "Runge1": ("runge_bottom_inspect", LEFT, 4.8, 7.8, (-0.12, 0.22, 0.12), _BAR_TURNS),
    "AnchorPoint": ("anchor_inspect", RIGHT, 0.7, 3.1, (-0.1, 0.25, 0.1), _PLATE_TURNS),
    "Plug1": ("plug_top_inspect", RIGHT, 4.1, 5.5, (-0.2, 0.25, 0.12), _PLUG_TURNS),
    "Plug2": ("plug_bottom_inspect", RIGHT, 6.5, 7.9, (-0.2, 0.25, 0.05), _PLUG_TURNS),
}


# The lower bar first slides out from under the hand lens, and goes back under it at the end.
_SLIDES = {"Runge1": (-0.16, 0, 0)}


def _present(part):
    name = part.parent.name
    clip, side, taken, back, offset, turns = _CLIPS[name]
    laid = [part.world, shifted(part.world, *_SLIDES[name])] if name in _SLIDES else [part.world]
    raised = [shifted(part.world, *offset) @ turned(*t) for t in turns]
    stops = [*laid, *raised, *reversed(laid)]
    hand, hold = hand_for(part, side)
    way = {taken + (back - taken) * k / (len(stops) - 1): stop for k, stop in enumerate(stops)}
    hand.carry(clip, way, hold, _ARMS[side])


def _show_place_of_anchor_point(ladder):
    """A see-through anchor point settles on the rungs that are to carry it, and goes again."""
    shape = (parts.plate() + parts.eye()).painted(M.yellow.but(alpha=0.55))
    ghost = ladder.node("AnchorPointGhost", shape, scale=GONE)
    ghost.position = MOUNT.copy()
    ghost.rotation = fitted("AnchorPoint").to_quaternion()
    clip = ladder.clip("hover_anchor")
    clip.resize(ghost, {0: GONE, 0.6: 1, 6.5: 1, 7.2: GONE})
    raised = (0, parts.DROP, 0)
    clip.move(ghost, {0: (0.06, parts.DROP, 0), 2.5: raised, 3: raised, 3.6: (0, 0, 0)})


def build():
    place = Workplace(trolley=(0.4, 0.2), bench=True)
    scene = place.scene
    laid = place.lay_out()

    section = ladder_section(MOUNT.y - 0.4, MOUNT.y + 0.65)
    place.ladder.click("click_ladder_inspect", section, pad=0.01)
    place.ladder.hover("hover_ladder_inspect", section, grow=0.002)
    _show_place_of_anchor_point(place.ladder)

    for name, which in (("Runge2", "top"), ("Runge1", "bottom")):
        bar = laid[name]
        bar.hover(f"hover_runge_{which}_inspect", grow=0.003)
        bar.click(f"click_runge_{which}_inspect", size=(0.54, 0.12, 0.06), at=(-0.24, 0, 0))
    for name, which in (("Plug1", "top"), ("Plug2", "bottom")):
        laid[name].hover(f"hover_plug_{which}_inspect", grow=0.005)
        # On the cloth, round the plug as it lies.
        spot = place.on_board(name).translation
        scene.click(f"click_plug_{which}_inspect", size=(0.1, 0.06, 0.1), at=spot)

    anchor = laid["AnchorPoint"]
    anchor.hover("hover_anchor_bottom_inspect", parts.eye(), grow=0.003)
    anchor.click("click_anchor_bottom_inspect", size=(0.12, 0.17, 0.03), at=(-0.01, -0.09, 0.015))
    for name, label, rise in (
        ("text_inspect", parts.marking(), 0.155),
        ("approval_sticker", parts.approval_sticker(), 0.052),
    ):
        anchor.hover(f"hover_{name}", label, grow=0.003)
        anchor.click(f"click_{name}", size=(0.11, 0.102, 0.03), at=(-0.005, rise, 0.02))

    for name in _CLIPS:
        _present(laid[name])

    # From where the trainee stands at the bench, looking down on the cloth, the ladder to the left.
    view = place.at_board((-0.06, -0.66, 0.94), (0.04, 0.01, 0), (40, -50))
    rig = scene.camera(view)
    rig.clip("idle", wrap="loop").tour({0: view, 1: view})
    rig.clip("anchorpoint").tour({0: view, 10: place.at_board((0.2, -0.3, 0.5), (0.235, 0, 0))})
    return scene


def make(out):
    out.scene("sim_inspection_anchor", build())
