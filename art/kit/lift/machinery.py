"""The traction hoist, the safety gripping device and the obstruction stops."""

from math import atan2, cos, degrees, radians, sin

from kit.lift.controls import enclosure, gland, padlock, turn_arrow, voltage_sign
from kit.lift.fittings import GLAZING, bolt, corners, disc, plate, screw
from toolkit import M, Mesh, Vector, arrow, beam, block, box, capsule, circle, cylinder, extrude
from toolkit import helix, path_arrow, polygon, quad, rect, rod, sector, sphere, torus, tube


# From the lever's pin to the centre of its ball, and how far (degrees) it is pushed up.
_LEVER = 0.22
_LEVER_LIFT = 28


def _lever_travel(radius, across):
    """A curved arrow about the lever's pin, `radius` out and `across` along x from its sweep,
    from where the grip rests to a little past where it is pushed up. It is round, so that it
    reads from above, where the lever is mostly seen, as well as from the side."""
    rest = degrees(atan2(-0.12, 0.135))  # in the (z, y) plane, from +z
    angles = [radians(rest - 4 + (_LEVER_LIFT + 12) * k / 8) for k in range(9)]
    path = [(across, radius * sin(a), radius * cos(a)) for a in angles]
    head = Vector((0, cos(angles[-1]), -sin(angles[-1])))
    return path_arrow(path, 0.008, M.yellow, head)


def _wire_inlet(y):
    return cylinder(0.02, 0.04, M.brass, 14, top=0.014).at(0, 0.02, 0).along((0, y, 0)).at(0, y, 0)


def traction_hoist(lift, colour=M.blue, travel=(0.285, 0), **place):
    """Adds "traction_hoist" and its lever "manual_decent", whose motion pushes it up.

    `travel` places the arrow of the lever's sweep, as _lever_travel's radius and across, or is
    None for a car whose views look along the lever, where that arrow reads as a rod.

    The drive wire runs up through the origin. The hoist reaches 0.28 to the left, 0.15 up and
    down, 0.16 back to its mount and 0.38 forwards; the lever's pin is at (-0.13, -0.13, 0.085)
    and its ball _LEVER from it, forwards and down.
    """
    sheave = disc(0.145, 0.1, M.galvanised, 28, 0.012).at(0, 0, -0.05)
    sheave += screw(0.009).at(0.125, 0, 0.05).around(10, "z")
    motor = disc(0.098, 0.06, M.galvanised, 20, 0.008).at(0, 0, 0.05)
    motor += disc(0.072, 0.2, colour, 20).at(0, 0, 0.1)
    motor += box((0.02, 0.005, 0.16), colour, 0).at(0.078, 0, 0.2).around(20, "z")
    motor += disc(0.088, 0.085, M.black, 20, 0.016).at(0, 0, 0.285)
    for radius in (0.02, 0.04, 0.06):
        motor += sector(radius - 0.006, radius, 0.002, M.steel, sides=14).along("z").at(0, 0, 0.371)
    terminals = enclosure(0.11, 0.09, 0.05, colour) + voltage_sign(0.055).at(0, -0.004, 0.05)
    motor += terminals.rot(y=90).at(0.075, 0, 0.2)
    mesh = Mesh(
        (sheave + motor).at(-0.13, 0, 0),
        box((0.07, 0.27, 0.085), M.galvanised, 0.01),
        _wire_inlet(0.135).mirrored("y"),
        block((-0.2, -0.11, -0.16), (0.05, 0.11, -0.05), M.dark_steel),
        bolt(0.011).at(0, 0.1, 0.0425).mirrored("y"),
    )
    hoist = lift.part("traction_hoist", mesh, **place)
    # The brake-release lever: a straight bar on a pin in a fork under the motor, with a ball at
    # its end, to be pushed up. A rod runs from the fork to the brake.
    fork = block((-0.155, -0.095, 0.062), (-0.105, -0.078, 0.108), M.dark_steel)
    cheek = extrude(rect(0.046, 0.06, radius=0.012), 0.007, M.dark_steel).rot(y=90)
    fork += Mesh(cheek.at(x, -0.117, 0.085) for x in (-0.1505, -0.1095))
    hoist.add(
        fork,
        block((-0.142, -0.095, 0.108), (-0.118, -0.077, 0.27), M.dark_steel),
        disc(0.02, 0.012, M.dark_steel, 12).rot(x=-90).at(-0.13, -0.077, 0.255),
    )
    reach = Vector((0, -0.12, 0.135)).normalized()
    end = reach * _LEVER
    arm = beam(-reach * 0.012, end - reach * 0.02, 0.012, 0.026, M.orange)
    arm += cylinder(0.014, 0.03, M.orange, 14).along("x")
    pin = cylinder(0.007, 0.056, M.steel, 8).along("x")
    pin += cylinder(0.011, 0.005, M.steel, 12).along("x").at(-0.0265, 0, 0)
    pin += bolt(0.009).rot(z=180).rot(y=90).at(0.024, 0, 0)
    # A long red grip along the bar's end, by which a hand lifts it: a lever's handle, where a ball
    # on the end read as a crank's knob.
    grip = capsule(0.024, 0.08, M.red, 14).along(reach).at(end - reach * 0.03)
    arm += pin + grip
    lever = lift.part("manual_decent", arm, (-0.13, -0.13, 0.085), parent=hoist)
    # A sign on either side of the lever's sweep: lift the lever to let the car down. Each faces
    # away from the lever, so that a view from either side, which sees the lever's sweep whole,
    # sees the arrow beside it.
    sign = box((0.045, 0.085, 0.004), M.yellow, 0.003) + arrow(0.06, M.black, 0.036).at(0, 0, 0.003)
    hoist.add(
        sign.rot(y=90).at(-0.03, -0.17, 0.2),
        block((-0.045, -0.135, 0.04), (-0.015, -0.12, 0.198), M.dark_steel),
        sign.rot(y=-90).at(-0.245, -0.2, 0.2),
        block((-0.26, -0.17, -0.15), (-0.23, -0.155, 0.198), M.dark_steel),
        block((-0.26, -0.17, -0.15), (-0.2, -0.11, -0.12), M.dark_steel),
    )
    if travel:
        hoist.add(_lever_travel(*travel).at(-0.13, -0.13, 0.085))
    lift.motion("manual_decent", lever, turn=(-_LEVER_LIFT, 0, 0))
    lift.mark("manual_decent", end, lever)
    lift.collider("manual_decent", (0.2, 0.22, 0.24), (0, -0.09, 0.1))
    return hoist


