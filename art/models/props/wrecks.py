"""Vehicles left on the road: an army lorry that lost its rear axle, a lineman's van with its doors flung open, and a
burnt-out car. Their fronts face -Y; paint is a tint over the concrete's grain, so that it reads as dull and chalky."""

import math
from random import uniform

from mathutils import Vector

from modelling import materials, scene
from modelling.builder import UP, Builder
from modelling.structure import CONCRETE, SACKING, STEEL, WOOD, Structure, jitter, weathering
from models.props._paint import dark_glass, painted, painted_beam

ARMY, VAN_GREY, SOOT = Vector((0.3, 0.34, 0.22)), Vector((0.55, 0.6, 0.62)), Vector((0.16, 0.13, 0.11))
ORANGE, TYRE = Vector((0.85, 0.42, 0.12)), Vector((0.12, 0.12, 0.12))
X = Vector((1, 0, 0))


def shell(prop, surface, profile, half_width, tint, round_off=0.06, x=0.0):
    """Adds a body extruded across X from a side outline of (y, z) points, its edges rounded off at both sides."""
    outline = [Vector((0, y, z)) for y, z in profile]
    middle = sum(outline, Vector()) / len(outline)
    inset = [middle + (point - middle) * (1 - round_off / max((point - middle).length, 0.1)) for point in outline]
    rings = [[point + X * (x + offset) for point in ring] for ring, offset in
             ((inset, -half_width), (outline, -half_width + round_off), (outline, half_width - round_off),
              (inset, half_width))]
    prop.prism(surface, rings, tint, UP)


def wheel(prop, centre, radius, width, tyre=True, brightness=1.0):
    """Adds a wheel turning about X: a tyre, or only the bare rim of one that burnt."""
    centre = Vector(centre)
    if tyre:
        profile = ((-0.5, 0.78), (-0.48, 0.95), (-0.35, 1), (0.35, 1), (0.48, 0.95), (0.5, 0.78))
        prop.rod(STEEL, [centre + X * width * side for side, _ in profile], [radius * r for _, r in profile], 14,
                 0.22 * brightness)
    prop.rod(STEEL, [centre + X * width * side for side in (-0.42, -0.3, 0.3, 0.42)],
             [radius * r for r in (0.72, 0.6, 0.6, 0.72)], 10, 0.6 * brightness)
    prop.rod(STEEL, [centre + X * width * side for side in (0.3, 0.45)], (radius * 0.22, radius * 0.15), 6,
             0.5 * brightness)


def pane(glass, corners, outward):
    """Adds a pane of glass a little proud of the body, seen from both sides."""
    corners = [Vector(corner) + Vector(outward) * 0.012 for corner in corners]
    glass.face(dark_glass(), corners, [(0, 0), (1, 0), (1, 1), (0, 1)])
    glass.face(dark_glass(), corners[::-1], [(0, 1), (1, 1), (1, 0), (0, 0)])


def side_windows(glass, half_width, spans, bottom, top, lean=0.0):
    """Adds windows on both flanks between the given Y spans, leaning inward toward the top by `lean` metres."""
    for side in (-1, 1):
        for front, back in spans:
            corners = [(side * half_width, front, bottom), (side * half_width, back, bottom),
                       (side * (half_width - lean), back, top), (side * (half_width - lean), front, top)]
            if side < 0:
                corners = corners[::-1]
            pane(glass, corners, (side, 0, 0))


# The army lorry.

LORRY_HALF_WIDTH = 1.2
BED_FRONT, BED_BACK = -1.05, 3.6
BED_FLOOR_FRONT, BED_FLOOR_BACK = 1.25, 0.4
CANVAS_HEIGHT = 2.05  # Above the bed's floor.


def bed_floor(y):
    """Returns the height of the bed's floor, which slopes down to the back where the axle has gone."""
    share = (y - BED_FRONT) / (BED_BACK - BED_FRONT)
    return BED_FLOOR_FRONT + (BED_FLOOR_BACK - BED_FLOOR_FRONT) * share


