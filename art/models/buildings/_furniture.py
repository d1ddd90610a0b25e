"""What stands inside the buildings. Each piece is placed by the middle of its footprint on the floor."""

from itertools import product

import numpy as np
from mathutils import Vector

from modelling import meshes
from modelling.builder import UP, WHITE, Builder
from modelling.structure import BRICK, SACKING, STEEL, WOOD, glowing_glass, jitter


def _trestle(hut, place, half_width, half_length, height, boards):
    """Adds a top of boards on four splayed legs."""
    board = half_width * 2 / boards
    for x in np.linspace(board / 2 - half_width, half_width - board / 2, boards):
        hut.beam(WOOD, place + Vector((x, -half_length, height - 0.02)) + jitter(0.005),
                 place + Vector((x, half_length, height - 0.02)), (board - 0.01, 0.04), splintered=0.04)
    for x, y in product((-half_width, half_width), (-half_length, half_length)):
        hut.beam(WOOD, place + Vector((x * 0.9, y * 0.9, 0)), place + Vector((x * 0.72, y * 0.8, height - 0.04)),
                 (0.06, 0.06), (0, 1, 0), 0.7)
    hut.collide_box(place - Vector((half_width, half_length, 0)), place + Vector((half_width, half_length, height)))


def table(hut, place):
    """Adds a table with a tin and a bottle on it, and a stool."""
    height = 0.78
    _trestle(hut, place, 0.4, 0.68, height, 4)
    _trestle(hut, place + Vector((0.1, 1.05, 0)), 0.18, 0.18, 0.45, 2)
    for offset, profile in (((0.15, -0.3), ((0, 0.05), (0.1, 0.05))),
                            ((-0.15, 0.35), ((0, 0.042), (0.17, 0.042), (0.22, 0.015), (0.29, 0.014)))):
        hut.rod(STEEL, [place + Vector((*offset, height + rise)) for rise, _ in profile],
                [radius for _, radius in profile], 8)


def _mattress(hut, centre, half_width, half_length):
    outline = ((-1, -0.4), (-0.9, 0.6), (-0.3, 0.75), (0.3, 0.6), (0.9, 0.7), (1, -0.4))
    stations = ((-1, 0.1), (-0.93, 1), (-0.3, 0.8), (0.4, 1), (0.62, 0.8), (0.72, 2), (0.92, 2), (1, 0.1))
    rings = [[centre + Vector((x * half_width, y * half_length, z * 0.11 * plump)) + jitter(0.012) for x, z in outline]
             for y, plump in stations]
    hut.prism(SACKING, rings, WHITE, Vector((0, 1, 0)))


def bunk(hut, place):
    """Adds two berths with straw mattresses."""
    half_width, half_length, height = 0.42, 1.0, 1.7
    for x, y in product((-half_width, half_width), (-half_length, half_length)):
        hut.beam(WOOD, place + Vector((x, y, 0)), place + Vector((x, y, height)), (0.08, 0.08), brightness=0.8)
    for level in (0.38, 1.35):
        centre, half = place + UP * level, Vector((0, half_length, 0))
        hut.beam(WOOD, centre - half, centre + half, (half_width * 2, 0.1))
        _mattress(hut, centre + UP * 0.07, half_width - 0.02, half_length - 0.05)
    hut.collide_box(place - Vector((half_width, half_length, 0)), place + Vector((half_width, half_length, height)))


def stove(hut, place, chimney_top):
    """Adds a brick stove and its chimney."""
    courses = ((0.5, -0.3, 0.85), (0.4, 0.85, 1.5), (0.26, 1.5, chimney_top),
               (0.31, chimney_top - 0.25, chimney_top - 0.1))
    for half, bottom, top in courses:
        hut.block(BRICK, place + Vector((-half, -half, bottom)), place + Vector((half, half, top)), solid=True)
    hut.block(STEEL, place + Vector((-0.22, -0.53, 0.25)), place + Vector((0.22, -0.49, 0.62)), 0.35)
    hut.block(STEEL, place + Vector((-0.53, -0.53, 0.85)), place + Vector((0.53, 0.53, 0.88)), 0.4)
    hut.rod(STEEL, [place + UP * chimney_top, place + Vector((0.05, 0, chimney_top + 0.45))], (0.11, 0.11), 8, 0.5)


def shelf(hut, start, end):
    """Adds a sagging shelf of tins."""
    hut.beam(WOOD, start, end, (0.26, 0.035))
    for share, height in ((0.15, 0.14), (0.27, 0.2), (0.7, 0.11)):
        foot = start.lerp(end, share)
        hut.rod(STEEL, [foot, foot + UP * height], (0.06, 0.06))


def lantern(hut, flame, hook_height):
    """Hangs a lantern round the flame. Returns its glass, as an object of its own so that it can be put out."""
    for profile in (((-0.17, 0.08), (-0.11, 0.085), (-0.09, 0.04)), ((0.09, 0.09), (0.14, 0.03), (0.19, 0.025)),
                    ((0.19, 0.006), (hook_height - flame.z, 0.006))):
        hut.rod(STEEL, [flame + UP * rise for rise, _ in profile], [radius for _, radius in profile], 8, 0.6)
    glass = Builder()
    glass.skin(glowing_glass(), meshes.rings_along([flame + UP * rise for rise in (-0.09, -0.02, 0.09)],
                                                   (0.04, 0.068, 0.04), 8), (0, 1), 1)
    return glass.finish("Glass")
