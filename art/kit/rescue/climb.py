"""The rescue climb from the car to the top gallery and back, one method a clip.

The worker is on a hook or the slider at every moment, except behind the closed swing gate. The left
hand holds on and the right, which is nearer the camera, works. A clip is over before the module
can ask for the next.
"""

from contextlib import contextmanager

from kit import ladder, site
from kit.people import LEFT, RIGHT, rigging
from kit.people.gear import HOOK_BODY, LANYARD_COLOUR, SLIDER_BODY
from kit.people.skeleton import heading
from toolkit import Material, Vector, keyed, spline

from .stage import CAR, TOP


def ladder_anchor(eye):
    """Where a hook bears in the ladder's eye whose ring is centred at `eye`."""
    return eye + Vector((0, -0.022, 0.018))


# What the ladder's hint marks: the eye that a hook goes on or comes off, or the rail, as the
# stretch (below, above) of it about the slider's place level with the chest.
LOW_EYE, HIGH_EYE, TOP_EYE = ladder.eye(CAR + 1.5), ladder.eye(CAR + 1.8), ladder.eye(TOP + 1.6)
LOW_ANCHOR, HIGH_ANCHOR, TOP_ANCHOR = (ladder_anchor(eye) for eye in (LOW_EYE, HIGH_EYE, TOP_EYE))
SLIDER, UPWARDS, DOWNWARDS = (-0.2, 0.2), (ladder.CLIMB_CLEAR, 1.3), (-1.3, -ladder.CLIMB_CLEAR)
# The names of the ladder's arrows, by hook.
WAY_KEYS = {LEFT: "Left", RIGHT: "Right"}
SLIDER_WAY = Material(0x0A6B2C)
RUNGS = round((TOP - CAR) / site.RUNG_PITCH)
# The right hand rests low, so that its arm hides neither the slider nor the hooks.
RESTING_RUNGS = {LEFT: 6, RIGHT: 4}

DOORWAY = (-0.13, CAR, site.CAR_FRONT - 0.07)
SILL = (-0.22, CAR, site.CAR_FRONT - 0.02)
DOOR_POST = (0.17, CAR + 0.98, site.CAR_FRONT + 0.03)
LEANING_OUT = (12, 0.14)
WELL_EDGE = (site.LADDER_X + 0.03, TOP, site.LADDER_WELL.z1 + 0.12)
PAST_GATE = (-0.48, TOP, 0.62)
BY_TOP_ANCHOR = (-0.43, TOP, 0.12)

# How far the climber pushes the swing gate, in degrees, and how fast the module swings it.
PUSHED, GATE_SPEED = 25, 85 / 2

# The camera's way through the floor, behind the climber's right shoulder.
THROUGH_WELL = [(-0.8, TOP - 0.2, 0.26), (-0.83, TOP + 0.55, 0.25), (-0.72, TOP + 1.35, 0.25)]


def taking(side):
    """For `then`: the next step clips the hook of `side` on out of reach, in the car."""
    return lambda worker: worker.take_hook(side, RIGHT)


def hooking(side, anchor):
    """For `then`: the next step clips the hook of `side` to `anchor`."""
    return lambda worker: worker.hold_hook_ready(side, anchor)


def _hook_into(frames, side, target, short):
    """For point_hint's `way`: from the hook of `side` to `short` of the point `target`."""
    hook = frames["hook", side].translation
    return side, hook, target + (hook - target).normalized() * short


def looking(way):
    """For `then`: the next step climbs up (1) or down (-1), and the climber looks that way."""
    return lambda worker: worker.look_along_ladder(way)


