"""Small fittings of a lift car.

Unless said otherwise a fitting faces +z with its back at z = 0. Those that take a lift add
themselves to it as named parts; their `place` is Lift.part's at, rot and parent.
"""

from math import cos, radians, sin

from toolkit import M, Material, Mesh, block, box, circle, cylinder, drawn, extrude, lathe
from toolkit import polygon, quad, rect, rod, sticker, torus

GLAZING = M.glass.but(double_sided=True)
LAMP_OFF = Material(0x2F5238)


def disc(radius, depth, material, sides=None, bevel=0.0):
    """A round boss."""
    return cylinder(radius, depth, material, sides, bevel).along("z").at(0, 0, depth / 2)


def plate(width, height, depth, material, bevel=None):
    """A rectangular boss."""
    return box((width, height, depth), material, bevel).at(0, 0, depth / 2)


def corners(mesh, width, height):
    """Four copies, at the corners of a rectangle."""
    return Mesh(mesh.at(x, y, 0) for x, y in rect(width, height))


def screw(radius=0.005):
    return lathe([(radius, 0), (radius * 0.7, radius * 0.5), (0, radius * 0.6)], M.steel, 6).along(
        "z"
    )


def _nut(radius, material):
    """A bolt's hexagon nut, standing on its washer, and the heights of the washer and the nut."""
    washer, top = radius * 0.2, radius * 1.1
    nut = extrude(circle(radius, sides=6), top - washer, material).at(0, 0, (top + washer) / 2)
    return nut, washer, top


def bolt(radius=0.014, turned=0):
    """A nut on its washer, on a bolt whose threaded end stands out beyond it, with a marking line
    across bolt end, nut, washer and the face beneath that breaks if the nut is `turned` (degrees).
    The nut's flats are `radius` * 0.87 from its axis; its top is at radius * 1.1."""
    nut, washer, top = _nut(radius, M.galvanised)
    line = radius * 0.3
    nut += block(
        (-line / 2, -radius * 0.86, top - 0.001), (line / 2, -radius * 0.5, top + 0.0008), M.red, 0
    )
    nut += block((-line / 2, -radius * 0.875, washer), (line / 2, -radius * 0.85, top), M.red, 0)
    # The bolt's end: a thread of ridges, chamfered at the tip, with the line across it.
    stud, pitch = radius * 0.5, radius * 0.16
    thread = [(0, top - radius * 0.1)]
    for n in range(5):
        thread += [(stud, top + n * pitch), (stud * 0.82, top + (n + 0.5) * pitch)]
    end = top + 5 * pitch
    thread += [(stud * 0.8, end), (0, end)]
    bolt_end = lathe(thread, M.steel, 10).along("z")
    bolt_end += block(
        (-line / 2, -stud * 0.9, end - 0.001), (line / 2, stud * 0.9, end + 0.0008), M.red, 0
    )
    seat = block((-line / 2, -radius * 3, 0), (line / 2, -radius * 1.45, washer * 0.5), M.red, 0)
    seat += block(
        (-line / 2, -radius * 1.5, washer), (line / 2, -radius * 0.87, washer + 0.0008), M.red, 0
    )
    return disc(radius * 1.5, washer, M.steel, 12) + seat + bolt_end + nut.rot(z=turned)


def bolt_hint(radius=0.014):
    """The shape of a bolt's hint: its nut and the threaded end that stands out of it. The washer
    and the marking line stay plain."""
    nut, _, top = _nut(radius, M.steel)
    end = cylinder(radius * 0.5, radius * 0.8, M.steel, 10).along("z").at(0, 0, top + radius * 0.4)
    return nut + end


def bushing(material=M.rubber):
    """The rubber lining of a wire's hole; it stands on y = 0."""
    profile = [
        (0.036, 0),
        (0.036, 0.01),
        (0.028, 0.018),
        (0.016, 0.018),
        (0.012, 0.002),
        (0, 0.002),
    ]
    return lathe(profile, material, 14)


