"""The controls of the lifts whose key travels between the car and a lock on the fence."""

from kit import site
from kit.gallery import GATE_POST
from kit.lift import controls
from kit.lift.fittings import corners, disc, plate, power_lamp, screw
from toolkit import M, Mesh, Vector, block, box, circle, cylinder, extrude, keyed, path_arrow
from toolkit import polygon, rect, rod, rotation, sector, spline, torus

# The keyhole of a gallery's lock, counted from that gallery's floor. It faces up, so that the key
# is seen from the car and from the gallery alike.
KEYHOLE = Vector((0.2, 1.235, site.LIFT_OPENING.z1))
_FACE = 0.07
_RESET = sector(0.007, 0.011, 0.001, M.white, 70, 360, 10).rot(x=90) + polygon(
    [(0.002, 0), (0.016, 0), (0.008, 0.009)], M.white
)


def reset_button(lift, name="reset", **place):
    return controls.push_button(lift, name, M.blue, _RESET, **place)


def _keyhole():
    """A lock's barrel with its keyway open: a black round hole and the slot under it."""
    barrel = disc(0.026, 0.004, M.yellow, 16) + disc(0.019, 0.014, M.galvanised, 14, 0.003)
    keyway = disc(0.0055, 0.0152, M.black, 10).at(0, 0.004, 0)
    return barrel + keyway + plate(0.0055, 0.018, 0.0152, M.black, 0).at(0, -0.004, 0)


def _key_ring():
    """A dark ring round the key switch. It bears no positions and no turn arrow: the key is only
    ever taken out or put in, and marks to turn it by were read as the thing to do with it."""
    return sector(0.026, 0.05, 0.002, M.black, sides=20).along("z").at(0, 0, 0.001)


def _key_sign():
    """A white label 0.086 wide, facing +z: a key seen side on, clear of the lock face on its
    left, under a bold arrow out of the lock and back: the key is taken out and put in."""
    face = block((-0.033, -0.012, 0), (-0.028, 0.012, 0.001), M.black, 0)
    bow = torus(0.0055, 0.0022, M.black, 10).along("z").at(0.0095, 0, 0.0005)
    shank = block((-0.021, -0.0015, 0), (0.004, 0.0015, 0.001), M.black, 0)
    bit = block((-0.021, -0.0055, 0), (-0.013, 0, 0.001), M.black, 0)
    # Both ways: the same sign stands by a key to be taken out and by an empty lock.
    lower = [(-0.014, -0.007), (-0.014, -0.003), (0.021, -0.003), (0.021, -0.007)]
    upper = [(x, -y) for x, y in reversed(lower)]
    way = polygon([(-0.024, 0), *lower, (0.031, 0), *upper], M.black)
    drawing = face + (bow + shank + bit).at(0.004, -0.005, 0) + way.at(0, 0.0075, 0.0005)
    return plate(0.086, 0.04, 0.002, M.white, 0) + drawing.scaled(1.3).at(0.002, 0, 0.0021)


def user_control_box(lift, material, reset):
    """ "user_control", across the front right corner, and the parts on its face.

    These are "emergency_stop", "up_button" and "down_button" (together "up_down"), "key_switch",
    the ready lamp and, if asked for, "reset".
    """
    case = controls.enclosure(0.22, 0.34, _FACE, material)
    case += controls.gland().rot(z=180).at(0, 0.17, 0.03)
    case += plate(0.04, 0.03, 0.06, M.dark_steel, 0).at(0.01, 0.12, -0.06).mirrored("y")
    console = lift.part("user_control", case, (0.425, 1.42, 0.19), (0, -115, 0))

    def on_face(x, y):
        return {"at": (x, y, _FACE), "parent": console}

    power_lamp(lift, **on_face(-0.05, 0.105))
    controls.emergency_stop(lift, housing=False, **on_face(0.05, 0.105))
    pair = lift.part("up_down", plate(0.074, 0.165, 0.002, M.steel, 0), **on_face(0.05, -0.04))
    controls.up_button(lift, at=(0, 0.043, 0.002), parent=pair, touch=0.086)
    controls.down_button(lift, at=(0, -0.043, 0.002), parent=pair, touch=0.086)
    if reset:
        reset_button(lift, touch=0.086, **on_face(-0.05, 0.015))
    key_at = -0.068 if reset else -0.04
    lift.part("key_switch", _keyhole() + _key_ring(), **on_face(-0.05, key_at))
    # Under the key switch, the sign that its key is taken out and put in, not turned.
    console.add(_key_sign().at(-0.045, key_at - 0.072, _FACE))
    lift.collider("key_switch", (0.1, 0.1, 0.07), (0, 0, 0.035))