def army_lorry(prop):
    """A six-wheeled lorry, nose on its front wheels and its back on the ground, with a canvas over the bed."""
    w = LORRY_HALF_WIDTH
    glass = Builder()
    tint = painted(ARMY, 0.3)
    # The cab and the bonnet.
    shell(prop, CONCRETE, ((-3.75, 0.75), (-1.2, 0.75), (-1.2, 2.55), (-2.15, 2.55), (-2.45, 1.75), (-3.65, 1.6),
                           (-3.82, 1.15)), w - 0.05, tint, 0.08)
    pane(glass, [(-w + 0.12, -2.47, 1.82), (w - 0.12, -2.47, 1.82), (w - 0.15, -2.18, 2.45), (-w + 0.15, -2.18, 2.45)],
         (0, -0.94, 0.34))
    side_windows(glass, w - 0.04, ((-2.1, -1.5),), 1.8, 2.4)
    for x in (-0.8, 0.8):  # Headlamps, their glass gone, and the grille between them.
        prop.rod(STEEL, ((x, -3.84, 1.3), (x, -3.9, 1.3)), (0.12, 0.1), 8, 0.4)
    for x in [-0.5 + 0.1 * step for step in range(11)]:
        prop.beam(STEEL, (x, -3.84, 0.9), (x, -3.84, 1.5), (0.03, 0.03), (0, -1, 0), 0.5)
    prop.beam(STEEL, (-w - 0.1, -3.9, 0.72), (w + 0.1, -3.9, 0.72), (0.2, 0.14), (0, -1, 0), 0.6)
    for side in (-1, 1):  # Wings over the front wheels.
        prop.beam(CONCRETE, (side * (w - 0.1), -3.5, 1.25), (side * (w - 0.1), -2.2, 1.25), (0.42, 0.04), UP, 0.5)
    # The chassis, sagging to the back.
    for x in (-0.55, 0.55):
        painted_beam(prop, STEEL, (x, -3.7, 0.78), (x, BED_BACK, BED_FLOOR_BACK - 0.15), (0.12, 0.2), ARMY * 0.5,
                     (1, 0, 0))
    # The bed: a floor of planks, low sides and a front board, with the tailgate hanging open.
    for index in range(10):
        x = -w + 0.12 + index * (2 * w - 0.24) / 9
        prop.beam(WOOD, (x, BED_FRONT, bed_floor(BED_FRONT)), (x, BED_BACK, bed_floor(BED_BACK)), (0.24, 0.05), UP,
                  uniform(0.55, 0.75), splintered=0.05)
    for side in (-1, 1):
        for rise in (0.12, 0.32, 0.52):
            painted_beam(prop, WOOD, (side * w, BED_FRONT, bed_floor(BED_FRONT) + rise),
                         (side * w, BED_BACK, bed_floor(BED_BACK) + rise), (0.18, 0.05), ARMY, (side, 0, 0))
    for rise in (0.12, 0.32, 0.52):
        painted_beam(prop, WOOD, (-w, BED_FRONT, BED_FLOOR_FRONT + rise), (w, BED_FRONT, BED_FLOOR_FRONT + rise),
                     (0.18, 0.05), ARMY, (0, -1, 0))
    for rise in (0.1, 0.3):
        painted_beam(prop, WOOD, (-w + 0.1, BED_BACK + 0.04 + rise, BED_FLOOR_BACK - 0.04 - rise * 0.9),
                     (w - 0.1, BED_BACK + 0.04 + rise, BED_FLOOR_BACK - 0.04 - rise * 0.9), (0.2, 0.05), ARMY,
                     (0, 0.7, 0.7))
    # The canvas: hoops, and the cover stretched over them in strips, torn at the back.
    hoops = [BED_FRONT + 0.05 + index * (BED_BACK - BED_FRONT - 0.1) / 4 for index in range(5)]
    arc = [math.pi * step / 8 for step in range(9)]
    for y in hoops:
        base = bed_floor(y) + 0.55
        points = [Vector((-math.cos(turn) * w, y, base + math.sin(turn) * 0.35 + (CANVAS_HEIGHT - 0.9)
                          * (1 if 0 < turn < math.pi else 0.0) + (CANVAS_HEIGHT - 0.9) * 0.0)) for turn in arc]
        points = [Vector((p.x, p.y, base + (CANVAS_HEIGHT - 0.55) * min(1, math.sin(turn) * 3) + 0.25 * math.sin(turn)))
                  for p, turn in zip(points, arc)]
        prop.rod(STEEL, points, [0.02] * len(points), 4, 0.5)

    def cover(y, sag):
        base = bed_floor(y) + 0.55
        return [Vector((-math.cos(turn) * (w + 0.03), y, base + (CANVAS_HEIGHT - 0.55) * min(1, math.sin(turn) * 3)
                        + 0.25 * math.sin(turn) + 0.03 - sag * math.sin(turn) ** 4)) for turn in arc]

    stations = [hoops[0] + (hoops[-1] - hoops[0]) * step / 12 for step in range(13)]
    rows = [cover(y, 0.07 * abs(math.sin((y - hoops[0]) / (hoops[1] - hoops[0]) * math.pi))) for y in stations]
    torn = [[point + (jitter(0.05) - UP * 0.25 * (index in (3, 4, 5))) * (row_index == len(rows) - 1)
             for index, point in enumerate(row)] for row_index, row in enumerate(rows)]
    prop.panel(SACKING, [row for row in reversed(torn)], 0.8)
    # Wheels: two in front, and the middle pair sunk and flat; the rear axle is gone.
    for side in (-1, 1):
        wheel(prop, (side * (w - 0.15), -2.85, 0.55), 0.55, 0.34)
        wheel(prop, (side * (w - 0.15), 0.6, 0.38), 0.55, 0.34, brightness=0.8)
    # Collision: the cab and bonnet, the bed's floor and sides, and the canvas roof.
    prop.collide_box((-w, -3.85, 0.2), (w, -1.2, 2.55))
    prop.collide_beam((0, BED_FRONT, BED_FLOOR_FRONT - 0.25), (0, BED_BACK, BED_FLOOR_BACK - 0.25), (2 * w, 0.5))
    for side in (-1, 1):
        prop.collide_beam((side * w, BED_FRONT, BED_FLOOR_FRONT + 0.35), (side * w, BED_BACK, BED_FLOOR_BACK + 0.35),
                          (0.1, 0.7), (side, 0, 0))
    prop.collide_box((-w, BED_FRONT - 0.05, 0.2), (w, BED_FRONT + 0.05, BED_FLOOR_FRONT + 0.6))
    prop.collide_beam((0, BED_FRONT, BED_FLOOR_FRONT + CANVAS_HEIGHT + 0.1),
                      (0, BED_BACK, BED_FLOOR_BACK + CANVAS_HEIGHT + 0.1), (2 * w, 0.1))
    prop.collide_box((-w, -1.2, 0.2), (w, BED_FRONT, 1.2))
    return [glass.finish("Glass")]


