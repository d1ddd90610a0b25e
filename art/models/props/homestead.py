"""The forester's yard: a lean-to woodshed with its woodpile, a log well with a windlass and a bucket, a washing line
with the washing frozen stiff on it, an empty kennel with its chain, and a bicycle with no tyres."""

import math
from random import choice, uniform

from mathutils import Matrix, Vector

from modelling import scene
from modelling.builder import UP
from modelling.structure import BARK, ROOFING, SACKING, STEEL, WOOD, Structure, jitter, weathering

X, Y = Vector((1, 0, 0)), Vector((0, 1, 0))


# The woodshed: open to -Y, its roof sloping down to the back.

SHED_HALF_WIDTH, SHED_DEPTH, SHED_FRONT_HEIGHT, SHED_BACK_HEIGHT = 1.9, 1.6, 2.45, 1.9


def woodshed(prop):
    """Four posts, boarded sides and back, a roof of corrugated sheets, and split logs stacked nearly to the roof."""
    w, depth = SHED_HALF_WIDTH, SHED_DEPTH
    front, back = -depth / 2, depth / 2
    for x in (-w, w):
        prop.beam(WOOD, (x, front, -0.3), (x, front, SHED_FRONT_HEIGHT), (0.12, 0.12), Y, 0.8)
        prop.beam(WOOD, (x, back, -0.3), (x, back, SHED_BACK_HEIGHT), (0.12, 0.12), Y, 0.8)
    prop.beam(WOOD, (-w - 0.2, front, SHED_FRONT_HEIGHT), (w + 0.2, front, SHED_FRONT_HEIGHT), (0.12, 0.1))
    prop.beam(WOOD, (-w - 0.2, back, SHED_BACK_HEIGHT), (w + 0.2, back, SHED_BACK_HEIGHT), (0.12, 0.1))
    for x in (-w, 0, w):
        prop.beam(WOOD, (x, front - 0.4, SHED_FRONT_HEIGHT + 0.1 + 0.07),
                  (x, back + 0.3, SHED_BACK_HEIGHT + 0.1 - 0.04), (0.07, 0.1))

    def roof_height(y):
        return SHED_FRONT_HEIGHT + (SHED_BACK_HEIGHT - SHED_FRONT_HEIGHT) * (y - front) / (back - front) + 0.2

    edges = (-w - 0.35, -0.6, 0.7, w + 0.35)
    for left, right in zip(edges, edges[1:]):
        corners = [Vector((left, front - 0.45, roof_height(front - 0.45) + uniform(-0.02, 0.02))),
                   Vector((right + 0.1, front - 0.45, roof_height(front - 0.45))),
                   Vector((right + 0.1, back + 0.35, roof_height(back + 0.35))),
                   Vector((left, back + 0.35, roof_height(back + 0.35) + uniform(-0.03, 0.03)))]
        prop.prism(ROOFING, [corners, [corner + UP * 0.025 for corner in corners]], weathering(uniform(0.7, 0.9)), Y)
    # Boards on the back and the two sides, some gone.
    for index in range(int(2 * w / 0.17)):
        x = -w + 0.1 + index * 0.17
        if index in (5, 13):
            continue
        prop.beam(WOOD, (x, back + 0.07, -0.05), (x, back + 0.07, SHED_BACK_HEIGHT - 0.05 + uniform(-0.05, 0.03)),
                  (0.15, 0.025), Y, uniform(0.65, 0.9), splintered=0.04)
    for x in (-w - 0.07, w + 0.07):
        for index in range(int(depth / 0.17)):
            y = front + 0.12 + index * 0.17
            top = roof_height(y) - 0.25
            prop.beam(WOOD, (x, y, -0.05), (x, y, top), (0.15, 0.025), X, uniform(0.65, 0.9), splintered=0.04)
    # The woodpile: split logs laid in rows, ends toward the front, the front row lower than the rest.
    for column in range(13):
        x = -w + 0.26 + column * 0.27
        height = 1.45 if column in (1, 2, 3, 9, 10) else 1.75 + uniform(-0.1, 0.1)
        rows = int(height / 0.2)
        for row in range(rows):
            z = 0.11 + row * 0.2
            wedge = choice((0, 1, 2))
            start, end = Vector((x + uniform(-0.03, 0.03), front + 0.35, z)), Vector((x, back - 0.05, z))
            radius = uniform(0.085, 0.11)
            prop.rod(BARK if wedge else WOOD, (start + jitter(0.03), end + jitter(0.02)), (radius, radius * 0.97),
                     3 + wedge, uniform(0.75, 1))
    # A chopping block and a few logs on the ground before it.
    prop.rod(BARK, ((0.2, front - 1.1, 0), (0.2, front - 1.1, 0.5)), (0.26, 0.24), 9, 0.9)
    for start, end in (((-0.8, -1.5, 0.09), (-0.4, -1.9, 0.1)), ((-0.5, -1.2, 0.09), (-1.0, -1.4, 0.08))):
        prop.rod(BARK, (start, end), (0.09, 0.085), 5, 0.85)
    prop.collide_box((-w - 0.1, back - 0.1, -0.3), (w + 0.1, back + 0.1, SHED_BACK_HEIGHT))
    for x in (-w, w):
        prop.collide_box((x - 0.1, front - 0.06, -0.3), (x + 0.1, back, SHED_FRONT_HEIGHT))
    prop.collide_box((-w, front + 0.3, 0), (w, back, 1.6))
    prop.collide_beam((0, front - 0.45, roof_height(front - 0.45) + 0.02), (0, back + 0.35, roof_height(back + 0.35)),
                      (2 * w + 0.7, 0.06))
    prop.collide_box((-0.06, front - 1.36, 0), (0.46, front - 0.84, 0.5))


