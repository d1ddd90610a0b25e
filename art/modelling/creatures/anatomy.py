"""Parts that every monster's body is sculpted from in the same way, whatever its proportions."""

import numpy as np

from modelling.creatures.shapes import Ellipsoid, Tube, between, spline


def vertebrae(spine, count, bone_of):
    """Each vertebra's bone, centre and outward direction, from the tail to the skull.

    The vertebrae are spaced evenly along a spline through the `spine` points; `bone_of` names the bone that moves
    each one, given the centre's coordinates.
    """
    centres = spline(spine, count)
    outward = np.cross(np.gradient(centres, axis=0), (1, 0, 0))
    outward /= np.linalg.norm(outward, axis=1, keepdims=True)
    bones = [bone_of(x, y, z) for x, y, z in centres]
    return list(zip(bones, centres, outward))


def sculpt_digit(clay, bones, joints, radius, mirror=True, *, taper, wide, deep, blend):
    """Adds a finger, thumb or toe, one flattened segment between each pair of joints, moved by `bones` in turn.

    Each segment is `taper` of the radius thinner than the last; `wide` and `deep` flatten it across the knuckles.
    """
    for index, bone in enumerate(bones):
        thickness = radius * (1 - taper * index)
        clay.add(bone, Tube(joints[index:index + 2], (thickness * wide, thickness * deep, thickness)), blend, mirror)


def head_mass(on_head, scale):
    """Returns a function that makes ellipsoids given in the skull's own space, so that heads are modelled life-size."""

    def mass(centre, radii, axes=np.eye(3)):
        """An ellipsoid placed and enlarged from the skull's space."""
        return Ellipsoid(on_head(centre), np.array(radii) * scale, axes)

    return mass


def muscle(start, end, span, offsets, radii):
    """A muscle over a span of the bone from start to end, held off it by three offsets."""
    return Tube(between(start, end, np.linspace(*span, 3)[:, None]) + offsets, radii)


def gum_line(on_head, on_jaw, upper_gum, lower_gum, count):
    """Points along the left half of both gums, from the front to the corner of the mouth, with the jaw at rest."""
    arch = np.linspace(0, 1, count)
    return [*on_head(*map(upper_gum, arch)), *on_jaw(*map(lower_gum, arch))]


def gum_arch(sweep_degrees, half_width, corner, reach, height, rise):
    """Returns the upper gum: a function from `along`, 0 in front and 1 and -1 at the corners, to a point of the skull.

    The gum curves through `sweep_degrees` to either side and is `half_width` across at its widest. Its front lies
    `corner + reach` ahead of the skull's centre and its corners, where the curve has turned through a right angle,
    `corner`. It stands at `height` in front and rises by `rise` towards the corners.
    """

    def upper_gum(along):
        """A point of the upper gum in the skull's space."""
        angle = along * np.radians(sweep_degrees)
        return np.array([half_width * np.sin(angle), -corner - reach * np.cos(angle), height + rise * along ** 2])

    return upper_gum


def facing_gum(upper_gum, narrowing, bite_gap):
    """Returns the lower gum: the point that faces upper_gum(along) when the mouth is shut.

    It is the upper gum scaled by `narrowing` and lowered by the `bite_gap`, a fifth less at the corners.
    """

    def lower_gum(along):
        """A point of the lower gum in the skull's space."""
        return upper_gum(along) * narrowing - (0, 0, bite_gap * (1 - 0.2 * along ** 2))

    return lower_gum
