"""Walls with openings, gabled roofs and porches for the village's buildings, laid out on a rectangle about the origin.

Walls run anticlockwise seen from above, so that the outward side of each lies to its right. An opening is given as
(from, to, bottom, top) in metres along its wall from the wall's first corner.
"""

import math
import random
from random import uniform

import numpy as np
from mathutils import Vector

from modelling.builder import UP
from modelling.structure import ROOFING, WOOD, jitter, weathering


def rectangle(half_width, half_depth):
    """Returns the corners of a footprint, anticlockwise from the front left; the front looks towards -Y."""
    return [Vector(corner) for corner in ((-half_width, -half_depth, 0), (half_width, -half_depth, 0),
                                          (half_width, half_depth, 0), (-half_width, half_depth, 0))]


def _spans(openings, length):
    edges = [0.0, *(edge for each in sorted(openings) for edge in each[:2]), length]
    return list(zip(edges[::2], edges[1::2]))


def wall(building, surface, start, end, bottom, top, openings=(), thickness=0.22, brightness=1.0):
    """Adds a wall between two corners with its openings left clear, and makes it solid in the same shape."""
    start, end = Vector(start), Vector(end)
    along = (end - start).normalized()
    outward = along.cross(UP)
    length = (end - start).length
    pieces = [(left, right, bottom, top) for left, right in _spans(openings, length) if right - left > 0.01]
    for left, right, low, high in openings:
        pieces += [(left, right, bottom, low), (left, right, high, top)]
    for left, right, low, high in pieces:
        if high - low < 0.01:
            continue
        foot = start + along * (left + right) / 2 - outward * thickness / 2
        building.beam(surface, foot + UP * low, foot + UP * high, (right - left, thickness), outward, brightness,
                      solid=True)
    return outward


def frame(building, start, end, opening, depth=0.3, sill=True):
    """Lines an opening with boards: two jambs, a head and, for a window, a sill."""
    start, end = Vector(start), Vector(end)
    along = (end - start).normalized()
    outward = along.cross(UP)
    left, right, low, high = opening
    for x in (left - 0.05, right + 0.05):
        foot = start + along * x + outward * 0.02
        building.beam(WOOD, foot + UP * low, foot + UP * (high + 0.08), (0.1, depth), outward, 0.8)
    for level, present in ((high + 0.06, True), (low - 0.04, sill)):
        if present:
            building.beam(WOOD, start + along * (left - 0.12) + UP * level + outward * 0.04,
                          start + along * (right + 0.12) + UP * level + outward * 0.04, (0.09, depth + 0.06),
                          outward, 0.75)


def board_up(building, start, end, opening, boards=2):
    """Nails crooked boards across a window."""
    start, end = Vector(start), Vector(end)
    along = (end - start).normalized()
    outward = along.cross(UP)
    left, right, low, high = opening
    for index in range(boards):
        share = (index + 0.5) / boards
        height = low + (high - low) * share
        tilt = uniform(-0.18, 0.18)
        building.beam(WOOD, start + along * (left - 0.15) + UP * (height - tilt) + outward * (0.05 + 0.02 * index),
                      start + along * (right + 0.15) + UP * (height + tilt) + outward * (0.05 + 0.02 * index),
                      (0.15, 0.025), outward, splintered=0.08)


def gabled_roof(building, half_width, half_depth, eaves, ridge, overhang=0.45, sheets=6, missing=()):
    """Adds a roof of iron sheets on rafters whose ridge runs along X, and makes each slope solid."""
    reach, length = half_depth + overhang, half_width + overhang

    def at(x, y):
        rise = 1 - abs(y) / half_depth
        return Vector((x, y, eaves + (ridge - eaves) * rise))

    seams = np.linspace(-length, length, sheets + 1)
    for side in (-1, 1):
        eave, top = side * reach, side * 0.02
        for index, (near, far) in enumerate(zip(seams, seams[1:])):
            if (side, index) in missing:
                continue
            lift = 0.04 + 0.03 * (index % 2)
            rows = [[at(x, y) + UP * (lift + 0.02) + jitter(0.015) for x in (near - 0.04, far + 0.04)]
                    for y in (eave + side * uniform(-0.1, 0.12), (eave + top) / 2, top)]
            building.panel(ROOFING, rows)
        for x in np.linspace(-length + 0.15, length - 0.15, sheets):
            building.beam(WOOD, at(x, 0) - UP * 0.1, at(x, side * reach) - UP * 0.1, (0.07, 0.14), brightness=0.7)
        building.collide_beam(at(0, 0), at(0, side * reach), (length * 2, 0.12), UP)
    building.beam(WOOD, at(-length, 0) + UP * 0.04, at(length, 0) + UP * 0.04, (0.16, 0.1), brightness=0.7)
    return at