def _clipped(points, keep):
    """The part of a convex (x, y) outline where keep(point) >= 0; keep is linear."""
    kept = []
    for a, b in zip(points, points[1:] + points[:1]):
        ka, kb = keep(a), keep(b)
        if ka >= 0:
            kept.append(a)
        if (ka >= 0) != (kb >= 0):
            t = ka / (ka - kb)
            kept.append((a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])))
    return kept


def glints(width, height):
    """Two slanting streaks of more glass on a pane centred on the origin.

    Clear glass alone shows only what lies behind it, so a shut glazed door would look like an
    open doorway; the streaks catch the eye the way a pane catches the light. They are of the
    glazing itself, so they cost the model nothing more than a few triangles.
    """
    pane = [(-width / 2, -height / 2), (width / 2, -height / 2)]
    pane += [(width / 2, height / 2), (-width / 2, height / 2)]
    # Lines x + slope * y = offset, the streaks' edges, as fractions of the pane's diagonal.
    slope, reach = 0.6, (width + 0.6 * height) / 2
    mesh = Mesh()
    for start, end in ((-0.4, -0.02), (0.14, 0.3)):
        band = _clipped(pane, lambda p, s=start: p[0] + slope * p[1] - s * reach)
        band = _clipped(band, lambda p, e=end: e * reach - p[0] - slope * p[1])
        if len(band) >= 3:
            streak = polygon(band, GLAZING)
            mesh += Mesh(streak.at(0, 0, z) for z in (-0.002, -0.001, 0.001, 0.002))
    return mesh


def window(width, height, centre=(0, 0), depth=0.02):
    """A pane in a rubber gasket, centred on z = 0, for a hole of rect(width, height, centre)."""
    outer = rect(width + 0.024, height + 0.024, centre, 0.02)
    inner = rect(width - 0.01, height - 0.01, centre, 0.025)
    pane = quad(width, height, GLAZING) + glints(width, height)
    return extrude(outer, depth, M.rubber, [inner]) + pane.at(*centre, 0)


def dome(radius, material):
    """A lamp's lens."""
    arc = [(radius * cos(radians(a)), radius * (0.3 + sin(radians(a)))) for a in (0, 30, 60, 90)]
    return lathe([(radius, 0), *arc], material, 12).along("z")


def lamp(radius, material):
    return disc(radius * 1.3, radius * 0.4, M.black, 12) + dome(radius, material)


def power_lamp(lift, radius=0.022, **place):
    """The lamp that a scene switches on: `lift.lamp`, a node named "Lamp"."""
    socket = lift.part("power_lamp", disc(radius * 1.25, 0.008, M.black, 12), **place)
    lift.lamp = socket.node("Lamp", dome(radius, LAMP_OFF), at=(0, 0, 0.004), plain=True)
    return socket


def beacon(material=M.orange):
    """A warning light that stands on y = 0."""
    lens = lathe([(0.036, 0.025), (0.034, 0.07), (0.024, 0.088), (0, 0.094)], material, 12)
    return cylinder(0.042, 0.026, M.black, 12).at(0, 0.013, 0) + lens


def work_light(length=0.4):
    housing = plate(length, 0.07, 0.025, M.light_grey)
    return housing + plate(length - 0.04, 0.045, 0.035, M.lamp)


def anchor_point(lift, name="anchor point_lift", **place):
    """A yellow eye that stands 7 cm off its plate. The part's origin is the ring's centre."""
    base = plate(0.07, 0.13, 0.012, M.yellow) + disc(0.02, 0.036, M.yellow, 10)
    base += bolt(0.009).at(0, 0.046, 0.012).mirrored("y")
    ring = torus(0.036, 0.01, M.yellow).along("x")
    return lift.part(name, base.at(0, 0, -0.07) + ring, **place)


