"""The pictures of the anchor-point course's introduction."""

from anchor import parts
from anchor.workplace import MOUNT, Workplace, fitted, fitted_kit, near, shifted
from kit import ladder, site
from kit.people import RIGHT, Performer, gear
from toolkit import HALF, Vector, picture, side_by_side, spline, tube

EYE = fitted("AnchorPoint") @ Vector(parts.EYE)


def _in_use(scene):
    with scene.posed():
        scene.node("Kit", fitted_kit())
        colour = gear.LANYARD_COLOUR[RIGHT]
        lanyard = spline([(0, -0.2, 0), (0, -0.4, 0.01), (0, -0.7, 0.2)])
        hook = gear.hook(colour).rot(y=15) + tube(lanyard, 0.0115, colour)
        scene.node("Hook", hook.at(EYE + Vector((0.018, -0.012, 0))))
        return picture(scene, near((0.7, 0.1, 0.7), (-0.12, -0.03, 0), fov=42))


def _lock(scene):
    """The anchor point as it is hung on, and struck down with its plug in."""
    view = near((0.4, 0.27, 0.17), (0.01, 0.255, 0), fov=27)
    with scene.posed():
        hung = parts.anchor_point().transformed(shifted(fitted("AnchorPoint"), 0, parts.DROP, 0))
        kit = scene.node("Kit", fitted_kit("Runge1", "Runge2") + hung)
        down = [MOUNT + Vector((0.02, y, -0.062)) for y in (0.32, 0.25)]
        loose = picture(scene, view, moves=[down], size=HALF)
        kit.mesh = fitted_kit()
        plug = fitted("Plug1") @ Vector((0.012, -0.006, parts.PLUG_CAP))
        return side_by_side(loose, picture(scene, view, arrows=[(plug, -20)], size=HALF))


def _attached(scene):
    """On the ladder with the slider and a hook attached, while the kit is not yet to be trusted."""
    with scene.posed():
        scene.node("Kit", fitted_kit("Runge1", "Runge2").at(0, 2 * parts.PITCH, 0))
        worker = Performer(scene, "Worker")
        worker.stand((site.LADDER_X, 0, -0.08), facing=180)
        worker.attach_slider()
        worker.step_onto_ladder(0.5)
        approved = Vector((site.LADDER_ANCHOR_X, 2.38, site.LADDER_ANCHOR_Z + 0.01))
        scene.node("ApprovedAnchor", ladder.anchor_point().at(approved))
        worker.clip_hook(RIGHT, approved)
        worker.rest()
        view = near((1.35, 1.1, 0.6), (-0.2, 0.72, 0.18), fov=42)
        return picture(scene, view, arrows=[(approved - Vector((0, 0, 0.04)), -10)])


def _touch(scene):
    with scene.posed():
        scene.node("Kit", fitted_kit("Runge1", "Runge2", "AnchorPoint", "Plug2"))
        hole = fitted("Plug1").translation
        hint = scene.node("Hint", parts.plug_cap().transformed(fitted("Plug1")), visible=False)
        view = near((0.62, 0.22, 0.36), (0, 0.12, 0), fov=34)
        return picture(scene, view, [hint], [(hole + Vector((0, 0, -0.02)), -15)])


def make(out):
    place = Workplace(trolley=(1.3, -0.5))
    scene, laid = place.scene, place.lay_out()
    out.picture("intro_anchor_in_use", _in_use(scene))
    out.picture(
        "intro_anchor_kit", picture(scene, place.at_board((0.1, 0.1, 1.2), (0, 0, 0), fov=28))
    )
    out.picture("intro_anchor_lock", _lock(scene))
    out.picture("intro_anchor_attached", _attached(scene))
    labels = [
        laid["AnchorPoint"].point(0.035, spot[1], spot[2])
        for spot in (parts.MARKING, parts.STICKER)
    ]
    view = place.at_board((0.3, 0.06, 0.55), (0.22, 0.045, 0), fov=28)
    out.picture("intro_anchor_check", picture(scene, view, arrows=[(spot, -10) for spot in labels]))
    out.picture("intro_anchor_touch", _touch(scene))
