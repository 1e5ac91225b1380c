"""The figure's rigid parts, each in its joint's frame. Sided parts are made for the left."""

from collections import namedtuple

from toolkit import M, Material, Mesh, box, capsule, lathe, sphere, torus, tube

from .loft import Loft
from .rigging import ABSORBER_END, CHEST_RING
from .skeleton import ANKLE, LEFT, SHIN, THIGH, UPPER_ARM, WRIST

Outfit = namedtuple("Outfit", "jacket trousers helmet skin hair")
WORKER = Outfit(M.hi_vis, Material(0x34486B), M.white, M.skin, Material(0x4A3524))
COLLEAGUE = Outfit(M.orange, Material(0x50565E), M.blue, Material(0x9C6B4A), M.black)

REFLECTIVE = Material(0xE4E9EE)
WEBBING = Material(0x23262B)
LEG_WEBBING = Material(0xC8352B)
GLOVE = Material(0x77828E)
BOOT = Material(0x3D342D)


def _limb(length, top, belly, bottom):
    """A limb of these radii with a ball at each joint."""
    rings = [(-length - bottom * k, bottom * r) for k, r in ((1, 0.02), (0.7, 0.72), (0, 1))]
    rings += [
        (-length * 0.35, belly),
        (0, top),
    ]
    rings += [(top * k, top * r) for k, r in ((0.45, 0.9), (0.8, 0.6), (1, 0.02))]
    return Loft(*((y, radius, radius * 1.04, 0) for y, radius in rings))


def pelvis(outfit):
    hips = Loft(
        (-0.115, 0.002, 0.002, 0),
        (-0.1, 0.09, 0.07, -0.005),
        (-0.04, 0.165, 0.112, -0.014),
        (0.03, 0.174, 0.118, -0.01),
        (0.12, 0.156, 0.106, 0),
        (0.19, 0.12, 0.08, 0),
        sides=16,
        boxy=1.15,
    )
    belt = hips.strap([(0, 0.055), (360, 0.055)], 0.06, WEBBING, 0.012, 16)
    risers = Mesh(hips.strap([(a, 0.05), (a + 8, -0.05)], 0.04, LEG_WEBBING) for a in (35, 130))
    keeper = torus(0.02, 0.005, M.aluminium, 8).rot(x=90, y=40).at(0.142, 0.075, 0.1)
    buckle = box((0.055, 0.045, 0.012), M.aluminium).at(0, 0.055, 0.12)
    return hips.mesh(outfit.trousers) + belt + buckle + (risers + keeper).mirrored()


def chest(outfit):
    trunk = Loft(
        (-0.03, 0.13, 0.09, 0),
        (-0.015, 0.167, 0.118, 0),
        (0.1, 0.166, 0.119, 0.004),
        (0.27, 0.186, 0.13, 0.006),
        (0.37, 0.196, 0.118, 0),
        (0.42, 0.19, 0.098, -0.008),
        (0.452, 0.15, 0.082, -0.012),
        (0.485, 0.07, 0.066, -0.01),
        (0.51, 0.066, 0.066, -0.004),
        (0.511, 0.04, 0.04, -0.004),
        sides=20,
        boxy=1.15,
    )
    bands = [(y, outfit.jacket if n % 2 else REFLECTIVE) for n, y in enumerate((0.06, 0.1))]
    bands += [(0.16, REFLECTIVE), (0.2, outfit.jacket), (0.485, outfit.trousers)]
    front = [(38, -0.02), (32, 0.15), (28, 0.3), (29, 0.4), (40, 0.445), (90, 0.462)]
    back = [(136, 0.445), (154, 0.405), (180, 0.33), (205, 0.17), (222, -0.02)]
    harness = trunk.strap(front + back, 0.042, WEBBING, 0.012, taut=3).mirrored()
    harness += trunk.strap([(-32, 0.285), (32, 0.285)], 0.04, WEBBING, 0.013, 6)
    ring = torus(0.026, 0.006, M.aluminium, 10).rot(x=75)
    fittings = Mesh(
        ring.at(CHEST_RING),
        box((0.085, 0.1, 0.012), LEG_WEBBING).at(0, 0.33, -0.13),
        ring.at(0, 0.36, -0.145),
        box((0.05, 0.028, 0.008), M.aluminium, 0).rot(y=12).at(0.092, 0.22, 0.133).mirrored(),
        box((0.056, 0.14, 0.046), WEBBING, 0.012).at(ABSORBER_END).at(0, 0.07, -0.005),
        box((0.058, 0.035, 0.048), LEG_WEBBING, 0.01).at(ABSORBER_END).at(0, 0.08, -0.005),
    )
    return trunk.mesh(outfit.jacket, *bands) + harness + fittings


