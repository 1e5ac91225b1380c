"""The revision pictures and videos of the Kestor's inspection."""

from kestor.lift import build
from kit.inspection import trials
from kit.inspection.stage import parked
from toolkit import Vector, View, picture


def _checks(out):
    lift = build()
    scene, _ = parked(lift)

    def view(eye, target):
        return View(lift.car.point(*eye), lift.car.point(*target))

    def moved(part, offset, way):
        start = lift.world_point(part) + Vector(offset)
        return [(start, start + Vector(way))]

    window = view((0.16, 1.9, 0.2), (0.12, 1.93, -0.17))
    out.picture(
        "65",
        picture(
            scene,
            window,
            ["lift_engine_window"],
            [(lift.world_point("engine_window") + Vector((0.05, 0, 0)), 10)],
        ),
    )
    with scene.posed():
        lift.pose(door=0.5)
        door = view((-0.05, 1.55, 1.25), (0.15, 1.45, 0.4))
        out.picture("65_2", picture(scene, door, ["lift_door_switch"], [("lift_up_button", 0)]))
    roof, push = view((0.75, 3.15, 1.05), (0, 2.55, 0)), moved(
        "top_stops", (0.1, 0.42, 0.35), (0, -0.25, 0)
    )
    out.picture("65_3", picture(scene, roof, ["lift_top_frame"], moves=push))
    hoist, push = view((-0.12, 1.8, 0.36), (-0.24, 2.08, -0.05)), moved(
        "manual_decent", (0, -0.14, 0), (0, 0.1, 0)
    )
    out.picture("65_4", picture(scene, hoist, ["lift_manual_decent"], moves=push))


def make(out):
    _checks(out)
    trials.publish_stomp(out, build(), pendant=1)
    for still, moment, video, seconds, film in (
        ("lateral_test", 3.5, "TorvelLateralOverspeed", 7, trials.overspeed(build())),
        ("spring_pull_test", 5.5, "TorvelSpringPull", 10, trials.pull(build)),
    ):
        out.picture(still, film(moment))
        out.video(video, film, seconds)
