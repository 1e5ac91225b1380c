"""The Vorn's operation module: over three galleries, with the trapped key going to and fro."""

from kit import installation, site
from kit.lift.keyed_controls import show_way
from kit.operation import ride as plan
from kit.operation.ride import CAR, IN_DOORWAY, RIDING, Ride, rider_view
from kit.people import LEFT, RIGHT
from toolkit import Vector, View
from vorn import lift as vorn

ANCHOR_VIEW = View((0.15, 1.6, 0.55), (0.05, 1.97, -0.7), (40, 80))
# From the gallery's right and back, so that an open gallery door is seen swung out from its post
# across the camera's left, and the fence lock on its post beside the car near enough that its key
# is seen standing in it.
GATE_VIEW = View((0.74, 1.64, 1.0), (0.1, 1.15, -0.4), (90, -40))
DOORS_VIEW = View((-0.08, 1.55, 0.68), (-0.13, 1.4, -0.5), (0, -50))
# The rider sees the controls with the doors, and the key switch with the gallery door.
CONTROLS_VIEW = rider_view(CAR + Vector((0.36, 1.42, 0.16)), (-130, -20))
KEY_VIEW = rider_view(CAR + Vector((0.36, 1.34, 0.12)), (-225, -10))
# When the car stops he turns to the doors, which are then seen flat and shut across the doorway
# and not edge on, as folded leaves would be; the key switch stays beside them.
ARRIVAL_VIEW = rider_view(
    CAR + Vector((0.42, 1.3, 0.19)), (-230, 0), CAR + Vector((-0.3, 1.65, -0.15))
)

# Where the camera stands in for the rider, his hands fold the doors open by their handles.
HANDLES = {LEFT: "door", RIGHT: "door2"}
OPENING = {0: 0, 0.4: 0, 1.9: 1, 2: 1}

CUT = 0.4  # The moment of a key's clip at which the view changes and the key starts to move.
TO_CAR, TO_FENCE = {0: 1, 2: 0}, {CUT: 0, 2: 1}
# The key's collider is large in the fence, which is seen from afar, and shrinks among the buttons.
AMONG_BUTTONS = 0.7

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
    ride.switch_on("100_150_main_switch", tower.galleries[site.BOTTOM])


def _board(ride, clip):
    """The worker hooks on from the gallery, and only then steps in."""
    worker = ride.worker
    worker.stand(plan.BESIDE_CAMERA, facing=180)
    worker.show()
    with worker.clip(clip):
        worker.walk_to((-0.26, 0, -0.22), facing=160)
        worker.by(1.2)
        worker.clip_hook(RIGHT, ride.anchor)
        worker.by(3.4)
        worker.walk_to(IN_DOORWAY, facing=30)
        worker.by(5)


def _key_to_car(ride, clip, lift_clip, delay):
    with ride.worker.clip(clip):
        ride.carry_key(lift_clip, "trap_key", TO_CAR, delay)
        ride.worker.walk_to(RIDING, facing=50)
        ride.worker.by(delay + 3.2)
    ride.lift.root.clip(lift_clip).resize("click_trap_key", {0: 1, 2: AMONG_BUTTONS})


def _key_to_fence(ride, clip, delay, before):
    with ride.worker.clip(clip):
        ride.carry_key(clip, "trap_key", TO_FENCE, delay)
        ride.worker.walk_to(RIDING - Vector((0.08, 0, 0)), facing=30)
    carrying = ride.lift.root.clip(clip).resize("click_trap_key", {0: AMONG_BUTTONS, 2: 1})
    ride.cuts.out_of_car(carrying, CUT, before, GATE_VIEW)


def _drive(ride, closing, driving, opening, metres):
    """From closing the doors to opening them on the next gallery; the ride is seen from both."""
    lift = ride.lift
    ride.cuts.into_car(
        lift.move(closing, "door", {0: 1, 1.6: 0, 2: 0}), 2, DOORS_VIEW, CONTROLS_VIEW
    )
    heights = {0.5: 0, 9.6: metres}
    shots = (1.6, 5.2, plan.watch_ride(heights, 0)), (5.2, 9.2, plan.watch_ride(heights, metres))
    riding = ride.go_up(driving, heights)
    ride.cuts.away_from_car(riding, CONTROLS_VIEW, *shots, after=ARRIVAL_VIEW)
    ride.press(driving, "up_button", 0.5, 9.6, RIGHT)
    ride.move_door_by_hand(opening, OPENING, HANDLES)


