"""The crew's last camp on the island: their tents, the dead tree hung with their radios, their masks laid out in a
row, the standing stones round it all, the bones in the reeds, a camp lantern, and the raft that brought them."""

import math
from random import uniform

from mathutils import Vector

from modelling import export, meshes, scene
from modelling.builder import UP
from modelling.structure import BARK, CONCRETE, SACKING, STEEL, WOOD, Structure, jitter, weathering
from models.buildings import _furniture as furniture
from models.props import _crew as crew

CANVAS = (0.42, 0.46, 0.32)
BONE = (0.95, 0.9, 0.76)
STRAW = (0.62, 0.58, 0.4)


def drawn_only(prop, name, node, occlusion_distance):
    """Exports a model that nothing collides with."""
    prop.occlude(occlusion_distance)
    export.save_model(name, [prop.finish(node)])


def tent(prop, open_front):
    """A ridge tent along Y, its front towards -Y; an open one has its flaps tied back."""
    half_width, half_length, ridge = 1.0, 1.15, 1.3
    for end in (-1, 1):
        foot = Vector((0, end * half_length, 0))
        prop.rod(WOOD, [foot - UP * 0.1, foot + UP * (ridge + 0.12)], (0.022, 0.02), 6)
        for side in (-1, 1):
            peg = foot + Vector((side * 0.25, end * 1.1, 0.03))
            prop.rod(SACKING, [foot + UP * ridge, peg], (0.005, 0.005), 3, 0.6)
            prop.rod(WOOD, [peg - UP * 0.1, peg + UP * 0.05], (0.012, 0.012), 4)
    for side in (-1, 1):
        rows = []
        for share in (0.0, 0.35, 0.7, 1.0):
            y = -half_length + 2 * half_length * share
            sag = 0.05 * math.sin(share * math.pi)
            rows.append([Vector((side * half_width * t, y, ridge - (ridge - 0.06) * t - sag * t * (1 - t) * 4))
                         + jitter(0.01) * t for t in (0.0, 0.5, 1.0)][::side])
        crew.cloth(prop, rows, CANVAS)
        # Its hems are pegged down.
        for y in (-half_length, 0, half_length):
            peg = Vector((side * (half_width + 0.12), y, 0.03))
            prop.rod(WOOD, [peg - UP * 0.08, peg + UP * 0.06], (0.012, 0.012), 4)
    back = [Vector((x * half_width, half_length, (1 - abs(x)) * ridge + 0.04)) for x in (-1, 0, 1)]
    crew.cloth(prop, [[Vector((-half_width, half_length, 0.04)), Vector((half_width, half_length, 0.04))],
                 [back[1] - Vector((0.01, 0, 0)), back[1] + Vector((0.01, 0, 0))]], CANVAS)
    front_y = -half_length
    if open_front:
        for side in (-1, 1):
            tie = Vector((side * 0.62, front_y - 0.05, 0.55))
            crew.cloth(prop, [[Vector((side * 0.12, front_y, ridge - 0.1)), tie],
                         [Vector((side * 0.02, front_y - 0.02, ridge)), tie + UP * 0.2]], CANVAS)
    else:
        crew.cloth(prop, [[Vector((-half_width, front_y, 0.04)), Vector((half_width * 0.1, front_y - 0.04, 0.06))],
                     [Vector((-0.01, front_y, ridge)), Vector((0.01, front_y, ridge))]], CANVAS)
        crew.cloth(prop, [[Vector((-0.05, front_y - 0.02, 0.1)), Vector((half_width, front_y, 0.04))],
                     [Vector((-0.01, front_y - 0.01, ridge - 0.05)), Vector((0.01, front_y, ridge))]],
              (0.36, 0.4, 0.28))
    # A ground sheet and a rolled bag inside.
    prop.block(SACKING, (-0.8, -1.05, 0.0), (0.8, 1.05, 0.02), 0.45)
    prop.rod(SACKING, [Vector((-0.35, 0.75, 0.1)), Vector((0.35, 0.72, 0.1))], (0.1, 0.1), 8, 0.6)
    prop.collide_beam(Vector((0, -half_length, 0)), Vector((0, half_length, 0)), (0.3, 2.6), (1, 0, 0))
    for side in (-1, 1):
        prop.collide_beam(Vector((side * 0.5, -half_length, 0.65)), Vector((side * 0.5, half_length, 0.65)),
                          (0.05, 1.6), (side, 0, 0.8))