def travelling_key(lift, name):
    """A key in the key switch, with two motions.

    `name` carries it to the lock of the gallery at which the car stands, and `name` + "_taken"
    to the rider's pocket, where it vanishes.
    """
    # A plain brass key: a round bow with a hole, on a long neck with a collar where it enters the
    # lock, so that it reads as a key standing in its lock, not as a switch's knob, and nothing
    # hangs from it that could pass for a padlock or a tag.
    bow = extrude(circle(0.027, (0, 0.083), 22), 0.008, M.brass, [circle(0.0085, (0, 0.093), 12)])
    bow += extrude(rect(0.03, 0.024, (0, 0.058), 0.004), 0.008, M.brass)
    shank = rod((0, -0.02, 0), (0, 0.052, 0), 0.0055, M.brass) + box((0.018, 0.014, 0.004), M.brass)
    shank += cylinder(0.0095, 0.006, M.brass, 12).at(0, 0.022, 0)
    switch = lift["key_switch"]
    # In the upright lock the key stands with its bow across a view from the front.
    home, upright = lift.point("key_switch"), rotation((-90, 0, 0)) @ rotation((0, 0, 180))
    facing = (lift.car.world.inverted() @ switch.world).to_quaternion()
    out = facing @ Vector((0, 0, 1))
    key = lift.part(name, (bow + shank).along("z"), home + out * 0.014, facing)
    lift.mark(name, (0, 0, 0.05), key)
    lift.collider(name, (0.1, 0.1, 0.12), (0, 0, 0.04))

    home, quarter = key.position.copy(), rotation((0, 0, 90))
    lock = KEYHOLE - Vector((site.CAR_X, 0, site.CAR_Z))
    free, above = home + out * 0.07, lock + Vector((0, 0.08, 0))
    way = spline([free, (0.06, 1.38, 0.14), (0.0, 1.38, 0.4), above])
    places = {0.25 + 0.55 * k / (len(way) - 1): point for k, point in enumerate(way)}
    places.update({0: home, 0.14: home, 0.9: lock, 1: lock})
    turns = {0: facing, 0.14: facing @ quarter, 0.3: facing @ quarter}
    turns.update({0.75: upright @ quarter, 0.9: upright @ quarter, 1: upright})
    pocket = {0: home, 0.2: home, 0.4: free, 0.9: Vector((0.1, 1.0, 0.1))}

    def to_lock(amount):
        key.position, key.rotation = keyed(places, amount, False), keyed(turns, amount)

    def to_pocket(amount):
        key.position, key.rotation = keyed(pocket, amount), keyed(turns, min(0.3, amount * 0.7))
        key.scale = Vector([keyed({0.88: 1, 1: 0.001}, amount)] * 3)

    lift.custom_motion(name, to_lock)
    lift.custom_motion(f"{name}_taken", to_pocket)


# A key's way: its arrow's length before the head, and how far out of the keyway it starts when it
# leads out, a little past the bow of a key standing there, or when it leads in.
_WAY, _OUT, _IN = 0.07, 0.125, 0.17
_HIDDEN = 0.001  # the scale of an arrow of the lift's while no step is due that it belongs to


