"""What the operation modules share: a worker and a camera that ride up the tower with the lift."""

from math import pi

from kit import site
from kit.installation import Installation
from kit.people import RIGHT, Performer
from toolkit import Matrix, Scene, Vector, View, keyed

CAR = Vector((site.CAR_X, 0, site.CAR_Z))
FENCE = Vector((-0.14, 0, site.LIFT_OPENING.z1))  # where it is climbed
BEHIND_FENCE = Vector((-0.24, 0, -0.06))
IN_DOORWAY = CAR + Vector((-0.12, 0, 0.14))
RIDING = CAR + Vector((-0.2, 0, -0.13))  # leaves room for the camera before the worker's face
SENDING = Vector((0.82, 0, 0.08))  # from where the empty car is sent down

DOOR_VIEW = View((0.12, 1.6, 0.25), (0.05, 1.97, -0.7), (10, 50))
GALLERY_VIEW = View((0.95, 1.85, 1.75), (-0.05, 0.9, -0.45), (0, -75))
ANCHOR_VIEW = View((0.36, 1.62, 0.36), (0.05, 1.97, -0.7), (20, 10))
SENDING_VIEW = View((-0.2, 1.6, 0.8), (0.5, 1.3, -0.4), (0, -45))


class Ride:
    """The scene up to the moment when the worker is hooked on in the car.

    The worker, the camera and its markers hang under `carrier`, which goes up with the car but
    stays on the gallery when the car is sent down. So every point here is a world point whose
    height counts from the gallery that the ride has reached.
    """

    def __init__(self, lift, tour_clip, **installation):
        self.scene, self.lift = Scene(fov=60), lift
        self.tower = Installation(self.scene, basement=False, **installation)
        self.scene.add(lift.root).position = CAR.copy()
        self.tower.hang_cable(lift.car)
        self.carrier = lift.root.node("Carrier", at=-CAR, keep=True)
        self.worker = Performer(self.carrier, "Worker")
        self.worker.stand((-1.15, 0, 0.55), facing=65)
        self.anchor = self.point("anchor point_lift")
        self._opening_tour(tour_clip)
        self._wire_check()
        self.tower.click("main_switch")
        self.tower.hover("main_switch")
        lift.collider("anchor point_lift", (0.2, 0.2, 0.2))
        lift.touchable("anchor point_lift")
        self.cameras(CameraDoor=DOOR_VIEW)

    def point(self, part, **amounts):
        return CAR + self.lift.point(part, **amounts)

    def cameras(self, **views):
        for name, view in views.items():
            self.scene.marker(name, view, self.carrier)

    def rider_view(self, target, at=(0, -40), eye=(0.06, 1.54, -0.17)):
        """The worker's own view of a point; `eye` is in the car's space."""
        return View(CAR + Vector(eye), target, at)

    def go_up(self, clip, metres, seconds=10):
        clip = self.lift.move(clip, "travel", {0: 0, seconds: metres})
        return clip.move(self.carrier, {0: (0, 0, 0), seconds: (0, metres, 0)})

    def press(self, clip, button, start=0.0, hold=0.3):
        keys = {start: 0, start + 0.15: 1, start + 0.15 + hold: 1, start + 0.3 + hold: 0}
        return self.lift.move(clip, button, keys)

    def gallery_clip(self, name, motion, keys, level=site.BOTTOM, player=None):
        clip = (player or self.tower.root).clip(name, additive=True)
        return self.tower.move(clip, motion, keys.items(), level)

    def hook_on(self, clip, seconds=5):
        """The worker, just inside the door, hooks on and makes room for the door to close."""
        self.worker.stand(IN_DOORWAY, facing=70)
        with self.worker.clip(clip, seconds):
            self.worker.clip_hook(RIGHT, self.anchor)
            self.worker.by(seconds * 0.45)
            self.worker.walk_to(RIDING, facing=60)
            self.worker.by(seconds * 0.65)
            self.worker.wait(1)

    def stand_idle(self, *clips):
        for name in clips:
            with self.worker.clip(name, wrap="loop"):
                self.worker.wait(1)

    def climb_out(self):
        self.worker.climb_over(FENCE, BEHIND_FENCE)

    def climb_in(self):
        self.worker.climb_over(FENCE, IN_DOORWAY)
        self.worker.walk_to(RIDING, facing=60)

    def follow(self, side, path, start, end):
        """Keeps the worker's hand on path(time) between two moments of the clip in hand."""
        count = round((end - start) / 0.2)
        for step in range(1, count + 1):
            point = Vector(path(start + (end - start) * step / count))
            channel = ("hand", side)
            self.worker.act((end - start) / count, {channel: point, "gaze": point}, None, [channel])
        self.worker.by(end)

    def carry_key(self, clip, key, amounts, delay=0.0):
        """Keys a key's way between car (0) and fence (1) into a lift clip, and moves the worker's
        hand with it in the clip in hand, which starts `delay` seconds before the lift's."""
        self.lift.move(clip, key, amounts)

        def path(time):
            return self.point(key, **{key: keyed(amounts, time - delay)})

        start, end = min(amounts) + delay, max(amounts) + delay
        self.worker.grip(RIGHT, path(start))
        self.worker.by(start)
        self.follow(RIGHT, path, start, end)
        self.worker.release()

    def touchable_fence(self):
        """The intermediate gallery's fence. Its collider rides along, for lift clips to remove."""
        self.tower.hover_as("gate", "hover_fence", site.INTERMEDIATE)
        return self.carrier.add(self.tower.click_as("gate", "click_fence", site.INTERMEDIATE))

    def _opening_tour(self, clip):
        """From the whole lift, over the worker's equipment from boots to helmet, to the switch."""
        views = {
            0: View((1.0, 1.65, 1.85), (-0.35, 1.3, -0.6)),
            3.5: View((0.25, 0.9, 1.3), (-1.15, 0.55, 0.55)),
            6.5: View((-0.15, 1.45, 1.15), (-1.15, 1.4, 0.55)),
            7.5: View((-0.15, 1.5, 1.15), (-1.15, 1.45, 0.55)),
            11: View((0.45, 1.6, 1.5), (0.1, 1.45, -0.6)),
            14: View((0.95, 1.45, 0.55), site.MAIN_SWITCH, (60, -55)),
        }
        self.carrier.add(self.scene.camera(views[0])).clip(clip).tour(views)

    def _wire_check(self):
        above_car = site.CAR_ABOVE + 0.15
        self.tower.click_as("drive_safety_wire", "click_drive_safety_wire", span=(above_car, 6.5))
        self.tower.hover("drive_safety_wire")
        self.cameras(CameraSafetyWire=View((0.4, 2.1, 1.0), (0, 3.5, -1.12), (0, -30)))
        # A zoom looks along its marker's -x axis, from half a metre away.
        upwards = View((0.2, 3.3, -0.1), (0, site.INTERMEDIATE - 1, -1.12)).matrix()
        ahead = Matrix.Translation((0, 0, -0.5)) @ Matrix.Rotation(-pi / 2, 4, "Y")
        self.scene.node("ZoomLookUp").world = upwards @ ahead


def take_out_of_reach(clip, *colliders):
    """Makes a clip remove colliders whose touch would be unsafe or misleading from then on."""
    for collider in colliders:
        clip.move(collider, {0: (0, 0, 0), 0.1: (0, -100, 0)})
