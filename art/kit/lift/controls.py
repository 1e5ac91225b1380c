"""Buttons, switches, boxes and the pendant. They face +z, like the fittings."""

from math import cos, degrees, radians, sin

from mathutils import Vector

from kit.lift.fittings import corners, disc, lamp, plate, screw
from toolkit import M, Mesh, arrow, block, box, cylinder, extrude, helix, keyed, lathe, polygon
from toolkit import quad, rect, rotation, sector, torus, tube

UP = arrow(0.028, M.black)
DOWN = arrow(0.028, M.white).rot(z=180)
# The band of a released emergency stop: brighter than the green of a handle, as a state is.
STATUS_GREEN = M.green.but(colour=0x38E05A)
# Doors open: two wings that part from a centre line.
DOOR = polygon([(0.005, -0.014), (0.02, 0), (0.005, 0.014)], M.white).mirrored("x") + polygon(
    rect(0.0035, 0.03), M.white
)


def door_sign():
    """A label 0.06 wide that shows a door's two leaves parting, facing +z."""
    leaf = polygon(rect(0.009, 0.022, (0.0065, 0)), M.black)
    wing = polygon([(0.014, -0.008), (0.026, 0), (0.014, 0.008)], M.black)
    return plate(0.06, 0.032, 0.002, M.white, 0) + (leaf + wing).mirrored("x").at(0, 0, 0.0021)


def turn_arrow(radius, width, start, end, material):
    """A flat curved arrow about the origin, facing +z, from `start` to `end` (degrees, anticlockwise
    from +x). Its head is as wide as three bands."""
    sign = 1 if end > start else -1
    neck = end - sign * degrees(width * 2.2 / radius)
    steps = max(2, round(abs(neck - start) / 10))
    angles = [start + (neck - start) * k / steps for k in range(steps + 1)]

    def at(r, a):
        return r * cos(radians(a)), r * sin(radians(a))

    outer, inner = radius + width / 2, radius - width / 2
    outline = [at(outer, a) for a in angles] + [at(radius + width * 1.5, neck), at(radius, end)]
    outline += [at(radius - width * 1.5, neck)] + [at(inner, a) for a in reversed(angles)]
    return polygon(outline if sign > 0 else outline[::-1], material)


def padlock(shut, material=M.black):
    """A padlock symbol 0.021 wide, facing +z; an open one has its shackle lifted to one side."""
    shackle = sector(0.005, 0.008, 0.001, material, 0, 180, 6).rot(x=90)
    return quad(0.021, 0.016, material) + shackle.at(0 if shut else 0.013, 0.009, 0)


def button_cap(colour, symbol=(), radius=0.021):
    return disc(radius, 0.016, colour, 16, 0.003) + Mesh(symbol).at(0, 0, 0.0168)


def push_button(lift, name, colour, symbol=(), radius=0.021, touch=0.08, **place):
    """A button in a collar, with a motion of its name. `touch` is its touch box's side."""
    collar = sector(radius, radius + 0.005, 0.009, M.steel, sides=16).along("z").at(0, 0, 0.0045)
    button = lift.part(name, collar, **place)
    cap = button.node(f"lift_{name}_cap", button_cap(colour, symbol, radius))
    lift.motion(name, cap, slide=(0, 0, -0.009))
    # The hint rings the button and leaves whatever box it is mounted in plain. Its halo stands
    # out round the collar, for a blue or white cap hardly changes colour under the glow.
    halo = (
        sector(radius + 0.005, radius + 0.011, 0.006, M.steel, sides=16).along("z").at(0, 0, 0.003)
    )
    lift.silhouette(name, collar + halo + cap.mesh)
    lift.mark(name, (0, 0, 0.016), button)
    lift.collider(name, (touch, touch, 0.03), (0, 0, 0.016))
    return button


def up_button(lift, name="up_button", **place):
    return push_button(lift, name, M.white, UP, **place)


def down_button(lift, name="down_button", **place):
    return push_button(lift, name, M.black, DOWN, **place)


def press_arrows(reach=0.0185, material=M.white):
    """Four short arrows round the origin that point into it, facing +z: push here. `reach` is
    the radius of their tails."""
    length = reach * 0.64
    return arrow(length, material, length).at(0, -reach + length / 2, 0).around(4, "z")


