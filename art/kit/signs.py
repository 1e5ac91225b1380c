"""Wordless safety signs. Each faces +z and is `size` across."""

from toolkit import M, Mesh, box, circle, polygon, rect


def warning_sign(size):
    """The triangle for electrical danger, facing +z."""
    corners = [(-0.5, -0.3), (0.5, -0.3), (0, 0.57)]
    flash = [(0.06, 0.28), (-0.1, 0), (0, 0.01), (-0.06, -0.2), (0.11, 0.08), (0.01, 0.07)]
    return Mesh(
        polygon(corners, M.black),
        polygon([(x * 0.82, y * 0.82) for x, y in corners], M.yellow).at(0, 0, 0.001),
        polygon(flash, M.black).at(0, 0, 0.002),
    ).scaled(size, size, 1)


def _mandatory(size, symbol):
    plate = box((1.15, 1.15, 0.004), M.white, 0).at(0, 0, -0.003)
    disc = polygon(circle(0.5, sides=24), M.blue)
    return Mesh(plate, disc, symbol.at(0, 0, 0.001)).scaled(size, size, 1)


def harness_sign(size):
    body = [(-0.2, 0.14), (0.2, 0.14), (0.13, -0.12), (0.16, -0.38), (0.04, -0.38), (0, -0.18)]
    body += [(-0.04, -0.38), (-0.16, -0.38), (-0.13, -0.12)]
    strap = polygon([(-0.13, 0.14), (-0.08, 0.14), (0.13, -0.13), (0.08, -0.15)], M.blue)
    figure = polygon(body, M.white) + polygon(circle(0.09, (0, 0.27)), M.white)
    return _mandatory(size, figure + strap.mirrored("x").at(0, 0, 0.001))


def helmet_sign(size):
    dome = circle(0.26, (0, 0.08))[:9]
    face = circle(0.19, (0, -0.1))[8:] + [(0.19, -0.1), (0.19, -0.02), (-0.19, -0.02)]
    brim = rect(0.66, 0.06, (0, 0.05))
    return _mandatory(size, Mesh(polygon(outline, M.white) for outline in (dome, brim, face)))