def radio_tree():
    """A dead pine, stripped to its limbs, with the crew's radios hung from them on their straps."""
    prop = Structure()
    trunk = [Vector((0, 0, -0.3)), Vector((0.05, 0.02, 1.5)), Vector((-0.04, 0.06, 3.2)), Vector((0.08, 0.02, 4.6)),
             Vector((0.02, -0.05, 5.6))]
    prop.rod(BARK, trunk, (0.24, 0.19, 0.15, 0.1, 0.04), 9, 0.55)
    hooks = []
    for index, (height, turn, reach) in enumerate(((1.9, 0.3, 1.7), (2.3, 2.4, 1.5), (2.8, 4.3, 1.4), (3.3, 1.2, 1.2),
                                                   (3.7, 3.3, 1.0), (4.2, 5.4, 0.8))):
        root = Vector((0, 0, height)) + jitter(0.03)
        way = Vector((math.cos(turn), math.sin(turn), 0.25))
        tip = root + way * reach + UP * uniform(-0.2, 0.3)
        middle = root.lerp(tip, 0.5) + UP * 0.12
        prop.rod(BARK, [root, middle, tip], (0.07 - index * 0.007, 0.045, 0.012), 6, 0.5)
        for share in (0.55, 0.9):
            twig = root.lerp(tip, share)
            prop.rod(BARK, [twig, twig + Vector((uniform(-0.4, 0.4), uniform(-0.4, 0.4), uniform(0.2, 0.5)))],
                     (0.015, 0.004), 4, 0.5)
        hooks.append((root.lerp(tip, 0.7), turn))
    for rise in (0.8, 1.2):
        prop.rod(BARK, [Vector((0.1, 0, rise)), Vector((0.45, -0.2, rise - 0.1))], (0.04, 0.01), 5, 0.5)
    dials = [crew.radio(prop, top, turn + math.pi / 2 + uniform(-0.4, 0.4), lit=(index == 0))
             for index, (top, turn) in enumerate(hooks)]
    extra = crew.radio(prop, hooks[2][0] + Vector((0.2, 0.1, 0.04)), hooks[2][1] + 1.9)
    assert extra is None
    prop.collide_beam(Vector((0, 0, 0)), Vector((0, 0, 4.6)), (0.4, 0.4))
    light = scene.add("Light", location=hooks[0][0] - UP * 0.4)
    prop.save("props/radio_tree", "Tree", [dials[0], light], occlusion_distance=0.6)


def mask_row():
    """Four masks laid out face up on a ground sheet, as one lays out the dead."""
    prop = Structure()
    prop.block(SACKING, (-1.1, -0.3, 0), (1.1, 0.3, 0.012), 0.5)
    for index, x in enumerate((-0.78, -0.27, 0.26, 0.8)):
        crew.gas_mask(prop, (x + uniform(-0.03, 0.03), uniform(-0.04, 0.04), 0.06), UP, (uniform(-0.1, 0.1), 1, 0))
    prop.collide_box((-1.1, -0.3, 0), (1.1, 0.3, 0.05))
    prop.save("props/mask_row", "Masks", occlusion_distance=0.3)


