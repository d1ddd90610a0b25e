"""The ferry jetty: the cable post with its lantern, the ferryman's shed and lever, the raft, boats turned over on
the shore, nets drying under an awning, and a ring of stones round a fire pit.

Fronts face -Y here, which is +Z in the game; the lake lies toward +Y.
"""

import math
import random

from mathutils import Vector

from modelling import meshes, scene
from modelling.builder import UP
from modelling.structure import CONCRETE, SACKING, STEEL, WOOD, Structure, glowing_glass, jitter
from models.buildings import _works as works
from models.buildings._works import DARK, RED, SOOT, WHITE, box, painted

FRONT = Vector((0, -1, 0))
SIDE = Vector((1, 0, 0))
CABLE_RUN = 70.0  # How far the cable reaches toward the island before the lake swallows it.
PAINT = Vector((0.62, 0.8, 0.86))  # What is left of a boat's blue.


def cable_post():
    """A tall post of two logs with a pulley at the top, a lantern on its arm, a stay to the ground behind it and the
    raft's cable running away toward +Y, down into the water."""
    post = Structure()
    for x in (-0.25, 0.25):
        post.log((x, 0, -0.5), (x * 0.4, 0, 8.6), 0.17, 0.8)
    for z in (2.0, 4.5, 7.0):
        post.beam(WOOD, (-0.45, 0, z), (0.45, 0, z + 0.1), (0.14, 0.08), FRONT, 0.7)
    post.beam(WOOD, (0, 0, 8.0), (0, -1.4, 8.0), (0.14, 0.12), UP, 0.7)
    post.rod(STEEL, [(-0.12, 0.2, 8.35), (0.12, 0.2, 8.35)], [0.32, 0.32], 12, 0.6)
    post.rod(STEEL, [(0, -1.3, 8.0), (0, -1.3, 7.6)], [0.008] * 2, 3, 0.6)
    box(post, STEEL, (-0.12, -1.42, 7.1), (0.12, -1.18, 7.16), painted(DARK, 0.6))
    box(post, STEEL, (-0.13, -1.43, 7.55), (0.13, -1.17, 7.62), painted(DARK, 0.6))
    for x, y in ((-0.12, -1.42), (0.12, -1.42), (0.12, -1.18), (-0.12, -1.18)):
        post.rod(STEEL, [(x, y, 7.16), (x, y, 7.55)], [0.008] * 2, 3, 0.6)
    glass = meshes.ellipsoid("Glass", (0, -1.3, 7.35), (0.07, 0.07, 0.12), subdivisions=2)
    glass.data.materials.append(glowing_glass())
    sag = [Vector((0, 0.2 + CABLE_RUN * t, 8.6 - 9.2 * t - 1.5 * math.sin(math.pi * t))) for t in
           (index / 12 for index in range(13))]
    post.rod(STEEL, sag, [0.02] * len(sag), 4, 0.5)
    post.rod(STEEL, [(0, 0.2, 8.6), (0, -0.3, 8.4), (0, -6, 0)], [0.015] * 3, 4, 0.5)
    post.block(CONCRETE, (-0.3, -6.3, -0.3), (0.3, -5.7, 0.25), 0.6)
    post.collide_box((-0.45, -0.2, 0), (0.45, 0.2, 8.6))
    light = scene.add("Light", location=(0, -1.3, 7.2))
    post.save("buildings/cable_post", "Post", [glass, light], occlusion_distance=0.4, views=((60, 5), (200, 10)))


