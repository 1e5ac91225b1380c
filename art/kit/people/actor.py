"""What a figure does on a floor: standing, walking, looking and working with its hands."""

import warnings
from math import atan2, ceil, degrees

from mathutils import Vector

from . import balance
from .skeleton import FINGERTIP, HIP_HEIGHT, LEFT, RIGHT, SIDES, UP, heading, resolve, shoulder
from .puppet import Puppet

STANCE = 0.115  # from the body's middle to a foot
STRIDE = 0.5
STEP_SECONDS = 0.45
STANDING = {"hips": UP * HIP_HEIGHT, "bow": Vector((2, 0, 0)), "splay": 0.05}

# Hand shapes: curl of the fingers, roll (90 is palm down), and how far beyond the grip it acts.
RELAXED = {"fingers": 0.25, "index": 0.35, "roll": 10, "tip": 0}
FIST = {"fingers": 0.95, "index": 1.1, "roll": 20, "tip": 0}
POINTING = {"fingers": 1.2, "index": 0, "roll": 55, "tip": FINGERTIP}


def hand(side, target, shape, **changes):
    """The channels that put a hand of `shape` on a point or place."""
    channels = {**shape, **changes, "hand": target if callable(target) else Vector(target)}
    return {(name, side): value for name, value in channels.items()}


def at_ease(side):
    """The place of a hanging hand. It swings against the foot of its side."""

    def hanging_hand(frames):
        ahead = frames["foot", side].col[2].xyz
        stride = (frames["foot", -side].translation - frames["foot", side].translation).dot(ahead)
        offset = ahead * (0.07 + 0.25 * stride) + ahead.cross(UP) * (-side * 0.075)
        return shoulder(frames, side) + offset - UP * 0.625

    return hanging_hand


def straight_ahead(frames):
    return frames["chest"] @ Vector((0, 0.56, 1.2))


def bearing(start, end):
    """The facing, in degrees, of someone at `start` who looks at `end`."""
    return degrees(atan2(end[0] - start[0], end[2] - start[2]))