def standing_stone(prop, centre, size, height):
    """A leaning field stone from jittered rings, darker at its foot."""
    sides, turn = 7, uniform(0, math.tau)
    lean = Vector((uniform(-0.12, 0.12), uniform(-0.12, 0.12), 0))
    rings = []
    for level, share in ((-0.1, 1.0), (0.4, 0.9), (0.8, 0.65), (1.0, 0.3)):
        ring = []
        for corner in range(sides):
            angle = turn + math.tau * corner / sides
            reach = size * share * uniform(0.8, 1.15)
            ring.append(Vector(centre) + lean * level * height + Vector((
                math.cos(angle) * reach, math.sin(angle) * reach * 0.7, height * level * uniform(0.95, 1.05))))
        rings.append(ring)
    prop.prism(CONCRETE, rings, weathering(uniform(0.35, 0.55)))
    prop.collide(meshes.loft("Collider", [rings[0], rings[-2]]))


def stone_ring():
    """Nine stones set in a ring of seven metres across, round the place where the crew made camp."""
    prop = Structure()
    for index in range(9):
        angle = math.tau * index / 9 + uniform(-0.12, 0.12)
        radius = 3.5 * uniform(0.95, 1.05)
        standing_stone(prop, (math.cos(angle) * radius, math.sin(angle) * radius, 0), uniform(0.22, 0.32),
                       uniform(0.6, 1.2))
    prop.save("props/stone_ring", "Stones", occlusion_distance=0.5)


def bones():
    """A skull, a broken rib cage and long bones, half in the mud."""
    prop = Structure()
    tint = crew.tinted(BONE, 0.06)
    skull = Vector((0.1, 0.05, 0.07))
    crew.lathe(prop, CONCRETE, crew.frame_at(skull, (0.3, -1, 0.2)),
               ((-0.09, 0.02), (-0.07, 0.07), (-0.02, 0.09), (0.04, 0.085), (0.09, 0.05), (0.11, 0.01)), tint, 10)
    for side in (-1, 1):
        eye = skull + Vector((side * 0.035, -0.08, 0.02))
        crew.lathe(prop, STEEL, crew.frame_at(eye, (0, -1, 0.1)), ((0, 0.02), (0.01, 0.018)),
                   crew.tinted((0.05, 0.05, 0.04), 0.01), 6)
    spine = [Vector((-0.3 + 0.12 * step, 0.35, 0.03 + 0.01 * math.sin(step))) for step in range(6)]
    for point in spine:
        crew.lathe(prop, CONCRETE, crew.frame_at(point, (1, 0, 0)), ((-0.03, 0.02), (0.03, 0.022)), tint, 6)
    for index, point in enumerate(spine[1:5]):
        for side in (-1, 1):
            if index == 2 and side == 1:
                continue  # One is snapped off.
            arc = [point + Vector((0.02 * step, side * 0.09 * step, 0.1 * math.sin(step * 0.9))) for step in
                   range(4)]
            prop.rod(CONCRETE, arc, (0.008, 0.009, 0.008, 0.006), 4)
    for start, end in (((-0.5, -0.2, 0.02), (-0.05, -0.35, 0.03)), ((0.3, 0.2, 0.02), (0.7, 0.05, 0.025)),
                       ((-0.7, 0.1, 0.02), (-0.45, 0.55, 0.02))):
        start, end = Vector(start), Vector(end)
        crew.lathe(prop, CONCRETE, crew.frame_at(start, end - start),
                   [(share * (end - start).length, radius) for share, radius in
                    ((0, 0.02), (0.05, 0.028), (0.12, 0.016), (0.88, 0.015), (0.95, 0.027), (1, 0.018))], tint, 6)
    drawn_only(prop, "props/bones", "Bones", 0.2)