class Climb:
    """Starts with the worker out of sight in the car, on the hook of `side`.

    `spot` is the (x, z, facing[, rise]) in the car from which that lanyard then runs while the
    camera takes the worker's place: one whose lanyard stays out of the views from inside. The
    unseen body may stand `rise` metres above the floor, for a lanyard that runs under the roof.
    """

    def __init__(self, stage, side, spot=(-0.4, -0.3, 0)):
        self.stage, self.worker, self.side = stage, stage.worker, side
        self.car_anchor = stage.lift.world_point("anchor point_lift") - Vector((0, 0.025, 0))
        self.worker.resting_rungs = RESTING_RUNGS
        self._mount, self._spot = stage.mount.local, spot
        self.hint = stage.ladder_hint
        colours = {key: LANYARD_COLOUR[side] for side, key in WAY_KEYS.items()}
        # The slider's is a deep green, which stands out on the worker's yellow jacket.
        self.ways = ladder.Ways(self.worker.root, {**colours, "Slider": SLIDER_WAY})
        self.hint.position = LOW_EYE
        self.stand_in_car((-0.1, 0), 0)
        self.worker.clip_hook(side, self.car_anchor)
        self.give_way_to_camera()
        self.worker.rest()

    def point_hint(self, name, at, size=1, way=None):
        """Keys the ladder's hint in the clip `name` for the step that follows it, on the eye at
        the point `at`, `size` times as big for a view from afar, or on the stretch of rail
        `at` = (below, above) from the slider's place.

        What glows is what the step takes off, or the empty place where it puts something on: a
        hook that hangs on that eye when the clip ends, with no hook held ready for it, is to come
        off, and the hint lies over that hook instead of the eye; where the slider is on the rail
        and SLIDER is due, the hint lies over the slider alone.

        An arrow in the colour of the hook, or of the slider, shows which way the step moves it:
        off and towards the harness, or into the eye or on to the rail. `way` gives another, for a
        step whose part is not on the ladder, as way(frames) = (side, start, end) of the arrow of
        that side's hook; or it is False for none.

        The clip holds it there throughout. Call this right after the clip is made: the hint is
        placed by the pose in which the clip ends.
        """
        frames = self.worker.frames()
        arrow = None
        if isinstance(at, Vector):
            place, scale = at, Vector((size, size, size))
            hook = self._hook_to_take_off(frames, at)
            if hook is not None:
                place, scale = ladder.over_part(
                    self.hint, frames["hook", hook], HOOK_BODY, 0.012 * size
                )
                arrow = self._hook_off_way(frames, hook)
            else:
                arrow = self._hook_on_way(frames, at)
        elif at == SLIDER and rigging.on_rail(frames):
            place, scale = ladder.over_part(self.hint, frames["slider"], SLIDER_BODY, 0.025)
            arrow = self._slider_way(frames, off=True)
        else:
            height = rigging.slider_on_rail(frames).translation.y
            width = ladder.CLIMB_WIDTH if at in (UPWARDS, DOWNWARDS) else ladder.RAIL_WIDTH
            place, scale = ladder.over_rail(self.hint, height + at[0], height + at[1], width)
            if at == SLIDER:
                arrow = self._slider_way(frames, off=False)
        if way is False:
            arrow = None
        elif way is not None:
            side, *ends = way(frames)
            arrow = WAY_KEYS[side], *ends
        clip = self.worker.root.clip(name)
        ladder.hold(clip, self.hint, place, scale)
        self.ways.hold(clip, *[arrow] if arrow else [])

    def car_hook_to(self, anchor=None):
        """For point_hint's `way`: the hook on the car's anchor point comes off towards `anchor`,
        or towards the harness."""

        def way(frames):
            body = rigging.hook_body(frames, self.side)
            if anchor is None:
                return self.side, *rigging.towards_chest(frames, body)
            towards = (Vector(anchor) - body).normalized()
            return self.side, body + towards * 0.04, body + towards * 0.22

        return way

    def hook_to_car(self):
        """For point_hint's `way`: the car's hook, in hand, goes on the car's anchor point."""

        return lambda frames: _hook_into(frames, self.side, self.car_anchor, 0.07)

    def hook_to(self, side, eye):
        """For point_hint's `way`: the hook of `side` goes on the eye at `eye` from where it is."""
        return lambda frames: _hook_into(frames, side, ladder_anchor(eye), 0.03)

    def _hook_off_way(self, frames, side):
        """Level from the hook's body, off its eye, towards the climber's chest."""
        return WAY_KEYS[side], *rigging.towards_chest(frames, rigging.hook_body(frames, side))

    def _hook_on_way(self, frames, eye):
        """Level into the eye from the climber's side, above the hand, if a hook is held ready."""
        side = self._held_hook()
        if side is None:
            return None
        # Its head stops short of the ring, where the hint would swallow it.
        near, far = rigging.towards_chest(frames, ladder_anchor(eye), 1.6)
        return WAY_KEYS[side], far, near

    def _slider_way(self, frames, off):
        """Level off the rail towards the chest, or the other way on to it, clear of the slider's
        hint and larger than a hook's: the slider and its strap are small and dark beside it."""
        rail = rigging.slider_on_rail(frames).translation
        if off:
            # Off to the climber's right, which the ladder's views look from, and a little down:
            # so it runs neither along the slider's strap to the chest nor into the jacket, where
            # its head was lost.
            level = (rigging.towards_chest(frames, rail)[0] - rail).normalized()
            right = frames["chest"].to_3x3() @ Vector((-1, 0, 0))
            right = Vector((right.x, 0, right.z)).normalized()
            away = (level * 0.5 + right + Vector((0, -0.4, 0))).normalized()
            return "Slider", rail + away * 0.07, rail + away * 0.28, 1.4
        near, far = rigging.towards_chest(frames, rail, 2)
        return "Slider", far, near, 1.4

    def finish(self):
        """Call once every clip of the climb and of the module's worker is made."""
        self.ways.close()

    def _held_hook(self):
        """The side of the hook held in a hand, if any."""
        held = [side for side in (LEFT, RIGHT) if hasattr(self.worker.pose["hook", side], "hand")]
        return held[0] if held else None

    def _hook_to_take_off(self, frames, eye):
        """The side of the hook that hangs on the eye at `eye`, unless a hook is held ready."""
        if self._held_hook() is not None:
            return None
        for side in (LEFT, RIGHT):
            if (frames["hook", side].translation - ladder_anchor(eye)).length < 0.03:
                return side
        return None

    @contextmanager
    def _clip(self, name, seconds=None, then=None):
        """A worker's clip whose moves end at `seconds`, after which `then(worker)`, if given,
        readies the worker for the next step: the hook that it clips on in hand, or the eyes on
        the way that it climbs. The still of the next step then shows which hook is due."""
        with self.worker.clip(name, None if then else seconds) as samples:
            yield samples
            if then:
                if seconds:
                    self.worker.by(seconds)
                then(self.worker)

    def appear(self, name, after):
        """Shows the worker once the camera has left the car, and brings them to the doorway."""
        with self.worker.clip(name, after + 1.6):
            self.worker.by(after)
            self.stand_in_car((-0.15, 0.05), 0)
            self.worker.show()
            self.go_to_doorway()
            self.worker.look_at(LOW_ANCHOR)

    def hook_on_from_car(self, name, side, seconds=5.5):
        with self.worker.clip(name, seconds):
            self.go_to_doorway()
            self._lean_out_and_hook_on(side, LOW_ANCHOR)
            self.worker.bow(0)

    def leave_car(self, name, unhooked, seconds, keep_hook):
        """Takes the hook off the car, for the ladder or the harness, and steps across.

        The hook is in its new place at the time `unhooked`.
        """
        with self.worker.clip(name):
            if keep_hook:
                self.worker.take_hook(self.side, LEFT)
                self.worker.hold_close(LEFT)
                self._lean_out_and_hook_on(self.side, HIGH_ANCHOR)
            else:
                self.worker.stow_hook(self.side, LEFT)
            self.worker.by(unhooked)
            self.worker.bow(0)
            self.worker.release(LEFT)
            self.worker.walk_to(SILL, -150)
            self.worker.step_onto_ladder(CAR)
            self.worker.by(seconds)

    def hook_on(self, name, side, anchor):
        with self.worker.clip(name, 2.9):
            self.worker.clip_hook(side, anchor, RIGHT)

    def hook_off(self, name, side, wait=0, then=None):
        with self._clip(name, wait + 2.8, then):
            self.worker.by(wait)
            self.worker.stow_hook(side, RIGHT)

    def slider_on(self, name):
        with self.worker.clip(name, 2.8):
            self.worker.attach_slider()

    def slider_off(self, name, then=None):
        with self._clip(name, 2.8, then):
            self.worker.detach_slider()

    def climb(self, name, way, first, last, then=None):
        """Climbs up (1) or down (-1) and takes the camera from the view `first` to `last`."""
        with self._clip(name, 5, then):
            self.worker.climb(way * RUNGS)
            self.worker.release(RIGHT)
        # Upwards the camera hurries through the floor ahead of the climber; downwards it waits.
        lag = 0.7 if way > 0 else 1.5
        self.carry_camera(name, first, last, THROUGH_WELL[::way], lag, during=(0, 5))

    def carry_camera(self, name, first, last, via=(), lag=1, during=None):
        """Lets a clip take the camera from the view `first`, where a flight left it, to `last`.

        `during` is (start, end) in seconds of the clip. No flight may be under way then.
        """
        clip, mount, fov = self.worker.root.clip(name), self.stage.mount, self.stage.scene.fov
        eyes = spline([first.eye, *via, last.eye])
        eyes = {number / (len(eyes) - 1): eye for number, eye in enumerate(eyes)}
        from_camera = first.matrix(fov).inverted() @ self._mount
        start, end = during or (0, clip.duration)

        def pose(time):
            share = keyed({start: 0, end: 1}, time)
            view = first.towards(last, share)
            view.eye = keyed(eyes, share**lag, ease=False)
            mount.local = self._mount = view.matrix(fov) @ from_camera

        clip.record(end, pose, [mount])

    def step_onto_gallery(self, name, gate_open, gate_swings=None):
        """Takes the slider off and goes through the swing gate, which is open at `gate_open`.

        If the module starts to swing the gate at `gate_swings`, the right hand reaches back from
        the ladder and pushes it open: after taking the slider off, or before if the gate swings
        less than 3 s into the clip.
        """
        early = gate_swings is not None and gate_swings < 3
        with self.worker.clip(name, gate_open + 3.8):
            if early:
                self._push_gate(gate_swings)
            self.worker.detach_slider()
            self.worker.by(max(2.4, gate_swings + 2) if early else 2.4)
            self.worker.look_at((-0.3, TOP + 0.8, 0.3))
            if gate_swings is not None and not early:
                self._push_gate(gate_swings)
            self.worker.by(gate_open)
            self.worker.step_off_ladder(WELL_EDGE)
            self.worker.walk_to(PAST_GATE, 160)
            self.worker.walk_to(BY_TOP_ANCHOR, 190)
            self.worker.look_at(self.stage.scene["Obstacle"].centre())

    def back_to_ladder(self, name, seconds, hook=None):
        """Clips on with `hook` unless still attached, opens the swing gate and steps across."""
        with self.worker.clip(name, seconds):
            start = 2.2 if hook else 0
            if hook:
                self.worker.clip_hook(hook, TOP_ANCHOR, RIGHT)
                self.worker.by(start)
            self.worker.walk_to(PAST_GATE, 225)
            self.worker.grip(LEFT, (-0.8, TOP + site.FENCE_HEIGHT, site.LADDER_WELL.z1), 70)
            self.worker.by(start + 1.5)
            self.worker.carry(LEFT, (-0.98, TOP + site.FENCE_HEIGHT, 0.82))
            self.worker.by(start + 2)
            self.worker.release()
            self.worker.walk_to(WELL_EDGE, 180)
            self.worker.by(seconds - 1.9)
            self.worker.step_onto_ladder(TOP)
            self.worker.by(seconds - 0.4)
        swing = {start + 1.5: 0, start + 2.5: -85, seconds - 1.1: -85, seconds: 0}
        turns = {time: (0, angle, 0) for time, angle in swing.items()}
        self.worker.root.clip(name).turn(self.stage.gate_hinge, turns)

    def enter_car(self, name, seconds, hook_on):
        """Steps across with the car's hook in hand and, if `hook_on`, clips it on."""
        with self.worker.clip(name, seconds):
            self.worker.take_hook(self.side, RIGHT)
            self.worker.step_off_ladder(SILL)
            self.worker.hold_close(RIGHT)
            if hook_on:
                self._hook_on_in_car()

    def hook_on_in_car(self, name):
        with self.worker.clip(name, 3.6):
            self._hook_on_in_car()

    def hook_off_from_car(self, name, side, seconds):
        """The last hook comes off the ladder; then the camera takes the worker's place again."""
        with self.worker.clip(name):
            self.lean_out_and_unhook(side)
            self.worker.by(seconds)
            self.give_way_to_camera()

    def lean_out_and_unhook(self, side):
        self.worker.bow(*LEANING_OUT)
        self.worker.stow_hook(side, RIGHT)
        self.worker.bow(0)
        self.worker.release()

    def go_to_doorway(self):
        # Half turned, the shoulders fit between the folded doors.
        self.worker.walk_to(DOORWAY, -30)

    def stand_in_car(self, spot, facing, rise=0):
        self.worker.stand(self.stage.lift.car.point(spot[0], rise, spot[1]), facing)

    def give_way_to_camera(self):
        x, z, facing, *rise = self._spot
        self.stand_in_car((x, z), facing, *rise)
        self.worker.show(False, lanyard=self.side)

    def _lean_out_and_hook_on(self, side, anchor):
        self.worker.take_hook(side, RIGHT)
        self._hold_door_post()
        self.worker.hold_close(RIGHT)
        self.worker.bow(*LEANING_OUT)
        self.worker.hang_hook(side, anchor, RIGHT)

    def _push_gate(self, start):
        """The hand is on the leaf's top rail at `start` and goes with it through its first swing.

        A gate that swings as the clip starts is met 0.4 s later, a few degrees open."""
        hinge = Vector(site.SWING_GATE_HINGE) + Vector((0, TOP, 0))
        met = max(start, 0.4)
        first = GATE_SPEED * (met - start)

        def rail(amount):
            angle = first + (PUSHED - first) * amount
            return hinge + heading(-angle) @ Vector((0.42, site.FENCE_HEIGHT, -0.03))

        self.worker.grip(RIGHT, rail(0), 70)
        self.worker.by(met)
        self.worker.follow(RIGHT, rail, (PUSHED - first) / GATE_SPEED)
        self.worker.release(RIGHT)

    def _hold_door_post(self):
        # Given as a place, the grip does not draw the eyes away from the ladder.
        self.worker.grip(LEFT, lambda _frames: Vector(DOOR_POST))

    def _hook_on_in_car(self):
        self.worker.hang_hook(self.side, self.car_anchor, RIGHT)
        # Turning by way of the ladder winds no lanyard round the body.
        self.worker.walk_to(DOORWAY, -85)
        self.go_to_doorway()
        self._hold_door_post()
