"""How far a figure leans, twists and squats to get its hands to where they are wanted."""

from mathutils import Vector

from .skeleton import GRIP, SIDES, UPPER_ARM, shoulder, solve_trunk

# Lowest and highest value, and the value that costs one unit of effort.
FREEDOMS = (
    (-8, 55, 25),  # bend, degrees
    (-50, 50, 30),  # twist
    (-25, 25, 15),  # tilt
    (-0.2, 0.2, 0.1),  # hips to the left, metres
    (-0.5, 0, 0.17),  # hips up
    (-0.1, 0.16, 0.09),  # hips forward
)


def _channels(values):
    bend, twist, tilt, left, up, forward = values
    behind = 0.3 * up - 0.002 * bend  # the hips go back to balance a squat or a bow
    return {"lean": Vector((bend, twist, tilt)), "shift": Vector((left, up, forward + behind))}


def shortfall(pose):
    """By how many metres the hands miss the fixed points they are sent to."""
    frames = solve_trunk(pose)
    missing = 0
    for side in SIDES:
        target = pose["hand", side]
        if not callable(target):
            reach = (UPPER_ARM + GRIP + pose["tip", side]) * 0.95
            missing += max(0, (target - shoulder(frames, side)).length - reach)
    return missing


def lean_for(pose):
    """The "lean" and "shift" channels that bring the pose's targets in reach with least effort."""

    def cost(values):
        effort = sum((value / unit) ** 2 for value, (_, _, unit) in zip(values, FREEDOMS))
        return effort + 4000 * shortfall({**pose, **_channels(values)}) ** 2

    best = [0.0] * len(FREEDOMS)
    lowest = cost(best)
    for stride in (0.4, 0.15, 0.05):
        improved = lowest > 0
        while improved:
            improved = False
            for index, (low, high, unit) in enumerate(FREEDOMS):
                for sign in (1, -1):
                    trial = list(best)
                    trial[index] = max(low, min(high, best[index] + sign * stride * unit))
                    if cost(trial) < lowest:
                        best, lowest, improved = trial, cost(trial), True
    return _channels(best)
