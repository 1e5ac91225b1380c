"""The trainee's gloved hands, which reach into the picture to carry a part and withdraw again.

Each part has its own clip player, so each has its own arm. A glove is modelled as a right hand
about what it holds: the wrist towards +x, the thumb towards +y, the back of the hand towards -z.
"""

from collections import namedtuple
from math import cos, radians, sin

from kit.people import LEFT, body
from kit.people.loft import Loft
from kit.people.skeleton import hanging
from toolkit import Matrix, Mesh, Vector, keyed, lathe, sphere, spline, tube

GONE = 0.001
# How far an arm withdraws to be out of every picture, and how long it takes to come or go.
_AWAY, _REACH_SECONDS, _LEAVE_SECONDS = 0.9, 0.6, 0.35
_TO_TRAINEE = Vector((0.3, 0, 1))

# `fingers` are four paths that begin at their knuckles, from the index finger on.
Grip = namedtuple("Grip", "wrist fingers thumb")


def _round_handle(y, radius):
    return [(radius * cos(radians(a)), y, -radius * sin(radians(a))) for a in range(80, 300, 35)]


FIST = Grip(
    wrist=(0.082, -0.045, -0.02),
    fingers=[_round_handle(0.03 - 0.0205 * k, 0.027 - 0.0006 * k) for k in range(4)],
    thumb=[
        (0.058, -0.012, -0.01),
        (0.04, 0.022, 0.012),
        (0.014, 0.044, 0.024),
        (-0.008, 0.05, 0.02),
    ],
)


def pinch(width):
    """Fingertips against the thumb, with something of that width between them."""
    gap = width / 2 + 0.009
    fingers = [
        [(0.078, y, -0.04), (0.045, y, -gap - 0.016), (0.018, y, -gap - 0.01), (0.002 + x, y, -gap)]
        for x, y in ((0, 0.012), (0, -0.009), (0.006, -0.029), (0.02, -0.048))
    ]
    thumb = [(0.13, 0.002, -0.002), (0.09, 0.016, gap - 0.002), (0.045, 0.01, gap + 0.008)]
    return Grip((0.16, -0.02, -0.008), fingers, thumb + [(0.004, 0.002, gap + 0.001)])


def _digit(path, radius):
    ends = Mesh(sphere(radius, body.GLOVE, 10).at(point) for point in (path[0], path[-1]))
    return tube(spline(path), radius, body.GLOVE, 10) + ends


def _palm(grip):
    """With the thumb. It runs from the wrist to the row of knuckles."""
    wrist, first, last = (Vector(p) for p in (grip.wrist, grip.fingers[0][0], grip.fingers[-1][0]))
    along = (first + last) / 2 - wrist
    y = along.normalized()
    x = y.cross(first - last).normalized()
    rings = ((0, 0.024, 0.029), (0.45, 0.021, 0.042), (0.95, 0.014, 0.044), (1.08, 0.002, 0.034))
    shape = Loft(*((k * along.length, *radii, 0) for k, *radii in rings), sides=16, boxy=1.2)
    palm = shape.mesh(body.GLOVE).transformed(Matrix((x, y, x.cross(y))).transposed().to_4x4())
    ball = sphere(0.03, body.WEBBING, 16).at(wrist) + sphere(0.022, body.GLOVE, 12).at(
        grip.thumb[0]
    )
    return palm.at(wrist) + ball + _digit(grip.thumb, 0.012)


def _sleeve():
    """Along y from the wrist to the elbow, then bent towards +z and on out of the picture."""
    jacket, cuff = body.WORKER.jacket, body.WORKER.trousers
    folds = [(0.046 + k * 0.0015 + k % 2 * 0.002, 0.15 + k * 0.025) for k in range(6)]
    forearm = (
        (body.WEBBING, [(0.029, 0), (0.031, 0.04)]),
        (cuff, [(0.03, 0.04), (0.038, 0.042), (0.041, 0.09)]),
        (body.REFLECTIVE, [(0.041, 0.09), (0.044, 0.125)]),
        (jacket, [(0.044, 0.125), *folds, (0.056, 0.3)]),
    )
    upper_arm = (
        (jacket, [(0.056, 0), (0.058, 0.1)]),
        (body.REFLECTIVE, [(0.058, 0.1), (0.059, 0.14)]),
        (jacket, [(0.059, 0.14), (0.06, 0.9), (0, 0.91)]),
    )
    lower, upper = (
        Mesh(lathe(line, material, 16) for material, line in bands)
        for bands in (forearm, upper_arm)
    )
    return lower + (upper + sphere(0.056, jacket, 16)).rot(x=24).at(0, 0.3, 0)


def _between(poses, time):
    """The pose at a time, easing from each of {seconds: matrix} to the next."""
    place = keyed({t: matrix.translation for t, matrix in poses.items()}, time)
    turn = keyed({t: matrix.to_quaternion() for t, matrix in poses.items()}, time)
    return Matrix.LocRotScale(place, turn, None)


class Hand:
    """The hand for one part, under that part's player. At rest it is gone."""

    def __init__(self, part, grip, side):
        self._part, name = part, part.parent.name
        mirror = Matrix.Diagonal((1, 1, -1 if side == LEFT else 1, 1))
        self._wrist = mirror @ Vector(grip.wrist)
        knuckle = mirror @ Vector(grip.fingers[0][0])

        def sided(mesh, origin):
            return (mesh.flipped("z") if side == LEFT else mesh).at(-origin)

        self._glove = part.parent.node(f"{name}Glove", sided(_palm(grip), self._wrist), scale=GONE)
        fingers = sided(Mesh(_digit(path, 0.0105) for path in grip.fingers), knuckle)
        self._fingers = self._glove.node(f"{name}Fingers", fingers, at=knuckle - self._wrist)
        self._sleeve = self._glove.node(f"{name}Sleeve", _sleeve())
        self._opened = 50 * side

    def carry(self, clip, poses, holds, arm):
        """Takes the part through `poses`, {seconds: matrix}, from the first of them to the last.

        `holds` is the glove's pose in the part's space, as one matrix or by the second. `arm` is
        the direction from the wrist to the elbow, along which the hand comes and goes.
        """
        take, leave = min(poses), max(poses)
        holds = holds if isinstance(holds, dict) else {0: holds}
        arm, end = Vector(arm).normalized(), leave + _REACH_SECONDS + 0.1
        aimed = hanging(arm, Vector(), _TO_TRAINEE).to_quaternion()
        come = max(0, take - _REACH_SECONDS)
        # Once it lets go, the hand is quickly out of the picture: it never hangs there empty.
        gone = leave + _LEAVE_SECONDS
        away = {come: 1, take: 0, leave + 0.05: 0, gone: 1}

        def wrist(time):
            held = _between(poses, time) @ _between(holds, time) @ Matrix.Translation(self._wrist)
            return Matrix.Translation(arm * _AWAY * keyed(away, time) ** 1.5) @ held

        def put(time):
            self._part.world = _between(poses, time)
            self._glove.world = wrist(time)
            self._sleeve.rotation = self._glove.rotation.inverted() @ aimed
            if not come < time < gone - 0.01:
                self._glove.scale = Vector((GONE,) * 3)

        # A clip fades in from the rest pose, which must therefore be out of the picture too.
        self._glove.position = wrist(0).translation
        clip = self._part.parent.clip(clip).record(
            end, put, [self._part, self._glove, self._sleeve]
        )
        opened, shut = (0, self._opened, 0), (0, 0, 0)
        clip.turn(self._fingers, {take - 0.2: opened, take: shut, leave: shut, gone: opened})
        return clip
