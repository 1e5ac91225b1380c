"""The Vorn's operation module: over three galleries, with the trapped key going to and fro."""

from kit import installation, operation, site
from kit.operation import IN_DOORWAY, RIDING, Ride
from kit.people import RIGHT
from toolkit import M, View, sphere
from vorn import lift as vorn

TO_CAR, TO_FENCE = {0: 1, 2: 0}, {0: 0, 2: 1}
GATE_VIEW = View((0.35, 1.6, 0.6), (0.2, 1.28, -0.4), (90, 10))
DOORS_VIEW = View((0.0, 1.55, 0.65), (-0.13, 1.45, -0.5), (0, -40))
ANCHOR_VIEW = View((0.06, 1.7, 0.3), (0.05, 1.97, -0.7), (20, 40))

# For each gallery: the name of its door for touch and hint, and the clips that open and close it.
GALLERIES = {
    site.BOTTOM: ("fence", "open_gallery", "close_gallery"),
    site.INTERMEDIATE: (
        "fence_intermediate",
        "open_gallery_intermediate",
        "close_gallery_intermediate",
    ),
    site.TOP: ("fence_top", "open_gallery_top", None),
}


def _galleries(ride):
    tower = ride.tower
    for level, (name, opening, closing) in GALLERIES.items():
        tower.click_as("gate", f"click_{name}", level)
        tower.hover_as("gate", f"hover_{name}", level)
        player = tower.galleries[level]
        ride.gallery_clip("idle", "gate", {0: 0, 1: 0}, level, player)
        ride.gallery_clip(opening, "gate", {0: 0, 2: 1}, level, player)
        if closing:
            ride.gallery_clip(closing, "gate", {0: 1, 2: 0}, level, player)
    bottom = tower.galleries[site.BOTTOM]
    clip = ride.gallery_clip("100_150_main_switch", "main_switch", {0: 0, 1.2: 1}, player=bottom)
    # The script's one lamp is the ready lamp in the car, so the clip lights the switch's lamp.
    glow = tower.lamp.node("MainSwitchGlow", sphere(0.024, M.lamp_green), scale=0.1)
    clip.resize(glow, {1.2: 0.1, 1.3: 1, 2: 1})


def _lift_clips(ride):
    lift = ride.lift
    lift.root.clip("idle", "loop").move(lift.car, {0: (0, 0, 0), 1: (0, 0, 0)})
    for clip in ("door", "door2", "10_260_door"):
        lift.move(clip, "door", {0: 0, 2: 1})
    for clip in ("close_door", "close_door2"):
        lift.move(clip, "door", {0: 1, 2: 0})
    ride.press("120_65_reset_button", "reset")
    legs = {"120_70_lift_up": site.INTERMEDIATE, "120_160_lift_up": site.TOP - site.INTERMEDIATE}
    for clip, metres in legs.items():
        ride.go_up(clip, metres)
        ride.press(clip, "up_button", hold=9.7)


def _worker(ride):
    worker = ride.worker

    def key_to_car(clip, lift_clip, delay):
        with worker.clip(clip):
            ride.carry_key(lift_clip, "trap_key", TO_CAR, delay)
            worker.walk_to(RIDING, facing=60)
            worker.by(delay + 3.2)

    def key_to_fence(clip, delay):
        with worker.clip(clip):
            ride.carry_key(clip, "trap_key", TO_FENCE, delay)
            worker.walk_to(IN_DOORWAY, facing=20)

    ride.stand_idle("120_10_idle")
    worker.stand(IN_DOORWAY, facing=20)
    with worker.clip("120_40_attach_anchor point_lift"):
        worker.clip_hook(RIGHT, ride.anchor)
    key_to_car("100_250_trap_key_to_lift", "100_250_trap_key_to_lift", 0.667)
    key_to_fence("120_120_trap_key_to_fence", 1.667)
    with worker.clip("120_120_detach_lift_intermediate"):
        worker.stow_hook(RIGHT)
    with worker.clip("120_130_attach_anchor point_lift_intermediate"):
        worker.clip_hook(RIGHT, ride.anchor)
    key_to_car("120_140_trap_key_to_lift", "120_150_trap_key_to_lift", 1.667)
    key_to_fence("120_180_trap_key_to_fence", 2.333)
    with worker.clip("detach_lift_top"):
        worker.stow_hook(RIGHT)


def _cameras(ride):
    console = ride.point("reset").lerp(ride.point("up_button"), 0.5)
    controls = ride.rider_view(console, (-110, -10))
    ride.cameras(
        CameraInsideElevator2=GATE_VIEW,
        CameraInsideElevator25=DOORS_VIEW,
        CameraInsideElevator28=controls,
        CameraInsideElevator3=ride.rider_view(ride.point("key_switch"), (-110, -60)),
        CameraDoor2=ANCHOR_VIEW,
        CameraInsideElevator35=DOORS_VIEW,
        CameraInsideElevator38=controls,
        CameraDoor3=ANCHOR_VIEW,
        CameraInsideElevator40=GATE_VIEW,
        CameraInsideElevator41=operation.GALLERY_VIEW,
    )
    # This marker shows first the key in the car and later the gallery door: it follows the key out.
    marker, outside = ride.scene["CameraInsideElevator3"], ride.scene["CameraInsideElevator2"]
    clip = ride.lift.root.clip("120_120_trap_key_to_fence")
    for name in ("position", "rotation"):
        clip.channel(marker, name, (0, 2), (getattr(marker, name), getattr(outside, name)))


def build():
    ride = Ride(vorn.build(), "120_10_cam", gates=installation.LEVELS)
    vorn.equip(ride.lift, ride.tower)
    ride.lift.collider("trap_key", (0.12, 0.11, 0.15), (0, 0, 0.05))
    ride.lift.touchable("door", "door2", "reset", "up_button", "trap_key")
    ride.lift.pose(trap_key=1)
    _galleries(ride)
    _lift_clips(ride)
    _worker(ride)
    _cameras(ride)
    return ride.scene


def make(out):
    out.scene("sim_operations_vorn", build())
