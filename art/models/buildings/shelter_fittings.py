"""What the people who waited in the shelter left: made beds, their masks on hooks, water tanks, the first-aid
cabinet, tins in open crates, a child's drawing, the watchman's cot and desk lamp, and cages round the bulbs of the
emergency line. It stands in the frame of the shelter's rooms, so that both share one origin."""

import math
from random import uniform

from mathutils import Vector

from modelling import materials, meshes, scene
from modelling.builder import UP, Builder
from modelling.structure import SACKING, STEEL, WOOD, Structure, glowing_glass, jitter
from models.props import _crew as crew

BLANKET = (0.3, 0.32, 0.38)
LINEN = (0.72, 0.7, 0.62)
PAINT = (0.66, 0.68, 0.62)
RED = (0.5, 0.08, 0.06)
BERTHS = [(x, y, level) for x, y in ((-3.8, 8.4), (-3.8, 11.6), (-2.0, 11.7)) for level in (0.38, 1.35)]
BULBS = (Vector((0.3, 4.0, 2.25)), Vector((-0.8, 10.2, 2.2)), Vector((5.2, 10.6, 2.25)))
COT = Vector((2.42, 11.8, 0))
DESK_LAMP = Vector((0.72, 10.62, 0.78))


def made_bed(prop, centre, half_width, half_length, top):
    """Lays a blanket over a mattress, tucked in at its sides and turned down at the head, and a pillow on it."""
    across = [-1.08, -1.0, -0.6, 0, 0.6, 1.0, 1.08]
    rows = []
    for y in (-1.0, -0.3, 0.4, 0.62):
        row = []
        for x in across:
            drop = 0.0 if abs(x) < 0.95 else 0.09
            row.append(centre + Vector((x * half_width, y * half_length, top + 0.015 - drop + 0.01 * (1 - x * x))))
        rows.append(row)
    crew.cloth(prop, rows, BLANKET, both_sides=False)
    fold = [[point + Vector((0, 0.02, 0.012)) for point in rows[-1]],
            [point + Vector((0, 0.11, 0.022)) for point in rows[-1]]]
    crew.cloth(prop, fold, LINEN, both_sides=False)
    pillow = centre + Vector((0, half_length * 0.82, top + 0.05))
    rings = [[pillow + Vector((x * 0.3, y * 0.17, z)) + jitter(0.008) for x, y in
              ((-1, -1), (1, -1), (1, 1), (-1, 1))] for z in (-0.04, 0.02, 0.05)]
    rings[1] = [point * 1.0 + (point - pillow) * 0.08 for point in rings[1]]
    prop.prism(SACKING, rings, crew.tinted(LINEN, 0.04))


def cot(prop):
    """The watchman's low cot along the wall, its blanket thrown back."""
    half_width, half_length, height = 0.4, 0.95, 0.36
    for x in (-half_width, half_width):
        prop.beam(WOOD, COT + Vector((x, -half_length, height)), COT + Vector((x, half_length, height)), (0.07, 0.08))
        for y in (-half_length, half_length):
            prop.beam(WOOD, COT + Vector((x, y, 0)), COT + Vector((x, y, height + 0.04)), (0.06, 0.06), (0, 1, 0), 0.8)
    for y in (-0.6, 0, 0.6):
        prop.beam(WOOD, COT + Vector((-half_width, y, height)), COT + Vector((half_width, y, height)), (0.12, 0.03))
    prop.block(SACKING, COT + Vector((-0.37, -0.9, height + 0.02)), COT + Vector((0.37, 0.9, height + 0.1)), 0.75)
    made_bed(prop, COT + Vector((0, 0, 0)), 0.37, 0.9, height + 0.1)
    prop.collide_box(COT - Vector((half_width, half_length, 0)), COT + Vector((half_width, half_length, 0.46)))


def desk_lamp(prop):
    """A steel desk lamp on its weighted foot, bent over the watchman's papers. Returns its bulb."""
    prop.rod(STEEL, [DESK_LAMP + UP * rise for rise in (0, 0.03)], (0.07, 0.07), 10, 0.5)
    elbow = DESK_LAMP + Vector((0.05, 0.04, 0.32))
    head = DESK_LAMP + Vector((-0.1, -0.05, 0.44))
    prop.rod(STEEL, [DESK_LAMP, elbow, head], (0.01, 0.01, 0.01), 4, 0.4)
    bulb = head - UP * 0.09
    prop.rod(STEEL, [bulb + UP * rise for rise, _ in ((-0.02, 0.085), (0.03, 0.07), (0.09, 0.025))],
             (0.085, 0.07, 0.025), 12, 0.45)
    glass = Builder()
    glass.skin(glowing_glass(), meshes.rings_along([bulb + UP * rise for rise in (-0.05, -0.01, 0.03)],
                                                   (0.012, 0.035, 0.02), 8), (0, 1), 1)
    return glass.finish("DeskBulb")


