"""The figure's joints, and the solver that turns a pose into a frame for each of them.

A figure faces its own +z, with its left on +x. Limbs hang along their own -y.

A pose is a dict of channels. A channel holds a number, a vector, a matrix or a *place*: a
function of the frames solved so far, for whatever goes along with the body. Channels of a limb
are keyed (name, side).
"""

from math import atan2, hypot, radians, sqrt

from mathutils import Euler, Matrix, Vector

LEFT, RIGHT = 1, -1
SIDES = (LEFT, RIGHT)
UP = Vector((0, 1, 0))

ANKLE, SHIN, THIGH = 0.09, 0.42, 0.43
HIP_HEIGHT, HIP_WIDTH = 0.932, 0.092
WAIST, NECK = 0.10, 0.465
SHOULDER_WIDTH, SHOULDER_HEIGHT = 0.185, 0.388
UPPER_ARM = 0.30
WRIST = 0.215  # from the elbow, as are KNUCKLES and GRIP
KNUCKLES = 0.345
GRIP = 0.35
WRIST_BEND = 0.5  # the share of the elbow's fold by which the hand turns back to the work
FINGERTIP = 0.085  # beyond the grip


def place(position, rotation=None):
    return Matrix.LocRotScale(Vector(position), rotation, None)


def heading(degrees):
    """The rotation of something that faces `degrees` about y from +z (90 faces +x)."""
    return Matrix.Rotation(radians(degrees), 3, "Y")


def hanging(start, end, front):
    """A frame at `start` whose -y points at `end` and whose +z is as near `front` as can be."""
    y = (start - end).normalized()
    x = y.cross(front).normalized()
    return place(start, Matrix((x, y, x.cross(y))).transposed())


def resolve(channel, frames):
    return channel(frames) if callable(channel) else channel


def mix(a, b, amount):
    """Interpolates between two values of a channel."""
    if a is b or amount >= 1:
        return b
    if callable(a) or callable(b):
        return lambda frames: mix(resolve(a, frames), resolve(b, frames), amount)
    return a.lerp(b, amount) if isinstance(a, (Vector, Matrix)) else a + (b - a) * amount


def two_bones(root, target, upper, lower, pole, front=1):
    """Frames of a limb that reaches for `target` and bends towards `pole`.

    The middle joint points to the bones' +z (a knee), or with `front` -1 to their -z (an elbow).
    """
    along = (target - root).normalized()
    span = min(max((target - root).length, abs(upper - lower) + 0.03), upper + lower - 0.001)
    hinge = pole.cross(along).normalized()
    foot = (upper**2 - lower**2 + span**2) / (2 * span)
    joint = root + along * foot + along.cross(hinge) * sqrt(max(0, upper**2 - foot**2))
    bones = ((root, joint), (joint, root + along * span))
    return [hanging(a, b, (b - a).cross(hinge) * front) for a, b in bones]


def shoulder(frames, side):
    return frames["chest"] @ Vector((side * SHOULDER_WIDTH, SHOULDER_HEIGHT, 0))


def solve_trunk(pose):
    """Frames of the feet, pelvis and chest. The hips sink as far as the legs require."""
    facing = heading(pose["facing"])
    bend, twist, tilt = (radians(angle) for angle in pose["bow"] + pose["lean"])
    rotation = facing @ Euler((bend * 0.4, twist * 0.35, tilt * 0.3), "ZXY").to_matrix()
    hips = pose["base"] + facing @ (pose["hips"] + pose["shift"])
    frames = {}
    for side in SIDES:
        ankle = pose["foot", side] + UP * ANKLE
        frames["foot", side] = place(ankle, heading(pose["toes", side]))
        leg = hips + rotation @ Vector((side * HIP_WIDTH, 0, 0)) - ankle
        highest = sqrt(max(0.1, (THIGH + SHIN - 0.003) ** 2 - leg.x**2 - leg.z**2))
        hips.y -= max(0, leg.y - highest)
    frames["pelvis"] = place(hips, rotation)
    frames["chest"] = place(
        frames["pelvis"] @ (UP * WAIST), facing @ Euler((bend, twist, tilt), "ZXY").to_matrix()
    )
    return frames


def solve(pose):
    """The frame of every joint, and under ("grip", side) that of what a hand holds."""
    frames = solve_trunk(pose)
    neck = frames["chest"] @ place(UP * NECK)
    gaze = neck.inverted() @ resolve(pose["gaze"], frames) - UP * 0.14
    turn = max(-1.1, min(1.1, atan2(gaze.x, hypot(gaze.z, 0.25))))
    nod = max(-0.6, min(0.6, -0.7 * atan2(gaze.y, hypot(gaze.x, gaze.z))))
    frames["head"] = neck @ place((0, 0, 0), Euler((nod, turn, 0), "XYZ"))
    for side in SIDES:
        hip = frames["pelvis"] @ Vector((side * HIP_WIDTH, 0, 0))
        foot = frames["foot", side]
        knee = foot.to_3x3() @ Vector((side * pose["splay"], 0.2, 1))
        leg = two_bones(hip, foot.translation, THIGH, SHIN, knee)
        frames["thigh", side], frames["shin", side] = leg
        elbow = frames["chest"].to_3x3() @ Vector((side * 0.42, -0.8, -0.4))
        solve_arm(frames, pose, side, shoulder(frames, side), elbow)
    return frames


def solve_arm(frames, pose, side, root, elbow):
    """Adds an arm whose hand, or the point `tip` beyond its grip, is on the pose's target.

    The wrist bends: the hand points between the forearm and the line from the shoulder to the
    target, so that a folded arm still brings the palm to the work rather than past it.
    """
    target = resolve(pose["hand", side], frames)
    reach = GRIP + pose["tip", side]
    straight = two_bones(root, target, UPPER_ARM, reach, elbow, -1)[1]
    along = -straight.col[1].xyz.normalized()
    pointing = along.lerp((target - root).normalized(), WRIST_BEND).normalized()
    upper, lower = two_bones(root, target - pointing * (reach - WRIST), UPPER_ARM, WRIST, elbow, -1)
    lower = lower @ place((0, 0, 0), heading(-side * pose["roll", side]))
    bend = (-lower.col[1].xyz).rotation_difference(pointing).to_matrix()
    hand = place(lower @ (-UP * WRIST), bend @ lower.to_3x3())
    frames["arm", side], frames["forearm", side], frames["hand", side] = upper, lower, hand
    frames["grip", side] = hand @ place((-side * 0.02, WRIST - GRIP, 0))
    for finger in ("fingers", "index"):
        curl = Euler((0, 0, -side * radians(80 * pose[finger, side])))
        frames[finger, side] = hand @ place(UP * (WRIST - KNUCKLES), curl)


def parent_of(joint):
    """The joint that carries `joint`; None for what hangs from the figure's root."""
    name, side = joint[:2] if isinstance(joint, tuple) else (joint, None)
    trunk = {"chest": "pelvis", "head": "chest", "thigh": "pelvis", "arm": "chest"}
    limb = {"shin": "thigh", "foot": "shin", "forearm": "arm", "hand": "forearm"}
    limb.update(fingers="hand", index="hand")
    return (limb[name], side) if name in limb else trunk.get(name)
