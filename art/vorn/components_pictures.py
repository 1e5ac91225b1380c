"""The pictures of the Vorn's parts, for the revision pages of all its modules."""

from kit.lift.fittings import beacon
from kit.people import RIGHT, Performer
from kit.studio import Studio
from toolkit import HALF, M, side_by_side, wrong_correct
from vorn import lift as vorn_lift
from vorn.components import SITE

_LIT = beacon(M.lamp_amber).scaled(1.03)
_CONTROLS = (-0.25, 1.52, -0.06), (0.36, 1.42, 0.16)
_DEVICE = (-0.02, 1.76, 0.34), (0.12, 1.89, -0.17)
_AUTOMATIC = (0.9, 1.42, 1.35), (0.8, 1.33, 0.6)
_UNDERSIDE = (0.5, -0.95, 1.5), (0, -0.2, 0.05)
_GUARD_LOCK = (-0.2, 1.82, -0.1), (-0.13, 1.97, 0.33)
_LOCK = (0.5, 1.48, 1.1), (0.24, 1.22, 0.5)


def _outside(studio):
    shot, push, lift = studio.shot, studio.push, studio.lift
    with studio.posed():
        lift["top_strobe_light"].add(_LIT)
        lens = [((-0.26, 2.63, 0.24), 165)]
        yield "step2_revision1", shot((-0.1, 3.1, 1.05), (-0.15, 2.62, 0.2), arrows=lens)
    sticker = (0.55, 1.65, 1.1), (0.3, 1.62, 0.4)
    yield "step4_revision0", shot(*sticker, ["approval_sticker"], fov=34)
    with studio.posed(door=0.45):
        apart = [
            push((-0.16, 1.35, 0.45), (-0.5, 1.35, 0.45)),
            push((-0.1, 1.35, 0.45), (0.24, 1.35, 0.45)),
        ]
        yield "vorn_comp_front", shot((-0.13, 1.75, 2.0), (-0.1, 1.55, 0.4), moves=apart, fov=44)
    with studio.posed(door=1):
        lamps = [((-0.23, 1.55, -0.26), 40)]
        cabinet = (-0.12, 1.55, 0.6), (-0.26, 1.44, -0.27)
        left = shot(*cabinet, ["electrical_control_box"], lamps, fov=44, size=HALF)
    right = shot(*_GUARD_LOCK, ["guard_locking_switch"], size=HALF)
    yield "step5_revision1", side_by_side(left, right)

    def doors(amount):
        with studio.posed(door=amount):
            return shot((-0.13, 1.6, 2.1), (-0.13, 1.5, 0.4), size=HALF)

    yield "vorn_zk_door", wrong_correct(doors(0.65), doors(0))
    with studio.posed(hide=["Gallery"]):
        up = [push((x, -0.6, 0.39), (x, -0.27, 0.39)) for x in (-0.3, 0.3)]
        yield "vorn_comp_bottomstop", shot(
            (0.6, -0.45, 1.9), (0, -0.22, 0.2), ["bottom_frame"], moves=up
        )
        lift["warning_light"].add(_LIT.rot(z=180))
        yield "step4_revision4", shot(
            *_UNDERSIDE, ["warning_light"], [("warning_light", 215)], fov=34
        )
    yield "step23_revision1", studio.keep_out()


def _keys_and_boxes(studio):
    shot = studio.shot
    key = ["trap_key"], [("trap_key", 190)]
    yield "page4", shot((-0.15, 1.6, -0.15), (0.36, 1.38, 0.14), *key, fov=34)
    with studio.posed(trap_key=1, door=1):
        yield "page5", shot(*_LOCK, *key, fov=34)
    in_car = shot(*_CONTROLS, ["trap_key"], size=HALF)
    shut = shot((0.3, 1.5, 2.7), (0.05, 1.05, 0.4), fov=52, size=HALF)
    yield "step18_revision2", side_by_side(shut, in_car)
    yield "step19_revision1", side_by_side(shot(*_LOCK, ["AccessLock2"], size=HALF), in_car)

    buttons = [("reset_auto", 180), ("auto_up", 180), ("auto_down", 0)]
    yield "vorn_comp_control_box", shot(*_AUTOMATIC, arrows=buttons, fov=32)
    reset = [("reset_auto", 150)]
    yield "vorn_comp_automatic_op", shot(
        (1.0, 1.5, 1.7), (0.65, 1.3, 0.6), ["automatic_operation"], reset, fov=34
    )
    stops = ((_CONTROLS, "emergency_stop"), (_AUTOMATIC, "emergency_stop2"))
    panels = (shot(*view, [part], [(part, 130)], size=HALF) for view, part in stops)
    yield "vorn_comp_emergency_stops", side_by_side(*panels)


def _inside(studio):
    shot, lift = studio.shot, studio.lift
    yield "vorn_comp_usercontrol", shot(*_CONTROLS, ["reset"], [("reset", 180)], fov=36)
    with studio.posed():
        lift.light_lamp()
        yield "step10_revision2", shot(*_CONTROLS, ["power_lamp"], [("power_lamp", 190)], fov=36)
    anchor, switch = "anchor point_lift", "guard_locking_switch"
    yield "step4_revision2", shot((-0.35, 1.72, -0.1), (0.05, 1.97, 0.2), [anchor], [(anchor, 200)])
    knob = [(lift.point(switch), -20)]
    # Its page says that the knob is used only with a hook on the anchor point, so one is.
    with studio.posed():
        rider = Performer(lift.car, "Worker")
        rider.stand((0.28, 0, -0.02), facing=120)
        rider.clip_hook(RIGHT, lift.point(anchor))
        rider.rest()
        view = (-0.22, 1.7, -0.28), (-0.05, 1.93, 0.27)
        yield "vorn_guardlockingswitch", shot(*view, [switch], knob, fov=50)
    with studio.posed(door=1, manual=1):
        yield "step11_revision", shot(
            (-0.1, 1.6, 0.42), (0, 1.36, -0.3), ["manual"], [((-0.23, 1.54, -0.26), 30)], fov=54
        )


def _machinery(studio):
    shot, push, lift = studio.shot, studio.push, studio.lift
    with studio.posed(door=1):
        handles = [(lift.point("red_handle"), 215), (lift.point("black_handle"), -35)]
        yield "vorn_insp_red_black", shot(*_DEVICE, arrows=handles)
        for name, handle in (("red_black3", "red_handle"), ("red_black2", "black_handle")):
            x, y, z = lift.point(handle)
            pull = [push((x, y + 0.14, z), (x, y + 0.03, z))]
            yield f"vorn_insp_{name}", shot(*_DEVICE, [handle], moves=pull)
        x, y, z = lift.point("manual_decent")
        lever = [push((x, y - 0.17, z), (x, y - 0.04, z))]
        yield "step17_revision1", shot(
            (-0.1, 1.72, 0.42), (-0.22, 2.02, 0), ["manual_decent"], moves=lever
        )
    with studio.posed(door=1, red_handle=1):
        wire = [((0.12, 1.73, -0.22), 190)]
        yield "step9_revison2", shot(*_DEVICE, ["safety_gripping_device"], wire, fov=48)
    with studio.posed(travel=2.6):
        down = [push((0, -0.35, 0.4), (0, -1.45, 0.4))]
        yield "vorn_manual_descent", shot((1.1, 0.6, 2.3), (0, -1.1, 0), fov=66, moves=down)


def make(out):
    studio = Studio(vorn_lift.build(), **SITE)
    vorn_lift.equip(studio.lift, studio.installation)
    studio.make(out, _outside, _keys_and_boxes, _inside, _machinery)