def mask_hooks(prop):
    """A board of hooks on the dormitory's wall, with a mask hung on each."""
    wall = -4.5 + 0.18
    prop.beam(WOOD, (wall + 0.02, 9.45, 1.62), (wall + 0.02, 10.55, 1.62), (0.12, 0.03), (1, 0, 0))
    for index, y in enumerate((9.6, 9.87, 10.14, 10.41)):
        hook = Vector((wall + 0.06, y, 1.6))
        prop.rod(STEEL, [hook, hook + Vector((0.05, 0, 0.02)), hook + Vector((0.06, 0, 0.05))], (0.006,) * 3, 4, 0.4)
        if index != 2:  # One of them was taken down.
            crew.gas_mask(prop, hook + Vector((0.07, uniform(-0.01, 0.01), -0.16)), (1, uniform(-0.1, 0.1), -0.2))


def water_tanks(prop):
    """Two riveted drinking-water tanks on a timber stand against the dormitory's wall, each with its tap."""
    for x in (-2.4, -1.6):
        base = Vector((x, 7.52, 0))
        prop.beam(WOOD, base + Vector((-0.35, 0, 0.12)), base + Vector((0.35, 0, 0.12)), (0.6, 0.1))
        for side in (-1, 1):
            prop.beam(WOOD, base + Vector((side * 0.25, 0, 0)), base + Vector((side * 0.25, 0, 0.08)), (0.1, 0.6),
                      (0, 1, 0))
        crew.lathe(prop, STEEL, crew.frame_at(base + UP * 0.17, UP, (0, 1, 0)),
                   ((0, 0.3), (0.04, 0.31), (0.6, 0.31), (1.15, 0.31), (1.2, 0.28), (1.24, 0.1)),
                   crew.tinted((0.44, 0.48, 0.42), 0.08), 14)
        tap = base + Vector((0, 0.31, 0.3))
        prop.rod(STEEL, [tap, tap + Vector((0, 0.08, 0)), tap + Vector((0, 0.09, -0.05))], (0.015, 0.015, 0.012), 6,
                 0.5)
        prop.collide_box(base - Vector((0.35, 0.33, 0)), base + Vector((0.35, 0.35, 1.42)))
    prop.rod(STEEL, [Vector((-2.0, 7.95, 0.02)), Vector((-1.98, 8.0, 0.05))], (0.06, 0.055), 8, 0.6)  # A mug.


def tin_crates(prop):
    """Two open crates of tinned food before the shelves, one already half emptied."""
    for centre, full in ((Vector((4.0, 12.1, 0)), 1.0), (Vector((5.05, 12.12, 0)), 0.5)):
        half = (0.3, 0.22, 0.36)
        middle = UP * half[2]
        for side in (-1, 1):
            prop.beam(WOOD, centre + middle + Vector((side * half[0], -half[1], 0)),
                      centre + middle + Vector((side * half[0], half[1], 0)), (half[2] * 2, 0.03), (1, 0, 0))
            prop.beam(WOOD, centre + middle + Vector((-half[0], side * half[1], 0)),
                      centre + middle + Vector((half[0], side * half[1], 0)), (half[2] * 2, 0.03), (0, 1, 0))
        prop.block(WOOD, centre - Vector((half[0], half[1], 0)), centre + Vector((half[0], half[1], 0.03)))
        for column in range(4):
            for row in range(3):
                if (column + row) / 6 > full:
                    continue
                tin = centre + Vector((-0.22 + column * 0.145, -0.13 + row * 0.13, half[2] * 2 - 0.16))
                prop.rod(STEEL, [tin, tin + UP * 0.12], (0.05, 0.05), 8, uniform(0.55, 0.8))
        prop.collide_box(centre - Vector((half[0], half[1], 0)), centre + Vector((half[0], half[1], half[2] * 2)))
    prop.block(WOOD, (3.6, 12.3, 0.72), (3.9, 12.4, 0.75))  # A loose lid.
    prop.rod(STEEL, [Vector((4.6, 11.6, 0.05)), Vector((4.62, 11.5, 0.06))], (0.05, 0.05), 8, 0.5)  # A dropped tin.


