"""What a figure does off the floor: the ladder, and climbing over a fence."""

from mathutils import Vector

from .. import site
from .actor import FIST, STANDING, Actor, bearing, hand, straight_ahead
from .skeleton import LEFT, RIGHT, UP, heading

LADDER_FACING = 180
ON_LADDER = {"hips": Vector((0, 0.86, -0.3)), "bow": Vector((4, 0, 0)), "splay": 0.3}
HAND_RUNGS = 6  # how many rungs above the feet the hands hold


def foothold(side, rung):
    y = rung * site.RUNG_PITCH + site.RUNG_RADIUS
    return Vector((site.LADDER_X - side * 0.115, y, site.LADDER_Z + 0.1))


def handhold(side, rung):
    point = (site.LADDER_X - side * 0.14, rung * site.RUNG_PITCH, site.LADDER_Z + 0.01)
    return hand(side, point, FIST, roll=60)


class Climber(Actor):
    """`rung` is the rung under the feet, counted from the bottom gallery; None off the ladder."""

    rung = None
    # How many rungs above the feet each hand rests between moves.
    resting_rungs = {LEFT: HAND_RUNGS, RIGHT: HAND_RUNGS}

    def stand(self, point, facing=0):
        self.rung = None
        super().stand(point, facing)

    def step_onto_ladder(self, height):
        """Steps from a floor or sill nearby on to the rung that is nearest to `height`."""
        rung = round(height / site.RUNG_PITCH)
        lead = LEFT if self.pose["base"].x > site.LADDER_X else RIGHT
        self._move_hand(lead, 0.6, handhold(lead, rung + self.resting_rungs[lead]))
        halfway = {name: (STANDING[name] + ON_LADDER[name]) / 2 for name in ON_LADDER}
        outwards = Vector((0, 0.08, 0.14))
        self.step(lead, foothold(lead, rung), LADDER_FACING, 0.7, outwards, halfway)
        self.rung = rung
        arrival = {**ON_LADDER, **self._resting_hand(-lead), "gaze": straight_ahead}
        self.step(-lead, foothold(-lead, rung), LADDER_FACING, 0.7, outwards, arrival)

    def step_off_ladder(self, point, facing=LADDER_FACING):
        """Steps from the ladder on to a floor or sill at `point`, and lets go."""
        lead = LEFT if point[0] < site.LADDER_X else RIGHT
        self.rung = None
        outwards = Vector((0, 0.08, 0.14))
        halfway = {name: (STANDING[name] + ON_LADDER[name]) / 2 for name in ON_LADDER}
        for side, posture in ((lead, halfway), (-lead, STANDING)):
            footprint = self._footprint(point, self._facing(facing, point), side)
            also = {**posture, **self._resting_hand(side)}
            self.step(side, footprint, self._facing(facing, point), 0.7, outwards, also)

    def climb(self, rungs, seconds_per_rung=0.5):
        """Climbs up, or down if `rungs` is negative, each hand moving with the opposite foot."""
        way = 1 if rungs > 0 else -1
        last = self.rung + rungs
        side = RIGHT
        ahead = lambda frames: frames["chest"] @ Vector((0, 0.6 + 0.4 * way, 0.6))
        for rung in [*range(self.rung + way, last + way, way), last]:
            also = {**handhold(-side, rung + HAND_RUNGS), "gaze": ahead}
            self.step(side, foothold(side, rung), None, seconds_per_rung, (0, 0.02, 0.17), also)
            side = -side
        self.rung = last
        self.look_at()

    def take_fence(self, fence, landing):
        """Steps up to the fence on the point `fence`, takes its top rail in both hands, sets the
        left foot on its lowest rail and lifts the right knee up to the top rail, looking over it
        at `landing`: how climb_over starts, and a pose that shows which way the figure is going.
        A figure whose left foot already stands there stays as it is."""
        fence, facing = Vector(fence), self._facing(bearing(fence, landing), fence)
        over, along = heading(facing).col[2], heading(facing).col[0]
        rail = self._fence_rail(fence, along)
        foothold = rail - over * 0.1
        if self.pose["foot", LEFT] == foothold:
            return
        top = fence + UP * site.FENCE_HEIGHT
        self.walk_to(fence - over * 0.36, facing + 30)
        grips = hand(LEFT, top + along * 0.34, FIST, roll=70)
        self.act(0.6, {**grips, **hand(RIGHT, top + along * 0.2, FIST, roll=70), "gaze": top})
        stooped = {"bow": Vector((52, 0, 0)), "hips": Vector((0, 0.9, -0.1)), "splay": 0.3}
        self.step(LEFT, foothold, facing + 70, 0.6, 0.12, stooped)
        knee_up = {"base": rail - over * 0.14, "facing": facing + 55, "bow": Vector((30, 0, 0))}
        self.step(RIGHT, top + UP * 0.1 - along * 0.16 - over * 0.2, facing + 40, 0.6, 0.1, knee_up)

    def climb_over(self, fence, landing):
        """Climbs the fence that stands on the point `fence` and gets down on `landing`.

        The figure straddles the fence on its lowest rail and ends facing it. It needs 0.5 m of
        room along the fence either way.
        """
        self.take_fence(fence, landing)
        fence, facing = Vector(fence), self._facing(bearing(fence, landing), fence)
        over, along = heading(facing).col[2], heading(facing).col[0]
        rail, astride = self._fence_rail(fence, along), self._astride(fence, along)
        self._swing(RIGHT, astride - over * 0.2, facing + 90, rail - over * 0.12)
        self._swing(RIGHT, astride + over * 0.2, facing + 90, rail - over * 0.04)
        self.step(RIGHT, rail + over * 0.1, facing + 110, 0.5, over * 0.1)
        self._swing(LEFT, astride - over * 0.15, facing + 90, rail + over * 0.06)
        self._swing(LEFT, astride + over * 0.25, facing + 120, rail + over * 0.16)
        for side, posture in ((LEFT, {}), (RIGHT, STANDING)):
            footprint = self._footprint(fence + over * 0.4, facing + 160, side)
            self.step(side, footprint, facing + 160, 0.6, over * 0.08, posture)
        self.release()
        self.walk_to(landing, facing + 180)

    @staticmethod
    def _astride(fence, along):
        """Where a foot swings over the top rail of the fence on the point `fence`."""
        return fence + UP * (site.FENCE_HEIGHT + 0.06) - along * 0.48

    @staticmethod
    def _fence_rail(fence, along):
        """Where a foot stands on the lowest rail of the fence on the point `fence`."""
        return fence + UP * (site.FENCE_RAILS[0] + 0.02) - along * 0.05

    def _swing(self, side, point, facing, base):
        """Swings a leg through the air while the weight is over `base`."""
        self.step(side, point, facing, 0.45, 0.02, {"base": base, "facing": facing})

    def _resting_hand(self, side):
        if self.rung is None:
            return super()._resting_hand(side)
        return handhold(side, self.rung + self.resting_rungs[side])
