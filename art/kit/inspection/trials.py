"""Films of the tests of the safety gripping device. A still of each serves as its picture.

A film is a function from seconds to an image: the technician on the left, in a car whose front is
cut away, and the device on the right.
"""

from kit import rigging, site
from kit.inspection.stage import FLOOR, parked
from kit.people import LEFT, RIGHT, Performer
from kit.people.skeleton import UP, hanging
from toolkit import (
    M,
    Mesh,
    Vector,
    View,
    box,
    helix,
    keyed,
    picture,
    side_by_side,
    torus,
    tube,
    verdict,
)
from toolkit import FULL, HALF

_CUT = 0.33  # What lies further to the front of the car is left out.
_WIRE_TOP = 6
_WHOLE_CAR = View((-0.35, 1.6, 1.6), (0, 1.4, site.CAR_Z), fov=60)
_OVERHEAD_WORK = View((-0.42, 2.15, 0.45), (0, 2.0, site.CAR_Z), fov=60)


def without(mesh, unwanted):
    """The mesh less those of its pieces whose middle is unwanted(point)."""
    middles = (Vector.lerp(*Mesh(part).bounds(), 0.5) for part in mesh.parts)
    return Mesh(part for part, middle in zip(mesh.parts, middles) if not unwanted(middle))


def hangs_on(wire, below):
    """A test for `without`: the equipment on a wire (x, z), up to a height."""
    return lambda p: (p.xz - Vector(wire)).length < 0.06 and FLOOR + 0.08 < p.y < below


class Trial:
    """A lift with a technician in it, who is hooked on to the anchor point."""

    def __init__(self, lift, facing, view=_OVERHEAD_WORK, stick=True, **pose):
        self.lift, self.view = lift, view
        self.scene, self.installation = parked(lift, stick=stick)
        lift.pose(**pose)
        for node in lift.car.walk():
            to_car = lift.car.world.inverted() @ node.world
            node.mesh = without(node.mesh, lambda middle: (to_car @ middle).z > _CUT)
        self.scene["Gate"].remove()
        self.worker = Performer(lift.car, "Worker")
        self.worker.stand((-0.08, 0, 0.1), facing)
        self.worker.clip_hook(LEFT, lift.point("anchor point_lift"))

    def frame(self, time, passed, left=None, moves=(), tugs=(), hand=None, **pose):
        """Both panels, with a tick once the test is `passed`.

        `moves` and `tugs` are arrows in the car's space, for the left and the right panel.
        `hand` is the point of the car at which the right panel shows the right hand.
        """
        car, device = self.lift.car, self.lift.point("safety_gripping_device")
        with self.scene.posed(("Worker", "trial", time)):
            self.lift.pose(**pose)
            moves = [(car.point(*start), car.point(*end)) for start, end in moves]
            eye, target = device + Vector((-0.16, -0.04, 0.54)), device + Vector((-0.02, 0.05, 0))
            close = View(car.point(*eye), car.point(*target), fov=62)
            wide = left or picture(self.scene, self.view, moves=moves, size=HALF)
            if hand:
                self._reach_in(hand)
            for in_the_way in (self.worker.root, self.lift["anchor point_lift"]):
                in_the_way.remove()
            tugs = [(car.point(*start), car.point(*end)) for start, end in tugs]
            near = picture(self.scene, close, moves=tugs, size=HALF)
        return side_by_side(wide, verdict(near, True) if passed else near)

    def _reach_in(self, point):
        """Poses the forearm alone, from the side, so that it leaves the device in view."""
        elbow = point + Vector((0.94, -0.1, 0.32)) * 0.31  # the point lies inside the fist
        forearm = self.lift.car.add(self.worker.nodes["forearm", RIGHT])
        forearm.local = hanging(elbow, point, UP)

    def grip_safety_wire(self):
        """Takes hold just above the device, and returns that point of the car."""
        hold = self.lift.point("safety_gripping_device") + Vector((0, 0.21, 0))
        self.worker.grip(RIGHT, hold)
        return hold

    def bend_safety_wire(self, hold, pull):
        """Redraws the wires, with the safety wire drawn aside by `pull` at the point `hold`."""
        point = self.lift.car.point
        x, z = site.SAFETY_WIRE
        bend = (hold - Vector((0, 0.04, 0)), hold + pull, Vector((hold.x, 2.5, hold.z)))
        path = [(x, rigging.SAFETY_WIRE_END, z), *(point(*p) for p in bend), (x, _WIRE_TOP, z)]
        others = without(self.scene["Wires"].mesh, lambda p: (p.xz - Vector((x, z))).length < 0.06)
        self.scene["Wires"].mesh = others + tube(path, site.WIRE_RADIUS, M.wire, 6, 0.07)


