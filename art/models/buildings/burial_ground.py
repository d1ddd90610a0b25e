"""The waste burial ground: the excavator left with its bucket full, its huts, weighbridge, lorries, fence and stakes.

Fronts face -Y here, which is +Z in the game.
"""

import math
import random

from mathutils import Vector

from modelling import meshes, scene
from modelling.builder import UP
from modelling.structure import CONCRETE, STEEL, WOOD, Structure, glowing_glass, jitter
from models.buildings import _works as works
from models.buildings._works import DARK, EARTH, RED, WASTE, WHITE, YELLOW, bar, box, painted, wheel

FRONT = Vector((0, -1, 0))
SIDE = Vector((1, 0, 0))


def excavator():
    """A tracked excavator with its boom raised high over the front and the bucket hanging, heaped with waste."""
    rig = Structure()
    yellow, dark = painted(YELLOW), painted(DARK, 0.8)
    for x in (-1.6, 1.6):  # The tracks, with their idlers and sprockets showing at the ends.
        box(rig, STEEL, (x - 0.4, -2.8, 0.1), (x + 0.4, 2.8, 0.95), dark)
        for y in (-2.8, 2.8):
            rig.rod(STEEL, [(x - 0.42, y, 0.52), (x + 0.42, y, 0.52)], [0.45, 0.45], 12, 0.5)
        for y in (-1.6, -0.5, 0.6, 1.7):
            rig.rod(STEEL, [(x - 0.45, y, 0.28), (x + 0.45, y, 0.28)], [0.17, 0.17], 8, 0.6)
        rig.collide_box((x - 0.45, -3.25, 0), (x + 0.45, 3.25, 1.0))
    box(rig, STEEL, (-1.2, -1.4, 0.45), (1.2, 1.4, 1.1), dark)
    rig.rod(STEEL, [(0, 0, 1.1), (0, 0, 1.35)], [1.25, 1.25], 16, 0.6)
    box(rig, CONCRETE, (-1.7, -1.3, 1.35), (1.7, 2.6, 2.75), yellow)  # The body, its engine cover and counterweight.
    box(rig, CONCRETE, (-1.75, 2.55, 1.3), (1.75, 3.45, 2.55), painted(YELLOW, 0.6))
    box(rig, CONCRETE, (0.1, 0.4, 2.75), (1.55, 2.4, 3.05), painted(YELLOW, 0.8))
    rig.rod(STEEL, [(1.2, 1.8, 2.9), (1.2, 1.8, 4.0), (1.25, 1.95, 4.2)], [0.09, 0.09, 0.1], 8, 0.3)
    rig.collide_box((-1.75, -1.3, 1.1), (1.75, 3.45, 3.05))
    for x, y in ((-1.7, -1.6), (-0.45, -1.6), (-1.7, 0.35), (-0.45, 0.35)):  # The cab, its glass long gone.
        bar(rig, STEEL, (x + 0.04 * (x > -1), y, 2.75), (x, y, 4.55), (0.09, 0.09), yellow)
    box(rig, CONCRETE, (-1.75, -1.65, 2.75), (-0.4, 0.4, 3.3), yellow)
    box(rig, CONCRETE, (-1.78, -1.7, 4.5), (-0.37, 0.45, 4.62), yellow)
    box(rig, WOOD, (-1.35, -0.4, 3.3), (-0.8, 0.1, 3.65), painted(DARK))
    rig.collide_box((-1.78, -1.7, 2.75), (-0.37, 0.45, 4.62))
    pivot, knee, tip, hinge = (Vector(p) for p in ((0.35, -1.1, 2.4), (0.35, -4.6, 8.1), (0.35, -7.1, 9.4),
                                                    (0.35, -8.9, 5.6)))
    for start, end, size in ((pivot, knee, (0.75, 0.95)), (knee, tip, (0.7, 0.85)), (tip, hinge, (0.55, 0.7))):
        bar(rig, CONCRETE, start, end, size, yellow, SIDE)
        rig.collide_beam(start, end, size, SIDE)
    for x in (0.05, 0.65):  # The rams that hold the boom up, and the one that holds the stick.
        rig.rod(STEEL, [(x, -0.9, 1.7), (x, -3.2, 5.6)], [0.14, 0.14], 8, 0.75)
        rig.rod(STEEL, [(x, -3.2, 5.6), (x, -3.7, 6.4)], [0.08, 0.08], 8, 1.2)
    rig.rod(STEEL, [(0.35, -4.9, 8.8), (0.35, -7.4, 8.3)], [0.12, 0.12], 8, 0.75)
    for hub in (knee, tip, hinge):
        rig.rod(STEEL, [hub - SIDE * 0.45, hub + SIDE * 0.45], [0.16, 0.16], 8, 0.9)
    # The bucket, hung from the stick's end with its mouth up, and the earth heaped in it.
    mouth = hinge + Vector((0, -0.3, -1.25))
    rings = []
    for z, reach in ((-0.1, 0.35), (0.35, 0.6), (0.95, 0.72)):
        rings.append([mouth + Vector((x * 0.82, y * reach, z)) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))])
    rig.prism(CONCRETE, rings, painted(YELLOW, 0.65), FRONT)
    for x in (-0.6, -0.2, 0.2, 0.6):
        bar(rig, STEEL, mouth + Vector((x, -0.55, 0.9)), mouth + Vector((x, -0.95, 0.7)), (0.1, 0.06), dark, UP)
    heap = [[mouth + Vector((math.cos(a) * r * 0.8, math.sin(a) * r * 0.7, z)) + jitter(0.05)
             for a in (math.tau * side / 10 for side in range(10))] for z, r in ((0.9, 1.0), (1.2, 0.8), (1.42, 0.35))]
    rig.prism(WASTE, heap, WHITE)
    rig.collide_box(mouth + Vector((-0.85, -0.75, -0.1)), mouth + Vector((0.85, 0.75, 1.4)))
    rig.save("buildings/excavator", "Excavator", occlusion_distance=1.2, views=((40, 20), (200, 10)))


