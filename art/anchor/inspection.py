"""The inspection: the parts rise from the case, turn once and take their places on the board."""

from anchor import parts
from anchor.workplace import MOUNT, Workplace, carry, fitted, ladder_section, pose, shifted
from toolkit import M, Mesh, Vector

# By player: the clip, when it starts, the part's place in the tray, and the axis it is turned on.
_CLIPS = {
    "Runge2": ("runge_top_inspect", 0.2, pose((0.135, -0.3, 0.1)), "X"),
    "Runge1": ("runge_bottom_inspect", 1.2, pose((0.135, -0.3, 0.17)), "X"),
    "AnchorPoint": ("anchor_inspect", 2.4, pose((0, -0.325, 0.3), (-90, 90, 0)), "Y"),
    "Plug1": ("plug_top_inspect", 3.6, pose((0.3, -0.312, 0.14), (-90, 0, 0)), "Y"),
    "Plug2": ("plug_bottom_inspect", 4.2, pose((0.3, -0.312, 0.24), (-90, 0, 0)), "Y"),
}


def _present(place, name, part):
    clip_name, start, in_tray, axis = _CLIPS[name]
    part.world = place.board @ in_tray
    shown = shifted(place.on_board(name), 0, 0, 0.27 if name == "AnchorPoint" else 0.12)
    clip = part.parent.clip(clip_name)
    rise = {0: part.world, start: part.world, start + 1.2: shown}
    carry(clip, part, {**rise, start + 3: shown, start + 3.8: place.on_board(name)})

    # The turn is a child's, so that it can be a whole one.
    turning = part.node(f"{name}Turning", part.mesh)
    part.mesh = Mesh()
    whole = (360, 0, 0) if axis == "X" else (0, 360, 0)
    clip.turn(turning, {0: (0, 0, 0), start + 1: (0, 0, 0), start + 3.1: whole})
    return turning


def _show_place_of_anchor_point(ladder):
    """A see-through anchor point settles on the rungs that are to carry it, and goes again."""
    shape = (parts.plate() + parts.eye()).painted(M.yellow.but(alpha=0.55))
    ghost = ladder.node("AnchorPointGhost", shape, scale=0.001)
    ghost.position = MOUNT.copy()
    ghost.rotation = fitted("AnchorPoint").to_quaternion()
    clip = ladder.clip("hover_anchor")
    clip.resize(ghost, {0: 0.001, 0.6: 1, 6.5: 1, 7.2: 0.001})
    raised = (0, parts.DROP, 0)
    clip.move(ghost, {0: (0.06, parts.DROP, 0), 2.5: raised, 3: raised, 3.6: (0, 0, 0)})


def build():
    place = Workplace(trolley=(0.53, 0.03))
    scene = place.scene
    laid = place.lay_out()
    shown = {name: _present(place, name, laid[name]) for name in _CLIPS}

    section = ladder_section(MOUNT.y - 0.4, MOUNT.y + 0.65)
    place.ladder.click("click_ladder_inspect", section, pad=0.01)
    place.ladder.hover("hover_ladder_inspect", section, grow=0.002)
    _show_place_of_anchor_point(place.ladder)

    for name, which in (("Runge2", "top"), ("Runge1", "bottom")):
        bar = shown[name]
        bar.hover(f"hover_runge_{which}_inspect", grow=0.003)
        bar.click(f"click_runge_{which}_inspect", size=(0.54, 0.12, 0.06), at=(-0.24, 0, 0))
    for name, which in (("Plug1", "top"), ("Plug2", "bottom")):
        shown[name].hover(f"hover_plug_{which}_inspect", grow=0.005)
        # On the board itself, where it lies square to the trainee.
        spot = place.on_board(name).translation + Vector((0.01, 0, -0.01))
        scene.click(f"click_plug_{which}_inspect", size=(0.11, 0.14, 0.03), at=spot)

    anchor = shown["AnchorPoint"]
    anchor.hover("hover_anchor_bottom_inspect", parts.eye(), grow=0.003)
    anchor.click("click_anchor_bottom_inspect", size=(0.12, 0.17, 0.03), at=(-0.01, -0.09, 0.015))
    for name, label, rise in (
        ("text_inspect", parts.marking(), 0.155),
        ("approval_sticker", parts.approval_sticker(), 0.052),
    ):
        anchor.hover(f"hover_{name}", label, grow=0.003)
        anchor.click(f"click_{name}", size=(0.11, 0.102, 0.03), at=(-0.005, rise, 0.02))

    view = place.at_board((-0.02, 0.12, 1.36), (0, 0, 0), (108, -42))
    rig = scene.camera(view)
    rig.clip("idle", wrap="loop").tour({0: view, 1: view})
    rig.clip("anchorpoint").tour({0: view, 10: place.at_board((0.15, 0.05, 0.85), (0.235, 0, 0))})
    return scene


def make(out):
    out.scene("sim_inspection_anchor", build())