def first_aid_cabinet(prop):
    """A white steel cabinet with a red cross, on the passage wall."""
    wall = 1.0 - 0.17
    low, high = Vector((wall - 0.16, 3.0, 1.25)), Vector((wall, 3.48, 1.8))
    paint = crew.tinted(PAINT, 0.04)
    corners = [Vector((low.x, low.y, 0)), Vector((wall, low.y, 0)), Vector((wall, high.y, 0)), Vector((low.x, high.y,
                                                                                                     0))]
    prop.prism(STEEL, [[corner + UP * low.z for corner in corners], [corner + UP * high.z for corner in corners]],
               paint)
    front = low.x - 0.004
    for (y0, z0), (y1, z1) in (((3.2, 1.36), (3.28, 1.7)), ((3.1, 1.49), (3.38, 1.57))):
        prop.face(STEEL.material, [Vector((front, y0, z0)), Vector((front, y0, z1)), Vector((front, y1, z1)),
                                   Vector((front, y1, z0))], [(0, 0)] * 4, crew.tinted(RED, 0.02))
    prop.rod(STEEL, [Vector((front, 3.43, 1.5)), Vector((front - 0.03, 3.43, 1.5))], (0.008, 0.008), 4, 0.4)


def drawing(prop):
    """A child's drawing pinned to the dormitory's north wall, its corner curling."""
    sheet = materials.game_material("child_drawing", "textures/props/child_drawing.jpg", roughness=0.9)
    wall = 13.0 - 0.165
    y = wall - 0.004
    left, right, bottom, top = -1.25, -0.65, 1.05, 1.5
    points = [Vector((right, y, bottom)), Vector((left, y, bottom)), Vector((left, y - 0.01, top)),
              Vector((right, y - 0.03, top + 0.01))]
    prop.face(sheet, points, [(0, 0), (1, 0), (1, 1), (0, 1)], (0.85, 0.83, 0.78))
    for corner in (points[1], points[2]):
        prop.rod(STEEL, [corner + Vector((0.02, -0.006, 0.02)), corner + Vector((0.02, -0.012, 0.02))], (0.006,) * 2,
                 4, 0.6)


def bulb_cages(prop):
    """Wire cages round the bulbs of the emergency line, and the line's cable along the ceiling between them."""
    for bulb in BULBS:
        for turn in range(6):
            way = Vector((math.cos(turn * math.tau / 6), math.sin(turn * math.tau / 6), 0))
            prop.rod(STEEL, [bulb + UP * 0.14 + way * 0.05, bulb + way * 0.1, bulb - UP * 0.13 + way * 0.06],
                     (0.004,) * 3, 3, 0.5)
        for rise, radius in ((0.0, 0.1), (-0.13, 0.06)):
            ring = [bulb + UP * rise + Vector((math.cos(t), math.sin(t), 0)) * radius for t in
                    [index * math.tau / 10 for index in range(11)]]
            prop.rod(STEEL, ring, (0.004,) * len(ring), 3, 0.5)
    ceiling = 2.62
    line = [Vector((0.6, 0.3, ceiling)), Vector((0.6, 4.0, ceiling)), BULBS[0] + UP * 0.35, Vector((0.6, 6.9,
            ceiling)), Vector((0.0, 7.3, ceiling)), Vector((-0.8, 10.2, ceiling)), Vector((2.9, 10.3, ceiling)),
            Vector((5.2, 10.6, ceiling))]
    prop.rod(STEEL, line, (0.008,) * len(line), 4, 0.3)


def main():
    scene.reset(23)
    prop = Structure()
    for x, y, level in BERTHS:
        made_bed(prop, Vector((x, y, level)), 0.4, 0.95, 0.17)
    cot(prop)
    lamp = desk_lamp(prop)
    mask_hooks(prop)
    water_tanks(prop)
    tin_crates(prop)
    first_aid_cabinet(prop)
    drawing(prop)
    bulb_cages(prop)
    # The pallet by the stores' doorway, where the suits were kept.
    for x in (2.1, 2.3, 2.5, 2.7):
        prop.beam(WOOD, (x, 8.3, 0.1), (x, 9.1, 0.1), (0.14, 0.025), splintered=0.02)
    for y in (8.35, 9.05):
        prop.beam(WOOD, (2.0, y, 0), (2.8, y, 0), (0.08, 0.09), (0, 1, 0))
    prop.collide_box((2.0, 8.3, 0), (2.8, 9.1, 0.11))
    prop.save("buildings/shelter_fittings", "Fittings", [lamp], occlusion_distance=0.5)


main()