def gate_hut():
    """A plank booth on a brick footing, its door open toward -Y, with a shelf inside and a roof reaching out over
    the doorway."""
    hut = Structure()
    width, depth, height = 2.4, 2.2, 2.4
    x, y = width / 2, depth / 2
    box(hut, CONCRETE, (-x - 0.05, -y - 0.05, -0.2), (x + 0.05, y + 0.05, 0.15), painted(WHITE, 0.8))
    hut.collide_box((-x - 0.05, -y - 0.05, -0.2), (x + 0.05, y + 0.05, 0.15))
    base = 0.15
    works.plank_wall(hut, (-x, -y, base), (x, -y, base), height, FRONT, gap=(0.35, 1.25))
    works.plank_wall(hut, (x, y, base), (-x, y, base), height, -FRONT)
    works.plank_wall(hut, (-x, y, base), (-x, -y, base), height, -SIDE, gap=(0.7, 1.5))
    works.plank_wall(hut, (x, -y, base), (x, y, base), height, SIDE)
    for corner in ((-x, -y), (x, -y), (x, y), (-x, y)):
        hut.block(WOOD, (corner[0] - 0.06, corner[1] - 0.06, base), (corner[0] + 0.06, corner[1] + 0.06,
                                                                        base + height + 0.05), 0.6)
    hut.beam(WOOD, (-x, -y - 0.02, base + 2.0), (-x + 1.3, -y - 0.02, base + 2.0), (0.12, 0.05), FRONT, 0.7)
    works.roof(hut, ((-x - 0.3, -y - 1.1, base + height + 0.05), (x + 0.3, -y - 1.1, base + height + 0.05),
                     (x + 0.3, y + 0.3, base + height + 0.15), (-x - 0.3, y + 0.3, base + height + 0.15)))
    hut.beam(WOOD, (x - 0.1, y - 0.12, base + 0.9), (-x + 0.1, y - 0.12, base + 0.9), (0.35, 0.03), UP, 0.8)
    hut.beam(WOOD, (x - 0.1, y - 0.12, base + 1.45), (0.1, y - 0.12, base + 1.45), (0.3, 0.03), UP, 0.8)
    light = scene.add("Light", location=(0, -y - 0.5, base + height - 0.2))
    glass = bulb(hut, (0, -y - 0.25, base + height - 0.08))
    hut.save("buildings/gate_hut", "Hut", [glass, light], occlusion_distance=0.6, views=((30, 15), (210, 10)))