def _handle(lift, device, name, colour, side, seen_from):
    arm = disc(0.016, 0.02, M.dark_steel, 14, 0.003) + rod(
        (0, 0, 0.012), (side * 0.07, 0, 0.03), 0.007, M.aluminium
    )
    arm += (
        capsule(0.012, 0.055, colour, 14, top=0.018)
        .along((side, 0, 0.25))
        .at(side * 0.09, 0, 0.035)
    )
    handle = lift.part(name, arm, (side * 0.048, -0.085, 0.055), parent=device)
    # On the face: where the handle rests, and which way it is pulled.
    rest, pulled = (0, -40) if side > 0 else (180, 220)
    way = turn_arrow(0.034, 0.006, rest - side * 8, pulled, colour)
    tick = quad(0.014, 0.004, M.white).at(side * 0.03, 0.012, 0)
    device.add((way + tick).at(side * 0.048, -0.085, 0.0555))
    if seen_from:
        # The same on a sign that faces a camera off to one side, which meets the face edge on: the
        # rest mark level with the handle and the arrow of its pull below it. The near handle's
        # sign is on the side wall; the far one's stands on the face just inside its hub.
        marks = arrow(0.042, colour, 0.03).rot(z=180).at(0, -0.012, 0)
        marks += quad(0.034, 0.005, M.black).at(0, 0.015, 0)
        sign = plate(0.055, 0.065, 0.002, M.white, 0) + marks.at(0, 0, 0.0021)
        sign = sign.rot(y=seen_from * 90)
        if side == seen_from:
            device.add(sign.at(side * 0.0872, -0.1, -0.008))
        else:
            device.add(sign.scaled(1, 1, 0.8).at(side * 0.018, -0.1, 0.077))
    lift.motion(name, handle, turn=(0, 0, -side * 45))
    lift.mark(name, (side * 0.1, 0, 0.04), handle)
    lift.collider(name, (0.17, 0.11, 0.07), (side * 0.07, 0, 0.035))


