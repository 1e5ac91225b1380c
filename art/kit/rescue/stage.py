"""The set of the emergency modules: a car stuck under the top gallery, and the views of it."""

from kit import site
from kit.installation import Installation
from kit.people import Performer
from toolkit import Material, Mesh, Scene, Vector, View, beam

CAR, TOP = site.CAR_STUCK, site.TOP
TIMBER = Material(0x9A6232)

BESIDE_CAR = View((0.95, CAR + 1.6, 1.4), (-0.55, CAR + 1.5, -0.45))
SIDE_ON = View((0.72, CAR + 2.0, 0.72), (-0.7, CAR + 1.5, -0.4))
BESIDE_CLIMBER = View((0.3, CAR + 1.95, 0.2), (-1.05, CAR + 1.5, -0.3))
AT_DOORWAY = View((0.22, CAR + 1.75, 0.65), (-0.25, CAR + 1.8, -0.6))
OVER_SHOULDER = View((-0.35, CAR + 2.1, 0.3), (-1.1, CAR + 1.45, -0.35))
TOP_ANCHOR = View((0.25, TOP + 1.9, 0.1), (-1.0, TOP + 1.45, -0.35))
TOP_LADDER = View((0.6, TOP + 2.05, 0.25), (-1.0, TOP + 1.35, -0.15))
TOP_GALLERY = View((1.6, TOP + 1.85, 1.15), (-0.45, TOP + 1.0, -0.2))
AT_OBSTACLE = View((1.65, TOP + 1.7, 0.8), (-0.3, TOP + 1.0, -0.3))


def in_car(eye, target, at=(0, -35)):
    """A view given in the space of the car at rest."""
    origin = Vector((site.CAR_X, CAR, site.CAR_Z))
    return View(origin + Vector(eye), origin + Vector(target), at)


def planks(tip):
    """Boards that stick through the gallery door and end over the car at the height `tip`."""
    boards = []
    for x, overhang in ((0, 1.2), (0.143, 0.8), (0.286, 1.05)):
        pivot, end = Vector((x, 0.245, -0.4)), Vector((x, tip - TOP + 0.02, -0.9))
        boards.append(beam(pivot.lerp(end, -overhang), end, 0.115, 0.035, TIMBER))
    return Mesh(boards).at(0, TOP, 0)


class Stage:
    """At rest the car stands where it is left for the climb. It starts `drop` metres higher.

    The worker rides with the car, and the camera with the worker, whose clips take it along the
    ladder. The worker's points are those of the world while the car is at rest.
    """

    def __init__(self, lift, first_view, drop, **tower_options):
        self.scene, self.lift, self.drop = Scene(), lift, drop
        self.tower = Installation(self.scene, basement=False, **tower_options)
        self.tower.galleries[site.BOTTOM].remove()  # never in view
        self.scene.add(lift.root)
        lift.root.position = Vector((site.CAR_X, CAR, site.CAR_Z))
        self.tower.hang_cable(lift.car)
        lift.root.clip("break_down_pos", "loop").move(lift.car, {0: (0, drop, 0), 1: (0, drop, 0)})

        self.worker = Performer(lift.car.node("Rider", at=-lift.root.position))
        self.mount = self.worker.root.node("CameraMount", at=OVER_SHOULDER.eye)
        self._adopt(self.mount, self.scene.camera(first_view))
        self._hang_swing_gate()

        self.tower.click_as("ladder", "click_ladder", span=(CAR - 1, TOP + 2.1))
        self.tower.hover("ladder")
        lift.collider("anchor point_lift", (0.3, 0.3, 0.2), (0, 0, 0))
        lift.touchable("manual_decent", "emergency_stop", "anchor point_lift", "up_button")
        roof = CAR + drop + site.CAR_ABOVE
        obstacle = self.scene.node("Obstacle", planks(roof), plain=True)
        obstacle.touchable("obstacle", planks(roof), pad=0.1)

    def cameras(self, **views):
        """Adds the markers Camera<name>. All ride with the car."""
        for name, view in views.items():
            self.scene.marker(f"Camera{name}", view, self.lift.car)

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