def bulb(prop, place):
    """Adds a caged bulb under a bracket, and returns its glass."""
    place = Vector(place)
    prop.rod(STEEL, [place + UP * 0.12, place + UP * 0.02], [0.03, 0.05], 6, 0.6)
    glass = meshes.ellipsoid("Glass", place - UP * 0.06, (0.06, 0.06, 0.07), subdivisions=2)
    glass.data.materials.append(glowing_glass())
    return glass


def weighbridge():
    """A steel deck over a concrete pit, 3.4 by 12 m, with its kerbs."""
    deck = Structure()
    box(deck, CONCRETE, (-1.9, -6.3, -0.3), (1.9, 6.3, 0.12), painted(WHITE, 0.75))
    for y in range(-6, 6, 2):
        box(deck, STEEL, (-1.6, y + 0.03, 0.12), (1.6, y + 1.97, 0.2), painted(DARK, random.uniform(0.8, 1)))
    for x in (-1.85, 1.7):
        box(deck, CONCRETE, (x, -6.3, 0.12), (x + 0.15, 6.3, 0.35), painted(YELLOW, 0.8))
    deck.collide_box((-1.9, -6.3, -0.3), (1.9, 6.3, 0.2))
    deck.save("buildings/weighbridge", "Weighbridge", occlusion_distance=0.4)


def lorry():
    """A dump lorry with its bonnet toward -Y, its cab's glass broken out and its bed rusted through."""
    truck = Structure()
    cab, bed, dark = painted((0.45, 0.56, 0.5)), painted((0.7, 0.55, 0.4), 0.8), painted(DARK, 0.6)
    for x in (-0.5, 0.5):
        box(truck, STEEL, (x - 0.1, -4.4, 0.7), (x + 0.1, 3.4, 0.95), dark)
    box(truck, CONCRETE, (-0.95, -4.6, 0.8), (0.95, -3.5, 1.75), cab)
    box(truck, STEEL, (-1.0, -4.75, 0.55), (1.0, -4.6, 1.0), dark)
    box(truck, CONCRETE, (-1.15, -3.5, 0.9), (1.15, -2.2, 1.8), cab)
    for x, y in ((-1.1, -3.45), (1.05, -3.45), (-1.1, -2.25), (1.05, -2.25)):
        bar(truck, STEEL, (x, y, 1.8), (x, y + 0.15, 2.75), (0.07, 0.07), cab)
    box(truck, CONCRETE, (-1.18, -3.55, 2.75), (1.18, -2.15, 2.85), cab)
    box(truck, CONCRETE, (-1.1, -2.35, 1.8), (1.1, -2.2, 2.75), cab)
    truck.collide_box((-1.18, -4.75, 0.5), (1.18, -2.15, 2.85))
    box(truck, STEEL, (-1.25, -2.0, 1.0), (1.25, 3.5, 1.15), bed)
    for x0, x1 in ((-1.25, -1.15), (1.15, 1.25)):
        box(truck, STEEL, (x0, -2.0, 1.15), (x1, 3.5, 1.95), bed)
    box(truck, STEEL, (-1.25, -2.1, 1.15), (1.25, -1.95, 2.4), bed)
    box(truck, STEEL, (-1.25, 3.35, 1.15), (1.25, 3.5, 1.8), bed)
    truck.collide_box((-1.25, -2.1, 0.8), (1.25, 3.5, 2.4))
    for y in (-3.7, 1.4, 2.7):
        for x in (-1.0, 1.0):
            wheel(truck, (x, y, 0.55), 0.55 if (x, y) != (1.0, 2.7) else 0.46, 0.38)
    box(truck, WOOD, (-0.4, 0.5, 1.15), (0.5, 1.8, 1.4), painted(EARTH))  # Earth left caked in the bed.
    truck.save("buildings/lorry", "Lorry", occlusion_distance=0.8, views=((40, 15), (220, 10)))


