"""The revision pictures and the video of the Vorn's inspection."""

from kit import site
from kit.inspection import trials
from kit.inspection.stage import FLOOR, parked
from toolkit import HALF, M, Vector, View, picture, spline, tube, wrong_correct
from vorn.lift import build


def _cable_bucket(scene, sound):
    base = Vector((site.CABLE_BUCKET[0], FLOOR, site.CABLE_BUCKET[2]))
    loop = [(-0.1, 0.42, 0), (-0.17, 0.53, 0.08), (-0.27, 0.3, 0.16), (-0.24, 0.015, 0.36)]
    loop += [(0.05, 0.015, 0.42), (0.09, 0.3, 0.28), (0.06, 0.53, 0.17), (0.04, 0.42, 0.08)]
    with scene.posed():
        if not sound:
            scene.node("Loop", tube(spline(loop), 0.013, M.rubber), base)
        view = View(base + Vector((-0.15, 1.05, 0.9)), base + Vector((-0.04, 0.3, 0.1)))
        return picture(scene, view, [] if sound else ["Loop"], size=HALF)


def make(out):
    lift = build()
    scene, _ = parked(lift, stick=False)
    states = (_cable_bucket(scene, sound) for sound in (False, True))
    out.picture("vorn_insp_cable_bin", wrong_correct(*states))
    inlet = Vector((site.TRAILING_CABLE[0], lift.root.position.y - 0.16, site.TRAILING_CABLE[1]))
    view = View(inlet + Vector((-0.3, -0.8, 0.5)), inlet - Vector((0.05, 0.08, 0)))
    out.picture("page30", picture(scene, view, arrows=[(inlet, 200)]))
    trials.publish_stomp(out, build(), springs_back=True, stick=False)
