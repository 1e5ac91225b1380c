"""The fall protection that moves by itself: hooks, lanyard links and the slider."""

from toolkit import M, Material, Mesh, box, cylinder, extrude, rod, torus, tube

from .skeleton import LEFT, RIGHT

# One colour a side, in the scenes and on the choice icons alike.
LANYARD_COLOUR = {LEFT: Material(0x1E7FE0), RIGHT: Material(0xF2650F)}


def _box_corners(low, high):
    return [
        (x, y, z) for x in (low[0], high[0]) for y in (low[1], high[1]) for z in (low[2], high[2])
    ]


# The corners of the boxes round a hook's body below its throat, and round the slider.
HOOK_BODY = _box_corners((-0.034, -0.2, -0.011), (0.042, -0.025, 0.011))
SLIDER_BODY = _box_corners((-0.042, -0.063, 0), (0.042, 0.063, 0.052))


def hook(colour, metal=M.galvanised):
    """A snap hook that lies in its xy plane, with a grip in its lanyard's colour."""
    bow = [(0, -0.17), (-0.024, -0.11), (-0.034, -0.02), (-0.012, 0.012), (0.026, 0.008)]
    bow += [(0.042, -0.025), (0.038, -0.045)]
    return Mesh(
        tube([(x, y, 0) for x, y in bow], 0.0085, metal, 6, bend=0.02),
        rod((0.038, -0.04, 0), (0.012, -0.125, 0), 0.006, M.dark_steel, 5),
        extrude([(-0.032, -0.1), (0.024, -0.11), (0.016, -0.172), (-0.016, -0.172)], 0.022, colour),
        torus(0.016, 0.005, metal, 8).rot(x=90).at(0, -0.186, 0),
    )


def link(material, radius=0.0115):
    """One metre of rope that hangs from its origin, a little longer so that bends stay closed."""
    return cylinder(radius, 1.05, material, 6).at(0, -0.5, 0)


def slider():
    """The guided fall arrester. Its back, at z = 0, runs on the rail."""
    return Mesh(
        box((0.072, 0.125, 0.04), M.red, 0.01).at(0, 0, 0.012),
        box((0.084, 0.022, 0.03), M.aluminium, 0).at(0, 0.042, 0.002).mirrored("y"),
        extrude([(-0.018, 0.02), (0, 0.05), (0.018, 0.02)], 0.002, M.white).at(0, 0, 0.033),
        torus(0.018, 0.006, M.aluminium, 8).rot(z=90).at(0, -0.02, 0.042),
    )
