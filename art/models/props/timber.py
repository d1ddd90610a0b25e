"""A broken fence and a plank walkway. Both are 4 m sections that can be set end to end."""

import random
from random import uniform

import numpy as np
from mathutils import Vector

from modelling import scene
from modelling.structure import WOOD, Structure, jitter

HALF_LENGTH = 2.0
FRONT = (0, -1, 0)
RAILS = (((-2, 0.35), (2, 0.3)), ((-2, 1.05), (0.1, 1.0)), ((0, 1.02), (1.5, 0.45)), ((2, 1), (1.55, 0.97)))
WALKWAY_HALF_WIDTH, WALKWAY_HEIGHT = 0.7, 0.2


def fence(prop):
    """Pickets along X on two rails, stove in at the right."""
    def leaning(x, height, out=0.0):
        return Vector((x, height * (0.04 + 0.05 * x) - out, height))

    for x in (-HALF_LENGTH + 0.07, 0, HALF_LENGTH - 0.07):
        prop.log(leaning(x, -0.4, -0.1), leaning(x, uniform(1.35, 1.6), -0.1), 0.065)
    for start, end in RAILS:
        prop.beam(WOOD, leaning(*start, -0.03), leaning(*end, -0.03), (0.08, 0.04), FRONT, 0.8, splintered=0.1)
    for x in np.linspace(-1.85, 1.85, 21):
        is_snapped = 0.55 < x < 1.6 or random.random() < 0.12
        height = uniform(0.45, 0.9) if is_snapped else uniform(1.3, 1.5)
        if random.random() < 0.9:
            prop.beam(WOOD, leaning(x, uniform(-0.05, 0.1)), leaning(x + uniform(-0.07, 0.07), height),
                      (uniform(0.1, 0.15), 0.022), FRONT, splintered=0.18)
    prop.beam(WOOD, (0.7, -0.9, 0.02), (1.2, -0.03, 0.34), (0.12, 0.022), splintered=0.15)
    for left, right, height in ((-HALF_LENGTH, 0.55, 1.35), (0.55, 1.6, 0.7), (1.6, HALF_LENGTH, 1.35)):
        middle = (left + right) / 2
        prop.collide_beam(leaning(middle, -0.3), leaning(middle, height), (right - left, 0.2), FRONT)


def walkway(prop):
    """Loose boards on two logs, running along Y."""
    for x in (-0.5, 0.5):
        prop.log((x, -HALF_LENGTH, 0.06), (x, HALF_LENGTH, 0.06), 0.095, 0.7)
        for y in (-1.6, 1.6):
            prop.log((x * 1.5, y, -0.8), Vector((x * 1.55, y, 0.42)) + jitter(0.06), 0.05)
    level = WALKWAY_HEIGHT - 0.02
    for index, y in enumerate(np.linspace(-HALF_LENGTH + 0.11, HALF_LENGTH - 0.11, 18)):
        side = random.choice((-1, 1)) * WALKWAY_HALF_WIDTH
        reach = 0.1 if index in (5, 13) else uniform(0.95, 1.1)
        prop.beam(WOOD, Vector((-side, y, level)) + jitter(0.008), (side * reach, y + uniform(-0.025, 0.025), level),
                  (uniform(0.17, 0.205), 0.04), splintered=0.12)
    prop.collide_box((-WALKWAY_HALF_WIDTH, -HALF_LENGTH, -0.1), (WALKWAY_HALF_WIDTH, HALF_LENGTH, WALKWAY_HEIGHT))


for seed, build in enumerate((fence, walkway)):
    scene.reset(seed)
    structure = Structure()
    build(structure)
    structure.save(f"props/{build.__name__}", build.__name__.title(), occlusion_distance=0.3)