class Actor(Puppet):
    """Points are in the space of the figure's root. A facing is a point to face, or degrees about
    y: 0 faces +z and 90 faces +x. The trunk leans and squats by itself to bring a point in reach.
    """

    def __init__(self):
        pose = {"lean": Vector(), "shift": Vector(), "facing": 0, "gaze": straight_ahead}
        super().__init__({**pose, **STANDING})
        self.stand((0, 0, 0))

    def stand(self, point, facing=0):
        """Puts the figure on `point` at once, at ease."""
        facing = self._facing(facing, point)
        self.pose.update(STANDING, base=Vector(point), facing=facing, gaze=straight_ahead)
        self.pose.update(lean=Vector(), shift=Vector())
        for side in SIDES:
            self.pose["foot", side] = self._footprint(point, facing, side)
            self.pose["toes", side] = facing
            self.pose.update(hand(side, at_ease(side), RELAXED))

    def walk_to(self, point, facing=None):
        """Steps to `point` while turning to `facing`, which is the way it walks unless given."""
        start, end = self.pose["base"], Vector(point)
        first = self.pose["facing"]
        turn = self._facing(bearing(start, end) if facing is None else facing, end) - first
        if (end - start).length < 0.01 and abs(turn) < 1:
            return
        way = heading(first + turn / 2).transposed() @ (end - start)
        sideways = abs(way.x) > abs(way.z) or abs(turn) > 60 and way.length < STRIDE
        side = LEFT if (way.x if abs(way.x) > 0.1 else turn) > 0 else RIGHT
        count = max(1, ceil(way.length / STRIDE), ceil(abs(turn) / 70))
        shares = [step / count for step in range(1, count + 1)]
        # Legs cannot cross: sideways and on the spot, the second foot closes after each step.
        for share in sorted(shares * 2) if sideways else shares + [1]:
            toes = first + turn * share
            self.step(side, self._footprint(start.lerp(end, share), toes, side), toes)
            side = -side

    def turn(self, facing):
        self.walk_to(self.pose["base"], self._facing(facing, self.pose["base"]))

    def step(self, side, point, facing=None, seconds=STEP_SECONDS, lift=0.07, also=None):
        """Sets one foot down on `point`; the body stays between the feet."""
        toes = self.pose["toes", side] if facing is None else self._facing(facing, point)
        targets = {
            ("foot", side): Vector(point),
            ("toes", side): toes,
            "base": (Vector(point) + self.pose["foot", -side]) / 2,
            "facing": (toes + self.pose["toes", -side]) / 2,
            **(also or {}),
        }
        arc = UP * lift if isinstance(lift, float) else lift
        self.act(seconds, targets, {("foot", side): arc}, steady=("base", "facing"))

    def crouch(self, depth=0.45):
        """Lowers the hips by `depth` metres; 0 stands up again."""
        hips = Vector((0, HIP_HEIGHT - depth, -0.35 * depth))
        self.act(0.8, {"hips": hips, "bow": Vector((2 + 70 * depth, 0, 0)), "splay": 0.05 + depth})

    def bow(self, angle, forward=0):
        """Bends by `angle` with the hips `forward` of the feet, to lean out; 0 straightens up."""
        hips = Vector((0, HIP_HEIGHT, forward))
        self.act(0.6, {"hips": hips, "bow": Vector((2 + angle, 0, 0))})

    def look_at(self, point=None):
        """Turns the head to `point`, or straight ahead."""
        self.move(0.4, {"gaze": straight_ahead if point is None else Vector(point)})

    def reach(self, side, point, shape=RELAXED, seconds=0.7, **changes):
        """Brings a hand to `point` and watches it arrive."""
        targets = hand(side, point, shape, **changes)
        if not callable(point):
            targets["gaze"] = Vector(point)
        self._move_hand(side, seconds, targets)

    def grip(self, side, point, roll=20):
        """Closes a hand round `point`, where it stays: roll 20 suits a post, 70 a rail."""
        self.reach(side, point, FIST, roll=roll)

    def carry(self, side, point, seconds=0.7):
        """Moves a hand as it is, in a straight line: to work a lever, door or key."""
        self.act(seconds, {("hand", side): Vector(point), "gaze": Vector(point)})

    def follow(self, side, path, seconds):
        """Keeps a hand on path(amount), with the amount eased from 0 to 1 as a clip's keys are."""
        self._trace(side, path, seconds, balance.lean_for({**self.pose, ("hand", side): path(1)}))

    def hold_close(self, side):
        """Brings a hand before the chest, where it goes along with the body."""
        self.reach(side, lambda frames: frames["chest"] @ Vector((side * 0.2, 0.2, 0.3)), FIST)

    def twist(self, side, angle, seconds=0.5):
        """Turns a hand about its forearm."""
        self.move(seconds, {("roll", side): self.pose["roll", side] + angle})

    def point_at(self, side, point):
        """Brings the fingertip on to `point`, as a press that is held."""
        towards = (shoulder(self.frames(), side) - Vector(point)).normalized()
        self.reach(side, Vector(point) + towards * 0.06, POINTING)
        self.carry(side, point, 0.2)

    def press(self, side, point, hold=0.3):
        """Presses a button: touches it after 0.9 s, holds, and takes the hand back."""
        self.point_at(side, point)
        self.wait(hold)
        self.release(side)

    def shake(self, side, swing=(0.05, 0, 0), times=3, period=0.5):
        """Shakes what the hand holds to and fro by `swing`."""
        middle = resolve(self.pose["hand", side], self.frames())
        for sign in (1, -1) * times + (0,):
            self.move(period / 2, {("hand", side): middle + Vector(swing) * sign})

    def release(self, *sides):
        """Takes the given hands, or both, back to where they rest."""
        targets = {"gaze": straight_ahead}
        for side in sides or SIDES:
            targets.update(self._resting_hand(side))
        self.act(0.6, targets)

    def act(self, seconds, targets, arcs=None, steady=()):
        """A `move` in which the trunk does what it takes to keep the hands' targets in reach."""
        targets = {**targets, **balance.lean_for({**self.pose, **targets})}
        missing = balance.shortfall({**self.pose, **targets})
        if missing > 0.07:
            hands = [{**self.pose, **targets}["hand", side] for side in SIDES]
            points = [point.to_tuple(2) for point in hands if not callable(point)]
            warnings.warn(f"a hand is {missing:.2f} m short of one of {points}")
        self.move(seconds, targets, arcs, steady)

    def _move_hand(self, side, seconds, targets):
        # A hand that rises or falls far swings wide of its shoulder, or the elbow would flip.
        frames = self.frames()
        start, end = (resolve(pose["hand", side], frames) for pose in (self.pose, targets))
        swing = 0.04 + 0.4 * max(0, abs(end.y - start.y) - 0.35)
        outwards = heading(self.pose["facing"]) @ Vector((side * 0.04, 0, swing))
        self.act(seconds, targets, {("hand", side): outwards})

    def _resting_hand(self, side):
        return hand(side, at_ease(side), RELAXED)

    def _facing(self, facing, standpoint):
        """Degrees for `facing`, the short way round from the present facing."""
        angle = facing if isinstance(facing, (int, float)) else bearing(standpoint, facing)
        return self.pose["facing"] + (angle - self.pose["facing"] + 180) % 360 - 180

    @staticmethod
    def _footprint(point, facing, side):
        return Vector(point) + heading(facing) @ Vector((side * STANCE, 0, 0))
