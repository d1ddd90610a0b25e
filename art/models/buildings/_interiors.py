"""Rooms of brick and plaster, painted steel furniture, small glowing lamps and lettering, shared by the interiors.

Every piece is placed in metres on the floor plan, x to the right and y away from the way in, z up.
"""

import math
import random

import bpy
from mathutils import Vector

from modelling import export, materials, meshes, scene
from modelling.builder import UP, Builder
from modelling.structure import BRICK, CONCRETE, SACKING, STEEL, WOOD, glowing_glass, jitter, weathering

# The signs and papers are Russian, which Blender's own font cannot spell.
LETTERING_FONT = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"
PLINTH = 1.0
WALL = 0.25
LONGEST_PANEL = 1.5

# Paints, as tints laid over the rusty steel and the boards.
GREY_GREEN = (0.62, 0.7, 0.63)
CREAM = (0.9, 0.86, 0.74)
FIRE_RED = (0.78, 0.13, 0.08)
BLACK = (0.12, 0.12, 0.12)
PAPER = (0.95, 0.92, 0.82)
INK = (0.08, 0.07, 0.07)
OLIVE = (0.45, 0.5, 0.36)


def lamp_material(name, colour):
    """Returns the material of a small indicator lamp that is alight."""
    return bpy.data.materials.get(name) or materials.game_material(
        name, tuple(channel * 0.2 for channel in colour), roughness=0.3, emission=colour)


GREEN_LAMP = (0.35, 1.0, 0.45)
AMBER_LAMP = (1.0, 0.62, 0.18)
RED_LAMP = (1.0, 0.12, 0.06)


def painted(colour, brightness=1.0):
    """Returns a tint for one painted piece: the paint, dulled by its own wear and by the damp near the floor."""
    worn = weathering(brightness)
    return lambda point: Vector(colour) * worn(point)


def box(rooms, surface, low, high, tint, grain=UP):
    """Adds an axis-aligned box between two corners, in a tint or a paint."""
    (x0, y0, z0), (x1, y1, z1) = low, high
    rings = [[Vector((x0, y0, z)), Vector((x1, y0, z)), Vector((x1, y1, z)), Vector((x0, y1, z))] for z in (z0, z1)]
    rooms.prism(surface, rings, tint if callable(tint) else painted(tint), grain)


