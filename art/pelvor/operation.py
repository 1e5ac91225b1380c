"""The Pelvor's operation module: over the intermediate fence, then on to the top gallery."""

from kit import site
from kit.ladder import Ways
from kit.lift.keyed_controls import key_ways
from kit.lift.shell import DOOR_TOP
from kit.operation import ride as plan
from kit.operation.ride import CAR, IN_DOORWAY, RIDING, Ride, rider_view
from kit.operation.stick import SENDING, hand_stick_to_worker, send_down
from kit.people import LEFT, RIGHT
from pelvor import lift as pelvor
from pelvor.body import SPLIT, show_opening_way
from toolkit import M, Vector, View, picture

# The lengths at which the script plays the two clips of the top gallery.
UNLOCKING, LEAVING = 1 / 0.1363, 1 / 0.135135
# The key's ways that its arrows show on the top gallery, before it is taken.
KEY_WAYS = ("out_of_switch", "into_lock")

CONSOLE_VIEW = rider_view(
    CAR + Vector((0.36, 1.42, 0.16)), (-30, -30), CAR + Vector((-0.1, 1.52, -0.06))
)
DOOR_VIEW = rider_view(
    CAR + Vector((0.02, 1.24, 0.33)), (0, -100), CAR + Vector((-0.03, 1.56, -0.17))
)


def _drive(ride, clip, metres):
    ride.go_up(clip, {0.4: 0, 1.6: metres})
    ride.press(clip, "up_button", 0.4, 1.6, RIGHT)


def _bottom_gallery(ride):
    ride.gallery_clip("10_260_gallery_door", "gate", {0: 0, 2: 1})
    ride.switch_on("10_150_main_switch")
    ride.lift.move("10_260_door", "door", {0: 0, 2: 1})
    ride.stand_idle("20_10_idle", "idle")
    ride.point_boarding("idle")
    ride.board("20_40_attach_anchor point_lift", "close_doors", DOOR_VIEW)
    _drive(ride, "10_170_up", site.INTERMEDIATE)
    ride.cameras(CameraInsideElevator2=CONSOLE_VIEW, CameraInsideElevator3=DOOR_VIEW)


def _split_hint(ride, clip, *amounts):
    """Takes the door's hint from the whole door (0) to its top section (1), or back."""
    keys = dict(zip((0, 0.1), amounts))
    clip = ride.lift.root.clip(clip)
    clip.move("hover_doors", {time: (0, k * SPLIT / 2, 0) for time, k in keys.items()})
    clip.resize("hover_doors", {time: (1, 1 - k * SPLIT / DOOR_TOP, 1) for time, k in keys.items()})


def _open_door_in_sections(ride):
    lift, worker = ride.lift, ride.worker
    lift.move("20_80_pal", "pal", {0.6: 0, 1.4: 1, 2: 1})
    ride.by_hand("20_80_pal", RIGHT, lambda amount: ride.point("pal", pal=amount), 0.6, 1.4)
    _split_hint(ride, "20_80_pal", 0, 1)
    opening = lift.move("20_90_top_door", "top_door", {0: 0, 2: 1})
    ride.cuts.out_of_car(opening, 0.9, DOOR_VIEW, plan.DOORWAY_VIEW)
    lift.move("20_100_bottom_door", "bottom_door", {0.4: 0, 2: 1})
    button = ride.point("red_door_button")
    ride.cameras(CameraRedButton=View((-0.72, 1.55, 0.4), button, (-70, -40)))
    with worker.clip("20_100_bottom_door"):
        worker.walk_to(CAR + Vector((-0.08, 0, 0.24)), facing=-55)
        worker.press(LEFT, button)
        worker.by(2)
        worker.walk_to(CAR + Vector((0.05, 0, -0.05)), facing=-20)
        worker.by(2.8)
        worker.by(4)
        worker.walk_to(IN_DOORWAY, facing=10)
        ride.take_fence()  # the next step climbs it


def _visit_intermediate_gallery(ride):
    lift, worker = ride.lift, ride.worker
    ride.touchable_fence()
    with worker.clip("20_110_climb_fence_intermediate", seconds=6.5):
        ride.climb_out()
    ride.point_unhooking("20_110_climb_fence_intermediate")
    with worker.clip("20_120_detach_lift_intermediate"):
        worker.stow_hook(RIGHT)
    with worker.clip("20_130_attach_anchor point_lift_intermediate"):
        worker.clip_hook(RIGHT, ride.anchor)
        ride.take_fence(inwards=True)
    with worker.clip("20_140_climb_fence_intermediate", seconds=5.4):
        ride.climb_in()
    lift.move("close_doors2", "door", {0.2: 1, 1.6: 0})
    closing = lift.move("close_doors2", "pal", {1.6: 1, 2: 0})
    _split_hint(ride, "close_doors2", 1, 0)
    # The script's flight starts while the worker still climbs, so it stays on the gallery.
    waiting = View((0.65, 1.75, 1.25), (-0.05, 1.2, -0.45), (0, -40))
    ride.cuts.into_car(closing, 2, waiting, CONSOLE_VIEW)
    _drive(ride, "20_160_up", site.TOP - site.INTERMEDIATE)
    ride.cameras(
        CameraMiddleGallery=plan.GALLERY_VIEW,
        CameraDetachAnchor=plan.ANCHOR_VIEW,
        CameraInsideElevator2Intermideate=waiting,
        CameraInsideElevator4=DOOR_VIEW,
    )


