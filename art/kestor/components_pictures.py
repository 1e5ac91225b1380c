"""The revision pictures of the Kestor components tour."""

from kestor import lift as kestor_lift
from kit import site
from kit.lift import fittings
from kit.people import RIGHT, Performer
from kit.studio import Studio
from toolkit import HALF, M, Scene, View, box, picture, polygon, rotation, sector, tube
from toolkit import wrong_correct


def _toolbox():
    handle = [(-0.07, 0.18, 0), (-0.07, 0.23, 0), (0.07, 0.23, 0), (0.07, 0.18, 0)]
    case = box((0.42, 0.18, 0.22), M.red, 0.012).at(0, 0.09, 0)
    lid = box((0.43, 0.012, 0.23), M.black).at(0, 0.13, 0)
    return case + lid + tube(handle, 0.01, M.black, bend=0.025)


def _twist_arrow():
    """Clockwise round the origin, facing +z."""
    paint = M.orange.but(glow=1)
    arc = sector(0.075, 0.09, 0.002, paint, 20, 180, 20).rot(x=90)
    return arc + polygon([(0.06, 0), (0.0825, -0.04), (0.105, 0)], paint).rot(z=21)


def top_stop(studio):
    with studio.posed():
        push = [(studio.at(x, 2.95, 0.35), studio.at(x, 2.67, 0.35)) for x in (-0.3, 0.3)]
        studio.lift.part("frame", studio.scene["lift_top_frame"].gathered(studio.lift.car))
        return studio.shot((0.7, 3.3, 1.7), (0, 2.62, 0.1), ["frame"], moves=push)


def _outside(studio):
    shot, at = studio.shot, studio.at
    yield "24_1", top_stop(studio)
    with studio.posed(travel=site.TOP - 0.12):
        yield "24_2", shot(
            (0.25, 2.9, 0.7), (-0.05, 2.66, -0.15), arrows=[((-0.04, 2.56, -0.16), 10)], fov=30
        )
    yield "27_1", shot((0.6, 1.85, 1.1), (0.3, 1.84, 0.4), ["approval_sticker"], fov=34)
    buttons = [("automatic_up", 200), ("automatic_down", -20)]
    yield "27_2", shot((0.5, 1.7, 1.1), (0.35, 1.69, 0.4), ["control_box_front"], buttons, fov=30)
    lights = [((0.355, 1.73, 0.45), 0), ((-0.12, 2.56, 0.22), 165)]
    yield "27_3", shot((0.6, 2.95, 2.1), (0.1, 2.15, 0.35), arrows=lights)
    pendant = (0.55, 1.42, 1.05), (0.35, 1.36, 0.4)
    yield "32_1", shot(*pendant, arrows=[("up_button", 170), ("down_button", -10)], fov=32)
    yield "32_3", shot((1.0, 1.6, 2.0), (0.2, 1.35, 0.4), ["user_control"])
    yield "38_2", shot(*pendant, ["emergency_stop2"], [("emergency_stop2", 15)], fov=32)
    with studio.posed(travel=0.45, bottom_lift_area=1):
        board = box((0.3, 0.04, 1.5), M.brown).at(0, 0.024, 0) + _toolbox().at(0, 0.044, 0.12)
        studio.scene.add(board.at(-0.1, 0, -0.72))
        studio.scene["Gate"].rotation = rotation((0, -95, 0))
        up = [studio.push((0.35, -0.05, 0.5), (0.35, 0.25, 0.5))]
        yield "39_1", shot((0.3, 0.05, 1.9), (0, -0.1, 0.3), moves=up)


