"""The Pelvor's operation module: over the intermediate fence, then on to the top gallery."""

from kit import operation, site
from kit.operation import CAR, IN_DOORWAY, SENDING, Ride
from kit.people import LEFT, RIGHT
from pelvor import lift as pelvor
from toolkit import Vector, View, picture

# The lengths at which the script plays the two clips of the top gallery.
UNLOCKING, LEAVING = 1 / 0.1363, 1 / 0.135135


def _lift_clips(ride):
    lift = ride.lift
    for clip in ("10_260_door", "10_260_door2"):
        lift.move(clip, "door", {0: 0, 2: 1})
    lift.move("close_doors", "door", {0: 1, 2: 0})
    lift.move("20_80_pal", "pal", {0: 0, 1: 1})
    lift.move("20_90_top_door", "top_door", {0: 0, 2: 1})
    lift.move("20_100_bottom_door", "bottom_door", {0: 0, 2: 1})
    lift.move("close_doors2", "door", {0: 1, 1.6: 0})
    lift.move("close_doors2", "pal", {1.6: 1, 2: 0})
    for clip, metres in (
        ("10_170_up", site.INTERMEDIATE),
        ("20_160_up", site.TOP - site.INTERMEDIATE),
    ):
        ride.go_up(clip, metres, seconds=2)
        ride.press(clip, "up_button", hold=1.7)
    lift.move("20_190_enter_lift_top", "door", {5.2: 1, LEAVING: 0})
    lift.move("20_200_down", "travel", {0: site.TOP, 20: 0})


def _intermediate_gallery(ride):
    worker = ride.worker
    with worker.clip("20_100_bottom_door"):
        worker.walk_to(CAR + Vector((-0.08, 0, 0.24)), facing=-55)
        worker.press(LEFT, ride.point("red_door_button"))
        worker.by(1.9)
        worker.walk_to(CAR + Vector((0.1, 0, -0.05)), facing=-20)
        worker.by(2.6)
        worker.by(4)
        worker.walk_to(IN_DOORWAY, facing=10)
    with worker.clip("20_110_climb_fence_intermediate", seconds=6.5):
        ride.climb_out()
    with worker.clip("20_120_detach_lift_intermediate"):
        worker.stow_hook(RIGHT)
    with worker.clip("20_130_attach_anchor point_lift_intermediate"):
        worker.clip_hook(RIGHT, ride.anchor)
    with worker.clip("20_140_climb_fence_intermediate", seconds=5.4):
        ride.climb_in()


def _top_gallery(ride):
    worker = ride.worker
    ride.gallery_clip("20_180_key_unlock", "gate", {0: 0, 1: 1}, site.TOP)
    ride.gallery_clip("20_190_enter_lift_top", "gate", {0: 1, 1: 0}, site.TOP)
    with worker.clip("detach_top_idle"):
        worker.look_at(ride.anchor)
    with worker.clip("detach_top_anchor"):
        worker.stow_hook(RIGHT)
    with worker.clip("20_180_key_unlock"):
        ride.carry_key("20_180_key_unlock", "key", {1.5: 0, 6: 1, UNLOCKING: 1})
        worker.walk_to((-0.2, 0, -0.25), facing=0)
        worker.turn(130)
    with worker.clip("key_back"):
        ride.carry_key("20_190_enter_lift_top", "key", {2.3: 1, 3.6: 0}, delay=-1.9)
        worker.walk_to(SENDING, facing=ride.point("automatic_down"))
        worker.by(3.4)
    with worker.clip("20_200_auto_down"):
        worker.by(1)
        worker.press(LEFT, ride.point("automatic_down"), hold=0.8)


def _cameras(ride):
    up_button = ride.rider_view(ride.point("up_button"), (-40, -40))
    door = ride.rider_view(ride.point("pal"), (0, -90), eye=(0.2, 1.55, -0.2))
    ride.cameras(
        CameraInsideElevator2=up_button,
        CameraInsideElevator3=door,
        CameraRedButton=View((-0.72, 1.55, 0.3), ride.point("red_door_button"), (-70, -60)),
        CameraMiddleGallery=operation.GALLERY_VIEW,
        CameraDetachAnchor=operation.ANCHOR_VIEW,
        CameraInsideElevator2Intermideate=up_button,
        CameraInsideElevator4=door,
        CameraInsideAnchorTop=operation.ANCHOR_VIEW,
        CameraInsideElevator5=ride.rider_view(ride.point("key"), (-130, -70)),
        CameraTopGallery=operation.GALLERY_VIEW,
        CameraTopGalleryClose=View((0.05, 1.55, 0.3), ride.point("automatic_down"), (0, -50)),
    )


def build():
    ride = Ride(pelvor.build(), "20_10_cam")
    pelvor.equip(ride.lift, ride.tower)
    ride.lift.touchable("up_button", "pal", "doors", "red_door_button", "key", "automatic_down")
    ride.touchable_fence()
    ride.gallery_clip("10_260_gallery_door", "gate", {0: 0, 2: 1})
    ride.gallery_clip("10_150_main_switch", "main_switch", {0: 0, 1.2: 1})
    _lift_clips(ride)
    ride.stand_idle("20_10_idle", "idle")
    ride.hook_on("20_40_attach_anchor point_lift")
    _intermediate_gallery(ride)
    _top_gallery(ride)
    _cameras(ride)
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