# The lineman's van, with its back doors and its side door open.

VAN_HALF_WIDTH, VAN_FLOOR = 1.0, 0.62


def service_van(prop):
    """A boxy van with a short bonnet, a stripe along its flanks, and its doors flung open."""
    w = VAN_HALF_WIDTH
    glass = Builder()
    paint = painted(VAN_GREY, 0.2)
    # The body is two shells: below the side door's sill, and the roof and pillars around the openings.
    shell(prop, CONCRETE, ((-2.3, 0.38), (2.2, 0.38), (2.2, VAN_FLOOR + 0.1), (-2.3, VAN_FLOOR + 0.1)), w, paint, 0.05)
    shell(prop, CONCRETE, ((-2.32, 0.65), (-1.2, 0.72), (-1.2, 1.05), (-2.28, 1.0)), w, paint, 0.05)
    shell(prop, CONCRETE, ((-1.25, 1.9), (2.2, 1.9), (2.2, 2.08), (-0.95, 2.08), (-1.35, 1.9)), w, paint, 0.04)
    # Pillars and the panel behind the side door; the right flank (+X) is whole, the left one opens.
    for x, spans in ((w - 0.03, ((-1.3, 2.2),)), (-w + 0.03, ((-1.3, -0.55), (0.65, 2.2)))):
        for front, back in spans:
            prop.block(CONCRETE, (x - 0.03, front, VAN_FLOOR + 0.1), (x + 0.03, back, 1.35), 0.65)
            prop.block(CONCRETE, (x - 0.03, front, 1.35), (x + 0.03, front + 0.12, 1.9), 0.65)
            prop.block(CONCRETE, (x - 0.03, back - 0.12, 1.35), (x + 0.03, back, 1.9), 0.65)
            if back - front > 1.5:
                prop.block(CONCRETE, (x - 0.03, front + 1.4, 1.35), (x + 0.03, front + 1.52, 1.9), 0.65)
        for front, back in spans:  # The orange stripe.
            painted_beam(prop, CONCRETE, (x * 1.04, front + 0.05, 1.05), (x * 1.04, back - 0.05, 1.05), (0.12, 0.01),
                         ORANGE, (math.copysign(1, x), 0, 0))
    pane(glass, [(-w + 0.08, -1.3, 1.15), (w - 0.08, -1.3, 1.15), (w - 0.1, -1.02, 1.86), (-w + 0.1, -1.02, 1.86)],
         (0, -0.93, 0.37))
    side_windows(glass, w + 0.005, ((-1.18, -0.6),), 1.38, 1.86)
    for x, y0, y1 in ((w + 0.005, 0.95, 2.05), (w + 0.005, -0.5, 0.8)):
        pane(glass, [(x, y0, 1.38), (x, y1, 1.38), (x, y1, 1.86), (x, y0, 1.86)], (1, 0, 0))
    # The dashboard and the two front seats, and the floor behind them with a bench along the right flank.
    prop.block(CONCRETE, (-w + 0.05, -1.3, VAN_FLOOR + 0.1), (w - 0.05, -1.05, 1.12), 0.35)
    for x in (-0.5, 0.5):
        prop.block(SACKING, (x - 0.25, -0.8, VAN_FLOOR + 0.1), (x + 0.25, -0.35, 0.98), 0.45)
        prop.beam(SACKING, (x, -0.3, 0.95), (x, -0.22, 1.6), (0.48, 0.1), (0, 1, 0), 0.45)
    prop.block(WOOD, (-w + 0.06, -0.55, VAN_FLOOR + 0.05), (w - 0.06, 2.15, VAN_FLOOR + 0.1), 0.55)
    prop.block(WOOD, (0.45, 0.3, VAN_FLOOR + 0.1), (w - 0.07, 2.0, VAN_FLOOR + 0.5), 0.7)
    # The back doors swung wide, and the side door slid back along its rail.
    for side in (-1, 1):
        hinge = Vector((side * (w - 0.02), 2.2, 0))
        swing = Vector((side * math.cos(math.radians(75)), math.sin(math.radians(75)), 0))
        door = [hinge + UP * (VAN_FLOOR + 0.1), hinge + swing * 0.95 + UP * (VAN_FLOOR + 0.1),
                hinge + swing * 0.95 + UP * 1.88, hinge + UP * 1.88]
        if side < 0:
            door = door[::-1]
        prop.prism(CONCRETE, [door, [point + Vector((swing.y * side, -swing.x * side, 0)) * 0.05 for point in door]],
                   paint, UP)
        pane(glass, [door[0].lerp(door[3], 0.62) + (door[1] - door[0]) * 0.12,
                     door[1].lerp(door[2], 0.62) - (door[1] - door[0]) * 0.12,
                     door[1].lerp(door[2], 0.95) - (door[1] - door[0]) * 0.12,
                     door[0].lerp(door[3], 0.95) + (door[1] - door[0]) * 0.12], swing.cross(UP) * side)
    slide = [Vector((-w - 0.06, y, z)) for y, z in ((1.8, VAN_FLOOR + 0.1), (0.6, VAN_FLOOR + 0.1), (0.6, 1.88),
                                                    (1.8, 1.88))]
    prop.prism(CONCRETE, [slide, [point + X * 0.05 for point in slide]], paint, UP)
    # Wheels, lamps and bumpers.
    for side in (-1, 1):
        for y in (-1.55, 1.45):
            wheel(prop, (side * (w - 0.12), y, 0.36), 0.36, 0.24)
        prop.rod(STEEL, ((side * 0.68, -2.31, 0.85), (side * 0.68, -2.36, 0.85)), (0.09, 0.08), 8, 1.3)
    for y, facing in ((-2.38, -1), (2.24, 1)):
        prop.beam(STEEL, (-w, y, 0.42), (w, y, 0.42), (0.14, 0.08), (0, facing, 0), 0.4)
    prop.collide_box((-w, -2.35, 0.3), (w, -1.2, 1.1))
    prop.collide_box((-w, -1.25, 0.3), (w, 2.2, VAN_FLOOR + 0.1))
    prop.collide_box((-w, -1.3, 1.9), (w, 2.2, 2.08))
    prop.collide_box((w - 0.06, -1.3, 0.3), (w, 2.2, 1.9))
    for front, back in ((-1.3, -0.55), (0.65, 2.2)):
        prop.collide_box((-w, front, 0.3), (-w + 0.06, back, 1.9))
    prop.collide_box((0.45, 0.3, VAN_FLOOR), (w - 0.07, 2.0, VAN_FLOOR + 0.5))
    return [glass.finish("Glass")]


