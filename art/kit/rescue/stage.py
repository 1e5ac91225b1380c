"""The set of the emergency modules: a car stuck under the top gallery, and the views of it."""

from dataclasses import replace

import numpy as np

from kit import gallery, ladder, site, tower
from kit.installation import Installation
from kit.people import Performer
from toolkit import M, Material, Matrix, Mesh, Scene, Vector, View, box, looking, rod, tube
from toolkit import textures

CAR, TOP = site.CAR_STUCK, site.TOP

FIELD_OF_VIEW = 62  # wider than elsewhere, for the views inside the narrow car
UNDER_HELP = (0, -45)

# The worker is seen from the front in the doorway and from the right on the ladder, so that the
# body hides neither hooks nor slider.
FACING_CAR = View((-0.58, CAR + 1.7, 0.72), (-0.48, CAR + 1.48, -0.45), UNDER_HELP)
AT_DOORWAY = View((-0.33, CAR + 1.8, 0.5), (-0.42, CAR + 1.64, -0.55), UNDER_HELP)
BESIDE_CLIMBER = View((-0.28, CAR + 1.62, 0.14), (-0.98, CAR + 1.49, -0.38), UNDER_HELP)
OVER_SHOULDER = View((-0.35, CAR + 2.1, 0.3), (-1.1, CAR + 1.45, -0.35))
AT_TOP_ANCHOR = View((-0.32, TOP + 1.62, 0.13), (-0.98, TOP + 1.38, -0.36), UNDER_HELP)
TOP_LADDER = View((0.4, TOP + 1.85, -0.1), (-1.0, TOP + 1.3, -0.15), UNDER_HELP)
TOP_GALLERY = View((0.85, TOP + 1.8, -0.05), (-0.7, TOP + 1.25, -0.1), UNDER_HELP)
# Close enough that the boards read as boards, leaning over the gallery door into the shaft.
AT_OBSTACLE = View((1.55, TOP + 1.5, 0.55), (-0.25, TOP + 1.02, -0.5), UNDER_HELP)


def in_car(eye, target, at=(0, -35)):
    """A view given in the space of the car at rest."""
    origin = Vector((site.CAR_X, CAR, site.CAR_Z))
    return View(origin + Vector(eye), origin + Vector(target), at)


def lever_view(lift, eye=(0.33, 1.53, 0.08)):
    """The first view, on the manual-descent lever, from far enough that the safety gripping
    device stands whole beside it rather than cut by the frame right in front of the eye. The
    default eye stands off the lever's right, where the lever's sweep and the arrow beside it are
    seen across, clear of the rider's lanyard."""
    device = Vector.lerp(*lift["safety_gripping_device"].gathered(lift.car).bounds(), 0.5)
    return in_car(eye, lift.point("manual_decent").lerp(device, 0.4))


# Scaffold boards: pale timber with its grain along the board, and a steel band round each end.
TIMBER = Material(0xE2B27A, texture=textures.wood_grain, tile=0.3)
END_GRAIN = 0.72  # the sawn ends are darker than the faces
# Each board: its foot on the car's roof as (x, z), the x at which it crosses the door's top rail,
# how far it reaches past the rail, its width, and how far its foot and its top are sawn askew.
BOARDS = (
    ((-0.4, -1.1), 0.0, 0.34, 0.2, (-0.03, 0.06)),
    ((0.0, -0.65), -0.4, 0.1, 0.17, (0.05, -0.04)),
)
BOARD = 0.036  # thickness


def _board(length, width, skew):
    """A board along z in its own space: the grain runs along it on faces and edges alike, and
    each end is cut a little askew, as a board sawn on site is."""
    mesh = box((width, BOARD, length), TIMBER, 0.004)
    parts = []
    for part in mesh.parts:
        points, axis = part.points.copy(), np.abs(part.normals).argmax(axis=1)
        ends = np.sign(points[:, 2])
        points[:, 2] += np.where(ends > 0, skew[0], skew[1]) * points[:, 0] / width
        across = np.array([(1, 2), (0, 2), (0, 1)])[axis]
        uvs = np.take_along_axis(points, across, axis=1) / TIMBER.tile
        tints = np.where(axis[:, None] == 2, END_GRAIN, 1.0) * np.ones((1, 3))
        parts.append(replace(part, points=points, uvs=uvs, tints=tints))
    band = box((width + 0.004, BOARD + 0.004, 0.03), M.galvanised, 0.001)
    bands = Mesh(band.at(0, 0, end * (length / 2 - 0.07)) for end in (-1, 1))
    return Mesh(parts) + bands


def _rim(length, width):
    """The board's outline: its four long edges and both ends, for a hint that leaves the wood
    to be seen."""
    x, y, z = width / 2, BOARD / 2, length / 2 - 0.01
    corners = [(x, y), (-x, y), (-x, -y), (x, -y)]
    rims = [rod((a, b, -z), (a, b, z), 0.008, M.hover, 6) for a, b in corners]
    for end in (-z, z):
        rims.append(tube([(a, b, end) for a, b in corners], 0.008, M.hover, 6, closed=True))
    return Mesh(rims)