def document_holder(lift, **place):
    """The part "manual": a case with the manual and the logbook. Its motion swings the lid down."""
    case = extrude(rect(0.21, 0.28, radius=0.012), 0.04, M.black, [rect(0.19, 0.26)])
    case = case.at(0, 0, 0.02) + plate(0.2, 0.27, 0.004, M.black, 0)
    for x, y, depth, colour in ((0.012, 0.008, 0.016, M.green), (-0.01, -0.012, 0.03, M.white)):
        case += plate(0.155, 0.22, depth, colour, 0.002).at(x, y, 0)
    case += quad(0.155, 0.04, M.blue).at(-0.01, 0.06, 0.031)
    case += quad(0.11, 0.006, M.grey).at(-0.01, 0.01, 0.031).row(5, (0, -0.022, 0))
    holder = lift.part("manual", case, **place)
    page = polygon([(0.004, -0.04), (0.058, -0.03), (0.058, 0.04), (0.004, 0.03)], M.white)
    cover = plate(0.21, 0.28, 0.01, M.black) + disc(0.078, 0.001, M.blue, 20).at(0, 0, 0.01)
    cover += page.mirrored("x").at(0, 0, 0.012) + plate(0.05, 0.016, 0.018, M.steel).at(0, 0.125, 0)
    lid = holder.node("lift_manual_lid", cover.at(0, 0.14, 0), at=(0, -0.14, 0.04))
    lift.motion("manual", lid, turn=(100, 0, 0))
    return holder


@drawn(128)
def approval(pen):
    pen.ellipse((40, 40, 960, 960), "#2a9d4b")
    for month in range(12):
        x, y = 500 + 375 * sin(radians(30 * month)), 500 - 375 * cos(radians(30 * month))
        pen.ellipse((x - 48, y - 48, x + 48, y + 48), "#26282c" if month == 4 else "white")
    pen.ellipse((215, 215, 785, 785), "white")
    pen.line([(345, 510), (460, 630), (665, 370)], "#2a9d4b", 85, joint="curve")


def approval_sticker(lift, **place):
    """A ring of months, with the one of the next inspection punched out."""
    label = plate(0.13, 0.13, 0.002, M.white, 0) + quad(0.12, 0.12, sticker(approval)).at(
        0, 0, 0.003
    )
    return lift.part("approval_sticker", label, **place)


def guide_rollers(reach=0.06):
    """Two pairs of grooved rollers on their stands, either side of a wire running up z = `reach`.

    They are also the shape of a wire guide's hint: its bracket stays plain, so that the glow shows
    wheels standing off the car round the wire and not a plate to press.
    """
    rim = [
        (0, -0.009),
        (0.026, -0.009),
        (0.026, -0.005),
        (0.019, 0),
        (0.026, 0.005),
        (0.026, 0.009),
    ]
    roller = lathe(rim + [(0, 0.009)], M.orange, 18).along("z").at(0, 0, reach)
    roller += disc(0.011, 0.002, M.dark_steel, 12).at(0, 0, reach + 0.009)
    roller += Mesh(disc(0.0035, 0.002, M.dark_steel, 6).at(0.0175, 0, reach + 0.008).around(3, "z"))
    roller += rod((0, 0, 0.008), (0, 0, reach + 0.014), 0.005, M.steel)
    roller += screw(0.008).at(0, 0, reach + 0.012)
    stand = block((-0.012, -0.012, 0.008), (0.012, 0.012, reach - 0.012), M.galvanised)
    pair = (roller + stand).at(0.027, 0, 0).mirrored("x")
    return pair.at(0, 0.036, 0).mirrored("y")


def wire_guide(reach=0.06):
    """A bracket with two pairs of grooved rollers that pinch a wire running up z = `reach`.

    The rollers turn about z, so that seen from the front they show as wheels on either side of the
    wire, which sits in their grooves.
    """
    return Mesh(
        plate(0.13, 0.2, 0.008, M.galvanised),
        corners(screw(0.009), 0.1, 0.17).at(0, 0, 0.008),
        guide_rollers(reach),
    )


def limit_switch(plunger=0.04):
    """A switch that stands on y = 0, with a roller plunger on top."""
    body = box((0.04, 0.06, 0.035), M.red).at(0, 0.03, 0)
    head = box((0.03, 0.018, 0.03), M.black).at(0, 0.068, 0)
    stem = rod((0, 0.07, 0), (0, 0.07 + plunger, 0), 0.005, M.steel)
    return body + head + stem + cylinder(0.01, 0.012, M.black).along("z").at(0, 0.07 + plunger, 0)
