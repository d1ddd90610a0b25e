"""A drooping spruce, a tall pine and a dead birch."""

import random
from random import uniform

import numpy as np
from mathutils import Vector

from modelling import scene
from modelling.builder import grey
from models.forest._cards import bent_spine, direction
from models.forest._tree import Tree
from painting import bark, foliage

GOLDEN_ANGLE = 137.5
BARK_SIZE = 512
FOOT = ((-0.4, 1.9), (0.35, 1.15))  # Heights in metres and relative radii of the flare at the roots.


def grow_trunk(height, radius, crookedness, segments):
    """Returns (point, radius) from under the ground to the tip, wandering by `crookedness` metres a segment."""
    trunk = [(Vector((0, 0, level)), radius * flare) for level, flare in FOOT]
    drift = Vector()
    for level in np.linspace(1.4, height, segments):
        trunk.append((drift + Vector((0, 0, level)), radius * (1.04 - (level / height) ** 1.25)))
        drift += direction(uniform(0, 360), 0) * crookedness
    return trunk


def damp_foot(point):
    """Tints a trunk dark and green near the ground."""
    return Vector((0.42, 0.52, 0.36)).lerp(Vector(grey(1)), min(max(point.z / 1.4, 0), 1))


def shaded_within(root, length, brightness):
    """Returns a tint that darkens a bough towards its root."""
    return lambda point: grey(brightness * min(0.4 + 0.75 * (point - root).length / length, 1))


def spruce_tint(point):
    """Darkens the trunk where the boughs shade it."""
    return damp_foot(point) * float(np.interp(point.z, (1.4, 5), (1, 0.3)))


def spruce(rng):
    """A ragged spire whose lower boughs are dying."""
    height, lowest, boughs = 16.0, 3.6, 88
    cards = (foliage.spruce_bough(rng, foliage.LIVING_NEEDLES, 0.97),
             foliage.spruce_bough(rng, foliage.DYING_NEEDLES, 0.5))
    tree = Tree("spruce", bark.plated(rng, BARK_SIZE, 420, 2.5, (0x463C33, 0x62564A, 0x7A7064))[0], cards,
                grow_trunk(height, 0.27, 0.05, 5), spruce_tint)
    for index in range(boughs):
        rise = (index / (boughs - 1)) ** 0.85
        root = tree.trunk_at(lowest + (height - lowest - 0.35) * rise)
        length = np.interp(rise, (0, 0.15, 0.6, 1), (3.3, 3.9, 2.4, 0.65)) * uniform(0.72, 1.12)
        pitch = np.interp(rise, (0, 0.7, 1), (-36, -26, 15)) + uniform(-8, 8)
        is_dying = random.random() < np.interp(rise, (0, 0.1, 0.25, 1), (1, 0.8, 0.12, 0.05))
        spine = bent_spine(root, index * GOLDEN_ANGLE + uniform(-20, 20), (pitch - 4, pitch + 22), length)
        tree.add_card(int(is_dying), spine, shaded_within(root, length, uniform(0.75, 1)),
                      droop=uniform(35, 55), roll=uniform(-15, 15), breadth=1.1)
    tip = tree.trunk_at(height - 0.9)
    for azimuth in (0, 90):
        tree.add_card(0, bent_spine(tip, azimuth, (88, 86), 1.6), grey(0.9), breadth=0.5)
    return tree


def pine(rng):
    """A bare, bent mast with dead stubs, under a broken umbrella of needles."""
    height, crown_base, limbs = 15.0, 8.4, 17
    cards = (foliage.pine_bough(rng), foliage.bare_twigs(rng, 2, lichen=0.3))
    tree = Tree("pine", bark.plated(rng, BARK_SIZE, 190, 4, (0x4E3D30, 0x705642, 0x86725E))[0], cards,
                grow_trunk(height, 0.25, 0.22, 7), damp_foot)
    for index, rise in enumerate(np.linspace(0, 1, limbs) ** 0.8):
        root = tree.trunk_at(crown_base + (height - crown_base - 0.2) * rise)
        azimuth = index * GOLDEN_ANGLE + uniform(-25, 25)
        reach = np.interp(rise, (0, 0.4, 1), (2.3, 2.6, 0.6)) * uniform(0.7, 1.15)
        limb = bent_spine(root, azimuth, (-12 + 45 * rise, 18 + 35 * rise), reach)
        tree.add_limb(limb, np.array((0.085, 0.06, 0.02)) * (1.1 - rise * 0.6), 3)
        for turn, start in ((-62, limb[1]), (62, limb[1]), (0, limb[1].lerp(limb[2], 0.7))):
            spine = bent_spine(start, azimuth + turn + uniform(-15, 15), (uniform(10, 35), uniform(-10, 15)),
                               uniform(1.9, 2.7))
            tree.add_card(0, spine, shaded_within(root, reach, uniform(0.75, 1)), droop=32, roll=uniform(-30, 30),
                          breadth=1.15)
    for index, level in enumerate(np.linspace(3.2, crown_base, 9)):
        spine = bent_spine(tree.trunk_at(level), index * GOLDEN_ANGLE, (-5, -28), uniform(1.2, 2.4))
        tree.add_card(1, spine, grey(1), roll=uniform(50, 130))
    return tree


def writhing_path(root, azimuth, pitch, length, segments):
    """Returns a path that kinks at every joint."""
    points = [root]
    for index in range(segments):
        kink = uniform(12, 30) * (-1) ** index
        points.append(points[-1] + direction(azimuth + uniform(-32, 32), pitch - kink) * length / segments)
    return points


def dead_birch(rng):
    """A pale, twisted trunk that claws at the sky."""
    height = 9.5
    cards = (foliage.bare_twigs(rng, 3), foliage.bare_twigs(rng, 2, lichen=0.25))
    tree = Tree("dead_birch", bark.birch(rng, BARK_SIZE)[0], cards, grow_trunk(height, 0.24, 0.36, 8), birch_tint)
    for index, rise in enumerate(np.linspace(0, 1, 8)):
        azimuth = index * GOLDEN_ANGLE
        length, radius = 5.0 - 3.2 * rise, 0.135 - 0.095 * rise
        limb = writhing_path(tree.trunk_at(2.4 + 5.6 * rise), azimuth, uniform(35, 55), length, 4)
        tree.add_limb(limb, np.linspace(radius, 0.012, len(limb)), 5)
        ends = [(limb, azimuth)]
        for joint, turn in ((1, 60), (2, -60)):
            bough = writhing_path(limb[joint], azimuth + turn, uniform(5, 45), length * 0.45, 2)
            tree.add_limb(bough, np.linspace(radius * 0.5, 0.01, len(bough)), 3)
            ends.append((bough, azimuth + turn))
        for path, bearing in ends:
            for start, pitches in ((path[-2], (30, -15)), (path[-1], (0, -50))):
                spine = bent_spine(start, bearing + uniform(-50, 50), pitches, uniform(1.2, 1.9))
                tree.add_card(random.randrange(2), spine, grey(1), roll=uniform(45, 135))
    return tree


def birch_tint(point):
    """Darkens the limbs towards their tips, where they meet the black twigs."""
    return damp_foot(point) * float(np.interp(point.xy.length, (0.8, 3), (1, 0.2)))


for seed, grow in enumerate((spruce, pine, dead_birch)):
    scene.reset(seed)
    grow(np.random.default_rng(seed)).save()
