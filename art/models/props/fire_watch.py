"""What the fire watchers left round their tower: a torn windsock, a rack of fire beaters, a bench with a thermos,
the rope rail and log steps of the path up the hill, and the beacon lamp on the tower's roof."""

import math
import random
from random import uniform

import numpy as np
from mathutils import Vector

from modelling import materials, meshes, scene
from modelling.builder import UP, Builder
from modelling.structure import SACKING, STEEL, WOOD, Structure, jitter

RAIL_LENGTH = 4.0
STEP_WIDTH = 1.6


def windsock(prop):
    """A steel mast with a ring at its head, and what the wind has left of the sock hanging from it."""
    top = Vector((0.05, 0.02, 5.2))
    prop.rod(STEEL, [Vector((0, 0, -0.4)), Vector((0.02, 0.01, 2.6)), top], (0.05, 0.045, 0.035), 8, 0.7)
    for angle in (0, 120, 240):
        turn = math.radians(angle)
        foot = Vector((math.cos(turn) * 1.6, math.sin(turn) * 1.6, 0.02))
        prop.rod(STEEL, [top - UP * 1.6, foot], (0.006, 0.006), 3, 0.5)
    prop.beam(STEEL, top, top + Vector((0, -0.55, 0)), (0.04, 0.03))
    hoop = top + Vector((0, -0.55, 0))
    ring = meshes.rings_along([hoop + Vector((0, 0.01, 0)), hoop], (0.34, 0.34), 12)
    prop.skin(STEEL.material, ring, (0, 1), 1.0, (0.45, 0.4, 0.35))
    # The sock is torn to a third of its length, and hangs down the lee side in strips.
    for strip in range(9):
        turn = strip / 9 * math.tau
        round_at = Vector((math.cos(turn) * 0.33, 0, math.sin(turn) * 0.33))
        length = uniform(0.5, 1.3) if strip % 3 else uniform(0.2, 0.45)
        start = hoop + round_at
        bend = start + Vector((0, -0.15, -0.25)) + jitter(0.05)
        end = start + Vector((uniform(-0.1, 0.1), -0.25, -length))
        width = uniform(0.16, 0.22)
        side = Vector((-math.sin(turn), 0, math.cos(turn))) * width / 2
        prop.panel(SACKING, [[point - side, point + side] for point in (start, bend, end)], 0.85)
    prop.collide_beam((0, 0, -0.4), top, (0.1, 0.1))


def beater(prop, foot, head_height, lean):
    """A pole with a flap of rubbered belting bolted to its head."""
    head = foot + Vector((lean, 0.05, head_height))
    prop.rod(WOOD, [foot, head], (0.025, 0.022), 6)
    along = (head - foot).normalized()
    across = Vector((1, 0, 0)).cross(along).normalized() * 0.005
    top, bottom = head - along * 0.05, head + along * 0.4
    half = Vector((0.2, 0, 0))
    prop.panel(SACKING, [[top - half + across, top + half + across],
                         [bottom - half * 0.9 + jitter(0.02), bottom + half * 1.1 + jitter(0.02)]], 0.35)


def beater_rack(prop):
    """A frame of poles by the tower with its hooks mostly empty: two beaters left hanging, one fallen."""
    for x in (-1.1, 1.1):
        prop.log((x, 0, -0.3), (x + uniform(-0.03, 0.03), 0, 1.8), 0.06)
    for height in (0.45, 1.55):
        prop.beam(WOOD, (-1.25, -0.07, height), (1.25, -0.07, height + uniform(-0.03, 0.03)), (0.12, 0.04),
                  (0, -1, 0), splintered=0.05)
    for x in np.linspace(-0.8, 0.8, 5):
        prop.rod(STEEL, [Vector((x, -0.09, 1.55)), Vector((x, -0.2, 1.6))], (0.008, 0.008), 3, 0.5)
    for x in (-0.4, 0.4):
        beater(prop, Vector((x, -0.16, 0.02)), 1.7, uniform(-0.05, 0.05))
    fallen = Vector((0.1, -0.9, 0.03))
    prop.rod(WOOD, [fallen, fallen + Vector((1.6, -0.3, 0.02))], (0.025, 0.022), 6)
    prop.panel(SACKING, [[fallen + Vector((1.55, -0.5, 0.015)), fallen + Vector((1.6, -0.1, 0.03))],
                         [fallen + Vector((2.0, -0.55, 0.012)), fallen + Vector((2.02, -0.15, 0.02))]], 0.35)
    prop.collide_box((-1.2, -0.2, 0), (1.2, 0.1, 1.8))