def stomp(lift, springs_back=False, **options):
    """Lasts 8 s; the foot comes down at 4.3 s. `options` are those of Trial.

    The jolt throws the red handle down. With `springs_back` it returns, as the handle of a lift
    whose inspection shows it doing so when pulled by hand; the device stays engaged either way.
    """
    trial = Trial(lift, 100, _WHOLE_CAR, **options)
    worker = trial.worker
    foot = worker.pose["foot", RIGHT].copy()
    with worker.clip("trial"):
        worker.point_at(RIGHT, lift.point("down_button"))
        worker.by(1.2)
        worker.by(3)
        worker.move(1.0, {("foot", RIGHT): foot + Vector((0.16, 0.38, 0))})
        worker.wait(0.15)
        worker.move(0.15, {("foot", RIGHT): foot})
        worker.wait(1.5)
        worker.release()
        worker.look_at(lift.point("red_handle"))
    heights = {1.2: 0.3, 4.3: 0.0, 4.4: -0.06, 4.5: -0.04, 4.6: -0.05}

    def film(time):
        height = keyed(heights, time, False)
        stamp = [((0.33, 0.6, 0.3), (0.33, 0.1, 0.3))] if 3.6 < time < 4.6 else []
        thrown = {4.35: 0, 4.45: 1, 5.0: 1, 5.4: 0} if springs_back else {4.35: 0, 4.45: 1}
        engaged = keyed(thrown, time)
        state = {"travel": height, "flyweights": height * 14, "red_handle": engaged}
        return trial.frame(time, time > 5.2, moves=stamp, **state)

    return film


def publish_stomp(out, lift, springs_back=False, **options):
    film = stomp(lift, springs_back, **options)
    out.picture("stomp_test", film(4.05))
    out.video("TorvelStomp", film, 8)


def _jerk(trial, pull, start):
    """The technician jerks the wire at `start`. Returns time -> (the lift's pose, arrows)."""
    worker = trial.worker
    step = box((0.36, 0.04, 0.34), M.yellow).at(0, 0.18, 0)
    step += box((0.03, 0.17, 0.03), M.steel).at(0.15, 0.085, 0.14).mirrored("x").mirrored("z")
    trial.lift.car.add(step.at(0.27, 0, 0.12))
    worker.stand((0.27, 0.2, 0.12), facing=190)
    with worker.clip("trial"):
        worker.wait(start - 2)
        hold = trial.grip_safety_wire()
        worker.by(start - 0.6)
        worker.wait(0.6)
        worker.carry(RIGHT, hold + pull, 0.25)
        worker.wait(1.5)
        worker.carry(RIGHT, hold, 0.6)
        worker.release()

    def state(time):
        amount = keyed({start: 0, start + 0.25: 1, start + 1.75: 1, start + 2.35: 0}, time)
        trial.bend_safety_wire(hold, pull * amount)
        gripped = keyed({start + 0.15: 0, start + 0.25: 1}, time)
        tail = hold + Vector((0.1, 0.06, 0.15))
        arrows = [(tail, tail + pull.normalized() * 0.3)] if -0.6 < time - start < 1.5 else []
        turns = keyed({start: 0, start + 0.25: 1.3}, time)
        near = hold + Vector((0.11, -0.12, 0.06))
        tugs = [(near, near + pull.normalized() * 0.1) for _ in arrows]
        away = keyed({start - 1.5: 1, start - 0.6: 0, start + 2.35: 0, start + 3: 1}, time)
        hand = hold + pull * amount + Vector((0.4, -0.1, 0.15)) * away
        marks = {"moves": arrows, "tugs": tugs, "hand": hand if away < 1 else None}
        return {"red_handle": gripped, "flyweights": turns, **marks}

    return state


def overspeed(lift):
    """Lasts 7 s; the wire is jerked sideways at 3 s."""
    trial = Trial(lift, 180)
    state = _jerk(trial, Vector((0.1, 0, 0.02)), 3)
    return lambda time: trial.frame(time, time > 4, **state(time))