def emergency_stop(lift, name="emergency_stop", housing=True, **place):
    """A red mushroom in a raised yellow collar, with a motion of its name that pushes it in.

    Out, the mushroom stands well clear of the collar on a wide green band, which reads as ready
    even from straight in front, and arrows on its top point into it. Pushed in, it sits deep in
    the collar's dark well, the band is gone into the well's floor, and turn arrows show on its top
    in their place: a pressed stop is released by a turn, a released one asks to be pressed.
    """
    depth = 0.04 if housing else 0.002
    base = disc(0.047, depth, M.yellow, 20)
    if housing:
        base = plate(0.105, 0.105, depth, M.yellow, 0.008)
        base += corners(screw(0.004), 0.082, 0.082).at(0, 0, depth)
    well, lip = 0.037, 0.028  # the radius of the collar's opening and the height of its top
    collar = [(0.047, 0), (0.047, 0.012), (0.043, lip), (well, lip), (well, 0.004)]
    base += lathe(collar, M.yellow, 20).along("z").at(0, 0, depth)
    # The well is lined in black, so that a mushroom pushed in sits in a ring of shadow.
    floor = 0.0085
    lining = [(well - 0.0005, lip - 0.001), (well - 0.0005, floor)]
    base += lathe(lining, M.black, 20).along("z").at(0, 0, depth)
    # The mushroom's profile, `crown` high; pushed in, it sits at `seat` over the well's floor.
    profile = [(0, 0), (0.024, 0), (0.0255, 0.005), (0.024, 0.012), (0.02, 0.016), (0, 0.016)]
    seat, crown = floor + 0.0005, profile[-1][1]
    # The arrows stand still, just over the top of a pushed-in head: while the head is out they
    # are hidden in the well under its band, and they come up through its top as it goes in.
    twist = turn_arrow(0.0135, 0.0035, 30, 150, M.white).around(2, "z")
    base += twist.at(0, 0, depth + seat + crown + 0.0003)
    stop = lift.part(name, base + disc(well, depth + floor, M.black, 20), **place)
    # The mushroom and its band as they sit when pushed in; the motion's rest has them `rise` out.
    rise, band = 0.03, 0.008
    head = lathe(profile, M.red, 18).along("z").at(0, 0, seat + rise)
    # The band fills the well round the stem, so that it shows round the head from in front as
    # well; pushed in, it is down in the well's floor.
    green = disc(well - 0.001, band, STATUS_GREEN, 20).at(0, 0, floor - 0.0005 - band + rise)
    stem = disc(0.0105, rise + floor, M.steel, 12)
    mushroom = stop.node(f"lift_{name}_head", head + green + stem, at=(0, 0, depth))
    lift.motion(name, mushroom, slide=(0, 0, -rise))
    # While the head is out, four white arrows on its top point into its middle, the sign to push
    # it; as soon as it starts in they drop into the head, and the turn arrows take their place.
    push = mushroom.node(
        f"lift_{name}_push", press_arrows(), at=(0, 0, seat + rise + crown + 0.0002)
    )
    out = push.position.copy()

    def show_push(amount):
        push.position = out if amount < 0.05 else out - Vector((0, 0, 0.01))

    lift.custom_motion(name, show_push)
    # The hint rides on the mushroom and keeps to it, so that the band, the well and the arrows
    # still tell whether it is out.
    lift.silhouette(name, head, mushroom)
    lift.mark(name, (0, 0, depth + floor + rise + 0.017), stop)
    side = 0.13 if housing else 0.1
    lift.collider(name, (side, side, depth + 0.065), (0, 0, depth / 2 + 0.033))
    return stop


def enclosure(width, height, depth, material=M.light_grey):
    """A control box with a screwed lid, whose face lies at z = depth."""
    return Mesh(
        plate(width - 0.006, height - 0.006, depth - 0.014, material),
        plate(width - 0.01, height - 0.01, depth - 0.008, M.black, 0),
        plate(width, height, 0.012, material, 0.004).at(0, 0, depth - 0.012),
        corners(screw(), width - 0.026, height - 0.026).at(0, 0, depth),
    )