# The well: a square of logs round the shaft, a windlass under a little roof, and a bucket on the rim.

WELL_HALF, WELL_HEIGHT = 0.55, 0.85


def well(prop):
    """A log-lined well with a windlass, its rope, and its bucket left standing on the edge."""
    h = WELL_HALF
    for course in range(5):
        z = 0.09 + course * 0.17
        along_x = course % 2 == 0
        for side in (-1, 1):
            if along_x:
                start, end = Vector((-h - 0.18, side * h, z)), Vector((h + 0.18, side * h, z))
            else:
                start, end = Vector((side * h, -h - 0.18, z)), Vector((side * h, h + 0.18, z))
            prop.log(start, end, 0.095, uniform(0.8, 1))
    # A lid of rotten boards over the shaft, half slid off, and the posts of the windlass.
    prop.block(WOOD, (-h + 0.08, -h + 0.08, 0.2), (h - 0.08, h - 0.08, 0.25), 0.08)
    for x in (-h - 0.05, h + 0.05):
        prop.beam(WOOD, (x, 0, 0), (x, 0, 1.95), (0.12, 0.12), X, 0.8)
    prop.rod(WOOD, ((-h - 0.15, 0, 1.15), (h + 0.15, 0, 1.15)), (0.09, 0.09), 8, 0.85)
    prop.rod(STEEL, ((h + 0.15, 0, 1.15), (h + 0.3, 0, 1.15), (h + 0.3, -0.3, 1.15), (h + 0.45, -0.3, 1.15)),
             [0.018] * 4, 4, 0.6)
    for share in (0.35, 0.42, 0.49, 0.56):  # Rope wound on the drum, and a length of it hanging down.
        x = -h + 2 * h * share
        prop.rod(SACKING, ((x, 0, 1.15 + 0.1), (x + 0.02, 0.05, 1.15 - 0.1)), (0.02, 0.02), 4, 0.8)
    prop.rod(SACKING, ((0.1, -0.08, 1.1), (0.12, -0.09, 0.6), (0.1, -0.07, 0.1)), (0.012,) * 3, 4, 0.8)
    # A two-sided roof over the windlass.
    for side in (-1, 1):
        corners = [Vector((-h - 0.3, 0, 2.05)), Vector((h + 0.3, 0, 2.05)),
                   Vector((h + 0.3, side * 0.75, 1.6)), Vector((-h - 0.3, side * 0.75, 1.6))]
        if side < 0:
            corners = corners[::-1]
        prop.prism(WOOD, [corners, [corner + UP * 0.04 for corner in corners]], weathering(0.7), X)
    # The bucket on the rim.
    rim = Vector((h * 0.3, -h - 0.02, WELL_HEIGHT + 0.05))
    prop.rod(STEEL, [rim + UP * rise for rise in (0, 0.02, 0.27, 0.28)], (0.11, 0.12, 0.14, 0.145), 12, 0.6)
    prop.rod(STEEL, [rim + Vector((math.cos(turn) * 0.145, 0, 0.28 + math.sin(turn) * 0.16))
                     for turn in [math.pi * step / 6 for step in range(7)]], [0.006] * 7, 3, 0.5)
    prop.collide_box((-h - 0.2, -h - 0.2, 0), (h + 0.2, h + 0.2, WELL_HEIGHT + 0.1))