def gable(building, surface, x, half_depth, eaves, ridge, outward):
    """Closes the triangle under a roof at one end, seen from both sides."""
    tint = weathering()
    corners = [Vector((x, -half_depth, eaves)), Vector((x, half_depth, eaves)), Vector((x, 0, ridge))]
    if outward < 0:
        corners.reverse()
    building.flat(surface, corners, tint)
    building.flat(surface, corners[::-1], tint)
    building.collide_beam(Vector((x, 0, eaves)), Vector((x, 0, (eaves + ridge) / 2)), (half_depth * 2, 0.2),
                          (1, 0, 0))


def deck(building, left, right, front, back, level, brightness=0.9):
    """Lays boards running from side to side and makes the deck solid down to the ground."""
    count = max(1, round((back - front) / 0.2))
    width = (back - front) / count
    for y in np.linspace(front + width / 2, back - width / 2, count):
        building.beam(WOOD, Vector((left, y, level - 0.025)) + jitter(0.006), (right, y, level - 0.025),
                      (width - 0.012, 0.05), brightness=brightness, splintered=0.06)
    building.block(WOOD, (left + 0.08, front + 0.08, 0), (right - 0.08, back - 0.05, level - 0.05), 0.4)
    building.collide_box((left, front, 0), (right, back, level))


def post(building, foot, head, size=0.12):
    """Adds a square post that collides."""
    building.beam(WOOD, foot, head, (size, size), (0, 1, 0), 0.8, solid=True)


def awning(building, left, right, wall_y, front_y, high, low):
    """Adds a lean-to roof of iron sheets from a wall out over a porch, and makes it solid."""
    seams = np.linspace(left, right, max(2, round((right - left) / 1.1)) + 1)
    for index, (near, far) in enumerate(zip(seams, seams[1:])):
        rows = [[Vector((x, y, level + 0.03 * (index % 2))) + jitter(0.012) for x in (near - 0.04, far + 0.04)]
                for y, level in ((wall_y, high), ((wall_y + front_y) / 2, (high + low) / 2 + 0.02),
                                 (front_y - uniform(0.0, 0.2), low))]
        building.panel(ROOFING, rows)
    for x in np.linspace(left + 0.1, right - 0.1, 4):
        building.beam(WOOD, (x, wall_y, high - 0.06), (x, front_y, low - 0.06), (0.06, 0.1), brightness=0.7)
    building.beam(WOOD, (left, front_y + 0.1, low - 0.1), (right, front_y + 0.1, low - 0.1), (0.12, 0.1))
    building.collide_beam(Vector(((left + right) / 2, wall_y, high)), Vector(((left + right) / 2, front_y, low)),
                          (right - left, 0.08), (0, 0, 1))


def leaf(building, surface, hinge, width, height, swing_degrees, thickness=0.045, planks=True):
    """Adds a door leaf standing open about its hinge; it swings from the wall's line towards -Y."""


    turn = math.radians(swing_degrees)
    across = Vector((math.cos(turn), -math.sin(turn), 0))
    facing = across.cross(UP)
    hinge = Vector(hinge)
    if planks:
        count = max(2, round(width / 0.16))
        for index in range(count):
            foot = hinge + across * (index + 0.5) * width / count
            building.beam(surface, foot + UP * 0.02, foot + UP * height, (width / count - 0.008, thickness), facing,
                          random.uniform(0.8, 1), splintered=0.05)
        for level in (0.3, height - 0.3):
            building.beam(surface, hinge + UP * level - facing * thickness, hinge + across * width + UP * level
                          - facing * thickness, (0.12, 0.03), facing)
    else:
        middle = hinge + across * width / 2
        building.beam(surface, middle, middle + UP * height, (width, thickness), facing)
    building.collide_beam(hinge + across * width / 2, hinge + across * width / 2 + UP * height, (width, 0.06), facing)