class _SpringWork:
    """A second scene, in which a technician stands at the lower end of the safety wire."""

    END = Vector((site.SAFETY_WIRE[0], rigging.SAFETY_WIRE_END, site.SAFETY_WIRE[1]))
    HOOK = END - Vector((0, 0.06, 0))
    HOLD = HOOK - Vector((0, 0.05, 0))

    def __init__(self, lift):
        self.scene, _ = parked(lift)
        basement = self.scene["Basement"]
        basement.mesh = without(basement.mesh, hangs_on(site.SAFETY_WIRE, self.HOOK.y + 0.01))
        coil = helix(0.036, 0.33, 10, 0.008, M.red, 8).at(0, -0.37, 0)
        coil += torus(0.025, 0.007, M.galvanised).along("x").at(0, -0.015, 0).row(2, (0, -0.38, 0))
        stay = rigging.wire((0, 0), FLOOR + 0.07 - self.HOOK.y, -0.41, 0.007, M.steel)
        self.spring = self.scene.node("Spring", coil, self.HOOK)
        self.stay = self.scene.node("Stay", stay, self.HOOK)
        self.worker = Performer(self.scene, "Fitter")
        self.worker.stand((self.END.x + 0.52, FLOOR, self.END.z - 0.25), facing=-68)
        self.view = View((0.12, FLOOR + 1.25, 0.4), (0.3, FLOOR + 1.0, self.END.z), fov=60)

    def unhook(self, aside):
        """The fitter lifts the spring off at 1.5 s and has moved it by `aside` at 3 s."""
        self.worker.grip(LEFT, self.HOLD)
        self.worker.by(1.5)
        self.worker.carry(LEFT, self.HOLD + aside, 1.5)

    def hang_spring(self, offset):
        """Poses the spring and its stay, which lean over from the floor anchor."""
        upright = Vector((0, self.HOOK.y - FLOOR - 0.07, 0))
        for node in (self.spring, self.stay):
            node.position = self.HOOK + offset
            node.rotation = upright.rotation_difference(upright + offset)
            node.scale.y = (upright + offset).length / upright.length


def pull(build_lift):
    """Lasts 10 s; the spring is off from 3 s to 7.5 s, and the wire is jerked up at 5 s."""
    trial, below = Trial(build_lift(), 180), _SpringWork(build_lift())
    state = _jerk(trial, Vector((0.03, 0.1, 0.03)), 5)
    aside = Vector((0.1, -0.16, 0.03))
    with below.worker.clip("trial"):
        below.unhook(aside)
        below.worker.wait(4.5)
        below.worker.carry(LEFT, below.HOLD, 1.5)
        below.worker.release()

    def film(time):
        with below.scene.posed(("Fitter", "trial", time)):
            below.hang_spring(aside * keyed({1.5: 0, 3: 1, 7.5: 1, 9: 0}, time))
            basement = picture(below.scene, below.view, arrows=[(below.HOOK, 160)], size=HALF)
        return trial.frame(time, time > 6, basement, **state(time))

    return film


def change_spring(lift):
    """Lasts 10 s: the spring comes off the safety wire, and a weight takes its place."""
    work = _SpringWork(lift)
    worker, aside = work.worker, Vector((0.1, -0.16, 0.03))
    stored = Vector((work.END.x + 0.06, 0, work.END.z - 0.35))
    weight = rigging.counterweight().at(-Vector(site.DRIVE_WEIGHT) - Vector((0, 0.19, 0)))
    weight = without(weight, lambda middle: middle.y > 0.01).painted(M.dark_steel)
    stored.y = FLOOR - weight.bounds()[0].y
    work.scene.node("Weight", weight, stored)
    with worker.clip("trial"):
        work.unhook(aside)
        worker.wait(0.4)
        worker.release()
        worker.grip(RIGHT, stored)
        worker.by(5.2)
        worker.carry(RIGHT, work.HOOK, 2.3)
        worker.wait(0.4)
        worker.release()

    def film(time, size=FULL, outline=()):
        with work.scene.posed(("Fitter", "trial", time)):
            lowered = keyed({3.4: (0, 0, 0), 4.4: (-0.95, -0.9, -0.4)}, time)
            work.hang_spring(aside * keyed({1.5: 0, 3: 1}, time) + lowered)
            work.scene["Weight"].position = keyed({5.2: stored, 7.5: work.HOOK}, time)
            return picture(work.scene, work.view, outline, size=size)

    return film


def load(lift):
    """Lasts 9 s: the red handle is pulled, the brake is opened, and the car stays where it is."""
    trial = Trial(lift, 180)
    worker = trial.worker
    with worker.clip("trial"):
        for side, part, start, hold in (
            (RIGHT, "red_handle", 1.2, 0.2),
            (LEFT, "manual_decent", 4, 3),
        ):
            worker.grip(side, lift.point(part), roll=70)
            worker.by(start)
            worker.carry(side, lift.point(part, **{part: 1}), 0.6)
            worker.wait(hold)
            worker.release(side)
    lever = lift.point("manual_decent") + Vector((-0.12, -0.15, 0.1))

    def film(time):
        lifted = keyed({4: 0, 4.6: 1, 7.6: 1, 7.9: 0}, time)
        push = [(lever, lever + Vector((0, 0.28, 0)))] if 3.8 < time < 7.6 else []
        engaged = keyed({1.2: 0, 1.8: 1}, time)
        return trial.frame(time, time > 6, moves=push, red_handle=engaged, manual_decent=lifted)

    return film