def gland():
    """A cable inlet that hangs from y = 0."""
    return cylinder(0.01, 0.03, M.black, 6, top=0.014).at(0, -0.015, 0)


def voltage_sign(size=0.09):
    triangle = [(-0.5, -0.33), (0.5, -0.33), (0, 0.54)]
    flash = [(0.05, 0.25), (-0.1, -0.03), (0, -0.02), (-0.05, -0.23), (0.11, 0.05), (0.01, 0.04)]
    return Mesh(
        polygon(triangle, M.black).scaled(size).at(0, 0, 0.001),
        polygon(triangle, M.yellow).scaled(size * 0.8).at(0, -size * 0.008, 0.002),
        polygon(flash, M.black).scaled(size).at(0, 0, 0.003),
    )


def electrical_control_box(lift, width=0.24, height=0.36, depth=0.11, **place):
    """A locked box with three status lamps: ready, overload and fault."""
    face = voltage_sign().at(0, -height * 0.1, 0)
    for x, colour in ((-0.06, M.green), (0, M.orange), (0.06, M.red)):
        face += lamp(0.014, colour).at(x, height * 0.3, 0)
    face += (disc(0.012, 0.006, M.steel) + plate(0.004, 0.014, 0.008, M.black, 0)).at(
        width / 2 - 0.028, 0, 0
    )
    glands = gland().at(-0.06, -height / 2, depth / 2).row(3, (0.06, 0, 0))
    mesh = enclosure(width, height, depth) + face.at(0, 0, depth) + glands
    return lift.part("electrical_control_box", mesh, **place)


def door_switch(lift, name="door_switch", through=0.04, **place):
    """A latch centred in a post `through` thick, with a green handle on either side.

    Each side has a white plate behind the latch with, beside the handle's tip, an arrow the way
    the handle turns and the door sign at its head: turned that way, the handle opens the door.
    """
    body = plate(0.05, 0.13, 0.022, M.black) + corners(screw(0.004), 0.03, 0.105).at(0, 0, 0.022)
    # The handle hangs from y = 0.025 and turns 40 degrees clockwise, its tip 0.08 out.
    turn = turn_arrow(0.092, 0.008, 272, 218, M.black).at(0, 0.025, 0)
    sign = plate(0.15, 0.23, 0.002, M.white, 0).at(-0.037, 0.03, 0)
    sign += door_sign().at(-0.076, 0.012, 0.002) + turn.at(0, 0, 0.0022)
    body = sign + body.at(0, 0, 0.002)
    switch = lift.part(name, body.at(0, 0, through / 2).mirrored("z"), **place)
    grip = disc(0.016, 0.022, M.green, 12) + box((0.024, 0.09, 0.016), M.green).at(0, -0.035, 0.026)
    handles = switch.node(f"lift_{name}_handle", grip.at(0, 0, through / 2 + 0.02).mirrored("z"))
    handles.position.y = 0.025
    lift.motion(name, handles, turn=(0, 0, -40))
    # The hint keeps to the handles that are turned, not the plate they are on.
    lift.silhouette(name, handles.mesh.at(0, 0.025, 0))
    lift.mark(name, (0, 0, -through / 2 - 0.05), switch)
    lift.mark(f"{name}_outside", (0, 0, through / 2 + 0.05), switch)
    lift.collider(name, (0.1, 0.16, through + 0.11), (-0.01, 0, 0))
    return switch