# The washing line: two posts, a sagging wire, and washing frozen into its folds.

LINE_LENGTH, LINE_HEIGHT = 5.0, 1.85


def hanging(prop, centre, width, length, stiff):
    """Adds a sheet of washing pegged on the line, bent by the frost as if the wind had stopped in it."""
    rows = []
    for step in range(5):
        down = length * step / 4
        rows.append([centre + Vector((x, -math.sin(step / 4 * math.pi / 2) * stiff + 0.03 * math.sin(x * 9 + step),
                                      -down)) for x in (-width / 2, -width / 6, width / 6, width / 2)])
    prop.panel(SACKING, rows[::-1], uniform(0.95, 1.2))


def washing_line(prop):
    """Two T-posts with the washing still on the line."""
    for x in (0, LINE_LENGTH):
        prop.beam(WOOD, (x, 0, -0.3), (x + uniform(-0.05, 0.05), 0, LINE_HEIGHT + 0.15), (0.1, 0.1), Y, 0.8)
        prop.beam(WOOD, (x, -0.35, LINE_HEIGHT + 0.1), (x, 0.35, LINE_HEIGHT + 0.1), (0.08, 0.06), UP, 0.8)
    for offset in (-0.25, 0.25):
        points = [Vector((LINE_LENGTH * share, offset, LINE_HEIGHT + 0.1 - math.sin(share * math.pi) * 0.22))
                  for share in [step / 10 for step in range(11)]]
        prop.rod(STEEL, points, [0.005] * len(points), 3, 0.5)
    for start, width, length, stiff in ((0.6, 0.9, 0.75, 0.12), (1.7, 0.55, 0.7, 0.2), (2.5, 1.3, 1.05, 0.08),
                                         (4.0, 0.45, 0.5, 0.15)):
        sag = math.sin((start + width / 2) / LINE_LENGTH * math.pi) * 0.22
        hanging(prop, Vector((start + width / 2, -0.25, LINE_HEIGHT + 0.1 - sag)), width, length, stiff)
    for x in (0, LINE_LENGTH):
        prop.collide_box((x - 0.06, -0.06, -0.3), (x + 0.06, 0.06, LINE_HEIGHT + 0.2))


# The kennel and the chain of a dog that is not there.

def kennel(prop):
    """A plank kennel with a pitched roof, a bowl, and a chain running from its stake to an open collar."""
    w, d, wall = 0.45, 0.55, 0.6
    for index in range(7):
        x = -w + 0.07 + index * 0.13
        for y in (-d, d):
            if y < 0 and -0.18 < x < 0.18:
                prop.beam(WOOD, (x, y, 0.45), (x, y, wall + 0.05 + (w - abs(x)) * 0.6), (0.12, 0.02), Y, 0.8)
                continue
            prop.beam(WOOD, (x, y, 0), (x, y, wall + (w - abs(x)) * 0.6), (0.12, 0.02), Y, uniform(0.7, 0.9))
    for x in (-w, w):
        prop.beam(WOOD, (x, -d, wall / 2), (x, d, wall / 2), (wall, 0.025), (1, 0, 0), 0.8)
    for side in (-1, 1):
        corners = [Vector((0, -d - 0.1, wall + w * 0.6 + 0.03)), Vector((0, d + 0.1, wall + w * 0.6 + 0.03)),
                   Vector((side * (w + 0.1), d + 0.1, wall - 0.05)), Vector((side * (w + 0.1), -d - 0.1, wall - 0.05))]
        if side > 0:
            corners = corners[::-1]
        prop.prism(ROOFING, [corners, [corner + UP * 0.02 for corner in corners]], weathering(0.75), Y)
    stake = Vector((0.9, -0.9, 0))
    prop.rod(WOOD, (stake - UP * 0.2, stake + UP * 0.35), (0.04, 0.035), 6, 0.8)
    links = [stake + UP * 0.3]
    for step in range(1, 22):
        share = step / 21
        links.append(stake + Vector((-0.6 * share - 0.3 * math.sin(share * 5), -1.2 * share, 0.02)) + jitter(0.015))
    links[-1].z = 0.03
    for near, far in zip(links, links[1:]):
        prop.rod(STEEL, (near, far), (0.012, 0.012), 4, 0.55)
    collar = links[-1] + Vector((-0.05, -0.1, 0))
    prop.rod(SACKING, [collar + Vector((math.cos(turn) * 0.09, math.sin(turn) * 0.09, 0.02))
                       for turn in [math.tau * step / 9 * 0.85 for step in range(10)]], [0.015] * 10, 4, 0.5)
    prop.rod(STEEL, ((-0.25, -1.0, 0), (-0.25, -1.0, 0.02), (-0.25, -1.0, 0.07)), (0.1, 0.12, 0.13), 10, 0.5)
    prop.collide_box((-w - 0.05, -d - 0.05, 0), (w + 0.05, d + 0.05, wall + w * 0.6))


