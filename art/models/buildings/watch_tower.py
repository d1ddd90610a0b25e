"""A steel watch tower. Two flights of stairs, the first starting at the front right, lead to a roofed deck."""

from itertools import product
from random import uniform

import numpy as np
from mathutils import Vector

from modelling import meshes, scene
from modelling.builder import UP
from modelling.structure import CONCRETE, ROOFING, STEEL, Structure, jitter

HALF = 1.5
DECK, EAVES, PEAK = 4.6, 6.85, 7.35
LANDING = DECK / 2
STAIR_WIDTH, STEPS = 1.25, 12
STAIR_FRONT, STAIR_BACK = -0.2, 3.3
INNER, MIDDLE, OUTER = HALF + 0.05, HALF + 0.05 + STAIR_WIDTH, HALF + 0.05 + 2 * STAIR_WIDTH
RAIL_HEIGHT = 1.05
PLATE = 0.06
FRONT = (0, -1, 0)
CORNERS = [Vector((x * HALF, y * HALF, 0)) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
SIDES = list(zip(CORNERS, CORNERS[1:] + CORNERS[:1]))


def leg(tower, foot, height, thickness):
    """Adds a column on a concrete footing."""
    tower.beam(STEEL, foot, foot + UP * height, (thickness, thickness), FRONT, solid=True)
    tower.beam(CONCRETE, foot - UP * 0.6, foot + UP * 0.16, (thickness * 3.2,) * 2, FRONT, solid=True)


def brace(tower, start, end, bottom, top):
    """Adds crossed ties, with a plate where they meet and a girder above, between two columns."""
    outward = (end - start).cross(UP).normalized()
    for first, second, out in ((start, end, 0.015), (end, start, -0.015)):
        tower.beam(STEEL, first + UP * bottom + outward * out, second + UP * top + outward * out, (0.065, 0.03),
                   outward, 0.85, solid=True)
    centre = (start + end) / 2 + UP * (bottom + top) / 2
    tower.beam(STEEL, centre - UP * 0.12, centre + UP * 0.12, (0.24, 0.07), outward)
    tower.beam(STEEL, start + UP * top, end + UP * top, (0.13, 0.07), outward)


def railing(tower, *path):
    """Adds two rails on posts along a path over the floor, and a solid wall in their place."""
    for start, end in zip(map(Vector, path), map(Vector, path[1:])):
        for height in (RAIL_HEIGHT, RAIL_HEIGHT / 2):
            tower.rod(STEEL, (start + UP * height, (start + end) / 2 + UP * height + jitter(0.015), end + UP * height),
                      [0.022] * 3, 5)
        for share in np.linspace(0, 1, round((end - start).length / 1.2) + 1):
            foot = start.lerp(end, share)
            tower.rod(STEEL, (foot, foot + UP * RAIL_HEIGHT), (0.022, 0.022), 4)
        collide_wall(tower, start, end)


def collide_wall(tower, start, end):
    """Adds a thin upright wall of a railing's height."""
    out = (end - start).cross(UP).normalized() * 0.025
    outline = (start, end, end + UP * RAIL_HEIGHT, start + UP * RAIL_HEIGHT)
    tower.collide(meshes.loft("Collider", [[point + out * side for point in outline] for side in (-1, 1)]))


def flight(tower, left, right, start_y, end_y, bottom):
    """Adds a flight of stairs. It collides as a ramp, so that climbing it does not shake the view."""
    def at(x, share, rise=0.0):
        return Vector((x, start_y + (end_y - start_y) * share, bottom + LANDING * share + rise))

    going = abs(end_y - start_y) / STEPS
    for step in range(STEPS):
        share = (step + 0.5) / STEPS
        tower.beam(STEEL, at(left, share), at(right, share, uniform(-0.012, 0.012)), (going, 0.04))
    for x in (left + 0.03, right - 0.03):
        tower.beam(STEEL, at(x, 0, -0.04), at(x, 1, -0.04), (0.24, 0.04), (1, 0, 0), 0.8)
        railing(tower, at(x, 0), at(x, 1))
    ramp = [[at(x, 0), at(x, 1), at(x, 1, -0.15), at(x, 0, -0.15)] for x in (left, right)]
    tower.collide(meshes.loft("Collider", ramp))


def floor(tower, left, right, front, back, level):
    """Adds plates on two joists."""
    seams = np.linspace(left, right, round((right - left) / 0.8) + 1)
    for near, far in zip(seams, seams[1:]):
        middle = (near + far) / 2
        tower.beam(STEEL, (middle, front, level - PLATE / 2), (middle, back, level - PLATE / 2),
                   (far - near - 0.012, PLATE))
    for y in (front + 0.1, back - 0.1):
        tower.beam(STEEL, (left, y, level - 0.13), (right, y, level - 0.13), (0.07, 0.14), brightness=0.7)
    tower.collide_box((left, front, level - 0.15), (right, back, level))


def stairs(tower):
    """Adds both flights and both landings."""
    far = STAIR_BACK + STAIR_WIDTH
    flight(tower, MIDDLE, OUTER, STAIR_FRONT, STAIR_BACK, 0)
    floor(tower, INNER, OUTER, STAIR_BACK, far, LANDING)
    railing(tower, (INNER, STAIR_BACK, LANDING), (INNER, far, LANDING), (OUTER, far, LANDING),
            (OUTER, STAIR_BACK, LANDING))
    for x, y in product((INNER + 0.05, OUTER - 0.05), (STAIR_BACK + 0.1, far - 0.1)):
        leg(tower, Vector((x, y, 0)), LANDING - PLATE, 0.09)
    brace(tower, Vector((OUTER, far - 0.1, 0)), Vector((INNER, far - 0.1, 0)), 0.2, LANDING - 0.27)
    flight(tower, INNER, MIDDLE, STAIR_BACK, STAIR_FRONT, LANDING)
    floor(tower, HALF, MIDDLE, -HALF, STAIR_FRONT, DECK)
    # The rail across the head of the stairs has rusted away: whoever walks straight on falls.
    railing(tower, (MIDDLE, STAIR_FRONT, DECK), (MIDDLE, -HALF, DECK))
    tower.beam(STEEL, (HALF, -HALF + 0.05, DECK - 1.4), (MIDDLE - 0.1, -HALF + 0.1, DECK - 0.15), (0.08, 0.06), FRONT)


def parapet(tower, start, end):
    """Adds a breast-high wall of loose iron sheets."""
    tower.beam(STEEL, start + UP * RAIL_HEIGHT, end + UP * RAIL_HEIGHT, (0.08, 0.05))
    seams = np.linspace(0, 1, round((end - start).length) + 1)
    for near, far in zip(seams, seams[1:]):
        hem = uniform(-0.35, -0.05)
        tower.panel(ROOFING, [[start.lerp(end, share) + UP * rise + jitter(0.02) for share in (near, far)]
                              for rise in (hem, RAIL_HEIGHT - 0.03)])
    collide_wall(tower, start, end)


def roof(tower):
    """Adds a low gabled roof and an aerial."""
    reach = HALF + 0.4
    seams = np.linspace(-reach, reach, 5)
    for side in (-1, 1):
        ridge, eave = Vector((0, 0, PEAK)), Vector((side * reach, 0, EAVES - 0.08))
        for index, (near, far) in enumerate(zip(seams, seams[1:])):
            hem = ridge.lerp(eave, uniform(0.92, 1.1))
            tower.panel(ROOFING, [[point + Vector((0, y, 0.05 + 0.03 * (index % 2))) + jitter(0.015)
                                   for y in (near - 0.04, far + 0.04)] for point in (hem, ridge)])
        for y in (-HALF, 0, HALF):
            tower.beam(STEEL, ridge + Vector((0, y, 0)), eave + Vector((0, y, 0)), (0.05, 0.06))
        tower.collide_beam(ridge, eave, (reach * 2, 0.08))
    foot = CORNERS[0] + UP * EAVES
    tower.rod(STEEL, (foot, foot + Vector((-0.03, 0, 0.7)), foot + Vector((-0.2, 0, 1.2))), (0.02, 0.015, 0.008), 4)


def landing_roof(tower):
    """Adds a lean-to of iron sheets on four posts over the lower landing, where the watchers sat out the rain."""
    far = STAIR_BACK + STAIR_WIDTH
    near_eave, far_eave = LANDING + 2.55, LANDING + 2.3
    front, back = STAIR_BACK - 0.15, far + 0.35
    for x, y in product((INNER + 0.04, OUTER - 0.04), (STAIR_BACK + 0.04, far - 0.04)):
        top = near_eave if y < far - 0.5 else far_eave
        tower.beam(STEEL, (x, y, LANDING), (x, y, top), (0.06, 0.06), FRONT, 0.8)
    for y, top in ((STAIR_BACK + 0.04, near_eave), (far - 0.04, far_eave)):
        tower.beam(STEEL, (INNER - 0.1, y, top), (OUTER + 0.1, y, top), (0.08, 0.06), brightness=0.7)
    seams = np.linspace(INNER - 0.15, OUTER + 0.2, 4)
    for index, (near, far_seam) in enumerate(zip(seams, seams[1:])):
        lift = 0.05 + 0.025 * (index % 2)
        tower.panel(ROOFING, [[Vector((x, y, top + lift)) + jitter(0.012) for x in (near - 0.04, far_seam + 0.04)]
                              for y, top in ((back, far_eave - 0.1), (front, near_eave + 0.02))])
    tower.collide_beam(Vector(((INNER + OUTER) / 2, back, far_eave - 0.05)),
                       Vector(((INNER + OUTER) / 2, front, near_eave + 0.07)), (OUTER - INNER + 0.35, 0.06))


def build():
    """Builds and exports the tower."""
    tower = Structure()
    for start, end in SIDES:
        leg(tower, start, EAVES, 0.13)
        brace(tower, start, end, 0.2, LANDING)
        brace(tower, start, end, LANDING, DECK - 0.14)
        tower.beam(STEEL, start + UP * (EAVES - 0.04), end + UP * (EAVES - 0.04), (0.07, 0.08))
        beside_stairs = start.x == end.x == HALF
        parapet(tower, (Vector((HALF, STAIR_FRONT, 0)) if beside_stairs else start) + UP * DECK, end + UP * DECK)
    floor(tower, -HALF, HALF, -HALF, HALF, DECK)
    stairs(tower)
    landing_roof(tower)
    roof(tower)
    tower.save("buildings/watch_tower", "Tower", occlusion_distance=0.5, views=((50, 8), (140, 25)))


scene.reset(2)
build()