def reeds():
    """A clump of dry reeds, blades and seed heads, a metre and a half high."""
    prop = Structure()
    for index in range(70):
        angle, reach = uniform(0, math.tau), uniform(0, 0.7) ** 0.8
        foot = Vector((math.cos(angle) * reach, math.sin(angle) * reach * 0.8, -0.1))
        height = uniform(0.8, 1.7)
        bend = Vector((uniform(-0.25, 0.25), uniform(-0.25, 0.25), 0)) + foot * 0.3
        width = uniform(0.01, 0.018)
        across = Vector((-math.sin(angle * 3), math.cos(angle * 3), 0)) * width
        rows = [[foot + bend * share ** 2 + UP * height * share - across * (1 - share),
                 foot + bend * share ** 2 + UP * height * share + across * (1 - share)] for share in (0, 0.5, 0.85, 1)]
        crew.cloth(prop, rows, tuple(channel * uniform(0.75, 1.05) for channel in STRAW))
        if index % 6 == 0:
            head = foot + bend + UP * height
            prop.rod(SACKING, [head - UP * 0.02, head + UP * 0.16], (0.014, 0.01), 4, 0.35)
    drawn_only(prop, "props/reeds", "Near", 0.4)


def camp_lantern():
    """A storm lantern hung from a forked stake, with little oil left."""
    prop = Structure()
    prop.rod(WOOD, [Vector((0, 0, -0.2)), Vector((0.02, 0, 1.1)), Vector((0.05, 0, 1.45))], (0.03, 0.026, 0.02), 6)
    prop.rod(WOOD, [Vector((0.02, 0, 1.3)), Vector((0.28, 0, 1.52))], (0.016, 0.01), 5)
    flame = Vector((0.25, 0, 1.12))
    glass = furniture.lantern(prop, flame, 1.5)
    prop.collide_beam(Vector((0, 0, 0)), Vector((0, 0, 1.4)), (0.08, 0.08))
    prop.save("props/camp_lantern", "Stake", [glass, scene.add("Light", location=flame)], occlusion_distance=0.3)


def raft():
    """A raft of lashed logs that runs on a cable, with its lever on a post at the front; the front is -Y."""
    prop = Structure()
    for index in range(9):
        x = -1.4 + index * 0.35
        prop.log(Vector((x, -2.0 + uniform(-0.1, 0.1), 0.05)), Vector((x, 2.0 + uniform(-0.1, 0.1), 0.05)),
                 uniform(0.15, 0.18), 0.7)
    for y in (-1.6, 0, 1.6):
        prop.beam(WOOD, (-1.6, y, 0.24), (1.6, y, 0.24), (0.14, 0.08), splintered=0.03)
    for y in (-1.5, 1.5):
        prop.rod(STEEL, [Vector((1.35, y, 0.2)), Vector((1.35, y, 1.3))], (0.04, 0.04), 6, 0.5)
        prop.rod(STEEL, [Vector((1.25, y, 1.3)), Vector((1.45, y, 1.3))], (0.05, 0.05), 6, 0.5)
    # The cable runs ashore at the front, and back across the lake, out of sight, behind.
    prop.rod(STEEL, [Vector((1.35, -9, 1.3)), Vector((1.35, 120, 1.3))], (0.012, 0.012), 4, 0.35)
    post = Vector((0.9, -1.75, 0.28))
    prop.beam(WOOD, post, post + UP * 0.9, (0.12, 0.12), (0, 1, 0), 0.8)
    prop.rod(STEEL, [post + UP * 0.7, post + Vector((-0.05, -0.25, 1.45))], (0.025, 0.02), 6, 0.5)
    prop.rod(STEEL, [post + Vector((-0.05, -0.25, 1.45)), post + Vector((-0.05, -0.27, 1.6))], (0.035, 0.035), 6, 0.4)
    prop.collide_box((-1.6, -2.1, -0.2), (1.6, 2.1, 0.28))
    prop.save("props/raft", "Raft", occlusion_distance=0.6)


for seed, open_front, name in ((101, False, "props/tent"), (109, True, "props/tent_open")):
    scene.reset(seed)
    shelter = Structure()
    tent(shelter, open_front)
    shelter.save(name, "Tent", occlusion_distance=0.8)
scene.reset(102)
radio_tree()
scene.reset(103)
mask_row()
scene.reset(104)
stone_ring()
scene.reset(105)
bones()
scene.reset(106)
reeds()
scene.reset(107)
camp_lantern()
scene.reset(108)
raft()
