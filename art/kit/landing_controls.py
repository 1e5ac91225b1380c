"""The main switch and the operating stick."""

from kit import site
from kit.lift.controls import turn_arrow
from kit.signs import warning_sign
from toolkit import M, Mesh, Node, arrow, box, capsule, circle, cylinder, polygon, rect, rod, sphere
from toolkit import sector, torus, tube

STICK_LENGTH = 0.45  # from the grip to the tip
SCALE = 1.15  # of the main switch's box


def main_switch():
    """The box, with the children "MainSwitchKnob" and "MainSwitchLamp", and its post's mesh."""
    height = site.MAIN_SWITCH[1]
    # 0 where the knob's pointer rests, I a quarter turn on, and the clockwise arrow from 0 to I,
    # all bold enough to read from across the gallery.
    off = torus(0.015, 0.0048, M.black, 14).along("z").at(-0.086, 0, 0.001)
    on = polygon(rect(0.011, 0.04), M.black).at(0, 0.086, 0.001)
    turn = turn_arrow(0.08, 0.013, 155, 104, M.black).at(0, 0, 0.001)
    # The power lamp: a lens in a bright bezel, with rays round it on the white face, so that it
    # reads as a lamp whether it is dark or lit.
    lamp_at = (0.06, 0.165)
    rays = Mesh(
        polygon(rect(0.004, 0.012, (0, 0.041)), M.black).rot(z=angle) for angle in range(0, 360, 45)
    )
    case = Mesh(
        box((0.26, 0.38, 0.13), M.light_grey, 0.012).at(0, 0.04, -0.085),
        box((0.24, 0.36, 0.014), M.white).at(0, 0.04, -0.016),
        box((0.22, 0.22, 0.01), M.yellow).at(0, 0, -0.005),
        off + on + turn,
        warning_sign(0.07).at(-0.06, 0.165, -0.008),
        cylinder(0.029, 0.012, M.black).along("z").at(*lamp_at, -0.005),
        torus(0.026, 0.0045, M.steel, 18).along("z").at(*lamp_at, 0.004),
        rays.at(*lamp_at, -0.0085),
    )
    # The box is drawn a size up, so that its marks and lamp read from the gallery door.
    switch = Node("MainSwitch", case, at=site.MAIN_SWITCH, scale=SCALE)
    knob = cylinder(0.05, 0.016, M.red, 16, bevel=0.004).along("z").at(0, 0, 0.008)
    knob += box((0.13, 0.028, 0.036), M.red, 0.008).at(0, 0, 0.029)
    pointer = arrow(0.052, M.white, 0.018).rot(z=90).at(-0.034, 0, 0.048)
    switch.node("MainSwitchKnob", knob + pointer)
    # Dark, the lens is a deep green dome that still shows a rim of light on its top.
    lens = sphere(0.024, M.green.but(colour=0x1E3D27)).scaled(1, 1, 0.7)
    switch.node("MainSwitchLamp", lens, at=(*lamp_at, 0.006), keep=True, plain=True)
    post = box((0.06, height, 0.05), M.galvanised).at(0, -height / 2, -0.17 * SCALE)
    foot = box((0.2, 0.014, 0.2), M.steel).at(0, 0.007 - height, -0.17 * SCALE)
    lead = [
        (0.07, -0.15, -0.09),
        (0.07, -0.35, -0.09),
        (0.045, -0.5, -0.17),
        (0.045, -height, -0.17),
    ]
    return switch, Mesh(post, foot, tube(lead, 0.011, M.rubber, bend=0.08)).at(site.MAIN_SWITCH)


def knob_halo():
    """A ring round the main switch's knob, in its space, for the hint to light: the knob alone
    is red under the glow, which reads as a dull knob from across the gallery."""
    return sector(0.055, 0.066, 0.006, M.steel, sides=24).along("z").at(0, 0, 0.003)