def _unlock_top_gallery(ride, arrows):
    lift, worker = ride.lift, ride.worker
    opening = lift.move("10_260_door2", "door", {0: 0, 2: 1})
    ride.cuts.out_of_car(opening, 0.9, DOOR_VIEW, plan.DOORWAY_VIEW)
    with worker.clip("detach_top_idle"):
        worker.look_at(ride.anchor)
    with worker.clip("detach_top_anchor"):
        worker.stow_hook(RIGHT)
        worker.by(2.3)
        ride.give_way_to_camera(take_off=2)
    # In the still after it, yellow arrows show the key's way out of the key switch and into the
    # gallery's lock; the worker's next clip, which takes the key, hides them again.
    # Ways draws an arrow the thicker the longer it is: these run on a little further than the
    # lift's own, to be as thick.
    ways = key_ways(lift, worker.root)
    shown = []
    for way in KEY_WAYS:
        start, end = ways[way][0], ways[way][-1]
        shown.append((way, start, start + (end - start).normalized() * 0.126))
    arrows.hold(worker.root.clip("detach_top_anchor"), *shown)
    key_view = rider_view(ride.point("key"), (-90, -60), CONSOLE_VIEW.eye)
    ride.cameras(CameraInsideAnchorTop=plan.ANCHOR_VIEW, CameraInsideElevator5=key_view)

    unlocking = "20_180_key_unlock"
    worker.stand(RIDING + Vector((-0.12, 0, 0.05)), facing=60)
    with worker.clip(unlocking):
        ride.carry_key(unlocking, "key", {1.9: 0.14, 6: 1, UNLOCKING: 1})
        worker.walk_to((-0.2, 0, -0.25), facing=0)
        worker.turn(130)
    # The rider's own hand turns the key before the cut shows him carrying it.
    turning = lift.move(unlocking, "key", {0.7: 0, 1.7: 0.14, 1.9: 0.14, 6: 1, UNLOCKING: 1})
    ride.by_hand(unlocking, RIGHT, lambda _: ride.point("key"), 0.7, 1.45)
    ride.cuts.to(turning, 1.88, key_view, View((0.05, 1.6, 0.8), (0.05, 1.3, -0.5), (0, -20)))
    ride.gallery_clip(unlocking, "gate", {0: 0, 1: 1}, site.TOP)


def _send_car_down(ride):
    lift, worker = ride.lift, ride.worker
    leaving = "20_190_enter_lift_top"
    lift.move(leaving, "door", {5.2: 1, LEAVING: 0})
    ride.gallery_clip(leaving, "gate", {0: 1, 1: 0}, site.TOP)
    with worker.clip("key_back"):
        ride.carry_key(leaving, "key", {2.3: 1, 3.6: 0}, delay=-1.9)
        worker.walk_to(SENDING, facing=ride.point("automatic_down"))
        worker.by(3.4)
    hand_stick_to_worker(ride, site.TOP, "detach_top_idle")
    sending = worker.root.clip("20_200_auto_down")
    send_down(ride, sending, "automatic_down", (0.9, 3.2, 5.8), site.TOP)
    lift.move("20_200_down", "travel", {0: site.TOP, 20: 0})
    ride.cameras(
        CameraTopGallery=plan.GALLERY_VIEW,
        CameraTopGalleryClose=View((-0.15, 1.55, 0.55), ride.point("automatic_down"), (-130, 0)),
    )


def build():
    ride = Ride(pelvor.build(), "20_10_cam")
    arrows = Ways(ride.worker.root, {way: M.yellow for way in KEY_WAYS}, prefix="KeyWay_")
    pelvor.equip(ride.lift, ride.tower)
    ride.lift.collider("automatic_down", (0.15, 0.15, 0.06), (0.025, -0.02, 0.02))
    ride.lift.touchable("up_button", "pal", "doors", "red_door_button", "key", "automatic_down")
    _bottom_gallery(ride)
    _open_door_in_sections(ride)
    _visit_intermediate_gallery(ride)
    _unlock_top_gallery(ride, arrows)
    _send_car_down(ride)
    show_opening_way(ride.lift, "top_door_way", "20_80_pal", "20_90_top_door")
    show_opening_way(ride.lift, "door_way", "20_160_up", "10_260_door2")
    ride.ways.close()
    arrows.close()
    return ride.scene


def make(out):
    scene = build()
    out.scene("sim_operations_pelvor", scene)
    view = View((1.25, 1.45, 0.65), site.MAIN_SWITCH, (170, -30))
    with scene.posed(hide=["Worker"]):
        out.picture(
            "system_off",
            picture(scene, view, outline=["MainSwitch"], arrows=[("MainSwitchKnob", -30)]),
        )
