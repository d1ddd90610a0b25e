"""Cut-out cards: bent, folded strips that carry a painted branch or frond."""

import math

from mathutils import Quaternion, Vector

from modelling.builder import UP
from painting import foliage

OUTLINE = (0.4, 1.0, 0.4)  # The width at the root, the middle and the tip: clear corners would only cost overdraw.
ALPHA_CUTOFF = 0.4


def direction(azimuth, pitch):
    """Returns a unit vector, from degrees round the trunk and above the horizon."""
    azimuth, pitch = math.radians(azimuth), math.radians(pitch)
    return Vector((math.cos(azimuth) * math.cos(pitch), math.sin(azimuth) * math.cos(pitch), math.sin(pitch)))


def add_card(builder, material, region, spine, tint, droop=0.0, roll=0.0, breadth=1.0):
    """Adds a card along three points, showing the atlas `region` (left, bottom, width, height).

    Its two wings hang by `droop` degrees, and the whole is turned about its spine by `roll` degrees.
    """
    along = spine[2] - spine[0]
    right = Quaternion(along, math.radians(roll)) @ along.cross(UP).normalized()
    facing = right.cross(along).normalized()
    half_width = along.length * breadth * foliage.WIDTH / foliage.HEIGHT / 2
    sides = (-1, 0, 1) if droop else (-1, 1)
    wings = [right * side * math.cos(math.radians(droop)) - facing * abs(side) * math.sin(math.radians(droop))
             for side in sides]
    left, bottom, width, height = region
    rows = [[point + wing * half_width * share for wing in wings] for point, share in zip(spine, OUTLINE)]
    uvs = [[(left + width * (1 + side * share) / 2, bottom + height * rise) for side in sides]
           for rise, share in zip((0.01, 0.5, 0.995), OUTLINE)]
    normals = [[facing + right * side * 0.4 + along.normalized() * 0.4 for side in sides]] * len(spine)
    builder.sheet(material, rows, uvs, tint, normals)


def bent_spine(root, azimuth, pitches, length):
    """Returns the three points of a spine whose two halves have these pitches."""
    middle = root + direction(azimuth, pitches[0]) * length / 2
    return [root, middle, middle + direction(azimuth, pitches[1]) * length / 2]
