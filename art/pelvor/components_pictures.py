"""The pictures of the Pelvor's parts, for the revision pages of all its modules."""

from kit.studio import Studio
from pelvor import lift as pelvor_lift
from toolkit import HALF, rotation, side_by_side

_ANCHOR = "anchor point_lift"


def _outside(studio):
    shot, push, lift = studio.shot, studio.push, studio.lift
    down = [push((x, 2.98, 0.3), (x, 2.68, 0.3)) for x in (-0.3, 0.3)]
    yield "top_obstruction_varnek", shot((0.7, 2.95, 1.9), (0, 2.6, 0.1), ["top_stops"], moves=down)
    buttons = [("automatic_up", 200), ("automatic_down", -20)]
    front = (0.5, 1.6, 1.15), (0.345, 1.56, 0.4)
    yield "automatic control", shot(*front, ["control_box_front"], buttons, fov=32)
    eye = "anchor_point_outside"
    yield "ancorpoint_outside", shot(
        (1.15, 1.9, 1.0), (0.5, 1.88, 0.25), [eye], [(eye, 10)], fov=36
    )
    beam = [push((0.56, 0.56, 0.22), (0.66, 0.56, 0.22))]
    yield "photo_sensor", shot(
        (0.64, 0.63, -0.22), (0.59, 0.55, 0.22), ["photo_sensor"], moves=beam
    )
    with studio.posed():
        studio.scene["Gate"].rotation = rotation((0, -7, 0))
        view = (0.85, 0.8, 1.15), (0.5, 0.58, 0.55)
        yield "interlock_system_detection", shot(*view, ["interlock"], [("interlock", -10)], fov=34)
    with studio.posed(hide=["Gallery"]):
        spots = [((0.3, 0.52, -0.44), 185), ((0.3, 0.1, -0.43), 185)]
        yield "cable_management", shot(
            (0.85, 0.7, -1.25), (0.3, 0.5, -0.42), ["cable_management"], spots, fov=66
        )
    with studio.posed(travel=2.6):
        down = [push((0.75, -0.2, 0.4), (0.75, -1.2, 0.4))]
        path = shot((0.7, 0.4, 2.3), (0.15, -1.0, 0), fov=70, moves=down, size=HALF)
        lift.pose(door=1)
        x, y, z = lift.point("manual_decent")
        up = [push((x, y - 0.17, z), (x, y - 0.04, z))]
        lever = shot((-0.1, 1.8, 0.55), (-0.23, 2.02, 0), ["manual_decent"], moves=up, size=HALF)
        yield "manual_descent", side_by_side(lever, path)
    with studio.posed(travel=2.6):
        pin = shot((-0.15, 1.5, -0.2), (0, 1.2, 0.36), ["pal"], [("pal", 160)], size=HALF)
        lift.pose(top_door=1)
        view = (-0.4, 1.6, 2.6), (-0.1, 1.1, 0.4)
        half_open = shot(*view, ["bottom_door"], fov=56, size=HALF)
        yield "door_varnek", side_by_side(pin, half_open)


def _inside(studio):
    shot, lift = studio.shot, studio.lift
    yield "anchor_points", shot((-0.35, 1.72, -0.1), (0.05, 1.97, 0.2), [_ANCHOR], [(_ANCHOR, 200)])
    yield "light", shot((0.05, 1.85, -0.02), (0.3, 2.48, 0.06), ["light"], [("light", 200)], fov=50)
    with studio.posed(door=1):
        handles = [(lift.point("red_handle"), 215), (lift.point("black_handle"), -35)]
        yield "fall_arrester2", shot((0.05, 1.76, 0.33), (0.12, 1.89, -0.17), arrows=handles)
        mark = [((0.245, 2.067, -0.285), -10)]
        view = (0.3, 2.14, 0.28), (0.14, 2.14, -0.28)
        yield "sliding_shock_absorber2", shot(*view, ["shock_absorber"], mark, fov=54)
        part = "overload_detection"
        yield part, shot((-0.22, 1.82, 0.2), (-0.28, 2.06, -0.33), [part], [(part, 200)])
        arrows = [((-0.22, 1.546, -0.26), 0), ((-0.22, 1.28, -0.26), 0)]
        yield "control_box", shot((-0.1, 1.5, 0.45), (-0.25, 1.42, -0.27), arrows=arrows, fov=42)
        yield "hour_counter", shot(
            (-0.2, 1.36, 0.1), (-0.28, 1.32, -0.27), ["hour_counter"], fov=36
        )

    def step(amount):
        with studio.posed(folding_step=amount):
            return shot((-0.1, 0.95, 0.25), (0.42, 0.46, -0.08), ["folding_step"], size=HALF)

    yield "folding_step", side_by_side(step(0), step(1))


def make(out):
    studio = Studio(pelvor_lift.build())
    pelvor_lift.equip(studio.lift, studio.installation)
    studio.make(out, _outside, _inside)
