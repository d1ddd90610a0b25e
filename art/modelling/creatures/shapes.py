"""The solids that a creature is sculpted from. Each knows its bounds and the signed distance to its surface."""

import numpy as np
from scipy.interpolate import CubicSpline
from scipy.spatial.transform import Rotation

MIRROR = np.array([-1.0, 1.0, 1.0])
# Each side's name, with the scale that carries the left side on to it.
SIDES = (("Left", np.ones(3)), ("Right", MIRROR))
SEGMENTS_PER_SPAN = 3


def unit(vectors):
    """The vectors along the last axis, scaled to length 1."""
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def between(start, end, fraction):
    """The point at a fraction of the way from start to end."""
    return np.asarray(start) + (np.asarray(end) - np.asarray(start)) * fraction


def ramp(values, zero_at, one_at):
    """A smooth step from 0 to 1; it falls when zero_at is the larger."""
    fraction = np.clip((values - zero_at) / (one_at - zero_at), 0, 1)
    return fraction * fraction * (3 - 2 * fraction)


def turn(pitch=0.0, roll=0.0, yaw=0.0):
    """The matrix of a rotation about X, then Y, then Z, in degrees."""
    return Rotation.from_euler("xyz", (pitch, roll, yaw), degrees=True).as_matrix()


def spline(points, count):
    """Count samples of a smooth curve through the points."""
    return CubicSpline(np.linspace(0, 1, len(points)), points, bc_type="natural")(np.linspace(0, 1, count))


class Ellipsoid:
    """An egg-like mass: a skull, a rib cage, a knuckle."""

    def __init__(self, centre, radii, axes=np.eye(3)):
        self.centre = np.asarray(centre, float)
        self.radii = np.broadcast_to(radii, 3).astype(float)
        self.axes = axes

    def mirrored(self):
        """The same solid on the other side of the body."""
        return Ellipsoid(self.centre * MIRROR, self.radii, self.axes * MIRROR[:, None])

    def pieces(self):
        """Convex solids whose union is this one."""
        return [self]

    def bounds(self):
        """The lowest and highest corners of a box around the solid."""
        reach = np.linalg.norm(self.axes * self.radii, axis=1)
        return self.centre - reach, self.centre + reach

    def distance(self, x, y, z):
        """A close estimate of the signed distance at coordinates that broadcast against each other."""
        x, y, z = x - self.centre[0], y - self.centre[1], z - self.centre[2]
        squares = [((x * a[0] + y * a[1] + z * a[2]) / r) ** 2 + 1e-9 for a, r in zip(self.axes.T, self.radii)]
        level = np.sqrt(sum(squares))
        slope = np.sqrt(sum(square / radius ** 2 for square, radius in zip(squares, self.radii)))
        return level * (level - 1) / slope


class Cone:
    """A straight, tapering rod with round ends."""

    def __init__(self, start, end, start_radius, end_radius):
        self.start, self.end = start, end
        self.start_radius, self.end_radius = start_radius, end_radius

    def bounds(self):
        """The lowest and highest corners of a box around the solid."""
        radius = max(self.start_radius, self.end_radius)
        return np.minimum(self.start, self.end) - radius, np.maximum(self.start, self.end) + radius

    def distance(self, x, y, z):
        """The signed distance at coordinates that broadcast against each other."""
        axis = self.end - self.start
        x, y, z = x - self.start[0], y - self.start[1], z - self.start[2]
        along = np.clip((x * axis[0] + y * axis[1] + z * axis[2]) / (axis @ axis), 0, 1)
        away = np.sqrt((x - along * axis[0]) ** 2 + (y - along * axis[1]) ** 2 + (z - along * axis[2]) ** 2)
        return away - self.start_radius - (self.end_radius - self.start_radius) * along


class Tube:
    """A bone, muscle or sinew: a smooth curve through points, with radii spread evenly along it."""

    def __init__(self, points, radii):
        self.points = np.asarray(points, float)
        self.radii = np.atleast_1d(radii) if np.size(radii) > 1 else np.full(2, radii)

    def mirrored(self):
        """The same solid on the other side of the body."""
        return Tube(self.points * MIRROR, self.radii)

    def pieces(self):
        """Convex solids whose union is this one."""
        count = (max(len(self.points), len(self.radii)) - 1) * SEGMENTS_PER_SPAN + 1
        points, radii = spline(self.points, count), spline(self.radii, count)
        return [Cone(*points[i:i + 2], *radii[i:i + 2]) for i in range(count - 1)]