def head(outfit):
    skull = Loft(
        (0.032, 0.004, 0.004, 0.06),
        (0.04, 0.032, 0.036, 0.052),
        (0.07, 0.06, 0.074, 0.02),
        (0.11, 0.072, 0.09, 0.008),
        (0.16, 0.076, 0.094, 0.002),
        (0.22, 0.072, 0.09, 0),
        sides=14,
    )
    lips = Material(0xA8625A)
    half_face = Mesh(
        sphere(0.013, M.white, 8).scaled(1.05, 0.42, 0.4).rot(y=18).at(0.03, 0.149, 0.0855),
        sphere(0.0062, outfit.hair, 8).scaled(1, 0.9, 0.5).at(0.03, 0.149, 0.0892),
        tube(
            [(0.013, 0.166, 0.095), (0.032, 0.17, 0.089), (0.05, 0.165, 0.075)],
            0.0035,
            outfit.hair,
            4,
        ),
        sphere(0.02, outfit.skin, 6).scaled(0.4, 1.25, 0.8).at(0.076, 0.135, 0),
        skull.strap([(70, 0.19), (66, 0.1), (52, 0.058), (40, 0.036)], 0.011, WEBBING, 0.003),
    )
    nose = Loft(
        (0.108, 0.002, 0.002, 0.098),
        (0.116, 0.016, 0.02, 0.096),
        (0.16, 0.006, 0.006, 0.09),
        sides=6,
    )
    mouth = skull.strap([(-19, 0.09), (0, 0.086), (19, 0.09)], 0.004, lips, 0.0015, 2)
    hair = skull.mesh(None, (0.11, outfit.hair), arc=(108, 252)).scaled(1.03, 1, 1.03)
    hair += skull.strap([(72, 0.176), (115, 0.17)], 0.032, outfit.hair, 0.002).mirrored()
    neck = capsule(0.049, 0.08, outfit.skin, 10).at(0, 0.035, -0.004)
    face = half_face.mirrored() + nose.mesh(outfit.skin) + mouth
    return skull.mesh(outfit.skin) + face + hair + neck + helmet(outfit.helmet)


def helmet(material):
    shell = Loft(
        (0.186, 0.094, 0.114, 0),
        (0.228, 0.09, 0.108, 0),
        (0.254, 0.079, 0.096, 0),
        (0.275, 0.06, 0.074, 0),
        (0.289, 0.033, 0.041, 0),
        (0.294, 0.001, 0.001, 0),
        sides=20,
    )
    brim = lathe([(0.06, 0.183), (0.101, 0.183), (0.101, 0.188), (0.08, 0.2)], material, 20)
    brim = brim.scaled(1, 1, 1.32).at(0, 0, 0.012)
    lamp = box((0.044, 0.028, 0.024), M.black) + box((0.026, 0.018, 0.004), M.white, 0).at(
        0, 0, 0.012
    )
    band = shell.strap([(0, 0.218), (360, 0.218)], 0.016, M.dark_steel, 0.002, 20)
    return shell.mesh(material) + brim + band + lamp.at(0, 0.222, 0.118)


