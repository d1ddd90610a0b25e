"""Helpers for the plant of the north-east: painted steel and concrete, wheels, sheds and glowing waste."""

import math
import random

import bpy
from mathutils import Vector

from modelling import materials
from modelling.builder import UP
from modelling.structure import ROOFING, STEEL, WOOD, _section, _stations, weathering

YELLOW = Vector((1.0, 0.78, 0.28))  # Plant paint, faded.
RED = Vector((0.78, 0.26, 0.2))
WHITE = Vector((1.0, 1.0, 1.0))
SILVER = Vector((1.0, 1.0, 1.04))
BLUE = Vector((0.5, 0.64, 0.7))
DARK = Vector((0.45, 0.45, 0.45))
EARTH = Vector((0.5, 0.42, 0.3))
SOOT = Vector((0.22, 0.2, 0.19))


def painted(colour, brightness=1.0):
    """Returns a weathered tint in a paint's colour."""
    worn = weathering(brightness)
    return lambda point: Vector([a * b for a, b in zip(worn(point), colour)])


def box(prop, surface, low, high, tint, grain=UP):
    """Adds an upright box between two corners, flat-shaded, in a tint or a function of a point."""
    (x0, y0, z0), (x1, y1, z1) = low, high
    ring = ((x0, y0), (x1, y0), (x1, y1), (x0, y1))
    prop.prism(surface, [[Vector((x, y, z)) for x, y in ring] for z in (z0, z1)], tint, grain)


def bar(prop, surface, start, end, size, tint, facing=UP):
    """Adds a beam of `size` (width, thickness) between two points in a tint of its own."""
    section = _section(start, end, size, facing)
    rings = [[station + corner for corner in section] for station in _stations(start, end)]
    prop.prism(surface, rings, tint, (Vector(end) - Vector(start)).normalized())


def wheel(prop, centre, radius, width, axis=(1, 0, 0), sides=12):
    """Adds a tyre with its hub, turning about `axis`."""
    centre, axis = Vector(centre), Vector(axis).normalized()
    prop.rod(STEEL, [centre - axis * width / 2, centre + axis * width / 2], [radius, radius], sides, 0.35)
    prop.rod(STEEL, [centre - axis * (width / 2 + 0.02), centre + axis * (width / 2 + 0.02)],
             [radius * 0.45, radius * 0.45], 8, 0.7)


def cylinder(prop, surface, base, height, radius, tint, sides=20, bands=()):
    """Adds an upright drum made of rings, with a band of another tint over each (bottom, top, tint) given."""
    turns = [math.tau * side / sides for side in range(sides)]
    levels = sorted({0.0, height, *(level for band in bands for level in band[:2])})
    base = Vector(base)
    for bottom, top in zip(levels, levels[1:]):
        own = next((band[2] for band in bands if band[0] <= bottom and top <= band[1]), tint)
        rings = [[base + Vector((math.cos(turn) * radius(z), math.sin(turn) * radius(z), z)) for turn in turns]
                 for z in (bottom, top)]
        low, high = rings
        for side in range(sides):
            prop.flat(surface, (low[side - 1], low[side], high[side], high[side - 1]), own)


def roof(prop, corners, overhang_tint=0.8):
    """Adds a sheet of corrugated iron through four corners (anticlockwise from above) that also collides."""
    a, b, c, d = (Vector(corner) for corner in corners)
    rows = [[a.lerp(b, t) for t in (0, 0.5, 1)], [d.lerp(c, t) for t in (0, 0.5, 1)]]
    prop.panel(ROOFING, rows, overhang_tint)
    low = Vector((min(p.x for p in (a, b, c, d)), min(p.y for p in (a, b, c, d)), min(p.z for p in (a, b, c, d))))
    high = Vector((max(p.x for p in (a, b, c, d)), max(p.y for p in (a, b, c, d)), max(p.z for p in (a, b, c, d))))
    prop.collide_box(low - UP * 0.05, high + UP * 0.05)


def plank_wall(prop, start, end, height, facing, brightness=0.85, gap=None):
    """Adds upright boards from `start` to `end` on two rails, leaving out the stretch `gap` (from, to) in metres."""
    start, end = Vector(start), Vector(end)
    length = (end - start).length
    count = max(2, round(length / 0.16))
    for index in range(count):
        along = (index + 0.5) / count * length
        if gap and gap[0] <= along <= gap[1]:
            continue
        foot = start.lerp(end, along / length)
        prop.beam(WOOD, foot, foot + UP * (height - random.uniform(0, 0.08)), (0.15, 0.03), facing,
                  random.uniform(0.7, 1) * brightness, splintered=0.05)
    for z in (0.35, height - 0.4):
        prop.beam(WOOD, start + UP * z - Vector(facing) * 0.04, end + UP * z - Vector(facing) * 0.04, (0.1, 0.05),
                  facing, 0.7)
    pieces = [(0, gap[0]), (gap[1], length)] if gap else [(0, length)]
    for low, high in pieces:
        if high - low > 0.05:
            a, b = start.lerp(end, low / length), start.lerp(end, high / length)
            prop.collide_box((min(a.x, b.x) - 0.05, min(a.y, b.y) - 0.05, 0),
                             (max(a.x, b.x) + 0.05, max(a.y, b.y) + 0.05, height))


def glowing_waste():
    """Returns the material of earth that glows of itself."""
    return bpy.data.materials.get("waste_glow") or materials.game_material(
        "waste_glow", (0.16, 0.24, 0.08), roughness=0.9, emission=(0.45, 0.85, 0.2))




class Glowing:
    """Stands in for a tiling surface where a face should glow instead."""

    tile = (1.0, 1.0)

    def __init__(self, make):
        self._make = make

    @property
    def material(self):
        """The material in the current scene."""
        return self._make()


WASTE = Glowing(glowing_waste)