def fence():
    """Twenty metres of concrete posts along +X with barbed wire strung between, the tops bent outward to -Y."""
    run = Structure()
    posts = [x * 4.0 for x in range(6)]
    for x in posts:
        lean = random.uniform(-0.04, 0.04)
        bar(run, CONCRETE, (x, 0, -0.2), (x + lean, 0, 2.3), (0.16, 0.16), painted(WHITE, 0.85), FRONT)
        bar(run, CONCRETE, (x + lean, 0, 2.25), (x + lean, -0.45, 2.6), (0.12, 0.12), painted(WHITE, 0.8), UP)
    heights = (0.3, 0.75, 1.2, 1.65, 2.1)
    for z in heights:
        for left, right in zip(posts, posts[1:]):
            sag = random.uniform(0.03, 0.12)
            run.rod(STEEL, [(left, -0.09, z), ((left + right) / 2, -0.09, z - sag), (right, -0.09, z)],
                    [0.008] * 3, 3, 0.7)
    for z, y in ((2.4, -0.2), (2.55, -0.4)):
        for left, right in zip(posts, posts[1:]):
            run.rod(STEEL, [(left, y, z), ((left + right) / 2, y, z - 0.08), (right, y, z)], [0.01] * 3, 3, 0.6)
    run.collide_box((-0.1, -0.15, -0.2), (20.1, 0.15, 2.6))
    run.save("buildings/compound_fence", "Fence", occlusion_distance=0.3, views=((30, 10),))


def gate():
    """One leaf of a pipe gate, four metres along +X from its hinge at the origin, braced and wired."""
    leaf = Structure()
    red = painted(RED, 0.9)
    frame = [(0.05, 0, 0.15), (3.95, 0, 0.15), (3.95, 0, 2.1), (0.05, 0, 2.1)]
    for start, end in zip(frame, frame[1:] + frame[:1]):
        leaf.rod(STEEL, [start, end], [0.04, 0.04], 6, 0.9)
    leaf.rod(STEEL, [(0.05, 0, 0.15), (3.95, 0, 2.1)], [0.03, 0.03], 6, 0.9)
    for x in (1, 2, 3):
        leaf.rod(STEEL, [(x, 0, 0.15), (x, 0, 2.1)], [0.02, 0.02], 5, 0.8)
    for z in (0.6, 1.1, 1.6):
        leaf.rod(STEEL, [(0.05, 0, z), (3.95, 0, z)], [0.008, 0.008], 3, 0.7)
    box(leaf, STEEL, (1.6, -0.02, 0.9), (2.4, 0.02, 1.4), red)  # A plate that once said to keep out.
    leaf.collide_box((0, -0.06, 0.1), (4, 0.06, 2.15))
    leaf.save("buildings/compound_gate", "Gate", occlusion_distance=0.3, views=((20, 10),))


def gate_post():
    """A heavy concrete gate post with a steel cap and the stubs of the hinges on its -Y face."""
    post = Structure()
    box(post, CONCRETE, (-0.18, -0.18, -0.3), (0.18, 0.18, 2.7), painted(WHITE, 0.85), FRONT)
    box(post, STEEL, (-0.21, -0.21, 2.7), (0.21, 0.21, 2.78), painted(DARK, 0.7))
    for z in (0.4, 1.8):
        post.rod(STEEL, [(0, -0.18, z), (0, -0.3, z), (0, -0.3, z + 0.15)], [0.025] * 3, 6, 0.8)
    for z in (0.9, 1.6):  # Yellow and black, to be seen by a driver.
        box(post, CONCRETE, (-0.185, -0.185, z), (0.185, 0.185, z + 0.25), painted(YELLOW, 0.9), FRONT)
    post.collide_box((-0.18, -0.18, -0.3), (0.18, 0.18, 2.78))
    post.save("buildings/gate_post", "Post", occlusion_distance=0.2, views=((30, 10),))