def _lean(foot, rail, width):
    """Where the board through `foot` touches the rail at x=rail: the point on its axis over the
    rail, moved into the shaft until the board's face stands clear of the tube all across."""
    top = Vector((rail, site.FENCE_HEIGHT, site.LIFT_OPENING.z1))
    xs = np.linspace(-site.GATE_WIDTH / 2, site.GATE_WIDTH / 2, 201)

    def clearance(back):
        point = top - Vector((0, 0, back))
        turn = looking(point - foot).to_matrix()
        axis = np.column_stack([xs, np.full_like(xs, top.y), np.full_like(xs, top.z)])
        local = (axis - np.array(point)) @ np.array(turn)
        outside = np.maximum(np.abs(local[:, :2]) - (width / 2 + 0.002, BOARD / 2 + 0.002), 0)
        return np.linalg.norm(outside, axis=1).min()

    low, high = 0.0, 0.3
    for _ in range(30):
        middle = (low + high) / 2
        low, high = (middle, high) if clearance(middle) < gallery.TUBE + 0.004 else (low, middle)
    return top - Vector((0, 0, high))


def planks(tip):
    """Boards that have fallen into the shaft: each rests on the car's roof at the height `tip`
    and leans on the top rail of the closed gallery door, from inside, clear of its bars. A long
    one and a short one lie askew and cross.

    Returns the boards and their outline, both in the space of the top gallery's floor."""
    boards, rims = Mesh(), Mesh()
    for (x, z), rail, reach, width, skew in BOARDS:
        # Clear of the roof, however askew the sawn end.
        foot = Vector((x, tip - TOP + BOARD / 2 + abs(skew[0]) / 2 + 0.004, z))
        lean = _lean(foot, rail, width)
        along = (lean - foot).normalized()
        low, high = foot, lean + along * reach
        place = Matrix.LocRotScale((low + high) / 2, looking(high - low), None)
        length = (high - low).length
        boards += _board(length, width, skew).transformed(place)
        rims += _rim(length, width).transformed(place)
    return boards.at(0, TOP, 0), rims.at(0, TOP, 0)


class Stage:
    """At rest the car stands where it is left for the climb. It starts `drop` metres higher.

    The worker rides with the car, and the camera with the worker, whose clips take it along the
    ladder. The worker's points are those of the world while the car is at rest.
    """

    def __init__(self, lift, first_view, drop, **tower_options):
        self.scene, self.lift, self.drop = Scene(FIELD_OF_VIEW), lift, drop
        self.tower = Installation(self.scene, basement=False, **tower_options)
        self._keep_upper_tower()
        self.scene.add(lift.root)
        lift.root.position = Vector((site.CAR_X, CAR, site.CAR_Z))
        self.tower.hang_cable(lift)
        lift.root.clip("break_down_pos", "loop").move(lift.car, {0: (0, drop, 0), 1: (0, drop, 0)})

        self.worker = Performer(lift.car.node("Rider", at=-lift.root.position))
        self.mount = self.worker.root.node("CameraMount", at=OVER_SHOULDER.eye)
        self._adopt(self.mount, self.scene.camera(first_view))
        self._hang_swing_gate()

        self.tower.click_as("ladder", "click_ladder", span=(CAR - 1, TOP + 2.1))
        # The worker's clips take the ladder's hint to the one eye or stretch of rail that is due.
        self.ladder_hint = ladder.eye_hint(self.worker.root, "hover_ladder")
        lift.collider("anchor point_lift", (0.3, 0.3, 0.2), (0, 0, 0))
        lift.touchable("manual_decent", "emergency_stop", "anchor point_lift", "up_button")
        roof = CAR + drop + site.CAR_ABOVE
        boards, rims = planks(roof)
        obstacle = self.scene.node("Obstacle", boards, plain=True)
        obstacle.touchable("obstacle", rims, pad=0.1)

    def cameras(self, **views):
        """Adds the markers Camera<name>. All ride with the car."""
        for name, view in views.items():
            self.scene.marker(f"Camera{name}", view, self.worker.root)

    def move_camera(self, name, clip, view):
        """Lets a worker's clip move a marker, for a module that flies to it for two purposes."""
        marker = self.scene[f"Camera{name}"]

        def pose(_time):
            marker.world = view.matrix(self.scene.fov)

        self.worker.root.clip(clip).record(1, pose)

    def look_up_at_lever(self):
        lever = self.lift.world_point("manual_decent") - Vector((0, 0.02, 0))
        self.scene.zoom_marker("ZoomLookUpDescent", lever, self.lift.car)

    def lower_by_hand(self, seconds):
        """The clip in which the lever is held while the car sinks to its rest."""
        lever = {0: 0, 0.1 * seconds: 1, 0.85 * seconds: 1, seconds: 0}
        self.lift.move("manual_descend2", "manual_decent", lever)
        self.lift.move("manual_descend2", "travel", {0.1 * seconds: 0, 0.85 * seconds: -self.drop})

    def ride_up(self, clip, seconds):
        self.lift.move(clip, "up_button", {0: 0, 0.2: 1, seconds - 0.2: 1, seconds: 0})
        self.lift.move(clip, "travel", {0.2: 0, seconds - 0.2: TOP - CAR})

    def _keep_upper_tower(self):
        """No view reaches far below the intermediate gallery."""
        low = site.INTERMEDIATE - 4
        self.tower.galleries[site.BOTTOM].remove()
        ends = tower.lid(site.ROOF) + tower.lid(low).inside_out()
        self.scene["Tower"].mesh = tower.shell(low, site.ROOF) + ends + tower.ladder_wall()

    def _hang_swing_gate(self):
        """The gate's own player opens it on the way out, but nothing does on the way back.

        So it also hangs on a hinge that the worker's clips turn. That makes it travel with the
        car, which no view shows: the camera is inside whenever the car moves.
        """
        leaf = self.scene["SwingGateTop"]
        self.gate_hinge = self.worker.root.node("SwingGateHinge", at=leaf.point())
        self.gate = self.gate_hinge.node("SwingGate", animated=True)
        self._adopt(self.gate, leaf)

    @staticmethod
    def _adopt(parent, node):
        world = node.world
        parent.add(node).world = world