def triangle_key(lift, **place):
    """A key with a T-grip in its socket. Its motion gives it a quarter turn clockwise, from across
    to pointing down. The plate says so above the socket, where the grip lies in neither position:
    a shut padlock and an open one, and between them one arrow, the way the key turns next. While
    the key is across it runs clockwise from the shut padlock to the open one; once the key has
    been turned it runs back from the open one to the shut one, the way to lock."""
    sign = polygon([(-0.01, 0), (0.01, 0), (0, 0.017)], M.black).at(0.026, -0.05, 0.007)
    marks = padlock(True).at(-0.024, 0.022, 0) + padlock(False).at(0.018, 0.022, 0)
    socket = plate(0.078, 0.15, 0.006, M.white).at(0, 0.01, 0) + sign + marks.at(0, 0, 0.0065)
    socket = lift.part("triangle_key", socket + disc(0.017, 0.014, M.dark_steel, 12), **place)
    # The arrow not due sinks into the plate.
    ways = {
        "open": socket.node("lift_triangle_key_open", turn_arrow(0.05, 0.0075, 124, 56, M.black)),
        "shut": socket.node("lift_triangle_key_shut", turn_arrow(0.05, 0.0075, 56, 124, M.black)),
    }

    def show_way(amount):
        due = "shut" if amount > 0.5 else "open"
        for name, way in ways.items():
            way.position = Vector((0, 0, 0.0065 if name == due else 0.003))

    show_way(0)
    lift.custom_motion("triangle_key", show_way)
    key = disc(0.008, 0.055, M.brass) + box((0.075, 0.018, 0.014), M.brass).at(0, 0, 0.055)
    key += torus(0.011, 0.004, M.brass, 10).along("z").at(0.046, 0, 0.055)
    lift.motion("triangle_key", socket.node("lift_triangle_key_grip", key), turn=(0, 0, -90))
    lift.mark("triangle_key", (0, 0, 0.06), socket)
    lift.collider("triangle_key", (0.11, 0.14, 0.07), (0.01, 0, 0.035))
    return socket


def pendant_holder():
    """A clip for a pendant whose centre lies at z = 0.04."""
    fork = extrude(rect(0.085, 0.07), 0.014, M.dark_steel, [rect(0.06, 0.052)]).rot(x=90)
    return plate(0.06, 0.3, 0.006, M.dark_steel).at(0, -0.01, 0) + fork.at(0, -0.122, 0.04)


def pendant(lift, route, inlet):
    """Adds "user_control", with "emergency_stop2", "up_button" and "down_button" on its face.

    The motion "pendant" follows `route`, {amount: (position, degrees about y)}. A spiral cable
    joins the grip to the point `inlet`. Returns carry(position, rotation), which poses both.
    """
    shell = box((0.094, 0.26, 0.056), M.yellow, 0.014).at(0, 0.015, 0)
    shell += box((0.097, 0.235, 0.006), M.black, 0.002).at(0, 0.015, -0.006)
    shell += plate(0.066, 0.15, 0.002, M.dark_steel, 0).at(0, -0.03, 0.027)
    shell += corners(screw(0.004), 0.05, 0.2).at(0, 0.015, 0.028).flipped("z")
    grip = box((0.052, 0.1, 0.044), M.rubber, 0.012).at(0, -0.155, 0) + gland().at(0, -0.2, 0)
    loop = [(-0.02, 0.14, 0), (-0.02, 0.165, 0), (0.02, 0.165, 0), (0.02, 0.14, 0)]
    shell += grip + tube(loop, 0.003, M.steel, bend=0.012)
    body = lift.part("user_control", shell)
    # The hint keeps to the grip and the hanger, by which the pendant is taken, so that a button on
    # its face can be hinted with it and still stand out as the one to press.
    lift.silhouette("user_control", grip + tube(loop, 0.006, M.steel, bend=0.012))
    lift.collider("user_control", (0.16, 0.44, 0.056), (0, -0.05, 0))
    lift.mark("pendant_grip", (0, -0.155, 0), body)
    emergency_stop(lift, "emergency_stop2", False, at=(0, 0.095, 0.028), parent=body)
    up_button(lift, at=(0, 0.01, 0.029), parent=body)
    down_button(lift, at=(0, -0.07, 0.029), parent=body)

    length = 0.35
    lift.car.add(block((-0.02, -0.04, -0.025), (0.05, 0, 0.025), M.light_grey).at(inlet))
    cable = lift.car.node("lift_pendant_cable", helix(0.011, length, 18, 0.004, M.black, 6), inlet)

    def carry(position, turn):
        body.position, body.rotation = Vector(position), rotation(turn)
        span = body.local @ Vector((0, -0.225, 0)) - cable.position
        cable.rotation = Vector((0, 1, 0)).rotation_difference(span)
        cable.scale = Vector((1, span.length / length, 1))

    def follow(amount):
        position = keyed({key: at for key, (at, _) in route.items()}, amount, False)
        carry(position, (0, keyed({key: y for key, (_, y) in route.items()}, amount, False), 0))

    follow(0)
    lift.custom_motion("pendant", follow)
    return carry