def _bottom_gallery(ride):
    lift = ride.lift
    lift.root.clip("idle", "loop").move(lift.car, {0: (0, 0, 0), 1: (0, 0, 0)})
    lift.move("door", "door", {0: 0, 2: 1})
    ride.stand_idle("120_10_idle")
    ride.point_boarding("120_10_idle")
    _board(ride, "120_40_attach_anchor point_lift")
    _key_to_car(ride, "100_250_trap_key_to_lift", "100_250_trap_key_to_lift", 0.667)
    _drive(ride, "close_door", "120_70_lift_up", "door2", site.INTERMEDIATE)
    ride.press("120_65_reset_button", "reset", 0.4, 1.6, LEFT)
    ride.cameras(
        CameraDoor=ANCHOR_VIEW,
        CameraInsideElevator2=GATE_VIEW,
        CameraInsideElevator25=DOORS_VIEW,
        CameraInsideElevator28=CONTROLS_VIEW,
    )


def _intermediate_gallery(ride):
    """No clip of the worker's follows the gallery door, so the camera steps out in his place."""
    worker = ride.worker
    _key_to_fence(ride, "120_120_trap_key_to_fence", 1.667, KEY_VIEW)
    ride.point_unhooking("120_120_trap_key_to_fence")
    with worker.clip("120_120_detach_lift_intermediate"):
        worker.stow_hook(RIGHT)
        worker.by(2.7)
        ride.give_way_to_camera(take_off=4)
    returning = "120_130_attach_anchor point_lift_intermediate"
    _board(ride, returning)
    # The script uses this marker once more when he is back, and then needs the key in the fence.
    marker = ride.scene.marker("CameraInsideElevator3", KEY_VIEW, worker.root)
    outside = ride.cuts.matrix(GATE_VIEW)
    for name, value in (("position", outside.translation), ("rotation", outside.to_quaternion())):
        worker.root.clip(returning).channel(marker, name, (0, 1), (value, value))
    _key_to_car(ride, "120_140_trap_key_to_lift", "120_150_trap_key_to_lift", 1.667)
    _drive(ride, "close_door2", "120_160_lift_up", "10_260_door", site.TOP - site.INTERMEDIATE)
    ride.cameras(
        CameraDoor2=ANCHOR_VIEW,
        CameraInsideElevator35=DOORS_VIEW,
        CameraInsideElevator38=CONTROLS_VIEW,
    )


CARRIED = "120_180_trap_key_to_fence"  # the key from the car to the top gallery's fence


def _top_gallery(ride):
    # Here the script's flight has covered a fifth of its way when the cut comes.
    under_way = ride.cuts.matrix(ARRIVAL_VIEW).lerp(ride.cuts.matrix(ANCHOR_VIEW), 0.2)
    _key_to_fence(ride, CARRIED, 2.333, under_way)
    ride.point_unhooking(CARRIED)
    with ride.worker.clip("detach_lift_top"):
        ride.worker.stow_hook(RIGHT)
        ride.worker.walk_to(IN_DOORWAY, facing=10)
    ride.cameras(
        CameraDoor3=ANCHOR_VIEW,
        CameraInsideElevator40=plan.GALLERY_VIEW,
        CameraInsideElevator41=plan.DOORWAY_VIEW,
    )


def build():
    ride = Ride(vorn.build(), "120_10_cam", gates=installation.LEVELS, stick=False)
    vorn.equip(ride.lift, ride.tower)
    ride.lift.collider("trap_key", (0.17, 0.16, 0.21), (0, 0, 0.05))
    ride.lift.touchable("door", "door2", "reset", "up_button", "trap_key")
    ride.lift.pose(trap_key=1)
    for stage in (_galleries, _bottom_gallery, _intermediate_gallery, _top_gallery):
        stage(ride)
    # Once the car's door is open on a gallery, arrows show the key's way out of the key switch and
    # into the fence lock, until the key is taken.
    for opened, carried in (("door2", "120_120_trap_key_to_fence"), ("10_260_door", CARRIED)):
        for way in ("out_of_switch", "into_lock"):
            show_way(ride.lift, "trap_key", way, opened, carried)
    ride.ways.close()
    return ride.scene


def make(out):
    out.scene("sim_operations_vorn", build())
