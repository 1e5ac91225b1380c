"""What the operation modules share: a worker and a camera that ride up the tower with the lift."""

from math import pi

from kit import site
from kit.installation import Installation
from kit.ladder import Ways
from kit.operation.cuts import Cuts
from kit.people import RIGHT, Hands, Performer, rigging
from kit.people.actor import POINTING
from kit.people.gear import LANYARD_COLOUR
from toolkit import M, Matrix, Scene, Vector, View, keyed, sphere

CAR = Vector((site.CAR_X, 0, site.CAR_Z))
FENCE = Vector((-0.14, 0, site.LIFT_OPENING.z1))  # where it is climbed
BEHIND_FENCE = Vector((-0.24, 0, -0.06))
BESIDE_CAMERA = Vector((-0.27, 0, 0.8))  # just outside the view of the anchor point
IN_DOORWAY = CAR + Vector((-0.12, 0, 0.14))
RIDING = CAR + Vector((-0.08, 0, -0.07))  # clear of the doors
RIDERS_EYE = CAR + Vector((-0.22, 1.56, -0.18))
# Where the scripts move the worker's root while he is not to be seen before boarding.
AWAY = Vector((-10, -10, 0))

GALLERY_VIEW = View((0.8, 1.8, 1.6), (-0.05, 0.9, -0.45), (0, -85))
ANCHOR_VIEW = View((0.46, 1.58, 0.62), (0.05, 1.97, -0.7), (30, 85))
DOORWAY_VIEW = View((0.1, 1.6, 0.75), (-0.1, 1.45, -0.6))
SENDING_VIEW = View((-0.2, 1.6, 0.8), (0.5, 1.3, -0.4), (0, -45))


def rider_view(target, at=(0, -40), eye=RIDERS_EYE):
    return View(eye, target, at)


