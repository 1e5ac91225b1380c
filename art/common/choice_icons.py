"""The pictures of the choice popup.

A hook has the colour of the lanyard that the worker moves when the picture is the right choice. By
itself it stands beside the technician's hand of that side. In the names of the hooks on an anchor
point, "left" and "right" tell only on which stile of the pictured ladder it is.
"""

from kit import ladder
from kit.people import LEFT, RIGHT, gear
from toolkit import M, Mesh, Scene, View, arrow, block, box, capsule, circle, helix
from toolkit import polygon, rod, sphere, spline, tube
from toolkit.pictures import icon

PAPER = (244, 246, 249, 255)
BLUE, ORANGE = gear.LANYARD_COLOUR[LEFT], gear.LANYARD_COLOUR[RIGHT]


def _hook(colour, lean=0):
    tail = spline([(0, -0.195, 0), (0.004, -0.27, 0), (0.04, -0.36, 0)])
    return (gear.hook(colour, M.dark_steel) + tube(tail, 0.0125, colour)).rot(z=lean)


def _own_hook(side):
    """The technician is seen from behind, so their left is the picture's."""
    colour, x = gear.LANYARD_COLOUR[side], -side

    def limb(start, end, material=M.navy):
        return rod(start, end, 0.014, material) + sphere(0.014, material).at(end)

    person = Mesh(
        sphere(0.027, M.navy).at(0, 0.095, 0),
        capsule(0.033, 0.065, M.navy).at(0, 0, 0),
        limb((0.017, -0.04, 0), (0.026, -0.17, 0)).mirrored(),
        limb((-x * 0.03, 0.04, 0), (-x * 0.058, -0.05, 0)),
        limb((x * 0.028, 0.04, 0.01), (x * 0.105, 0.075, 0.01), colour),
    )
    hook = _hook(colour).scaled(1.3).at(-0.085, 0.155, 0)
    return person.at(-x * 0.105, 0, 0) + (hook if side == LEFT else hook.flipped())


def _rungs(width, pitch):
    rung = rod((-width / 2, 0, 0), (width / 2, 0, 0), 0.013, M.galvanised)
    stile = box((0.03, 0.6, 0.04), M.galvanised).at(width / 2, 0, 0)
    return rung.at(0, -3 * pitch, 0).row(7, (0, pitch, 0)) + stile.mirrored()


def _on_anchor(colour, behind=()):
    eye = ladder.anchor_point().rot(y=55).scaled(1.45).at(0.03, 0.105, 0.06)
    stile = _rungs(0.5, 0.17).at(0.22, 0.02, -0.06)
    return Mesh(stile, behind, eye, _hook(colour, 14).at(0.036, 0.058, 0.075))


def _fence():
    floor = block((-0.3, -0.3, -0.2), (0.3, -0.17, -0.15), M.steel, 0)
    rails = rod((-0.3, -0.11, -0.15), (-0.03, -0.11, -0.15), 0.011, M.yellow).row(2, (0, 0.08, 0))
    return floor + rails


def _car_corner():
    window = box((0.1, 0.2, 0.01), M.dark_steel).at(-0.19, 0.05, -0.14)
    return block((-0.3, -0.3, -0.2), (-0.11, 0.3, -0.15), M.light_grey, 0) + window


def _on_wire():
    wire = rod((0, -0.3, 0), (0, 0.3, 0), 0.012, M.wire)
    wire += helix(0.01, 0.6, 9, 0.008, M.galvanised).at(0, -0.3, 0).around(2)
    return wire.at(0.08, 0, 0) + _hook(ORANGE).rot(y=40).rot(z=-68).scaled(1.2).at(0.098, 0.04, 0)


def _on_rung():
    return _rungs(0.32, 0.22).at(0, 0.125, 0) + _hook(BLUE).rot(y=40).scaled(1.2).at(0, 0.146, 0)


def _on_cable():
    loop = spline([(-0.3, 0.22, 0), (-0.12, 0.13, 0), (0, 0.1, 0), (0.12, 0.13, 0), (0.3, 0.22, 0)])
    return tube(loop, 0.017, M.black) + _hook(BLUE).rot(y=40).scaled(1.2).at(0, 0.12, 0)


def _slider():
    rail = box((0.048, 0.6, 0.03), M.steel) + box((0.014, 0.6, 0.032), M.black, 0)
    unit = rail.at(0, 0, -0.016) + gear.slider()
    return _rungs(0.5, 0.26).at(0, 0.13, -0.08) + unit.scaled(2).rot(y=-20)


def _climb(way):
    sign = polygon(circle(0.135, sides=40), M.navy) + arrow(0.2, M.white).at(0, 0, 0.002)
    return _rungs(0.33, 0.11).at(0, 0.055, 0) + sign.rot(z=90 - 90 * way).at(0, 0, 0.05)


def subjects():
    return {
        "hook_left": _own_hook(LEFT),
        "hook_right": _own_hook(RIGHT),
        "hook_right_back": _on_anchor(BLUE, _car_corner()).flipped(),
        "hook_left_anchorpoint": _on_anchor(BLUE),
        "hook_left_anchorpoint2": _on_anchor(ORANGE, _fence()),
        "hook_right_anchorpoint": _on_anchor(BLUE, _fence()).flipped(),
        "hook_right_anchorpoint_back": _on_anchor(ORANGE).flipped(),
        "hook_wrong": _on_rung(),
        "hook_wrong2": _on_wire(),
        "hook_wrong3": _on_cable(),
        "hook_fall_arrest": _slider(),
        "climb_up": _climb(1),
        "climb_down": _climb(-1),
    }


def save_icons(out, meshes):
    """Each mesh is seen from +z, in a square of 0.4 m about the origin."""
    for name, mesh in meshes.items():
        scene = Scene()
        scene.node(name, mesh, plain=True)
        out.picture(name, icon(scene, View((0, 0, 2), (0, 0, 0), fov=11.5), background=PAPER))


def make(out):
    save_icons(out, subjects())
