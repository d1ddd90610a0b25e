"""Cast concrete: a road slab, and a box culvert that can only be passed crouching."""

import math
from random import uniform

import numpy as np
from mathutils import Vector

from modelling import scene
from modelling.builder import UP
from modelling.structure import CONCRETE, STEEL, Structure, jitter, weathering

SLAB_HALF_WIDTH, SLAB_HALF_LENGTH, SLAB_HEIGHT = 1.0, 1.5, 0.18
CULVERT_HALF_WIDTH, CULVERT_CLEARANCE, CULVERT_WALL, CULVERT_FLOOR = 0.9, 1.35, 0.2, 0.05
CULVERT_JOINTS = (-1.8, -0.6, 0.6, 1.8)
CHAMFER = 0.035


def lifting_loop(prop, foot):
    """Adds a hoop of reinforcing bar."""
    turns = np.linspace(0, math.pi, 5)
    prop.rod(STEEL, [foot + Vector((math.cos(turn) * 0.06, 0, math.sin(turn) * 0.09 - 0.01)) for turn in turns],
             [0.011] * len(turns), 4, 0.7)


def bent_bar(prop, root, outward):
    """Adds a reinforcing bar that sticks out of a break."""
    knee = root + outward * uniform(0.6, 1)
    prop.rod(STEEL, (root, knee, knee + outward * 0.5 + jitter(0.09)), [0.011] * 3, 4, 0.7)


def slab(prop):
    """A chipped slab, with one corner broken off down to the bars."""
    x, y = SLAB_HALF_WIDTH, SLAB_HALF_LENGTH
    outline = ((-x, -y + 0.06), (-x + 0.08, -y), (-0.3, -y), (0.3, -y), (0.42, -y + 0.2), (0.7, -y + 0.27),
               (0.78, -y + 0.5), (x, -y + 0.62), (x, 0), (x, 0.7), (x, y - 0.04), (x - 0.05, y), (0, y), (-x + 0.15, y),
               (-x, y - 0.12), (-x, 0.5), (-x, -0.5))
    foot, shoulder, top = [], [], []
    for corner in map(Vector, outline):
        chip = uniform(0.5, 2) * CHAMFER
        foot.append(corner.to_3d() - UP * 0.2)
        shoulder.append(corner.to_3d() + UP * (SLAB_HEIGHT - chip))
        top.append((corner - corner.normalized() * chip * 1.4).to_3d() + UP * SLAB_HEIGHT)
    prop.prism(CONCRETE, (foot, shoulder, top), weathering(1.2))
    for place in ((-0.75, -1.1), (-0.75, 1.1), (0.75, 1.1)):
        lifting_loop(prop, Vector((*place, SLAB_HEIGHT)))
    for place, outward in (((0.5, -1.2), (0, -0.25)), ((0.72, -1.05), (0, -0.3)), ((0.6, -1.15), (0.3, 0))):
        bent_bar(prop, Vector((*place, 0.1)), Vector((*outward, 0)))
    prop.collide_box((-x, -y, -0.2), (x, y, SLAB_HEIGHT))


def chamfered_ring(y, grown, corner):
    """Returns the culvert's bore at `y`, grown outward by some metres, with its corners cut off."""
    x, low, high = CULVERT_HALF_WIDTH + grown, CULVERT_FLOOR - grown, CULVERT_FLOOR + CULVERT_CLEARANCE + grown
    left = ((-x + corner, low), (-x, low + corner), (-x, (low + high) / 2), (-x, high - corner), (-x + corner, high))
    return [Vector((across, y, z)) for across, z in (*left, *((-across, z) for across, z in reversed(left)))]


def culvert_section(prop, front, back):
    """Adds one cast ring, by sweeping its wall's outline round the bore."""
    wall = CULVERT_WALL + uniform(-0.015, 0.015)
    outline = ((front + CHAMFER, 0), (front, CHAMFER), (front, wall - CHAMFER), (front + CHAMFER, wall),
               (back - CHAMFER, wall), (back, wall - CHAMFER), (back, CHAMFER), (back - CHAMFER, 0))
    rings = [[point + jitter(0.012) * (grown > 0) for point in chamfered_ring(y, grown, 0.16 - grown * 0.3)]
             for y, grown in outline]
    tint, offset = weathering(1.15), (uniform(0, 1), uniform(0, 1))
    for near, far in zip(rings, rings[1:] + rings[:1]):
        for side in range(len(near)):
            prop.flat(CONCRETE, (near[side - 1], near[side], far[side], far[side - 1]), tint, offset=offset)


def culvert(prop):
    """Three rings in a row along Y."""
    inner, outer, ceiling = CULVERT_HALF_WIDTH, CULVERT_HALF_WIDTH + CULVERT_WALL, CULVERT_FLOOR + CULVERT_CLEARANCE
    for front, back in zip(CULVERT_JOINTS, CULVERT_JOINTS[1:]):
        culvert_section(prop, front, back)
        for x in (-0.7, 0.7):
            lifting_loop(prop, Vector((x, (front + back) / 2, ceiling + CULVERT_WALL)))
    front, back = CULVERT_JOINTS[0], CULVERT_JOINTS[-1]
    for x, z in ((-1, 1.2), (-1, 0.9), (-0.6, 1.5), (1, 0.4)):
        bent_bar(prop, Vector((x, front, z)), Vector((0, -0.14, 0)))
    for left, right, bottom, top in ((-outer, -inner, 0, ceiling), (inner, outer, 0, ceiling),
                                     (-outer, outer, CULVERT_FLOOR - CULVERT_WALL, CULVERT_FLOOR),
                                     (-outer, outer, ceiling, ceiling + CULVERT_WALL)):
        prop.collide_box((left, front, bottom), (right, back, top))


for seed, build in enumerate((slab, culvert)):
    scene.reset(seed)
    structure = Structure()
    build(structure)
    structure.save(f"props/{build.__name__}", build.__name__.title(), occlusion_distance=1.4)