def turned_box(rooms, surface, centre, size, turn, tint, height=0.0):
    """Adds a box of (width, depth, height) standing on the floor at `centre`, turned by `turn` degrees about z."""
    angle = math.radians(turn)
    across, along = Vector((math.cos(angle), math.sin(angle), 0)), Vector((-math.sin(angle), math.cos(angle), 0))
    base = Vector(centre) + UP * height
    corners = [base + across * x * size[0] / 2 + along * y * size[1] / 2
               for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    rooms.prism(surface, [corners, [corner + UP * size[2] for corner in corners]],
                tint if callable(tint) else painted(tint))


def glow(rooms, material, centre, size, facing):
    """Adds a small glowing face looking towards `facing` (one of the axes)."""
    facing = Vector(facing)
    across = UP.cross(facing) if abs(facing.z) < 0.5 else Vector((1, 0, 0))
    up = facing.cross(across)
    centre = Vector(centre) + facing * 0.004
    half_w, half_h = across * size[0] / 2, up * size[1] / 2
    points = [centre - half_w - half_h, centre + half_w - half_h, centre + half_w + half_h, centre - half_w + half_h]
    rooms.face(material, points, [(0, 0), (1, 0), (1, 1), (0, 1)])


def _panels(start, end):
    count = max(math.ceil((end - start) / LONGEST_PANEL), 1)
    return [(start + (end - start) * index / count, start + (end - start) * (index + 1) / count)
            for index in range(count)]


def wall(rooms, start, end, height, doorways=(), plaster=CREAM):
    """Adds a straight wall along x or y between two points of the plan: a brick plinth, plaster above.

    A doorway is (metres from `start` to its middle, width, height).
    """
    start, end = Vector((*start, 0)), Vector((*end, 0))
    along, length = (end - start).normalized(), (end - start).length
    thickness = Vector((abs(along.y), abs(along.x), 0)) * WALL / 2

    def piece(surface, near, far, bottom, top, tint, proud=0.0):
        a, b = start + along * near, start + along * far
        low = Vector(map(min, a, b)) - thickness * (1 + proud)
        high = Vector(map(max, a, b)) + thickness * (1 + proud)
        box(rooms, surface, (low.x, low.y, bottom), (high.x, high.y, top), tint)
        rooms.collide_box((low.x, low.y, bottom), (high.x, high.y, top))

    solid, last = [], 0.0
    for middle, width, door_height in sorted(doorways):
        solid.append((last, middle - width / 2))
        piece(CONCRETE, middle - width / 2, middle + width / 2, door_height, height, painted(plaster, 0.9))
        piece(WOOD, middle - width / 2 - 0.08, middle + width / 2 + 0.08, door_height - 0.02, door_height + 0.1,
              painted((0.55, 0.45, 0.35)), 0.2)
        for side in (-1, 1):
            post = middle + side * (width / 2 + 0.02)
            piece(WOOD, post - 0.05, post + 0.05, 0, door_height, painted((0.55, 0.45, 0.35)), 0.2)
        last = middle + width / 2
    solid.append((last, length))
    for near, far in (stretch for span in solid if span[1] - span[0] > 0.01 for stretch in _panels(*span)):
        piece(BRICK, near, far, 0, PLINTH, painted((0.8, 0.7, 0.66), 0.85), 0.15)
        piece(CONCRETE, near, far, PLINTH, height, painted(plaster, random.uniform(0.85, 1)))


def floor_and_ceiling(rooms, low, high, height, floor=CONCRETE, floor_tint=(0.75, 0.75, 0.72)):
    """Adds the floor and the ceiling slabs of a room between two corners of the plan."""
    (left, front), (right, back) = low, high
    for near, far in _panels(front, back):
        for west, east in _panels(left, right):
            box(rooms, floor, (west, near, -0.2), (east, far, 0), painted(floor_tint, random.uniform(0.85, 1)))
            box(rooms, CONCRETE, (west, near, height), (east, far, height + 0.25), painted((0.8, 0.8, 0.78), 0.75))
    rooms.collide_box((left, front, -0.2), (right, back, 0))
    rooms.collide_box((left, front, height), (right, back, height + 0.25))


def lettering(rooms, surface, text, origin, size, right, tint, raised=0.003):
    """Writes `text` on a flat surface, its baseline from `origin` along `right`, in letters `size` metres tall."""
    curve = bpy.data.curves.new("Lettering", "FONT")
    curve.font = bpy.data.fonts.load(LETTERING_FONT, check_existing=True)
    curve.body = text
    curve.size = size
    curve.resolution_u = 2
    shape = scene.add("Lettering", curve)
    bpy.context.view_layer.update()
    mesh = shape.evaluated_get(bpy.context.evaluated_depsgraph_get()).to_mesh()
    right = Vector(right).normalized()
    normal = right.cross(UP)
    up = normal.cross(right)
    base = Vector(origin) + normal * raised
    for polygon in mesh.polygons:
        points = [base + right * mesh.vertices[index].co.x + up * mesh.vertices[index].co.y
                  for index in polygon.vertices]
        uvs = [(mesh.vertices[index].co.x, mesh.vertices[index].co.y) for index in polygon.vertices]
        rooms.face(surface.material, points, uvs, tint)
    scene.remove(shape)


def hanging_lamp(rooms, flame, ceiling, shade=(0.22, 0.14)):
    """Hangs an enamel shade on a flex over `flame`. Returns the bulb, as an object of its own."""
    radius, depth = shade
    rooms.rod(STEEL, [flame + UP * 0.02, flame + UP * depth * 0.4, flame + UP * depth, flame + UP * (depth + 0.02)],
              (radius, radius * 0.7, radius * 0.25, 0.03), 12, 0.9)
    rooms.rod(STEEL, [flame + UP * (depth + 0.02), Vector((flame.x, flame.y, ceiling))], (0.006, 0.006), 5, 0.4)
    return bulb(flame)


def bulb(flame, radius=0.045):
    """Returns a lit bulb at a point."""
    glass = Builder()
    glass.skin(glowing_glass(), meshes.rings_along([flame + UP * rise for rise in (-radius, 0, radius * 0.8)],
                                                   (0.01, radius, 0.015), 8), (0, 1), 1)
    return glass.finish("Bulb")


def cable(rooms, start, end, sag, radius=0.008, tint_brightness=0.35):
    """Adds a cable hanging between two points."""
    start, end = Vector(start), Vector(end)
    points = [start.lerp(end, share) - UP * sag * 4 * share * (1 - share) + jitter(0.002)
              for share in (index / 8 for index in range(9))]
    rooms.rod(STEEL, points, [radius] * len(points), 5, tint_brightness)


def chair(rooms, place, turn, frame=STEEL):
    """A chair with a board seat and back, turned by `turn` degrees; its legs and uprights are bent tube or wood."""
    angle = math.radians(turn)
    forward, right = Vector((-math.sin(angle), math.cos(angle), 0)), Vector((math.cos(angle), math.sin(angle), 0))
    thickness, tone = (0.012, 0.5) if frame is STEEL else (0.02, 0.6)
    for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        foot = place + right * x * 0.2 + forward * y * 0.2
        rooms.rod(frame, [foot, foot + UP * 0.46], (thickness, thickness), 5, tone)
    turned_box(rooms, WOOD, place, (0.44, 0.44, 0.04), turn, painted((0.5, 0.34, 0.22)), 0.46)
    back = place - forward * 0.21
    for x in (-0.18, 0.18):
        rooms.rod(frame, [back + right * x + UP * 0.46, back + right * x - forward * 0.03 + UP * 0.95],
                  (thickness, thickness), 5, tone)
    turned_box(rooms, WOOD, back - forward * 0.03, (0.42, 0.03, 0.2), turn, painted((0.5, 0.34, 0.22)), 0.74)


def coat(rooms, hook, along, tint):
    """Hangs a coat by its collar from a hook on a wall that runs along `along`: flat, with shoulders and a hem."""
    along = Vector(along).normalized()
    out = UP.cross(along)
    rings = []
    for drop, half_width, half_depth in ((0.95, 0.27, 0.07), (0.7, 0.25, 0.09), (0.45, 0.23, 0.1), (0.16, 0.22, 0.09),
                                         (0.06, 0.12, 0.06), (0.0, 0.05, 0.04)):
        centre = Vector(hook) - UP * drop + out * (half_depth + 0.01)
        rings.append([centre + along * math.cos(angle) * half_width + out * math.sin(angle) * half_depth + jitter(0.008)
                      for angle in (index / 10 * math.tau for index in range(10))])
    rooms.prism(SACKING, rings, painted(tint, random.uniform(0.8, 1)))


def save_rooms(name, rooms, extras=(), occlusion_distance=0.9):
    """Exports each room as a node of its own, so that each is lit by its own lamps, with one collision mesh."""
    colliders, drawn = [], []
    for node, builder in rooms.items():
        builder.occlude(occlusion_distance)
        drawn.append(builder.finish(node))
        colliders.extend(builder._colliders)
    export.save_model(name, [*drawn, meshes.join("Collision", colliders), *extras])