def stake():
    """A survey stake, its top painted red."""
    post = Structure()
    tint = painted(WHITE, 0.8)
    tip = painted(RED, 1.1)
    rings = [[Vector((x, y, z)) for x, y in ((-0.035, -0.035), (0.035, -0.035), (0.035, 0.035), (-0.035, 0.035))]
             for z in (-0.3, 1.0)]
    post.prism(WOOD, rings, tint)
    rings = [[Vector((x, y, z)) for x, y in ((-0.036, -0.036), (0.036, -0.036), (0.036, 0.036), (-0.036, 0.036))]
             for z in (1.0, 1.3)]
    post.prism(WOOD, rings, tip)
    post.beam(STEEL, (0.04, 0, 1.25), (0.04, 0, 0.95), (0.02, 0.004), SIDE, 0.6)
    post.collide_box((-0.04, -0.04, 0), (0.04, 0.04, 1.3))
    post.save("buildings/field_stake", "Stake", occlusion_distance=0.1, views=((30, 10),))


def mound():
    """A low heap of clay over a filled trench, about six metres by four, smooth but lumpy."""
    heap = Structure()
    sides, tint = 24, painted(EARTH, 0.85)
    levels = ((-0.15, 1.0), (0.15, 0.95), (0.42, 0.84), (0.68, 0.7), (0.9, 0.52), (1.06, 0.32), (1.14, 0.12))
    rows, normals = [], []
    for z, reach in levels:
        row, row_normals = [], []
        for side in range(sides + 1):
            turn = math.tau * (side % sides) / sides
            lump = 1 + 0.06 * math.sin(turn * 3 + z * 5) + 0.04 * math.cos(turn * 7 - z * 3)
            point = Vector((math.cos(turn) * 3 * reach * lump, math.sin(turn) * 2 * reach * lump, z))
            row.append(point)
            # The slope of a dome of these proportions, tilted up the more the heap narrows.
            row_normals.append(Vector((math.cos(turn) / 3, math.sin(turn) / 2, 1.4 * (1 - reach) + 0.15)).normalized())
        rows.append(row)
        normals.append(row_normals)
    uvs = [[(point.x / CONCRETE.tile[0], point.y / CONCRETE.tile[1]) for point in row] for row in rows]
    heap.sheet(CONCRETE.material, rows, uvs, tint, normals)
    top = levels[-1][0]
    heap.flat(CONCRETE, [Vector((p.x, p.y, top)) for p in rows[-1][:-1]], tint)
    heap.collide_box((-2.4, -1.5, -0.15), (2.4, 1.5, 0.6))
    heap.save("buildings/waste_mound", "Mound", occlusion_distance=0.8, views=((30, 25),))


def board():
    """A notice board of planks under a drip strip, to be nailed to a post."""
    sign = Structure()
    for z in (0.05, 0.2, 0.35, 0.5):
        sign.beam(WOOD, (-0.45, 0, z + 0.07), (0.45, 0, z + 0.07), (0.14, 0.025), FRONT, random.uniform(0.75, 0.95))
    sign.beam(WOOD, (-0.5, -0.03, 0.66), (0.5, -0.03, 0.66), (0.08, 0.04), UP, 0.6)
    sign.beam(STEEL, (-0.42, -0.016, 0.44), (0.42, -0.016, 0.44), (0.06, 0.004), FRONT, 0.4)
    sign.collide_box((-0.5, -0.03, 0), (0.5, 0.03, 0.7))
    sign.save("buildings/notice_board", "Board", occlusion_distance=0.1, views=((10, 5),))


for seed, build in enumerate((excavator, gate_hut, weighbridge, lorry, fence, gate, stake, mound, board, gate_post)):
    scene.reset(seed + 40)
    build()
