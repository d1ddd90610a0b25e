"""What the army left at the cordon and along the road: a floodlight mast, the barrier, the duty booth, sandbags,
a shot-up road sign, a power pylon that fell across the road, and the embankment that carries the road over the
culvert."""

import math
import random
from random import uniform

from mathutils import Matrix, Vector

from modelling import scene
from modelling.builder import UP, Builder
from modelling.structure import CONCRETE, ROOFING, SACKING, STEEL, WOOD, Structure, glowing_glass, jitter, weathering
from models.props._paint import OLIVE, RED, WHITE, dark_glass, painted, painted_beam

X, Y = Vector((1, 0, 0)), Vector((0, 1, 0))


# The floodlight mast.

MAST_HEIGHT, MAST_FOOT, MAST_HEAD = 11.0, 0.75, 0.28
LAMP = Vector((0, -0.75, MAST_HEIGHT + 0.2))


def leg_point(corner, height):
    """Returns a point on one of the mast's four legs; the legs lean in toward the top."""
    half = MAST_FOOT + (MAST_HEAD - MAST_FOOT) * height / MAST_HEIGHT
    return Vector((corner[0] * half, corner[1] * half, height))


def floodlight_mast(prop):
    """A lattice mast on four footings, with a platform, a ladder and one big lamp."""
    corners = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    levels = [0.0, 1.6, 3.1, 4.5, 5.8, 7.0, 8.1, 9.1, 10.1, MAST_HEIGHT]
    for corner in corners:
        prop.rod(STEEL, [leg_point(corner, height) for height in (-0.1, MAST_HEIGHT)], (0.055, 0.045), 6)
        foot = leg_point(corner, 0)
        prop.block(CONCRETE, foot - Vector((0.3, 0.3, 0.3)), foot + Vector((0.3, 0.3, 0.25)), 0.9)
    for side in range(4):
        a, b = corners[side], corners[(side + 1) % 4]
        for index, (low, high) in enumerate(zip(levels, levels[1:])):
            start, end = (a, b) if index % 2 else (b, a)
            prop.rod(STEEL, (leg_point(start, low), leg_point(end, high)), (0.022, 0.022), 4)
            prop.rod(STEEL, (leg_point(a, high), leg_point(b, high)), (0.02, 0.02), 4)
    # The platform and its rail.
    top = MAST_HEIGHT
    deck = [Vector((x * 0.75, y * 0.75 - 0.2, top)) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    prop.prism(STEEL, [[point - UP * 0.05 for point in deck], deck], weathering(0.8))
    for post in deck:
        prop.rod(STEEL, (post, post + UP * 1.0), (0.02, 0.02), 4)
    for index in range(4):
        prop.rod(STEEL, (deck[index] + UP, deck[index - 1] + UP), (0.018, 0.018), 4)
        prop.rod(STEEL, (deck[index] + UP * 0.5, deck[index - 1] + UP * 0.5), (0.015, 0.015), 4)
    # A ladder up one face.
    for x in (-0.18, 0.18):
        prop.rod(STEEL, (Vector((x, MAST_FOOT + 0.12, 0.3)), Vector((x, MAST_HEAD + 0.12, top))), (0.016, 0.016), 4)
    for height in [0.6 + step * 0.4 for step in range(26)]:
        half = MAST_FOOT + (MAST_HEAD - MAST_FOOT) * height / MAST_HEIGHT
        prop.rod(STEEL, (Vector((-0.18, half + 0.12, height)), Vector((0.18, half + 0.12, height))), (0.012,) * 2, 4)
    # The lamp: a housing tipped toward the road, its glass facing down and forward.
    housing = Matrix.Rotation(math.radians(-35), 3, X)
    shell = [LAMP + housing @ Vector((x, y, z)) for x, y, z in
             ((-0.45, -0.3, -0.12), (0.45, -0.3, -0.12), (0.45, 0.3, -0.12), (-0.45, 0.3, -0.12))]
    lid = [LAMP + housing @ Vector((x * 0.9, y * 0.85, 0.22)) for x, y in
           ((-0.45, -0.3), (0.45, -0.3), (0.45, 0.3), (-0.45, 0.3))]
    prop.prism(STEEL, [shell, lid], weathering(0.7))
    prop.rod(STEEL, (LAMP + UP * 0.1, Vector((0, -0.2, top + 0.05))), (0.04, 0.04), 6)
    prop.rod(STEEL, (Vector((0.3, -0.1, top + 0.05)), LAMP + housing @ Vector((0.45, 0, 0))), (0.02,) * 2, 4)
    glass = Builder()
    pane = [LAMP + housing @ Vector((x, y, -0.125)) for x, y in ((-0.38, 0.24), (0.38, 0.24), (0.38, -0.24),
                                                               (-0.38, -0.24))]
    glass.face(glowing_glass(), pane, [(0, 0), (1, 0), (1, 1), (0, 1)])
    # A cable hangs down from the lamp to a box at the foot.
    prop.rod(STEEL, [Vector((-0.05 + 0.02 * math.sin(height), MAST_FOOT - 0.05, height)) for height in
                     (1.1, 4, 7, top)], [0.012] * 4, 4, 0.5)
    prop.block(STEEL, (-0.25, MAST_FOOT - 0.1, 0.6), (0.25, MAST_FOOT + 0.12, 1.2), 0.8)
    for corner in corners:
        foot = leg_point(corner, 0)
        prop.collide_box(foot - Vector((0.3, 0.3, 0.3)), foot + Vector((0.3, 0.3, 2.5)))
    return [glass.finish("Glass"),
            scene.add("Light", location=LAMP + housing @ Vector((0, 0, -0.3)))]


# The barrier across the road, which stays down.

BOOM_HEIGHT, BOOM_LENGTH = 1.05, 6.6


def barrier(prop):
    """A striped wooden boom on a post with a counterweight, resting in a fork at its far end."""
    prop.block(CONCRETE, (-0.35, -0.35, -0.2), (0.35, 0.35, 0.15), 0.9)
    painted_beam(prop, STEEL, (0, 0, 0.1), (0, 0, BOOM_HEIGHT + 0.15), (0.16, 0.16), WHITE, Y)
    for y in (-0.12, 0.12):
        prop.beam(STEEL, (-0.15, y, BOOM_HEIGHT - 0.1), (0.15, y, BOOM_HEIGHT + 0.25), (0.03, 0.12), Y, 0.7)
    prop.rod(STEEL, ((0, -0.16, BOOM_HEIGHT), (0, 0.16, BOOM_HEIGHT)), (0.035, 0.035), 6)
    # The counterweight behind the pivot, and the boom in stripes of half a metre.
    prop.block(CONCRETE, (-0.75, -0.14, BOOM_HEIGHT - 0.28), (-0.2, 0.14, BOOM_HEIGHT + 0.18), 0.75)
    stripes = int(BOOM_LENGTH / 0.5)
    for index in range(stripes):
        x0, x1 = index * 0.5 + 0.1, (index + 1) * 0.5 + 0.1
        sag = 0.004 * x1
        painted_beam(prop, WOOD, (x0, 0, BOOM_HEIGHT - 0.004 * x0), (x1, 0, BOOM_HEIGHT - sag),
                     (0.13 - 0.004 * index, 0.11 - 0.003 * index), RED if index % 2 else WHITE, UP)
    # The fork at the far end.
    far = BOOM_LENGTH + 0.05
    prop.block(CONCRETE, (far - 0.25, -0.25, -0.2), (far + 0.25, 0.25, 0.1), 0.9)
    painted_beam(prop, STEEL, (far, 0, 0.05), (far, 0, BOOM_HEIGHT - 0.2), (0.09, 0.09), WHITE, Y)
    for y in (-0.09, 0.09):
        painted_beam(prop, STEEL, (far, y, BOOM_HEIGHT - 0.22), (far, y * 1.4, BOOM_HEIGHT + 0.1), (0.03, 0.03), RED, X)
    # A plate on the boom's middle, and a chain hanging from it.
    plate = [Vector((x, -0.07, z)) for x, z in ((2.9, BOOM_HEIGHT - 0.42), (3.5, BOOM_HEIGHT - 0.42),
                                               (3.5, BOOM_HEIGHT - 0.05), (2.9, BOOM_HEIGHT - 0.05))]
    prop.prism(STEEL, [plate, [point + Y * 0.01 for point in plate]], painted(RED, 0.4), UP)
    prop.rod(STEEL, [Vector((4.8 + 0.1 * step, 0.07, BOOM_HEIGHT - 0.06 - 0.22 * math.sin(step * 0.7)))
                     for step in range(6)], [0.012] * 6, 4, 0.6)
    prop.collide_box((-0.35, -0.35, -0.2), (0.35, 0.35, BOOM_HEIGHT + 0.2))
    prop.collide_beam((-0.75, 0, BOOM_HEIGHT), (far, 0, BOOM_HEIGHT), (0.3, 0.3))
    prop.collide_box((far - 0.25, -0.25, -0.2), (far + 0.25, 0.25, BOOM_HEIGHT))


# The duty booth, with its porch. Its open door faces -Y.

BOOTH_HALF, BOOTH_HEIGHT, BOOTH_FLOOR = 1.1, 2.35, 0.2
PORCH_DEPTH = 1.7
DESK_HEIGHT = 0.82


def boarded_wall(prop, start, end, bottom, top, gaps):
    """Adds a wall of upright boards from `start` to `end` (on the ground), leaving out spans given along it."""
    start, end = Vector(start), Vector(end)
    length = (end - start).length
    along = (end - start).normalized()
    outward = along.cross(UP)
    count = round(length / 0.16)
    for index in range(count):
        share = (index + 0.5) / count * length
        low, high = bottom, top
        for left, right, gap_bottom, gap_top in gaps:
            if left < share < right:
                if gap_bottom <= bottom + 0.01:
                    low = gap_top
                else:
                    prop.beam(WOOD, start + along * share + UP * bottom + outward * 0.03,
                              start + along * share + UP * gap_bottom + outward * 0.03, (0.15, 0.025), outward,
                              uniform(0.75, 1))
                    low = gap_top
        if low < high:
            prop.beam(WOOD, start + along * share + UP * low + outward * 0.03,
                      start + along * share + UP * (high + uniform(-0.02, 0.02)) + outward * 0.03, (0.15, 0.025),
                      outward, uniform(0.75, 1), splintered=0.03)


def window(glass, prop, centre, along, width, bottom, top):
    """Adds a pane of grimy glass in a frame, facing outward from the wall along `along`."""
    outward = along.cross(UP)
    half = along * width / 2
    corners = [centre - half + UP * bottom, centre + half + UP * bottom, centre + half + UP * top,
               centre - half + UP * top]
    glass.face(dark_glass(), [corner + outward * 0.02 for corner in corners], [(0, 0), (1, 0), (1, 1), (0, 1)])
    glass.face(dark_glass(), [corner - outward * 0.02 for corner in reversed(corners)],
               [(0, 0), (1, 0), (1, 1), (0, 1)])
    for a, b in zip(corners, corners[1:] + corners[:1]):
        prop.beam(WOOD, a + outward * 0.04, b + outward * 0.04, (0.06, 0.05), outward, 0.9)
    prop.beam(WOOD, (corners[0] + corners[1]) / 2 + outward * 0.04, (corners[2] + corners[3]) / 2 + outward * 0.04,
              (0.04, 0.04), outward, 0.9)


def duty_booth(prop):
    """A boarded booth on a raised floor, windows on three sides, a desk under the back window and a porch roof."""
    h, floor = BOOTH_HALF, BOOTH_FLOOR
    prop.block(CONCRETE, (-h - 0.1, -h - 0.1, -0.3), (h + 0.1, h + 0.1, floor), 0.8)
    for x, y in ((-h, -h), (h, -h), (h, h), (-h, h)):
        prop.block(WOOD, (x - 0.06, y - 0.06, floor), (x + 0.06, y + 0.06, BOOTH_HEIGHT), 0.8)
    glass = Builder()
    sill, head = floor + 0.95, floor + 1.85
    # Front (-Y) with the door on its left, back (+Y) and sides; the ends of each wall as (start, end).
    walls = (
        ((-h, -h), (h, -h), ((0.1, 1.0, 0, floor + 2.0), (1.3, 2.05, sill, head))),
        ((h, h), (-h, h), ((0.3, 1.9, sill, head),)),
        ((-h, h), (-h, -h), ((0.4, 1.8, sill, head),)),
        ((h, -h), (h, h), ((0.4, 1.8, sill, head),)),
    )
    for (start, end, gaps) in walls:
        start3, end3 = Vector((*start, 0)), Vector((*end, 0))
        boarded_wall(prop, start3, end3, floor, BOOTH_HEIGHT, gaps)
        along = (end3 - start3).normalized()
        for left, right, bottom, top in gaps:
            if bottom > floor + 0.01:
                window(glass, prop, start3 + along * (left + right) / 2, along, right - left, bottom, top)
    prop.block(WOOD, (-h + 0.1, -h - 0.02, floor + 2.0), (-h + 1.0, -h + 0.05, floor + 2.1), 0.7)
    # The floor, the desk and a stool.
    prop.block(WOOD, (-h, -h, floor - 0.04), (h, h, floor + 0.02), 0.6)
    prop.block(WOOD, (-h + 0.1, h - 0.65, floor + DESK_HEIGHT - 0.04), (h - 0.1, h - 0.05, floor + DESK_HEIGHT), 0.9)
    for x, y in ((-h + 0.15, h - 0.6), (h - 0.15, h - 0.6)):
        prop.block(WOOD, (x - 0.03, y - 0.03, floor), (x + 0.03, y + 0.03, floor + DESK_HEIGHT - 0.04), 0.8)
    prop.block(WOOD, (-0.3, -0.1, floor + 0.44), (0.05, 0.25, floor + 0.48), 0.8)
    for x, y in ((-0.27, -0.07), (0.02, -0.07), (0.02, 0.22), (-0.27, 0.22)):
        prop.block(WOOD, (x - 0.02, y - 0.02, floor), (x + 0.02, y + 0.02, floor + 0.44), 0.8)
    # The field telephone on the desk: an olive box with a crank and a handset on its cradle.
    desk = floor + DESK_HEIGHT
    body = [Vector((x, y, desk)) for x, y in ((0.25, 0.62), (0.55, 0.62), (0.55, 0.84), (0.25, 0.84))]
    prop.prism(STEEL, [body, [point + UP * 0.14 for point in body]], painted(OLIVE, 0.2))
    prop.rod(STEEL, ((0.4, 0.64, desk + 0.17), (0.32, 0.64, desk + 0.2), (0.3, 0.66, desk + 0.17),
                     (0.5, 0.66, desk + 0.17), (0.48, 0.64, desk + 0.2), (0.4, 0.64, desk + 0.17)),
             [0.022] * 6, 6, 0.25)
    prop.rod(STEEL, ((0.56, 0.73, desk + 0.08), (0.63, 0.73, desk + 0.08), (0.63, 0.7, desk + 0.02)),
             (0.008, 0.008, 0.01), 4, 0.4)
    prop.rod(STEEL, ((0.25, 0.7, desk + 0.05), (0.05, 0.65, desk + 0.01), (-0.1, 0.75, desk + 0.01)),
             (0.005, 0.005, 0.005), 3, 0.2)
    # The roof: corrugated sheets sloping to the back, and reaching forward over the porch on two posts.
    front, back = -h - PORCH_DEPTH, h + 0.35
    eaves_front, eaves_back = BOOTH_HEIGHT + 0.3, BOOTH_HEIGHT - 0.05
    for x in (-h - 0.25, h + 0.25):
        prop.block(WOOD, (x - 0.05, front + 0.1, 0), (x + 0.05, front + 0.2, eaves_front + 0.02), 0.8)
    prop.beam(WOOD, (-h - 0.35, front + 0.15, eaves_front), (h + 0.35, front + 0.15, eaves_front), (0.1, 0.1))
    for x in (-h - 0.35, 0, h + 0.35):
        prop.beam(WOOD, (x, front, eaves_front + 0.05), (x, back, eaves_back + 0.05), (0.06, 0.1))
    sheets = (-h - 0.4, -0.3, 0.55, h + 0.4)
    for left, right in zip(sheets, sheets[1:]):
        rows = [[Vector((x, y, eaves_front + (eaves_back - eaves_front) * (y - front) / (back - front)
                         + 0.1 + 0.01 * math.sin(x * 9))) for x in (left, (left + right) / 2, right)]
                for y in (front, (front + back) / 2, back)]
        lower = [rows[0][0], rows[0][-1], rows[-1][-1], rows[-1][0]]
        prop.prism(ROOFING, [lower, [point + UP * 0.03 for point in lower]], weathering(uniform(0.7, 0.9)), Y)
    prop.collide_box((-h - 0.1, -h - 0.1, -0.3), (h + 0.1, h + 0.1, floor))
    for low, high in (((-h - 0.05, h - 0.05), (h + 0.05, h + 0.05)), ((-h - 0.05, -h - 0.05), (-h + 0.05, h)),
                      ((h - 0.05, -h - 0.05), (h + 0.05, h)), ((-h, -h - 0.05), (-h + 0.1, -h + 0.05)),
                      ((-h + 1.0, -h - 0.05), (h, -h + 0.05))):
        prop.collide_box((*low, floor), (*high, BOOTH_HEIGHT))
    prop.collide_box((-h + 0.1, h - 0.65, floor), (h - 0.1, h - 0.05, desk))
    prop.collide_beam((0, front, eaves_front + 0.12), (0, back, eaves_back + 0.12), (2 * h + 0.8, 0.08))
    return [glass.finish("Glass")]


# Sandbags.

BAG = (0.32, 0.2, 0.1)  # Half length, half width, half height.


def bag(prop, centre, turn):
    """Adds one sack, plump in the middle and tied off at its ends."""
    spin = Matrix.Rotation(turn, 3, UP)
    length, width, height = BAG
    rings = []
    for share, plump in ((-1, 0.35), (-0.85, 0.8), (-0.5, 1), (0.5, 1), (0.85, 0.8), (1, 0.35)):
        ring = [Vector((share * length, math.cos(angle) * width * plump, math.sin(angle) * height * plump
                        * (1 if math.sin(angle) > 0 else 0.6)))
                for angle in [math.tau * side / 8 for side in range(8)]]
        rings.append([centre + spin @ point for point in ring])
    tint = weathering(uniform(0.75, 0.95))
    prop.skin(SACKING.material, rings, (0, 1.4), SACKING.tile[1], tint, uniform(0, 1))


def sandbags(prop):
    """A curved breastwork of sandbags, four courses high, in bond, with a few fallen from its top."""
    radius, span = 3.2, 1.3
    for course in range(6):
        count = 9 - (course == 5) * 3
        for index in range(count):
            share = (index + 0.5 * (course % 2) - count / 2 + 0.5) / 9 * span
            x, y = math.sin(share) * radius, radius - math.cos(share) * radius
            bag(prop, Vector((x, y, BAG[2] * 0.85 + course * BAG[2] * 1.55)) + jitter(0.015),
                share + uniform(-0.08, 0.08))
    for x, y, turn in ((1.6, -0.7, 0.7), (-1.1, -0.8, 2.2)):
        bag(prop, Vector((x, y, BAG[2] * 0.8)), turn)
    for share in (-0.55, 0, 0.55):
        x, y = math.sin(share) * radius, radius - math.cos(share) * radius
        prop.collide_beam((x, y, 0), (x, y, 0.95), (1.3, 0.6), (math.sin(share), -math.cos(share), 0))


# A road sign on a steel pipe, shot full of holes.

SIGN_SIDE, SIGN_HEIGHT = 0.9, 2.1


def road_sign(prop):
    """A warning triangle, red-rimmed and white, with an exclamation mark and bullet holes punched through it."""
    prop.rod(STEEL, ((0, 0, -0.3), (0.02, 0, SIGN_HEIGHT + 0.3)), (0.035, 0.03), 8, 0.8)
    centre = Vector((0, 0.05, SIGN_HEIGHT + 0.15))
    radius = SIGN_SIDE / math.sqrt(3)
    tips = [centre + Vector((math.sin(angle) * radius, 0, math.cos(angle) * radius)) for angle in
            (0, math.tau / 3, 2 * math.tau / 3)]
    holes = [Vector((uniform(-0.3, 0.3), 0, uniform(-0.2, 0.3))) for _ in range(30)]
    holes = [hole for hole in holes if abs(hole.x) < (0.33 - hole.z) * 0.62][:11]

    def tint(point):
        local = point - centre
        edge = min((point - tips[index]).cross(tips[index - 1] - tips[index]).length
                   / (tips[index - 1] - tips[index]).length for index in range(3))
        shade = weathering(0.95)(point)
        colour = RED if edge < 0.09 else WHITE
        if abs(local.x) < 0.035 and (-0.02 < local.z < 0.2 or -0.11 < local.z < -0.06):
            colour = Vector((0.05, 0.05, 0.05))
        for hole in holes:
            distance = (local - hole).length
            if distance < 0.05:
                colour = colour.lerp(Vector((0.25, 0.13, 0.07)), 1 - distance / 0.05)
        return Vector([channel * tone for channel, tone in zip(colour, shade)])

    steps = 26
    rows = [[tips[1] + (tips[2] - tips[1]) * column / steps + (tips[0] - tips[1]) * row / steps
             for column in range(steps + 1)] for row in range(steps + 1)]
    for row in range(steps):
        for column in range(steps - row):
            a, b = rows[row][column], rows[row][column + 1]
            c = rows[row + 1][column]
            prop.face(CONCRETE.material, (a, b, c), [(0.4, 0.4)] * 3, tint(((a + b + c) / 3).copy()))
            prop.face(STEEL.material, (c - Y * 0.01, b - Y * 0.01, a - Y * 0.01), [(0.4, 0.4)] * 3,
                      weathering(0.6)((a + b + c) / 3))
            if column < steps - row - 1:
                d = rows[row + 1][column + 1]
                prop.face(CONCRETE.material, (b, d, c), [(0.4, 0.4)] * 3, tint(((b + c + d) / 3).copy()))
                prop.face(STEEL.material, (c - Y * 0.01, d - Y * 0.01, b - Y * 0.01), [(0.4, 0.4)] * 3,
                          weathering(0.6)((b + c + d) / 3))
    for height in (SIGN_HEIGHT - 0.05, SIGN_HEIGHT + 0.3):
        prop.beam(STEEL, (-0.05, 0.03, height), (0.06, 0.03, height), (0.04, 0.02), Y, 0.5)
    prop.collide_box((-0.06, -0.06, -0.3), (0.06, 0.06, SIGN_HEIGHT))


# A lattice power pylon that fell across the road: its broken legs stand on their footings, and its top is caught in
# the trees beyond.

PYLON_LENGTH, PYLON_BASE, PYLON_WAIST = 22.0, 1.5, 0.45
PYLON_BREAK = 4.6  # The height at which its legs buckled.


def pylon_fallen(prop):
    """Built lying along +X: its legs buckled at the origin, high enough to walk under, and its top on the ground."""
    drop = math.atan2(PYLON_BREAK - 0.7, PYLON_LENGTH)
    lay = Matrix.Translation(Vector((0, 0, PYLON_BREAK))) @ Matrix.Rotation(drop, 4, Y) @ Matrix.Rotation(
        math.radians(12), 4, X)

    def on_pylon(along, corner, spread=1.0):
        half = (PYLON_BASE + (PYLON_WAIST - PYLON_BASE) * min(along / 15.0, 1)) * spread
        return lay @ Vector((along, corner[0] * half, corner[1] * half))

    corners = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    stations = [0.0, 1.8, 3.5, 5.1, 6.6, 8.0, 9.3, 10.5, 11.6, 12.7, 13.8, 15.0, 16.4, 17.8, 19.2, 20.6, PYLON_LENGTH]
    for corner in corners:
        prop.rod(STEEL, [on_pylon(along, corner) for along in (0, 15, PYLON_LENGTH)], (0.06, 0.05, 0.045), 5)
    for side in range(4):
        a, b = corners[side], corners[(side + 1) % 4]
        for index, (near, far) in enumerate(zip(stations, stations[1:])):
            start, end = (a, b) if index % 2 else (b, a)
            prop.rod(STEEL, (on_pylon(near, start), on_pylon(far, end)), (0.025, 0.025), 4)
            if index % 3 == 0:
                prop.rod(STEEL, (on_pylon(far, a), on_pylon(far, b)), (0.022, 0.022), 4)
    # Two cross-arms near the top, bent where they struck, with insulator strings hanging off them.
    for along, reach in ((16.8, 3.6), (19.8, 2.8)):
        for sign in (-1, 1):
            root = [on_pylon(along, (sign, -1)), on_pylon(along, (sign, 1))]
            tip = lay @ Vector((along + 0.8, sign * reach, sign * 0.4 - 0.6 * (sign > 0)))
            for point in root:
                prop.rod(STEEL, (point, tip), (0.035, 0.03), 4)
            for share in (0.55, 0.95):
                hang = root[0].lerp(tip, share)
                string = [hang - UP * 0.15 * step + jitter(0.01) for step in range(6)]
                prop.rod(CONCRETE, string, [0.06, 0.08, 0.08, 0.08, 0.08, 0.05], 6, 0.6)
    # The legs below the buckle, still on their footings, bent over to where the body lies on them.
    feet = [Vector((corner[0] * 1.9 - 0.4, corner[1] * 1.9, 0)) for corner in corners]
    knees = []
    for corner, foot in zip(corners, feet):
        prop.block(CONCRETE, foot - Vector((0.35, 0.35, 0.4)), foot + Vector((0.35, 0.35, 0.3)), 0.85)
        knee = foot.lerp(on_pylon(0, corner), 0.6) + Vector((0.35, 0, 0)) + jitter(0.1)
        knees.append(knee)
        prop.rod(STEEL, (foot + UP * 0.25, knee, on_pylon(0.4, corner)), (0.06, 0.055, 0.055), 5)
        prop.collide_box(foot - Vector((0.35, 0.35, 0.4)), foot + Vector((0.35, 0.35, 2.6)))
    for index in range(4):
        a, b = feet[index], feet[index - 1]
        ka, kb = knees[index], knees[index - 1]
        prop.rod(STEEL, (a + UP * 0.3, kb), (0.025, 0.025), 4)
        prop.rod(STEEL, (a.lerp(ka, 0.5), b.lerp(kb, 0.5)), (0.022, 0.022), 4)
    # Wire still hangs from the arms to the ground.
    for sign in (-1, 1):
        tip = lay @ Vector((17.6, sign * 3.6, sign * 0.4 - 0.6 * (sign > 0)))
        prop.rod(STEEL, [tip.lerp(Vector((tip.x - 6, tip.y + sign * 2, 0)), share) - UP * math.sin(share * math.pi)
                         * 0.8 for share in (0, 0.25, 0.5, 0.75, 1)], [0.012] * 5, 3, 0.4)


# The road's embankment over the culvert: a raised stretch of road with concrete walls on both sides, whose ramps
# run along Y, and an opening for the pipe, which runs along X underneath.

DECK_HEIGHT, DECK_HALF_WIDTH, DECK_HALF_LENGTH, RAMP = 2.1, 3.6, 2.4, 7.0
BORE_HALF, BORE_TOP = 1.15, 1.62


def embankment(prop):
    """A raised deck with ramps at both ends, and headwalls round the culvert's mouths on both sides."""
    w, half, top = DECK_HALF_WIDTH, DECK_HALF_LENGTH, DECK_HEIGHT
    profile = [(-half - RAMP, 0), (-half, top), (half, top), (half + RAMP, 0)]

    def road(y):
        for (y0, z0), (y1, z1) in zip(profile, profile[1:]):
            if y0 <= y <= y1:
                return z0 + (z1 - z0) * (y - y0) / (y1 - y0)
        return 0.0

    ys = [-half - RAMP + step * (2 * (half + RAMP)) / 12 for step in range(13)]
    # The asphalt, darker than the walls, with what is left of its white middle line.
    deck = [-half - RAMP + step * (2 * (half + RAMP)) / 24 for step in range(25)]
    columns = (-w, -1.2, -0.13, -0.06, 0.06, 0.13, 1.2, w)
    paint = {y: random.random() for y in deck}

    def asphalt_tint(point):
        grey = Vector((0.4, 0.4, 0.38)) * (0.92 + 0.08 * math.sin(point.x * 3.1 + point.y * 1.7))
        left = paint[min(deck, key=lambda y: abs(y - point.y))]
        return Vector((0.95, 0.93, 0.86)) if abs(point.x) < 0.07 and left > 0.35 else grey

    asphalt = [[Vector((x, y, road(y) + 0.01 * random.random())) for x in columns] for y in deck]
    prop.sheet(CONCRETE.material, asphalt, [[(x / 2 + 0.3, y / 2) for x in columns] for y in deck], asphalt_tint)
    # The side walls follow the road down the ramps; at the middle they have the culvert's mouth in them.
    for side in (-1, 1):
        x = side * (w + 0.12)
        for y0, y1 in zip(ys, ys[1:]):
            mid = (y0 + y1) / 2
            if abs(mid) < BORE_HALF:
                low = BORE_TOP
            else:
                low = -0.3
            z0, z1 = road(y0) + 0.35, road(y1) + 0.35
            quad = [Vector((x, y0, low)), Vector((x, y1, low)), Vector((x, y1, z1)), Vector((x, y0, z0))]
            if side > 0:
                quad = quad[::-1]
            prop.flat(CONCRETE, quad, weathering(1.1), UP)
            inner = [point - Vector((side * 0.24, 0, 0)) for point in quad[::-1]]
            prop.flat(CONCRETE, inner, weathering(0.9), UP)
            cap = [Vector((x - side * 0.24, y0, z0)), Vector((x, y0, z0)), Vector((x, y1, z1)),
                   Vector((x - side * 0.24, y1, z1))]
            prop.flat(CONCRETE, cap if side > 0 else cap[::-1], weathering(1.0), UP)
        # The bore's jambs and lintel.
        for y in (-BORE_HALF, BORE_HALF):
            prop.block(CONCRETE, (x - 0.14, y - 0.14, -0.3), (x + 0.14, y + 0.14, BORE_TOP + 0.1), 1.05)
        prop.beam(CONCRETE, (x, -BORE_HALF - 0.2, BORE_TOP + 0.1), (x, BORE_HALF + 0.2, BORE_TOP + 0.1),
                  (0.32, 0.3), (side, 0, 0), 1.05)
    # Bollards along the top, a few knocked askew.
    for y in (-2.2, -0.7, 0.7, 2.2):
        for side in (-1, 1):
            tilt = jitter(0.06) if random.random() < 0.4 else Vector()
            foot = Vector((side * (w - 0.3), y, top))
            painted_beam(prop, CONCRETE, foot, foot + UP * 0.65 + tilt, (0.16, 0.16), WHITE if y % 2 else RED, Y)
    # Collision: the ramps and deck as slabs, the walls, and the posts.
    for (y0, z0), (y1, z1) in zip(profile, profile[1:]):
        prop.collide_beam((0, y0, z0 - 0.15), (0, y1, z1 - 0.15), (2 * w, 0.3), UP)
    for side in (-1, 1):
        x = side * (w + 0.12)
        for (y0, z0), (y1, z1) in zip(profile, profile[1:]):
            if z0 == z1:
                for low, high in ((y0, -BORE_HALF), (BORE_HALF, y1)):
                    prop.collide_box((x - 0.14, low, -0.3), (x + 0.14, high, top + 0.35))
                prop.collide_box((x - 0.14, -BORE_HALF, BORE_TOP), (x + 0.14, BORE_HALF, top + 0.35))
            else:
                prop.collide_beam((x, y0, (z0 + 0.35) / 2), (x, y1, (z1 + 0.35) / 2), (0.28, (max(z0, z1) + 0.35)),
                                  (side, 0, 0))


def build(name, node, make, **options):
    """Builds one model and exports it as data/models/props/<name>.glb."""
    structure = Structure()
    extras = make(structure) or []
    structure.save(f"props/{name}", node, extras, **options)


for seed, (name, node, make, options) in enumerate((
        ("floodlight_mast", "Mast", floodlight_mast, {"occlusion_distance": 0.4}),
        ("cordon_barrier", "Barrier", barrier, {"occlusion_distance": 0.3}),
        ("duty_booth", "Booth", duty_booth, {"occlusion_distance": 0.8}),
        ("sandbag_wall", "Sandbags", sandbags, {"occlusion_distance": 0.4}),
        ("shot_sign", "Sign", road_sign, {"occlusion_distance": 0.1}),
        ("fallen_pylon", "Pylon", pylon_fallen, {"occlusion_distance": 0.3}),
        ("road_embankment", "Embankment", embankment, {"occlusion_distance": 1.2}),
)):
    scene.reset(seed)
    build(name, node, make, **options)