def key_ways(lift, player):
    """The ways of a travelling key as {way: points} in the space of `player`: the ways
    "out_of_switch" and "into_switch" along the key switch's axis, and "out_of_lock" and
    "into_lock" over the lock of the gallery at which the car stands.

    Each is straight but "into_switch", which comes in from the switch's left and bends into the
    keyway: the switch is mostly seen from in front, where a way along its axis alone shows as
    little more than its own head.
    """
    into = player.world.inverted() @ lift.car.world
    switch = player.world.inverted() @ lift["key_switch"].world
    turn = switch.to_quaternion()
    keyway, out, left = switch.translation, turn @ Vector((0, 0, 1)), turn @ Vector((-1, 0, 0))
    lock = into @ (KEYHOLE - Vector((site.CAR_X, 0, site.CAR_Z)))
    up = (into.to_quaternion() @ Vector((0, 1, 0))).normalized()
    ways = {}
    for place, hole, axis in (("switch", keyway, out), ("lock", lock, up)):
        ways[f"out_of_{place}"] = [hole + axis * _OUT, hole + axis * (_OUT + _WAY)]
        ways[f"into_{place}"] = [hole + axis * _IN, hole + axis * (_IN - _WAY)]
    bend = [(0.16, 0.1), (0.11, 0.11), (0.06, 0.1), (0.025, 0.075)]
    ways["into_switch"] = [keyway + left * x + out * z for x, z in bend]
    return ways


def show_way(lift, key, way, before, after):
    """Shows one of a key's `key_ways` with a round yellow arrow of the lift's as the lift's clip
    `before` ends, for the still of the step that moves the key, and hides it again as soon as
    `after`, the clip in which the key moves, starts.

    The lift's clips add up, so each keys a change of scale: `before` must play before `after`,
    and both once. Make both clips first, for `before` is keyed at its end.
    """
    name = f"lift_{key}_{way}"
    try:
        lift.car[name]
    except KeyError:
        path = key_ways(lift, lift.car)[way]
        shape = path_arrow([point - path[0] for point in path], 0.007, M.yellow)
        lift.car.node(name, shape, at=path[0], keep=True, scale=_HIDDEN)
    shown = lift.root.clip(before, additive=True)
    last = shown.duration
    shown.resize(name, {0: _HIDDEN, max(0, last - 0.3): _HIDDEN, last: 1}, ease=False)
    lift.root.clip(after, additive=True).resize(name, {0: 1, 0.15: _HIDDEN}, ease=False)


def key_lock(lift, name, gallery, material):
    """A lock on an arm over a gallery door; its bolt drops behind the door's top rail."""
    reach, height = GATE_POST - KEYHOLE.x, KEYHOLE.y - site.FENCE_HEIGHT
    # On either face, the sign that its key is taken out and put in, standing up as the key comes
    # out of the keyhole on top.
    sign = _key_sign().rot(z=90).scaled(0.85) + corners(screw(0.004), 0.115, 0.06)
    mesh = Mesh(
        box((0.14, 0.085, 0.066), material, 0.008).at(0.02, -0.056, 0),
        sign.at(0.02, -0.056, 0.033).mirrored("z"),
        _keyhole().rot(x=-90).at(0, -0.014, 0),
        rod((0.06, -0.09, 0.026), (0.06, -height - 0.03, 0.026), 0.007, M.steel).mirrored("z"),
        block((0.08, -0.08, -0.018), (reach + 0.02, -0.04, 0.018), M.galvanised),
        block((reach - 0.026, -height, -0.026), (reach + 0.026, -0.03, 0.026), M.galvanised),
    )
    return lift.part(name, mesh, KEYHOLE, parent=gallery)


def door_sensor(lift, name, **place):
    """A safety switch that hangs over a door, with its roller on the door's top edge."""
    body = plate(0.1, 0.046, 0.036, M.red) + plate(0.04, 0.024, 0.038, M.white, 0)
    body += corners(screw(0.004), 0.075, 0.026).at(0, 0, 0.036)
    body += rod((0.03, -0.02, 0.018), (0.012, -0.042, 0.018), 0.004, M.steel)
    body += disc(0.01, 0.016, M.black).at(0.012, -0.042, 0.01)
    return lift.part(name, body + controls.gland().rot(z=-90).at(-0.05, 0, 0.018), **place)