class Ride:
    """The scene up to the moment when the worker boards the car.

    The worker, the camera and its markers hang under `carrier`, which goes up with the car but
    stays on the gallery when the car is sent down. So every point here is a world point whose
    height counts from the gallery that the ride has reached.
    """

    def __init__(self, lift, tour_clip, **installation):
        self.scene, self.lift = Scene(fov=60), lift
        self.tower = Installation(self.scene, basement=False, **installation)
        self.scene.add(lift.root).position = CAR.copy()
        self.tower.hang_cable(lift)
        self.carrier = lift.root.node("Carrier", at=-CAR, keep=True)
        self.cuts = Cuts(self.carrier, RIDERS_EYE)
        self.worker = Performer(self.cuts.rider, "Worker")
        # Every clip of the worker's keys it; build() ends by closing it (see Ways).
        self.ways = Ways(self.worker.root, {"Right": LANYARD_COLOUR[RIGHT]})
        self.worker.stand((-1.15, 0, 0.55), facing=65)
        self.anchor = self.point("anchor point_lift")
        self._hands = {}
        self._opening_tour(tour_clip)
        self._wire_check()
        self.tower.click("main_switch")
        self.tower.hover("main_switch")
        lift.collider("anchor point_lift", (0.24, 0.24, 0.24))
        lift.touchable("anchor point_lift")

    def point(self, part, **amounts):
        return CAR + self.lift.point(part, **amounts)

    def cameras(self, **views):
        for name, view in views.items():
            self.scene.marker(name, view, self.carrier)

    def go_up(self, clip, heights):
        """Keys the travel by {seconds: metres}."""
        clip = self.lift.move(clip, "travel", heights)
        return clip.move(self.carrier, {time: (0, y, 0) for time, y in heights.items()})

    def press(self, clip, button, start, end, side=None, **amounts):
        """Holds a button down in a lift clip; with `side`, by that hand of the rider's."""
        self.lift.move(clip, button, {start - 0.1: 0, start: 1, end: 1, end + 0.1: 0})
        if side:
            point = self.point(button, **amounts)
            self.by_hand(clip, side, lambda _: point, start, end, POINTING)

    def by_hand(self, clip, side, path, start, end, *shape):
        """Shows the rider's hand on path(0) to path(1) between two moments of a lift clip.

        The hand is gone again 0.4 s later. It must not be in two clips that play at once.
        """
        if side not in self._hands:
            name = f"Rider's {'right' if side == RIGHT else 'left'}"
            self._hands[side] = Hands(self.carrier, RIDERS_EYE, path(0), name, [side])
        hands = self._hands[side]
        with hands.clip(clip):
            hands.show()
            hands.reach(side, path(0), *shape)
            hands.by(start)
            hands.follow(side, path, min(2, end - start))
            hands.by(end)
            hands.lower(side)
            hands.show(False)
            hands.by(end + 0.4)
        hands.hand_over_to(self.lift)

    def move_door_by_hand(self, clip, keys, handles, motion="door"):
        """Keys a car door by {seconds: amount} into a lift clip, while the camera stands in for
        the rider, and puts the rider's hands on `handles` ({side: marked point}) as it moves."""
        moving = self.lift.move(clip, motion, keys)
        times = sorted(keys)
        start = next(t for t, after in zip(times, times[1:]) if keys[after] != keys[t])
        end = next(t for t, before in zip(times[::-1], times[-2::-1]) if keys[before] != keys[t])
        first, last = keys[start], keys[end]
        for side, handle in handles.items():

            def path(amount, handle=handle):
                return self.point(handle, **{motion: first + (last - first) * amount})

            self.by_hand(clip, side, path, start, end)
        return moving

    def gallery_clip(self, name, motion, keys, level=site.BOTTOM, player=None):
        clip = (player or self.tower.root).clip(name, additive=True)
        return self.tower.move(clip, motion, keys.items(), level)

    def switch_on(self, clip, player=None):
        """Turns the main switch and lights its lamp; the script's one lamp is the car's."""
        clip = self.gallery_clip(clip, "main_switch", {0: 0, 1.2: 1}, player=player)
        glow = self.tower.lamp.node("MainSwitchGlow", sphere(0.027, M.lamp_green), scale=0.1)
        clip.resize(glow, {1.2: 0.1, 1.3: 1, 2: 1})

    def board(self, clip, closing_clip, view):
        """The worker walks in and hooks on. The door closes, and the camera takes his place.

        The scripts close the gallery door from 1 s to 3 s, and play `closing_clip` from then on.
        """
        worker = self.worker
        worker.stand(BESIDE_CAMERA, facing=180)
        with worker.clip(clip):
            worker.walk_to(RIDING + Vector((-0.08, 0, 0.05)), facing=110)
            worker.by(1.7)
            worker.clip_hook(RIGHT, self.anchor)
            worker.by(3.7)
            worker.walk_to(RIDING, facing=60)
            worker.by(4.3)
        closing = self.lift.move(closing_clip, "door", {0.6: 1, 1.8: 0, 2: 0})
        self.cuts.into_car(closing, 2, ANCHOR_VIEW, view)
        self.cameras(CameraDoor=ANCHOR_VIEW)

    def point_boarding(self, clip):
        """Shows throughout the worker's clip `clip`, which plays while he is moved AWAY, an
        arrow that goes into the car's anchor point from where he will clip on: the next step
        attaches his hook to it."""
        chest = RIDING + Vector((0, 1.3, 0))
        into = self.anchor + (chest - self.anchor).normalized() * 0.1
        way = ("Right", chest - AWAY, into - AWAY, 1.5)
        self.ways.hold(self.worker.root.clip(clip), way, throughout=True)

    def point_unhooking(self, clip):
        """Ends the worker's clip `clip` with an arrow that shows the next step taking the hook
        off the car's anchor point, towards the worker. Call right after the clip is made."""
        frames = self.worker.frames()
        # Seen from the gallery, it is half as large again as on the ladder.
        ends = rigging.towards_chest(frames, rigging.hook_body(frames, RIGHT), 1.5)
        self.ways.hold(self.worker.root.clip(clip), ("Right", *ends, 1.5))

    def stand_idle(self, *clips):
        for name in clips:
            with self.worker.clip(name, wrap="loop"):
                self.worker.wait(1)

    def give_way_to_camera(self, take_off):
        """Ends the clip in hand: the worker vanishes once a flight into the car has turned away."""
        self.worker.by(take_off + 0.9)
        self.worker.show(False)

    def take_fence(self, inwards=False):
        """Ends the clip in hand with both hands on the fence's top rail, ready to climb it."""
        self.worker.take_fence(FENCE, IN_DOORWAY if inwards else BEHIND_FENCE)

    def climb_out(self):
        self.worker.climb_over(FENCE, BEHIND_FENCE)

    def climb_in(self):
        self.worker.climb_over(FENCE, IN_DOORWAY)
        self.worker.walk_to(RIDING, facing=30)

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
        self.worker.show()  # in case he has given way to the camera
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
        self.cuts.mount.add(self.scene.camera(views[0])).clip(clip).tour(views)

    def _wire_check(self):
        above_car = site.CAR_ABOVE + 0.15
        self.tower.click_as("drive_safety_wire", "click_drive_safety_wire", span=(above_car, 6.5))
        self.tower.hover("drive_safety_wire")
        self.cameras(CameraSafetyWire=View((0.35, 2.5, 0.6), (0, 3.3, -1.12), (0, -10)))
        # A zoom looks along its marker's -x axis, from half a metre away.
        upwards = View((0.2, 3.3, -0.1), (0, site.INTERMEDIATE - 1, -1.12)).matrix()
        ahead = Matrix.Translation((0, 0, -0.5)) @ Matrix.Rotation(-pi / 2, 4, "Y")
        self.scene.node("ZoomLookUp").world = upwards @ ahead


def watch_ride(heights, level):
    """Time -> the view of the travelling car from a gallery, `level` metres above its start."""

    def view_at(time):
        below = level - keyed(heights, time)
        middle = CAR + Vector((0, max(1.3, below + 0.7), 0))
        return View(Vector(GALLERY_VIEW.eye) + Vector((0, below, 0)), middle)

    return view_at


def take_out_of_reach(clip, *colliders):
    """Makes a clip remove colliders whose touch would be unsafe or misleading from then on."""
    for collider in colliders:
        clip.move(collider, {0: (0, 0, 0), 0.1: (0, -100, 0)})