def stick():
    """The operating stick, with its grip on the origin and its tip towards +y.

    Its tip is a flat rubber pad, to push a button with.
    """
    return Mesh(
        capsule(0.017, 0.12, M.black, 8),
        rod((0, 0, 0), (0, STICK_LENGTH - 0.03, 0), 0.01, M.orange),
        cylinder(0.012, 0.02, M.black, 8, top=0.02).at(0, STICK_LENGTH - 0.03, 0),
        cylinder(0.024, 0.012, M.rubber, 12, bevel=0.003).at(0, STICK_LENGTH - 0.014, 0),
    )


def _bar(start, end, width, material):
    """A flat band from point to point, facing +z."""
    (x0, y0), (x1, y1) = start, end
    length = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
    dx, dy = (y0 - y1) * width / 2 / length, (x1 - x0) * width / 2 / length
    return polygon(
        [(x0 + dx, y0 + dy), (x0 - dx, y0 - dy), (x1 - dx, y1 - dy), (x1 + dx, y1 + dy)], material
    )


def stick_sign(up=True):
    """A plate 0.13 across, facing +z: the car's grey control box with its up and down buttons,
    and the stick, held from below, pushing the button marked up, or down for a gallery from
    which the car is sent down, with an arrow beside it the way it pushes."""
    box_at = (-0.032, 0.022)
    buttons = polygon(rect(0.054, 0.092, box_at, 0.006), M.dark_steel)
    for y, ground, mark, way in ((0.044, M.white, M.black, 0), (0.0, M.black, M.white, 180)):
        centre = (box_at[0], y)
        buttons += polygon(circle(0.017, centre, 20), M.steel).at(0, 0, 0.0004)
        buttons += polygon(circle(0.0135, centre, 20), ground).at(0, 0, 0.0008)
        buttons += arrow(0.018, mark).rot(z=way).at(*centre, 0.0012)
    due = (box_at[0], 0.044 if up else 0.0)
    # The stick comes in from the lower right and its pad lies on the due button's rim.
    tip = (due[0] + 0.016, due[1] - 0.016)
    end = (0.058, -0.058)
    pusher = _bar(tip, end, 0.008, M.orange)
    pusher += _bar(
        (tip[0] - 0.003, tip[1] + 0.003), (tip[0] + 0.006, tip[1] - 0.006), 0.02, M.black
    )
    pusher += _bar((0.044, -0.044), (0.06, -0.06), 0.013, M.black)
    # Beside the stick and parallel to it, the way it is pushed: up into the button.
    push = (
        arrow(0.04, M.black, 0.022)
        .rot(z=45)
        .at((tip[0] + end[0]) / 2 + 0.017, (tip[1] + end[1]) / 2 + 0.017, 0.0012)
    )
    return box((0.13, 0.13, 0.004), M.white, 0.002).at(0, 0, 0.002) + (
        buttons + pusher.at(0, 0, 0.0016) + push
    ).at(0, 0, 0.0042)


def stick_holder(up=True):
    """The cup on the fence in which the stick stands, with the stick's sign beside it.

    The sign is large enough to read from across the gallery, for what it shows is what the stick
    is for; `up` is as for the sign.
    """
    x, y, z = site.STICK
    cup = cylinder(0.024, 0.05, M.steel, 8).at(x, y - 0.065, z)
    low, high = site.FENCE_RAILS[1:]
    back = box((0.06, high - low, 0.01), M.steel, 0).at(x, (low + high) / 2, z - 0.035)
    # The sign stands on the top rail beside the stick, on a post of its own: on the side away from
    # the car, whose buttons it would hide from across the gallery.
    post = box((0.02, 0.3, 0.01), M.steel, 0).at(x + 0.16, high + 0.12, z - 0.035)
    sign = post + stick_sign(up).scaled(1.9, 1.9, 1).at(x + 0.16, high + 0.17, z - 0.03)
    return Mesh(cup, back, torus(0.018, 0.005, M.steel, 8).at(x, high, z), sign)
