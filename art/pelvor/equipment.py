"""Equipment that only the Pelvor's car carries."""

from kit.lift import controls
from kit.lift.fittings import bolt, corners, disc, lamp, plate, screw
from kit.lift.shell import SAFETY_WIRE, TRAILING_CABLE, cables
from toolkit import M, Mesh, block, box, cylinder, helix, polygon, quad, rod, sector, torus, tube


def shock_absorber(lift):
    """Two sprung rails, up which the safety gripping device slides when it grips."""
    rail = rod((0, -0.02, 0), (0, 0.34, 0), 0.008, M.aluminium)
    rail += helix(0.022, 0.26, 6, 0.005, M.yellow, 7).at(0, 0.035, 0)
    heads = box((0.19, 0.034, 0.07), M.galvanised).at(0, 0.017, 0).row(2, (0, 0.295, 0))
    scale = plate(0.03, 0.2, 0.05, M.white).at(0, 0.09, -0.05)
    scale += quad(0.022, 0.04, M.green).at(0, 0.017, 0.001) + quad(0.022, 0.14, M.red).at(
        0, 0.11, 0.001
    )
    pointer = polygon([(0, -0.012), (0.026, 0), (0, 0.012)], M.black).at(0.09, 0.017, 0.004)
    mesh = rail.at(0.058, 0, 0).mirrored("x") + heads + scale.at(0.118, 0, 0) + pointer
    lift.part("shock_absorber", mesh, (SAFETY_WIRE[0], 2.05, -0.285))


def overload_detection(lift):
    """A load pin in the hoist's mounting, and its buzzer."""
    case = controls.enclosure(0.11, 0.1, 0.05, M.orange)
    for radius in (0.008, 0.017, 0.026):
        case += (
            sector(radius - 0.004, radius, 0.002, M.black, sides=12).along("z").at(-0.014, 0, 0.05)
        )
    case += lamp(0.008, M.red).at(0.032, 0.012, 0.05)
    pin = cylinder(0.024, 0.07, M.aluminium, bevel=0.004) + cylinder(0.026, 0.02, M.orange)
    lead = cables([(0.05, 0, 0.03), (0.09, 0, 0.05), (0.09, 0.09, 0.06)])
    lift.part("overload_detection", case + lead + pin.at(0.09, 0.115, 0.06), (-0.35, 2.0, -0.382))


def hour_counter(lift, **place):
    """A drum counter under an hourglass."""
    segment = quad(0.008, 0.002, M.white)
    strokes = quad(0.002, 0.018, M.white).at(0.004, 0, 0)
    zero = segment.at(0, 0.008, 0).mirrored("y") + strokes.mirrored("x")
    three = segment.at(0, -0.008, 0).row(3, (0, 0.008, 0)) + strokes
    seven = segment.at(0, 0.008, 0) + strokes
    digits = (zero, zero, three, seven, zero + segment)
    drums = Mesh(
        (quad(0.016, 0.026, M.black) + digit.at(0, 0, 0.001)).at(0.018 * k - 0.026, 0, 0)
        for k, digit in enumerate(digits)
    )
    glass = polygon([(0, 0), (0.008, 0.012), (-0.008, 0.012)], M.black).mirrored("y")
    face = plate(0.135, 0.05, 0.008, M.black) + quad(0.124, 0.039, M.white).at(0, 0, 0.009)
    lift.part("hour_counter", face + (drums + glass.at(-0.048, 0, 0)).at(0, 0, 0.01), **place)


def folding_step(lift):
    """On the right wall; its motion folds it down."""
    cheek = block((0.13, -0.07, 0), (0.145, 0.025, 0.05), M.dark_steel).mirrored("x")
    mount = plate(0.32, 0.1, 0.006, M.dark_steel).at(0, -0.03, 0) + cheek
    mount += bolt(0.01).at(0.09, -0.045, 0.006).mirrored("x")
    step = lift.part("folding_step", mount, (0.482, 0.42, -0.08), (0, -90, 0))
    tread = box((0.25, 0.2, 0.022), M.yellow) + box((0.21, 0.16, 0.026), M.chequer, 0)
    tread = tread.at(0, 0.1, 0) + cylinder(0.012, 0.3, M.steel).along("x")
    lift.motion("folding_step", step.node("lift_tread", tread, (0, 0, 0.025)), turn=(90, 0, 0))


def photo_sensor(lift):
    """On the right wall, outside, facing the fence."""
    case = plate(0.09, 0.12, 0.006, M.galvanised) + corners(screw(), 0.07, 0.1).at(0, 0, 0.006)
    case += plate(0.045, 0.08, 0.05, M.blue) + plate(0.036, 0.06, 0.052, M.black)
    case += lamp(0.009, M.lamp_red).at(0, 0.014, 0.052).mirrored("y")
    case += cables([(0, -0.04, 0.025), (0, -0.09, 0.025), (0, -0.1, 0)])
    lift.part("photo_sensor", case, (0.49, 0.56, 0.22), (0, 90, 0))


def reflector():
    """What the photo sensor sees; it faces +z."""
    face = disc(0.045, 0.008, M.white, 16) + disc(0.038, 0.01, M.red, 16)
    return face + plate(0.05, 0.36, 0.006, M.galvanised).at(0, 0, -0.006)


def cable_management(lift):
    """The trailing cable's plug, strain relief and guide arm, on the back."""
    x, z = TRAILING_CABLE
    wall, out = -0.39, -0.44
    socket = controls.enclosure(0.13, 0.14, 0.085, M.light_grey).rot(y=180).at(x, 1.0, wall)
    plug = cylinder(0.034, 0.03, M.red).at(0, 0.05, 0) + cylinder(0.018, 0.1, M.red, top=0.03)
    sleeve = helix(0.015, 0.2, 6, 0.003, M.aluminium, 6).at(x, 0.42, out)
    eye = torus(0.018, 0.005, M.steel, 10).along("x").at(x - 0.07, 0.76, wall - 0.025)
    tether = rod((x - 0.07, 0.745, wall - 0.03), (x - 0.012, 0.61, out), 0.003, M.aluminium)
    cable = [(x, 0.83, out), (x, 0.74, out - 0.05), (x, 0.64, out), (x, -0.135, out)]
    cable = tube(cable + [(x, -0.135, z), (x, -0.25, z)], 0.012, M.rubber, bend=0.07)
    arm = block((x - 0.025, -0.118, out - 0.02), (x + 0.025, -0.1, z - 0.05), M.yellow)
    arm += block((x - 0.025, -0.11, wall - 0.034), (x + 0.025, 0.26, wall), M.yellow)
    arm += torus(0.019, 0.006, M.yellow, 10).at(x, -0.02, out).row(2, (0, 0.22, 0))
    lift.part(
        "cable_management", Mesh(socket, plug.at(x, 0.865, out), sleeve, eye, tether, cable, arm)
    )