def thigh(outfit):
    leg = _limb(THIGH, 0.088, 0.086, 0.063)
    loop = leg.strap([(-90, -0.15), (90, -0.09), (270, -0.15)], 0.05, LEG_WEBBING, 0.005, 6)
    pocket = box((0.02, 0.11, 0.085), outfit.trousers, 0.008).rot(z=-4).at(0.074, -0.25, 0)
    return leg.mesh(outfit.trousers) + loop + pocket


def shin(outfit):
    leg = _limb(SHIN - 0.07, 0.062, 0.064, 0.054)
    bands = ((-0.27, REFLECTIVE), (-0.235, outfit.jacket), (-0.19, outfit.trousers))
    knee_pad = sphere(0.05, WEBBING, 8).scaled(0.95, 1.35, 0.55).at(0, -0.02, 0.046)
    return leg.mesh(outfit.trousers, *bands) + knee_pad


def foot(_outfit):
    boot = Loft(
        (0, 0.002, 0.002, 0.06),
        (0.001, 0.053, 0.145, 0.06),
        (0.026, 0.053, 0.145, 0.06),
        (0.055, 0.049, 0.134, 0.057),
        (0.078, 0.046, 0.105, 0.034),
        (0.11, 0.044, 0.062, 0),
        (0.17, 0.045, 0.052, -0.004),
        boxy=1.3,
    )
    return boot.mesh(M.black, (0.026, BOOT)).at(0, -ANKLE, 0)


def arm(outfit):
    """Its dark shoulder cap marks where a sleeve leaves the jacket, seen from any side."""
    sleeve = _limb(UPPER_ARM, 0.061, 0.057, 0.048)
    bands = ((-0.2, REFLECTIVE), (-0.16, outfit.jacket), (-0.075, outfit.trousers))
    return sleeve.mesh(outfit.jacket, *bands)


def forearm(outfit):
    return _limb(0.2, 0.048, 0.049, 0.039).mesh(
        outfit.trousers, (-0.16, REFLECTIVE), (-0.125, outfit.jacket)
    )


def hand(_outfit):
    """The glove's palm, which faces -x, and its thumb, hung from the wrist."""
    palm = Loft(
        (-0.356, 0.002, 0.03, 0),
        (-0.345, 0.015, 0.045, 0),
        (-0.3, 0.021, 0.046, 0.002),
        (-0.262, 0.023, 0.031, 0),
        (-0.215, 0.037, 0.04, 0),
        sides=10,
        boxy=1.2,
    )
    thumb = _digit([(-0.008, -0.278, 0.026), (-0.026, -0.312, 0.05), (-0.04, -0.35, 0.046)], 0.0135)
    return (palm.mesh(GLOVE, (-0.262, WEBBING)) + thumb).at(0, WRIST, 0)


def _digit(path, radius):
    ends = Mesh(sphere(radius, GLOVE, 6).at(point) for point in (path[0], path[-1]))
    return tube(path, radius, GLOVE, 6) + ends


def fingers(_outfit):
    """Three fingers, half bent: turned about the knuckles they open and close."""
    bent = [(0, 0, 0), (-0.004, -0.04, 0), (-0.024, -0.06, 0), (-0.044, -0.06, 0)]
    finger = tube(bent, 0.0115, GLOVE, 6)
    return Mesh(
        finger.scaled(k).at(0, 0, z) for k, z in ((1, 0.011), (0.96, -0.011), (0.85, -0.032))
    )


def index(_outfit):
    return _digit([(0, 0, 0.032), (0, -0.042, 0.022), (-0.004, -0.08, 0.008)], 0.0115)


TRUNK = (pelvis, chest, head)
LIMBS = (thigh, shin, foot, arm, forearm, hand, fingers, index)


def sided(part, outfit, side):
    return part(outfit) if side == LEFT else part(outfit).flipped()