# The burnt-out car.

def burnt_car(prop):
    """A saloon burnt to the metal, sitting on its rims, its windows empty holes."""
    w = 0.82
    soot = painted(SOOT, 0.35)
    shell(prop, STEEL, ((-2.2, 0.2), (2.15, 0.2), (2.2, 0.62), (1.55, 0.78), (1.05, 1.2), (-0.35, 1.24),
                        (-0.95, 0.82), (-2.2, 0.68), (-2.25, 0.4)), w, soot, 0.1)
    holes = Builder()
    black = materials.game_material("soot_black", (0.015, 0.012, 0.01), roughness=0.95)
    for side in (-1, 1):
        for front, back in ((-0.85, 0.1), (0.2, 0.98)):
            corners = [(side * (w - 0.02), front, 0.85), (side * (w - 0.02), back, 0.85),
                       (side * (w - 0.1), min(back, 0.95), 1.17), (side * (w - 0.1), max(front, -0.3), 1.17)]
            if side < 0:
                corners = corners[::-1]
            holes.face(black, [Vector(corner) + Vector((side * 0.012, 0, 0)) for corner in corners],
                       [(0, 0), (1, 0), (1, 1), (0, 1)])
    holes.face(black, [(-w + 0.1, -0.92, 0.85), (w - 0.1, -0.92, 0.85), (w - 0.14, -0.37, 1.22),
                       (-w + 0.14, -0.37, 1.22)], [(0, 0), (1, 0), (1, 1), (0, 1)])
    holes.face(black, [(w - 0.14, 1.08, 1.17), (-w + 0.14, 1.08, 1.17), (-w + 0.1, 1.52, 0.8), (w - 0.1, 1.52, 0.8)],
               [(0, 0), (1, 0), (1, 1), (0, 1)])
    for side in (-1, 1):
        for y in (-1.35, 1.3):
            wheel(prop, (side * (w - 0.12), y, 0.26), 0.3, 0.2, tyre=False, brightness=0.7)
    prop.beam(STEEL, (-0.6, -2.3, 0.32), (0.9, -2.28, 0.25), (0.12, 0.05), (0, -1, 0), 0.35)  # A bumper hanging off.
    prop.collide_box((-w, -2.25, 0), (w, 2.2, 0.8))
    prop.collide_box((-w, -0.9, 0.8), (w, 1.3, 1.22))
    return [holes.finish("Holes")]


for seed, (name, node, make) in enumerate((("army_lorry", "Lorry", army_lorry),
                                           ("service_van", "Van", service_van),
                                           ("burnt_car", "Car", burnt_car))):
    scene.reset(seed + 20)
    structure = Structure()
    extras = make(structure) or []
    structure.save(f"props/{name}", node, extras, occlusion_distance=0.6)
