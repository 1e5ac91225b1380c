"""The pictures of a lift course's introduction, named for what each page is about."""

from kit import site
from kit.people import LEFT, RIGHT, Performer
from toolkit import HALF, Material, Vector, View, picture, side_by_side

# The colour in which the program pulses a hint.
_HINT = Material(0x00D9FF, alpha=0.55, glow=1)


def _on_car(lift, eye, target, fov):
    return View(lift.car.point(*eye), lift.car.point(*target), fov=fov)


def _tower(scene, lift):
    with scene.posed():
        lift.pose(travel=1.6)
        below = picture(scene, View((1.3, 1.3, 1.7), (-0.35, 2.3, -0.8), fov=74), size=HALF)
        lift.pose(travel=site.TOP - 0.6)
        eye, target = (1.2, site.TOP + 1.7, 1.75), (-0.2, site.TOP + 1.9, -0.8)
        return side_by_side(below, picture(scene, View(eye, target, fov=70), size=HALF))


def _lift(scene, lift):
    fixed = [node for node in lift.root.children if node is not lift.car]
    with scene.posed(hide=["Installation", "TrailingCable", *fixed]):
        shut = picture(scene, _on_car(lift, (3, 2.3, 6), (0, 1.25, 0), 29), size=HALF)
        lift.pose(door=1)
        opened = picture(scene, _on_car(lift, (-0.9, 1.6, 3.2), (0, 1.3, 0.2), 32), size=HALF)
        return side_by_side(shut, opened)


def _machinery(scene, lift):
    def close_up(part, eye):
        view = View(lift.car.point(*eye), lift[part].centre(), fov=58)
        return picture(scene, view, [lift[part]], size=HALF)

    with scene.posed():
        lift.pose(door=1)
        hoist = close_up("traction_hoist", (-0.08, 1.58, 0.16))
        return side_by_side(hoist, close_up("safety_gripping_device", (0, 1.7, 0.3)))


def _harness(scene):
    with scene.posed():
        worker = Performer(scene, "Worker")
        worker.stand((0.9, 0, 0.3), facing=-15)
        worker.rest()
        dressed = picture(scene, View((0.2, 1.3, 2.15), (0.9, 0.92, 0.3), fov=56), size=HALF)
        worker.stand((site.LADDER_X, 0, -0.08), facing=180)
        worker.clip_hook(LEFT, site.GALLERY_ANCHOR)
        worker.attach_slider()
        worker.rest()
        view = View((-1.95, 1.6, 0.5), (-1.15, 1.35, -0.3), fov=56)
        return side_by_side(
            dressed, picture(scene, view, arrows=[(site.GALLERY_ANCHOR, 115)], size=HALF)
        )


def _inspection(scene, lift):
    with scene.posed():
        sticker = lift["approval_sticker"].centre()
        worker = Performer(scene, "Worker")
        # The hand stays on the gallery's side of the fence.
        worker.stand((sticker.x - 0.35, 0, 0.58), facing=160)
        worker.point_at(RIGHT, sticker + Vector((-0.02, -0.12, 0.55)))
        worker.look_at(sticker)
        worker.rest()
        view = View((sticker.x + 0.75, 1.65, 1.85), sticker + Vector((-0.15, -0.3, 0.3)), fov=42)
        return picture(scene, view, [lift["approval_sticker"]])


def _touch(scene, installation):
    with scene.posed():
        hint = installation.hover_as("main_switch", "hint")
        view = View((1.5, 1.55, 1.1), (0.7, 1.35, -0.45), fov=40)
        hint.mesh, hint.extras["visible"] = hint.mesh.painted(_HINT), True
        return picture(scene, view, arrows=[(site.MAIN_SWITCH, -25)])


def make_introduction(out, lift, scene, installation):
    out.picture("intro_tower", _tower(scene, lift))
    out.picture("intro_lift", _lift(scene, lift))
    out.picture("intro_machinery", _machinery(scene, lift))
    out.picture("intro_harness", _harness(scene))
    out.picture("intro_inspection", _inspection(scene, lift))
    out.picture("intro_touch", _touch(scene, installation))