def bench(prop):
    """Two boards on stumps of log, worn grey, with a dented thermos and its cup left on one end."""
    for x in (-0.75, 0.75):
        prop.log((x, 0, -0.1), (x, 0, 0.42), 0.14)
    for y in (-0.11, 0.11):
        prop.beam(WOOD, (-1.05, y, 0.44), (1.05, y + uniform(-0.02, 0.02), 0.45), (0.2, 0.045), splintered=0.05)
    flask = Vector((0.78, 0.02, 0.47))
    profile = ((0, 0.045), (0.26, 0.045), (0.28, 0.035), (0.3, 0.038), (0.36, 0.038))
    prop.rod(STEEL, [flask + UP * rise for rise, _ in profile], [radius for _, radius in profile], 10, 0.9)
    cup = Vector((0.62, -0.08, 0.47))
    prop.rod(STEEL, [cup, cup + UP * 0.07], (0.03, 0.037), 10, 0.8)
    prop.collide_box((-1.05, -0.22, 0), (1.05, 0.22, 0.47))


def rope_rail(prop):
    """Stakes along a steep bit of path, with a hemp rope slack between them and one stake knocked over."""
    posts = [Vector((0, y, 0)) for y in np.linspace(-RAIL_LENGTH / 2 + 0.1, RAIL_LENGTH / 2 - 0.1, 3)]
    heads = []
    for index, foot in enumerate(posts):
        lean = Vector((0.25, 0.1, 0)) if index == 1 else jitter(0.04)
        head = foot + lean + Vector((0, 0, 0.95 if index != 1 else 0.8))
        prop.log(foot - UP * 0.4, head, 0.05)
        heads.append(head - UP * 0.06)
    rope = []
    for near, far in zip(heads, heads[1:]):
        for share in np.linspace(0, 1, 7)[:-1]:
            rope.append(near.lerp(far, share) - UP * 0.22 * math.sin(share * math.pi))
    rope.append(heads[-1])
    prop.rod(SACKING, rope, [0.014] * len(rope), 5, 0.7)
    prop.collide_box((-0.08, -RAIL_LENGTH / 2, 0), (0.08, RAIL_LENGTH / 2, 1.0))


def log_steps(prop):
    """Four logs pegged across the path to hold the soil of the steps, the ground trodden bare between them."""
    for index, y in enumerate(np.linspace(-1.5, 1.5, 4)):
        left, right = Vector((-STEP_WIDTH / 2, y, 0.06)), Vector((STEP_WIDTH / 2, y + uniform(-0.05, 0.05), 0.06))
        sag = UP * -0.05 if index == 2 else Vector()  # This one has rotted through in the middle.
        prop.log(left + jitter(0.02), (left + right) / 2 + sag, uniform(0.08, 0.1), 0.85)
        prop.log((left + right) / 2 + sag + Vector((0.04, 0, 0)), right + jitter(0.02), 0.09, 0.85)
        for end in (left, right):
            peg = end + Vector((0.12 if end.x < 0 else -0.12, -0.13, 0))
            prop.rod(WOOD, [peg - UP * 0.2, peg + UP * 0.12], (0.025, 0.02), 5)
    # Walked over as a gentle slab, so that the logs do not jolt the view.
    prop.collide_box((-STEP_WIDTH / 2, -1.6, -0.1), (STEP_WIDTH / 2, 1.6, 0.05))


def beacon(glass):
    """A caged red lamp for the tower's roof. Returns its glass."""
    lamp = Structure()
    lamp.rod(STEEL, [Vector((0, 0, 0)), UP * 0.06, UP * 0.065], (0.12, 0.12, 0.08), 10, 0.6)
    for angle in range(0, 360, 60):
        turn = math.radians(angle)
        out = Vector((math.cos(turn), math.sin(turn), 0))
        lamp.rod(STEEL, [out * 0.1 + UP * 0.06, out * 0.12 + UP * 0.2, out * 0.02 + UP * 0.33], [0.008] * 3, 3, 0.5)
    lamp.collide_box((-0.12, -0.12, 0), (0.12, 0.12, 0.33))
    shine = Builder()
    rings = meshes.rings_along([UP * rise for rise in (0.06, 0.12, 0.22, 0.29)], (0.07, 0.095, 0.09, 0.03), 10)
    shine.skin(glass, rings, (0, 1), 1)
    return lamp, shine.finish("Glass")


def build():
    """Builds and exports each prop."""
    for seed, make in enumerate((windsock, beater_rack, bench, rope_rail, log_steps)):
        scene.reset(seed + 10)
        random.seed(seed + 10)
        prop = Structure()
        make(prop)
        prop.save(f"props/{make.__name__}", make.__name__.title().replace("_", ""), occlusion_distance=0.3)
    scene.reset(20)
    red = materials.game_material("beacon_glass", (0.35, 0.03, 0.02), roughness=0.25, emission=(1.0, 0.08, 0.04))
    lamp, glass = beacon(red)
    lamp.save("props/beacon", "Beacon", [glass, scene.add("Light", location=UP * 0.18)], occlusion_distance=0.1)


build()