def safety_gripping_device(lift, colour=M.galvanised, window="engine_window", seen_from=0, **place):
    """Adds "safety_gripping_device", with "red_handle", "black_handle" and its `window`.

    With `seen_from` -1 or 1, each handle's rest mark and pull arrow show as well on signs that face
    a camera off to that side (-x or +x).

    The safety wire runs up through the origin; the housing is 0.18 x 0.27 and its mount lies 0.16
    behind. Each handle's motion pulls it down, and "flyweights" counts turns.
    """
    face = extrude(rect(0.18, 0.27, radius=0.025), 0.03, colour, [circle(0.05, (0, 0.05), 20)])
    labels = quad(0.14, 0.036, M.white) + padlock(True).at(-0.048, -0.004, 0.001)
    labels += padlock(False).at(0.044, -0.004, 0.001)
    labels += arrow(0.024, M.red).rot(z=180).at(-0.02, 0, 0.001)
    labels += arrow(0.024, M.black).rot(z=180).at(0.018, 0, 0.001)
    mesh = Mesh(
        face.at(0, 0, 0.04),
        extrude(rect(0.174, 0.264, radius=0.024), 0.075, M.dark_steel).at(0, 0, -0.0125),
        corners(screw(0.007), 0.145, 0.235).at(0, 0, 0.055),
        labels.at(0, -0.038, 0.056),
        _wire_inlet(0.132).mirrored("y"),
        block((-0.07, -0.09, -0.16), (0.04, 0.09, -0.05), M.dark_steel),
        gland().at(0.06, -0.132, -0.02),
    )
    device = lift.part("safety_gripping_device", mesh, **place)
    rim = torus(0.053, 0.007, M.black, 20).along("z") + polygon(circle(0.05), GLAZING)
    rim += polygon(circle(0.052), M.white).at(0, 0, -0.028)
    window = lift.part(window, rim, (0, 0.05, 0.055), parent=device)
    weight = sector(0.02, 0.043, 0.012, M.brass, 0, 110, 6) + sphere(0.007, M.red).at(
        0.032, 0.006, -0.01
    )
    rotor = (
        weight.around(2)
        + cylinder(0.01, 0.016, M.dark_steel)
        + box((0.06, 0.008, 0.008), M.dark_steel, 0)
    )
    flyweights = window.node("lift_flyweights", rotor.along("z"), at=(0, 0, -0.017))
    lift.motion("flyweights", flyweights, turn=(0, 0, 360))
    _handle(lift, device, "red_handle", M.red, -1, seen_from)
    _handle(lift, device, "black_handle", M.black, 1, seen_from)
    return device


def spring_posts(width, depth, height):
    """Four sprung pins that rise from y = 0, at the corners of a rectangle."""
    post = helix(0.016, height, 4, 0.0035, M.steel, 6)
    post += rod((0, 0, 0), (0, height, 0), 0.007, M.dark_steel)
    return Mesh(post.at(x, 0, z) for x, z in rect(width, depth))


def stop_plate(width, depth, holes=()):
    """A tray with a striped rim, centred on the origin. `holes` are the (x, z) of wires."""
    tray = extrude(
        rect(width - 0.01, depth - 0.01), 0.01, M.yellow, [circle(0.04, h, 10) for h in holes]
    )
    rim = extrude(rect(width, depth), 0.045, M.hazard, [rect(width - 0.03, depth - 0.03)])
    return tray.rot(x=90) + rim.rot(x=90).painted(M.hazard)


def stop_frame(width, depth):
    """A yellow tube frame, centred on the origin."""
    ring = tube([(x, 0, z) for x, z in rect(width, depth)], 0.016, M.yellow, bend=0.07, closed=True)
    return ring + rod((0.3, 0, -depth / 2), (0.3, 0, depth / 2), 0.012, M.yellow).mirrored("x")