# The bicycle, its tyres long gone, leaned against whatever it is placed by.

def bicycle(prop):
    """A man's bicycle with bare rims and a sagging saddle, leaning over to +X."""
    lean = Matrix.Rotation(math.radians(14), 3, Y)
    radius = 0.33

    def at(point):
        return lean @ Vector(point)

    def rim(centre):
        points = [centre + Vector((0, math.cos(turn) * radius, math.sin(turn) * radius))
                  for turn in [math.tau * step / 16 for step in range(17)]]
        prop.rod(STEEL, [at(point) for point in points], [0.014] * 17, 4, 0.7)
        for turn in [math.tau * step / 8 for step in range(8)]:
            prop.rod(STEEL, (at(centre), at(centre + Vector((0, math.cos(turn), math.sin(turn))) * radius * 0.97)),
                     (0.003, 0.003), 3, 0.7)

    back, front = Vector((0, 0.52, radius)), Vector((0, -0.52, radius))
    rim(back)
    rim(front)
    crank, seat, head = Vector((0, 0.06, 0.3)), Vector((0, 0.26, 0.85)), Vector((0, -0.38, 0.88))
    for start, end in ((crank, seat), (crank, head), (seat + Vector((0, 0.02, -0.08)), head + Vector((0, 0, -0.02))),
                       (crank, back), (seat - UP * 0.05, back), (head, front)):
        prop.rod(STEEL, (at(start), at(end)), (0.017, 0.017), 5, 0.8)
    prop.rod(STEEL, (at(seat), at(seat + UP * 0.1)), (0.012, 0.012), 4, 0.7)
    prop.rod(SACKING, (at(seat + Vector((0, 0.08, 0.1))), at(seat + Vector((0, -0.14, 0.09)))), (0.06, 0.03), 6, 0.5)
    prop.rod(STEEL, (at(head), at(head + Vector((0, 0.05, 0.18)))), (0.014, 0.014), 4, 0.7)
    prop.rod(STEEL, (at(head + Vector((-0.27, 0.08, 0.2))), at(head + Vector((0.27, 0.08, 0.2)))), (0.011,) * 2, 4, 0.7)
    prop.rod(STEEL, (at(crank + Vector((-0.05, 0, 0))), at(crank + Vector((0.05, 0, 0)))), (0.05, 0.05), 8, 0.6)
    prop.collide_box((-0.2, -0.85, 0), (0.35, 0.85, 0.9))


for seed, (name, node, make, distance) in enumerate((("woodshed", "Woodshed", woodshed, 0.6),
                                                     ("well", "Well", well, 0.4),
                                                     ("washing_line", "Line", washing_line, 0.2),
                                                     ("kennel", "Kennel", kennel, 0.3),
                                                     ("bicycle", "Bicycle", bicycle, 0.1))):
    scene.reset(seed + 40)
    structure = Structure()
    make(structure)
    structure.save(f"props/{name}", node, occlusion_distance=distance)