def _inside(studio):
    shot, at = studio.shot, studio.at
    controls = (-0.25, 1.55, -0.1), (0.42, 1.46, 0.2)
    with studio.posed(door=1):
        yield "30", shot((-0.05, 1.6, 0.5), (-0.2, 2.22, -0.15), ["traction_hoist"], fov=48)
        handles = [("red_handle", 215), ("black_handle", -35)]
        yield "31", shot((0.05, 1.75, 0.45), (0.12, 1.9, -0.17), arrows=handles)
        lamps = [
            ((-0.32 + x, 1.535, -0.27), angle) for x, angle in ((-0.06, 140), (0, 90), (0.06, 40))
        ]
        yield "33", shot((-0.2, 1.52, 0.35), (-0.32, 1.49, -0.27), arrows=lamps)
        x, y, z = studio.lift.point("manual_decent")
        push = [studio.push((x, y - 0.15, z), (x, y - 0.04, z))]
        yield "40_1", shot((-0.1, 1.8, 0.5), (-0.22, 2.02, 0), ["manual_decent"], moves=push)
    with studio.posed(manual=1, door=1):
        yield "34", shot((-0.05, 1.55, 0.4), (0.3, 1.22, -0.3), ["manual"], fov=46)
    with studio.posed(pendant=1):
        yield "32_2", shot(*controls, ["user_control"], fov=46)
    yield "38_1", shot(*controls, ["emergency_stop"], [("emergency_stop", 190)], fov=46)
    with studio.posed(emergency_stop=1):
        studio.lift["emergency_stop"].add(_twist_arrow().at(0, 0, 0.05))
        yield "38_3", shot((0.02, 1.62, 0.05), (0.44, 1.62, 0.1), fov=32)
    yield "44_3", shot(*controls, ["red_door_button"], [("red_door_button", 35)], fov=46)
    key = (-0.08, 1.42, -0.05), (0.22, 1.33, 0.35)
    yield "44_2", shot(*key, ["triangle_key"], [("triangle_key", -15)])


def _with_people(studio):
    shot, at, scene, lift = studio.shot, studio.at, studio.scene, studio.lift
    with studio.posed(travel=2.6, pendant=1):
        rider = Performer(lift.car, "Worker")
        rider.stand((-0.22, 0, 0.08), facing=90)
        rider.clip_hook(RIGHT, lift.point("anchor point_lift"))
        rider.rest()
        anchor = "anchor point_lift"
        yield "40_2", shot(
            (0.43, 1.6, -0.15), (-0.1, 1.76, 0.17), [anchor], [(anchor, 190)], fov=66
        )
        down = [(at(0.75, -0.2, 0.4), at(0.75, -1.2, 0.4))]
        yield "40_4", shot((1.1, 0.6, 2.3), (0, -1.1, 0), fov=66, moves=down)
    with studio.posed():
        clip = scene.clip("press")
        grip = studio.installation.press_with_stick(
            clip, lift.world_point("automatic_up"), 0.1, 2, 4
        )
        clip.apply(2)
        worker = Performer(scene, "Worker")
        worker.stand((0.25, 0, 0.4), facing=180)
        worker.grip(RIGHT, grip(2))
        worker.rest()
        view = View((1.9, 1.7, 0.75), (0.35, 1.4, -0.1), fov=40)
        yield "41_1", picture(scene, view, ["Stick"])


def _marking_lines(turned):
    scene = Scene()
    scene.add(box((0.4, 0.4, 0.01), M.galvanised).at(0, 0, -0.005), fittings.bolt(turned=turned))
    return picture(scene, View((0.015, -0.03, 0.14), (0, -0.002, 0), fov=36), size=HALF)


def _wrong_and_correct(studio):
    shot, scene = studio.shot, studio.scene
    yield "25", wrong_correct(_marking_lines(50), _marking_lines(0))
    yield "39_2", studio.keep_out()

    def sending(amount):
        with studio.posed(door=amount):
            studio.lift.car.add(_toolbox().at(0, 0, 0.12))
            scene["Gate"].rotation = rotation((0, -95 * amount, 0))
            return shot((0.35, 1.5, 3.0), (0, 1.05, 0.4), fov=52, size=HALF)

    yield "41_2", wrong_correct(sending(1), sending(0))

    def travelling(amount):
        with studio.posed(door=amount, travel=1.4):
            up = [(studio.at(0.68, 0.9, 0.4), studio.at(0.68, 1.5, 0.4))]
            return shot((0.2, 1.3, 3.0), (0.08, 1.1, 0.4), fov=52, size=HALF, moves=up)

    yield "44_1", wrong_correct(travelling(1), travelling(0))


def make(out):
    lift = kestor_lift.build()
    lift.light_lamp()
    Studio(lift).make(out, _outside, _inside, _with_people, _wrong_and_correct)