def shed():
    """The ferryman's shed behind its plank front (placed apart, with its door): three walls, a roof and a shelf."""
    hut = Structure()
    x, depth, height = 1.95, 3.0, 2.3
    works.plank_wall(hut, (x, 0.05, 0), (x, depth, 0), height, SIDE)
    works.plank_wall(hut, (x, depth, 0), (-x, depth, 0), height, -FRONT)
    works.plank_wall(hut, (-x, depth, 0), (-x, 0.05, 0), height, -SIDE)
    for corner in ((-x, 0.05), (x, 0.05), (x, depth), (-x, depth)):
        hut.block(WOOD, (corner[0] - 0.07, corner[1] - 0.07, -0.1), (corner[0] + 0.07, corner[1] + 0.07, height + 0.1),
                  0.6)
    box(hut, WOOD, (-x, 0.05, -0.05), (x, depth, 0.04), painted(WHITE, 0.55))
    hut.collide_box((-x, 0.05, -0.1), (x, depth, 0.04))
    works.roof(hut, ((-x - 0.35, -0.6, height + 0.15), (x + 0.35, -0.6, height + 0.15),
                     (x + 0.35, depth + 0.35, height - 0.05), (-x - 0.35, depth + 0.35, height - 0.05)))
    hut.beam(WOOD, (-x + 0.1, depth - 0.2, 1.0), (-x + 1.5, depth - 0.2, 1.0), (0.35, 0.03), UP, 0.8)
    hut.beam(WOOD, (x - 0.5, depth - 0.2, 1.45), (x - 0.05, depth - 0.2, 1.45), (0.3, 0.03), UP, 0.8)
    hut.rod(SACKING, [(-x + 0.2, depth - 0.15, 1.9), (-x + 0.6, depth - 0.25, 1.5), (-x + 0.3, depth - 0.2, 1.1)],
            [0.03] * 3, 5, 0.6)  # A coil of rope on a nail.
    glass = meshes.ellipsoid("Glass", (0, depth - 0.6, height - 0.12), (0.05, 0.05, 0.06), subdivisions=2)
    glass.data.materials.append(glowing_glass())
    light = scene.add("Light", location=(0, depth - 0.6, height - 0.3))
    hut.save("buildings/ferry_shed", "Shed", [glass, light], occlusion_distance=0.5, views=((210, 20), (150, 30)))


def lever():
    """The raft's winch lever in its steel housing, with the handle raised."""
    stand = Structure()
    box(stand, STEEL, (-0.22, -0.18, 0), (0.22, 0.18, 0.85), painted(DARK, 0.8))
    stand.rod(STEEL, [(0.25, 0, 0.55), (0.3, -0.1, 0.55)], [0.05] * 2, 8, 0.8)
    stand.rod(STEEL, [(0.3, -0.05, 0.55), (0.3, -0.35, 1.25)], [0.025] * 2, 6, 0.9)
    stand.rod(STEEL, [(0.3, -0.35, 1.25), (0.3, -0.4, 1.37)], [0.04] * 2, 8, 0.5)
    box(stand, CONCRETE, (-0.2, -0.19, 0.6), (0.2, -0.18, 0.8), painted(RED, 0.9))
    stand.rod(STEEL, [(0, 0.18, 0.7), (0, 0.5, 0.8), (0, 0.9, 0.3)], [0.015] * 3, 4, 0.5)
    stand.collide_box((-0.22, -0.18, 0), (0.22, 0.18, 0.85))
    stand.save("buildings/raft_lever", "Lever", occlusion_distance=0.2, views=((30, 15),))


def raft():
    """A raft of logs under a plank deck, five metres by three, with a rail on the two long sides and the cable's
    block at its bow (+Y)."""
    deck = Structure()
    for index in range(8):
        x = -1.3 + index * 0.37
        deck.log((x, -2.5, -0.25), (x + random.uniform(-0.03, 0.03), 2.5, -0.25), 0.17, 0.55)
    for index in range(22):
        y = -2.35 + index * 0.225
        deck.beam(WOOD, (-1.5, y, 0.0), (1.5, y + random.uniform(-0.02, 0.02), 0.0), (0.2, 0.04), UP,
                  random.uniform(0.65, 0.9), splintered=0.1)
    for x in (-1.45, 1.45):
        for y in (-2.2, 0, 2.2):
            deck.beam(WOOD, (x, y, 0.02), (x, y, 1.0), (0.08, 0.08), SIDE, 0.7)
        deck.beam(WOOD, (x, -2.25, 0.95), (x, 2.25, 0.95), (0.07, 0.05), UP, 0.7)
    deck.rod(STEEL, [(0, 2.45, 0.05), (0, 2.45, 0.6)], [0.1, 0.08], 8, 0.6)
    deck.collide_box((-1.5, -2.5, -0.42), (1.5, 2.5, 0.02))
    for x in (-1.5, 1.5):
        deck.collide_box((x - 0.05, -2.5, 0), (x + 0.05, 2.5, 1.0))
    deck.save("buildings/raft", "Raft", occlusion_distance=0.4, views=((30, 25),))


