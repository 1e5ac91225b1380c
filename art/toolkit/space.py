"""Transforms in glTF's axes: metres, y up, right-handed. Angles are degrees."""

from math import radians

from mathutils import Euler, Matrix, Quaternion, Vector

AXES = {"x": (1, 0, 0), "y": (0, 1, 0), "z": (0, 0, 1)}


def direction(axis):
    """A unit vector from "x", "-z" and the like, or from any vector."""
    if isinstance(axis, str):
        return Vector(AXES[axis[-1]]) * (-1 if axis[0] == "-" else 1)
    return Vector(axis).normalized()


def rotation(turn):
    """A quaternion from a quaternion, or from degrees about x, then y, then z."""
    if isinstance(turn, Quaternion):
        return turn.copy()
    return Euler([radians(angle) for angle in turn]).to_quaternion()


def triple(value):
    return Vector((value,) * 3 if isinstance(value, (int, float)) else value)


def looking(forward):
    """The rotation that points -z along `forward` and keeps +y as upright as it can be."""
    back = -Vector(forward).normalized()
    right = Vector((0, 1, 0)).cross(back)
    right = right.normalized() if right.length > 1e-6 else Vector((1, 0, 0))
    return Matrix((right, back.cross(right), back)).transposed().to_quaternion()


def polar(radius, degrees, y=0.0):
    """The point (radius, y, 0) turned about +y: 90 degrees lies on -z."""
    return rotation((0, degrees, 0)) @ Vector((radius, y, 0))


def ease(fraction):
    """Smooth start and stop over 0..1, clamped."""
    fraction = min(1.0, max(0.0, fraction))
    return fraction * fraction * (3 - 2 * fraction)