def boat():
    """A rowing boat turned keel up on two blocks, its planks gone grey."""
    hull = Structure()
    rings = []
    for y in (-2.2, -1.7, -0.8, 0.3, 1.3, 1.9):
        width = 0.72 * math.sqrt(max(0.05, 1 - (y / 2.25) ** 2))
        rise = 0.05 + 0.12 * (abs(y) / 2.2) ** 2
        rings.append([Vector((x * width, y, 0.28 + z)) for x, z in ((-1, rise), (-0.7, 0.5), (0, 0.62), (0.7, 0.5),
                                                                   (1, rise))])
    for side in range(4):
        for near, far in zip(rings, rings[1:]):
            hull.flat(WOOD, (near[side], far[side], far[side + 1], near[side + 1]), painted(PAINT, 1.0),
                      Vector((0, 1, 0)))
            hull.flat(WOOD, (near[side + 1], far[side + 1], far[side], near[side]), painted(WHITE, 0.4),
                      Vector((0, 1, 0)))
    hull.beam(WOOD, (0, -2.25, 0.9), (0, 1.95, 0.9), (0.06, 0.06), SIDE, 0.6)
    for y in (-1.2, 1.2):
        hull.block(WOOD, (-0.5, y - 0.12, 0), (0.5, y + 0.12, 0.3), 0.5)
    hull.collide_box((-0.72, -2.2, 0), (0.72, 1.9, 0.9))
    hull.save("buildings/upturned_boat", "Boat", occlusion_distance=0.5, views=((40, 20),))


def net_frame():
    """Two frames of poles with nets hung to dry, under a lean-to awning of corrugated iron that keeps rain off."""
    frame = Structure()
    for x in (-2.5, 0, 2.5):
        frame.log((x, -0.1, -0.3), (x, -0.1, 2.2), 0.06, 0.7)
        frame.log((x, 1.6, -0.3), (x, 1.6, 2.6), 0.07, 0.7)
    frame.log((-2.6, -0.1, 2.05), (2.6, -0.1, 2.05), 0.05, 0.7)
    for left, right in ((-2.5, 0), (0, 2.5)):
        rows = [[Vector((left + (right - left) * t, -0.1, 2.0 - 1.6 * z - 0.15 * math.sin(math.pi * t) * z))
                 + jitter(0.02) for t in (0, 0.25, 0.5, 0.75, 1)] for z in (0, 0.5, 1)]
        frame.panel(SACKING, rows, 0.45)
    works.roof(frame, ((-3.0, -1.0, 2.25), (3.0, -1.0, 2.25), (3.0, 1.9, 2.75), (-3.0, 1.9, 2.75)))
    for x in (-2.5, 0, 2.5):
        frame.collide_box((x - 0.08, -0.2, 0), (x + 0.08, 1.7, 2.6))
    for index in range(5):  # Floats on a string.
        frame.rod(CONCRETE, [(-2.3 + index * 0.35, -0.12, 0.55), (-2.3 + index * 0.35, -0.12, 0.65)], [0.05] * 2, 6,
                  0.5)
    frame.save("buildings/net_frame", "Frames", occlusion_distance=0.5, views=((30, 15), (200, 15)))


def fire_ring():
    """A ring of fieldstones round a pit of ash, with a log to sit on."""
    pit = Structure()
    for index in range(11):
        turn = math.tau * index / 11 + random.uniform(-0.1, 0.1)
        centre = Vector((math.cos(turn) * 0.62, math.sin(turn) * 0.62, 0))
        size = random.uniform(0.11, 0.17)
        rings = [[centre + Vector((math.cos(a) * size * r, math.sin(a) * size * r * 0.8, z)) + jitter(0.02)
                  for a in (math.tau * side / 6 + turn for side in range(6))] for z, r in ((-0.04, 1), (size * 0.9, 0.8),
                                                                                          (size * 1.3, 0.3))]
        pit.prism(CONCRETE, rings, painted(WHITE, random.uniform(0.55, 0.8)))
    pit.flat(CONCRETE, [Vector((math.cos(a) * 0.55, math.sin(a) * 0.55, 0.015)) for a in
                        (math.tau * side / 10 for side in range(10))], painted(SOOT, 0.8))
    pit.log((-1.3, 1.0, 0.18), (0.4, 1.5, 0.18), 0.17, 0.55)
    pit.collide_box((-1.3, 0.8, 0), (0.4, 1.7, 0.35))
    pit.save("buildings/fire_ring", "Ring", occlusion_distance=0.3, views=((30, 35),))


for seed, build in enumerate((cable_post, shed, lever, raft, boat, net_frame, fire_ring)):
    scene.reset(seed + 80)
    build()
