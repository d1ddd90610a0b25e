"""The village of Lesnoy: its wooden houses and their gates, the water tower, the club, the school with its storeroom,
the bus stop, the playground, the crew's van and its toolbox, and what was left in the street."""

import math
import random
from random import uniform

import bpy
import numpy as np
from mathutils import Vector

from modelling import materials, meshes, scene
from modelling.builder import UP, Builder
from modelling.structure import BRICK, CONCRETE, ROOFING, SACKING, STEEL, WOOD, Structure, glowing_glass, jitter
from models.buildings import _furniture as furniture
from models.buildings import _walls as walls

FRONT = (0, -1, 0)


def dead_neon():
    """The tubes of a sign that has not been lit for years: grey glass with a little colour left in it."""
    return bpy.data.materials.get("dead_neon") or materials.game_material(
        "dead_neon", (0.34, 0.2, 0.24), roughness=0.25, emission=(0.05, 0.015, 0.02))


# The wooden house: the ridge runs along X, the door and the porch face -Y.
HOUSE_HALF_WIDTH, HOUSE_HALF_DEPTH = 3.2, 2.6
HOUSE_FLOOR, HOUSE_EAVES, HOUSE_RIDGE = 0.3, 2.9, 4.7
PORCH_FRONT = -HOUSE_HALF_DEPTH - 1.8


def house():
    """A board house with an open door, a porch under a lean-to roof, a table and a shelf inside."""
    building = Structure()
    corners = walls.rectangle(HOUSE_HALF_WIDTH, HOUSE_HALF_DEPTH)
    door = (1.15, 2.15, HOUSE_FLOOR, HOUSE_FLOOR + 2.05)
    openings = [[door, (3.9, 4.9, 1.1, 2.1)], [(2.1, 3.1, 1.1, 2.1)], [(1.2, 2.2, 1.1, 2.1), (4.2, 5.2, 1.1, 2.1)],
                [(2.0, 3.0, 1.1, 2.1)]]
    boarded = {(1, 0), (2, 1)}
    for index, (start, end) in enumerate(zip(corners, corners[1:] + corners[:1])):
        walls.wall(building, WOOD, start, end, 0, HOUSE_EAVES, openings[index], 0.16)
        for number, opening in enumerate(openings[index]):
            walls.frame(building, start, end, opening, 0.24, sill=opening is not door)
            if (index, number) in boarded:
                walls.board_up(building, start, end, opening, 3)
        # Corner boards hide the ends of the siding.
        building.beam(WOOD, start + UP * 0.0, start + UP * HOUSE_EAVES, (0.2, 0.2), FRONT, 0.6)
    # A sill of logs the house stands on, green with moss.
    for start, end in zip(corners, corners[1:] + corners[:1]):
        building.log(start + UP * 0.12, end + UP * 0.12, 0.16, 0.55)
    for x in (-HOUSE_HALF_WIDTH, HOUSE_HALF_WIDTH):
        walls.gable(building, WOOD, x, HOUSE_HALF_DEPTH, HOUSE_EAVES, HOUSE_RIDGE, x)
    walls.gabled_roof(building, HOUSE_HALF_WIDTH, HOUSE_HALF_DEPTH, HOUSE_EAVES, HOUSE_RIDGE, 0.5, 7, {(1, 2)})
    walls.deck(building, -HOUSE_HALF_WIDTH + 0.1, HOUSE_HALF_WIDTH - 0.1, -HOUSE_HALF_DEPTH + 0.1,
               HOUSE_HALF_DEPTH - 0.1, HOUSE_FLOOR)
    # The porch in front of the door.
    walls.deck(building, -HOUSE_HALF_WIDTH + 0.3, 0.6, PORCH_FRONT, -HOUSE_HALF_DEPTH, HOUSE_FLOOR)
    walls.deck(building, -2.3, -0.8, PORCH_FRONT - 0.4, PORCH_FRONT, 0.15)
    for x in (-HOUSE_HALF_WIDTH + 0.4, 0.45):
        walls.post(building, Vector((x, PORCH_FRONT + 0.12, 0)), Vector((x, PORCH_FRONT + 0.12, 2.45)))
    walls.awning(building, -HOUSE_HALF_WIDTH + 0.1, 0.9, -HOUSE_HALF_DEPTH, PORCH_FRONT - 0.35, 2.8, 2.45)
    walls.leaf(building, WOOD, (-2.05 + 1.0, -HOUSE_HALF_DEPTH - 0.05, HOUSE_FLOOR), 0.95, 2.0, 250)
    # Inside, all of boards: a table by the window with a bench, a shelf, a cupboard and a bed by the far wall.
    table = Vector((1.6, -1.2, HOUSE_FLOOR))
    plain_table(building, table, 0.45, 0.7, 0.78)
    plain_table(building, table + Vector((-0.75, 0, 0)), 0.16, 0.6, 0.45)
    building.beam(WOOD, (0.2, HOUSE_HALF_DEPTH - 0.3, 1.5), (-1.6, HOUSE_HALF_DEPTH - 0.3, 1.5), (0.28, 0.035),
                  solid=True)
    building.block(WOOD, (-HOUSE_HALF_WIDTH + 0.2, 0.4, HOUSE_FLOOR), (-HOUSE_HALF_WIDTH + 0.75, 1.6, 2.1), 0.6,
                   solid=True)
    plain_table(building, Vector((2.55, 1.45, HOUSE_FLOOR)), 0.42, 0.95, 0.45)
    building.occlude(distance=5, strength=0.45)
    building.save("buildings/village_house", "House", occlusion_distance=0.4, views=((30, 10), (150, 20)))


def plain_table(building, place, half_width, half_length, height):
    """Adds a top of boards on four legs, which collides as a box."""
    boards = max(2, round(half_width / 0.12))
    board = half_width * 2 / boards
    for x in np.linspace(board / 2 - half_width, half_width - board / 2, boards):
        building.beam(WOOD, place + Vector((x, -half_length, height - 0.02)) + jitter(0.004),
                      place + Vector((x, half_length, height - 0.02)), (board - 0.01, 0.04), splintered=0.03)
    for dx in (-1, 1):
        for dy in (-1, 1):
            foot = place + Vector((dx * half_width * 0.85, dy * half_length * 0.88, 0))
            building.beam(WOOD, foot, foot + UP * (height - 0.04), (0.06, 0.06), FRONT, 0.7)
    corner = Vector((half_width, half_length, 0))
    building.collide_box(place - corner, place + corner + UP * height)


def gate():
    """A picket fence with its gate standing open on one hinge."""
    building = Structure()
    for x in (-3.0, -0.6, 0.6, 3.0):
        walls.post(building, Vector((x, 0, -0.3)), Vector((x, 0, 1.45)) + jitter(0.04), 0.11)
    for left, right in ((-3.0, -0.6), (0.6, 3.0)):
        for level in (0.35, 1.05):
            building.beam(WOOD, (left, 0.07, level), (right, 0.07, level + uniform(-0.05, 0.05)), (0.09, 0.03), FRONT)
        for x in np.arange(left + 0.1, right, 0.17):
            if random.random() < 0.88:
                building.beam(WOOD, (x, 0.1, 0.08), (x, 0.1, uniform(1.1, 1.3)), (0.08, 0.02), FRONT, splintered=0.05)
        building.collide_box((left, -0.05, 0), (right, 0.12, 1.3))
    walls.leaf(building, WOOD, (0.55, -0.02, 0.1), 1.1, 1.15, 115, 0.03)
    building.save("props/village_gate", "Gate", occlusion_distance=0.3)


# The water tower: four legs leaning in, a riveted tank and a lamp under it.
TANK_BOTTOM, TANK_TOP, TANK_RADIUS = 17.0, 21.5, 2.9
LEG_FOOT, LEG_HEAD = 2.6, 1.9


def water_tower():
    """A rusted water tank on a braced steel frame, taller than the trees, with its catwalk and ladder."""
    tower = Structure()
    feet = [Vector((x * LEG_FOOT, y * LEG_FOOT, 0)) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    heads = [Vector((foot.x / LEG_FOOT * LEG_HEAD, foot.y / LEG_FOOT * LEG_HEAD, TANK_BOTTOM - 0.3)) for foot in feet]
    for foot, head in zip(feet, heads):
        tower.beam(STEEL, foot, head, (0.26, 0.26), FRONT, 0.8, solid=True)
        tower.beam(CONCRETE, foot - UP * 0.4, foot + UP * 0.35, (0.9, 0.9), FRONT, 0.7, solid=True)
    levels = np.linspace(0.5, TANK_BOTTOM - 0.3, 5)
    for index in range(4):
        a0, a1, b0, b1 = feet[index], heads[index], feet[(index + 1) % 4], heads[(index + 1) % 4]
        outward = (b0 - a0).cross(UP).normalized()
        for low, high in zip(levels, levels[1:]):
            s0, s1 = (low - 0.0) / (TANK_BOTTOM - 0.3), high / (TANK_BOTTOM - 0.3)
            tower.beam(STEEL, a0.lerp(a1, s0) + outward * 0.03, b0.lerp(b1, s1) + outward * 0.03, (0.09, 0.04),
                       outward, 0.75)
            if not (index == 2 and low > 10):  # One tie has rusted through and fallen.
                tower.beam(STEEL, b0.lerp(b1, s0) - outward * 0.0, a0.lerp(a1, s1), (0.09, 0.04), outward, 0.75)
            tower.beam(STEEL, a0.lerp(a1, s1), b0.lerp(b1, s1), (0.12, 0.08), outward, 0.7)
    # The tank, its seams and its conical lid.
    tower.rod(STEEL, [(0, 0, TANK_BOTTOM - 0.35), (0, 0, TANK_BOTTOM), (0, 0, TANK_TOP)],
              [2.0, TANK_RADIUS, TANK_RADIUS], 20, 0.9)
    for level in np.linspace(TANK_BOTTOM + 0.6, TANK_TOP - 0.4, 4):
        tower.rod(STEEL, [(0, 0, level), (0, 0, level + 0.06)], [TANK_RADIUS + 0.03] * 2, 20, 0.6)
    tower.rod(ROOFING, [(0, 0, TANK_TOP), (0, 0, TANK_TOP + 0.05), (0, 0, TANK_TOP + 1.6), (0, 0, TANK_TOP + 1.7)],
              [TANK_RADIUS + 0.25, TANK_RADIUS + 0.25, 0.25, 0.05], 20, 0.8)
    tower.collide(meshes.box(
        "Collider", (0, 0, (TANK_BOTTOM + TANK_TOP) / 2),
        (TANK_RADIUS * 1.8, TANK_RADIUS * 1.8, TANK_TOP - TANK_BOTTOM)))
    # The catwalk round the foot of the tank.
    ring = [Vector((math.cos(a) * (TANK_RADIUS + 0.7), math.sin(a) * (TANK_RADIUS + 0.7), TANK_BOTTOM - 0.05))
            for a in np.linspace(0, math.tau, 17)]
    for start, end in zip(ring, ring[1:]):
        tower.beam(STEEL, start, end, (0.7, 0.04), UP, 0.7)
        tower.rod(STEEL, (start + UP * 1.0, end + UP * 1.0), (0.025, 0.025), 4)
        tower.rod(STEEL, (start, start + UP * 1.0), (0.025, 0.025), 4)
    # The ladder up the front right leg, and the lamp that hangs under the tank.
    rail_foot = feet[1] + Vector((0.0, -0.35, 0))
    rail_head = heads[1] + Vector((0.0, -0.35, 0.3))
    for side in (-0.22, 0.22):
        tower.rod(STEEL, (rail_foot + Vector((side, 0, 2.4)), rail_head + Vector((side, 0, 0))), (0.02, 0.02), 4)
    for share in np.linspace(0.05, 1, 30):
        rung = rail_foot.lerp(rail_head, share) + UP * 2.4 * (1 - share)
        tower.rod(STEEL, (rung - Vector((0.22, 0, 0)), rung + Vector((0.22, 0, 0))), (0.014, 0.014), 4)
    bulb = Vector((0, 0, TANK_BOTTOM - 1.2))
    tower.rod(STEEL, [(0, 0, TANK_BOTTOM - 0.35), bulb + UP * 0.3], (0.025, 0.025), 4)
    tower.rod(STEEL, [bulb + UP * 0.32, bulb + UP * 0.3, bulb + UP * 0.05, bulb], (0.05, 0.32, 0.4, 0.41), 12, 0.6)
    glass = Builder()
    glass.skin(glowing_glass(), meshes.rings_along(
        [bulb + UP * rise for rise in (0.1, -0.05, -0.16)], (0.12, 0.14, 0.05), 8), (0, 1), 1)
    light = scene.add("Light", location=bulb - UP * 0.3)
    tower.save("buildings/water_tower", "Tower", [glass.finish("Glass"), light], occlusion_distance=1.0,
               views=((40, 5), (130, 30)))


# The club: brick, with a flat roof, a concrete canopy and its neon sign over the doors.
CLUB_HALF_WIDTH, CLUB_HALF_DEPTH, CLUB_HEIGHT = 6.0, 4.5, 4.6
CLUB_DOOR = (5.0, 7.0, 0, 2.6)
LETTERS = {  # Strokes of each letter on a grid 0.6 wide and 0.9 high.
    "К": [((0, 0), (0, 0.9)), ((0.55, 0.9), (0.05, 0.45), (0.55, 0))],
    "Л": [((0, 0), (0.15, 0.9), (0.55, 0.9), (0.55, 0))],
    "У": [((0, 0.9), (0.3, 0.4)), ((0.6, 0.9), (0.3, 0.4), (0.1, 0))],
    "Б": [((0.55, 0.9), (0, 0.9), (0, 0), (0.5, 0), (0.58, 0.25), (0.5, 0.45), (0, 0.45))],
}


def neon(building, glass, word, left, height, y, size=1.0):
    """Bends the letters of a word in tubes on little brackets, standing out from a wall that faces -Y."""
    for index, letter in enumerate(word):
        origin = Vector((left + index * 0.85 * size, y, height))
        for stroke in LETTERS[letter]:
            points = [origin + Vector((x * size, 0, z * size)) for x, z in stroke]
            glass.skin(dead_neon(), meshes.rings_along(
                points, [0.035 * size] * len(points), 6), (0, 1), 1)
            for point in points[::2]:
                building.rod(STEEL, (point + Vector((0, 0.16, 0)), point + Vector((0, 0.02, 0))), (0.012, 0.012), 4)
    building.block(STEEL, (left - 0.2, y + 0.17, height - 0.2), (left + len(word) * 0.85 * size, y + 0.2,
                                                                   height + 1.1 * size), 0.4)


def club():
    """The village club: a hall with a bar, a stool by the wall where the gaming machine stands, and the sign."""
    building = Structure()
    corners = walls.rectangle(CLUB_HALF_WIDTH, CLUB_HALF_DEPTH)
    openings = [[CLUB_DOOR, (1.2, 3.2, 1.2, 2.6), (8.8, 10.8, 1.2, 2.6)], [(3.2, 5.2, 1.2, 2.6)], [],
                [(3.5, 5.5, 1.2, 2.6)]]
    for index, (start, end) in enumerate(zip(corners, corners[1:] + corners[:1])):
        walls.wall(building, BRICK, start, end, 0, CLUB_HEIGHT, openings[index], 0.3)
        for opening in openings[index]:
            if opening is not CLUB_DOOR:
                walls.frame(building, start, end, opening, 0.34)
                walls.board_up(building, start, end, opening, 2 if index else 3)
    # The roof and its parapet, and a floor of boards worn grey.
    building.block(CONCRETE, (-CLUB_HALF_WIDTH - 0.1, -CLUB_HALF_DEPTH - 0.1, CLUB_HEIGHT),
                   (CLUB_HALF_WIDTH + 0.1, CLUB_HALF_DEPTH + 0.1, CLUB_HEIGHT + 0.25), 0.7, solid=True)
    building.beam(CONCRETE, (-CLUB_HALF_WIDTH - 0.15, -CLUB_HALF_DEPTH - 0.15, CLUB_HEIGHT + 0.25),
                  (CLUB_HALF_WIDTH + 0.15, -CLUB_HALF_DEPTH - 0.15, CLUB_HEIGHT + 0.25), (0.6, 0.3), FRONT, 0.6)
    walls.deck(building, -CLUB_HALF_WIDTH + 0.15, CLUB_HALF_WIDTH - 0.15, -CLUB_HALF_DEPTH + 0.15,
               CLUB_HALF_DEPTH - 0.15, 0.08, 0.6)
    # The canopy over the doors, on two steel posts.
    canopy_front = -CLUB_HALF_DEPTH - 2.6
    building.block(CONCRETE, (-2.6, canopy_front, 3.05), (2.6, -CLUB_HALF_DEPTH, 3.3), 0.65, solid=True)
    for x in (-2.3, 2.3):
        building.rod(STEEL, ((x, canopy_front + 0.3, 0), (x, canopy_front + 0.3, 3.05)), (0.08, 0.08), 8, 0.7)
        building.collide_beam((x, canopy_front + 0.3, 0), (x, canopy_front + 0.3, 3.05), (0.16, 0.16))
    building.block(CONCRETE, (-2.9, canopy_front - 0.2, 0), (2.9, -CLUB_HALF_DEPTH, 0.12), 0.5, solid=True)
    # Double doors, one torn off and leaning on the wall.
    walls.leaf(building, WOOD, (-1.0, -CLUB_HALF_DEPTH - 0.05, 0.1), 0.98, 2.4, 260)
    building.beam(WOOD, (1.9, -CLUB_HALF_DEPTH - 0.3, 0.02), (1.75, -CLUB_HALF_DEPTH - 0.12, 2.35), (0.95, 0.05),
                  FRONT, 0.8)
    glass = Builder()
    neon(building, glass, "КЛУБ", -1.6, 3.45, -CLUB_HALF_DEPTH - 0.35)
    # Inside: the bar along the right wall, shelves behind it, and a stool at the back left.
    building.block(WOOD, (CLUB_HALF_WIDTH - 1.6, -1.5, 0.08), (CLUB_HALF_WIDTH - 1.0, 3.0, 1.1), 0.7, solid=True)
    building.block(WOOD, (CLUB_HALF_WIDTH - 1.7, -1.6, 1.1), (CLUB_HALF_WIDTH - 0.9, 3.1, 1.16), 0.8)
    furniture.shelf(building, Vector((CLUB_HALF_WIDTH - 0.35, -0.5, 1.5)), Vector((CLUB_HALF_WIDTH - 0.35, 2.5, 1.5)))
    stool = Vector((-3.9, 2.9, 0.08))
    building.rod(STEEL, (stool, stool + UP * 0.68), (0.04, 0.04), 6, 0.6)
    building.rod(STEEL, (stool, stool + UP * 0.03), (0.22, 0.22), 10, 0.5)
    building.rod(WOOD, (stool + UP * 0.68, stool + UP * 0.76), (0.19, 0.18), 10, 0.5)
    building.collide_box(stool - Vector((0.2, 0.2, 0)), stool + Vector((0.2, 0.2, 0.76)))
    neon(building, glass, "КЛУБ", -4.9, 2.6, CLUB_HALF_DEPTH - 0.55, 0.5)
    # A few chairs stacked and thrown over.
    for x, y, turn in ((-1.5, 1.0, 20), (0.4, 2.2, 75), (-0.3, -1.5, 140)):
        seat = Vector((x, y, 0.5))
        building.block(WOOD, seat - Vector((0.22, 0.22, 0.03)), seat + Vector((0.22, 0.22, 0.02)), 0.7)
        for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            building.beam(WOOD, seat + Vector((dx * 0.19, dy * 0.19, -0.03)), Vector((x + dx * 0.2, y + dy * 0.2,
                          0.08)), (0.04, 0.04), FRONT, 0.6)
        building.beam(WOOD, seat + Vector((-0.2, 0.2, 0)), seat + Vector((0.2, 0.2, 0.45)), (0.44, 0.03), FRONT, 0.7)
    building.occlude(distance=6, strength=0.5)
    building.save("buildings/club", "Club", [glass.finish("Neon")], occlusion_distance=0.5,
                  views=((20, 8), (160, 20)))


def saucer():
    """A chipped saucer with coins stuck to it."""
    prop = Structure()
    prop.rod(CONCRETE, [(0, 0, 0), (0, 0, 0.01), (0, 0, 0.025)], (0.05, 0.075, 0.085), 14, 1.3)
    for index in range(4):
        angle = index * 1.9
        prop.rod(STEEL, [(math.cos(angle) * 0.04, math.sin(angle) * 0.04, 0.012 + index * 0.004),
                         (math.cos(angle) * 0.04, math.sin(angle) * 0.04, 0.016 + index * 0.004)], (0.012, 0.012), 8)
    prop.collide_box((-0.085, -0.085, 0), (0.085, 0.085, 0.03))
    prop.save("props/saucer", "Saucer", occlusion_distance=0.05)


# The school: two storeys of brick under an iron roof, its windows boarded, with a storeroom built on at the east end.
SCHOOL_HALF_WIDTH, SCHOOL_HALF_DEPTH, SCHOOL_EAVES, SCHOOL_RIDGE = 10.0, 4.5, 7.0, 9.4
STORE_LEFT, STORE_RIGHT, STORE_FRONT = SCHOOL_HALF_WIDTH, SCHOOL_HALF_WIDTH + 4.2, -2.0


def school():
    """The village school, shut up, with a porch over its doors and the storeroom beside it."""
    building = Structure()
    corners = walls.rectangle(SCHOOL_HALF_WIDTH, SCHOOL_HALF_DEPTH)
    front = [(x, x + 1.5, level, level + 1.8) for level in (1.0, 4.3) for x in np.arange(1.2, 19, 2.6)
             if not (level < 2 and 8.0 < x < 11)]
    back = [(x, x + 1.5, level, level + 1.8) for level in (1.0, 4.3) for x in np.arange(1.5, 19, 3.2)]
    door = (9.0, 11.0, 0.0, 2.6)
    lists = [front + [door], [], back, [(3.0, 4.5, 4.3, 6.1)]]
    for index, (start, end) in enumerate(zip(corners, corners[1:] + corners[:1])):
        walls.wall(building, BRICK, start, end, 0, SCHOOL_EAVES, [], 0.4)
        along = (end - start).normalized()
        outward = along.cross(UP)
        for opening in lists[index]:
            left, right, low, high = opening
            # The openings are bricked in behind their boards; the glass went long ago.
            building.beam(BRICK, start + along * (left + right) / 2 + UP * low + outward * 0.01,
                          start + along * (left + right) / 2 + UP * high + outward * 0.01, (right - left, 0.02),
                          outward, 0.25)
            walls.frame(building, start, end, opening, 0.12, sill=opening is not door)
            if opening is not door:
                walls.board_up(building, start, end, opening, random.choice((2, 3)))
        building.beam(CONCRETE, start + UP * 3.6 + outward * 0.05, end + UP * 3.6 + outward * 0.05, (0.25, 0.12),
                      outward, 0.7)
    for x in (-SCHOOL_HALF_WIDTH, SCHOOL_HALF_WIDTH):
        walls.gable(building, BRICK, x, SCHOOL_HALF_DEPTH, SCHOOL_EAVES, SCHOOL_RIDGE, x)
    walls.gabled_roof(building, SCHOOL_HALF_WIDTH, SCHOOL_HALF_DEPTH, SCHOOL_EAVES, SCHOOL_RIDGE, 0.6, 12,
                      {(-1, 3), (-1, 4), (1, 9)})
    # The doors' porch: steps and a canopy on brick piers.
    porch_front = -SCHOOL_HALF_DEPTH - 2.2
    building.block(CONCRETE, (-1.6, porch_front, 0), (1.6, -SCHOOL_HALF_DEPTH, 0.3), 0.6, solid=True)
    building.block(CONCRETE, (-1.6, porch_front - 0.4, 0), (1.6, porch_front, 0.15), 0.55, solid=True)
    for x in (-1.45, 1.45):
        building.block(BRICK, (x - 0.18, porch_front + 0.05, 0.3), (x + 0.18, porch_front + 0.41, 3.0), solid=True)
    building.block(CONCRETE, (-1.9, porch_front - 0.1, 3.0), (1.9, -SCHOOL_HALF_DEPTH, 3.2), 0.6, solid=True)
    for x in (-0.98, 0.02):
        building.beam(WOOD, (x + 0.48, -SCHOOL_HALF_DEPTH + 0.02, 0.3), (x + 0.48, -SCHOOL_HALF_DEPTH + 0.02, 2.6),
                      (0.96, 0.06), FRONT, 0.5)
    # The storeroom: brick on two sides and the school behind, a lean-to roof, and a front left to the plank wall.
    store_back = 2.2
    walls.wall(building, BRICK, (STORE_RIGHT, STORE_FRONT, 0), (STORE_RIGHT, store_back, 0), 0, 3.0, (), 0.3)
    walls.wall(building, BRICK, (STORE_RIGHT, store_back, 0), (STORE_LEFT, store_back, 0), 0, 3.0, (), 0.3)
    building.block(WOOD, (STORE_LEFT, STORE_FRONT - 0.12, 2.3), (STORE_RIGHT, STORE_FRONT + 0.12, 2.85), 0.6,
                   solid=True)
    walls.awning(building, STORE_LEFT, STORE_RIGHT + 0.3, store_back + 0.3, STORE_FRONT - 0.5, 3.1, 2.8)
    building.block(CONCRETE, (STORE_LEFT, STORE_FRONT, 0), (STORE_RIGHT - 0.3, store_back - 0.3, 0.05), 0.6)
    for level in (1.2, 0.55):
        building.beam(WOOD, (STORE_LEFT + 0.45, store_back - 0.45, level),
                      (STORE_RIGHT - 0.5, store_back - 0.45, level), (0.32, 0.035), brightness=0.8)
        building.collide_box((STORE_LEFT + 0.45, store_back - 0.62, level - 0.03),
                             (STORE_RIGHT - 0.5, store_back - 0.28, level))
    for x in (STORE_LEFT + 0.5, STORE_RIGHT - 0.65):
        building.beam(WOOD, (x, store_back - 0.45, 0.05), (x, store_back - 0.45, 1.6), (0.05, 0.3), FRONT, 0.6)
    building.occlude(distance=5, strength=0.4)
    building.save("buildings/school", "School", occlusion_distance=0.5, views=((25, 10), (200, 25)))


def bus_stop():
    """A concrete bus shelter with a bench and a timetable board."""
    building = Structure()
    building.block(CONCRETE, (-2.0, 0.7, 0), (2.0, 0.85, 2.5), 0.7, solid=True)
    for x in (-2.0, 2.0):
        building.block(CONCRETE, (x - 0.07, -0.7, 0), (x + 0.07, 0.85, 2.5), 0.65, solid=True)
    building.block(CONCRETE, (-2.3, -1.2, 2.5), (2.3, 1.05, 2.7), 0.6, solid=True)
    building.block(CONCRETE, (-2.1, -0.9, -0.05), (2.1, 0.85, 0.08), 0.5)
    for x in (-1.5, 1.5):
        building.block(CONCRETE, (x - 0.1, 0.25, 0), (x + 0.1, 0.6, 0.42), 0.6)
    for y in (0.3, 0.48):
        building.beam(WOOD, (-1.8, y, 0.45), (1.8, y, 0.45), (0.16, 0.04), brightness=0.8, splintered=0.1)
    building.collide_box((-1.8, 0.2, 0), (1.8, 0.6, 0.47))
    building.block(STEEL, (0.6, 0.66, 1.4), (1.5, 0.7, 2.0), 0.55)
    building.rod(STEEL, ((-2.6, -1.0, 0), (-2.6, -1.0, 2.9)), (0.04, 0.04), 6)
    building.block(STEEL, (-2.9, -1.03, 2.5), (-2.3, -0.98, 3.0), 0.9)
    building.save("props/bus_stop", "Stop", occlusion_distance=0.5)


def playground():
    """A swing frame with one seat left, and a tin slide."""
    prop = Structure()
    for x in (-1.3, 1.3):
        for y in (-0.7, 0.7):
            prop.rod(STEEL, ((x, y, 0), (x * 0.97, 0, 2.4)), (0.04, 0.04), 6, 0.7)
    prop.rod(STEEL, ((-1.35, 0, 2.4), (1.35, 0, 2.4)), (0.045, 0.045), 6, 0.7)
    for x in (-0.5, 0.5):
        prop.rod(STEEL, ((x, 0, 2.38), (x + 0.05, -0.15, 0.55)), (0.01, 0.01), 3, 0.5)
    prop.block(WOOD, (-0.55, -0.3, 0.5), (0.58, 0.0, 0.55), 0.8)
    prop.rod(STEEL, ((0.8, 0, 2.38), (0.7, 0.1, 1.4)), (0.01, 0.01), 3, 0.5)
    prop.collide_box((-1.4, -0.75, 0), (1.4, 0.75, 2.45))
    slide_top, slide_foot = Vector((4.2, 0, 1.8)), Vector((6.9, 0, 0.15))
    for y in (-0.3, 0.3):
        prop.rod(STEEL, ((3.4, y, 0), (3.4, y, 2.7)), (0.03, 0.03), 5)
        for step in np.linspace(0.3, 1.7, 6):
            prop.rod(STEEL, ((3.4, -0.3, step), (3.4, 0.3, step)), (0.018, 0.018), 4)
    prop.beam(STEEL, slide_top, slide_foot, (0.5, 0.03), UP, 0.8)
    for y in (-0.27, 0.27):
        prop.beam(STEEL, slide_top + Vector((0, y, 0.06)), slide_foot + Vector((0, y, 0.06)), (0.03, 0.14), (0, 1, 0))
    prop.beam(STEEL, (3.4, 0, 1.8), slide_top, (0.6, 0.04), UP, 0.7)
    prop.collide_beam(Vector((3.4, 0, 1.8)), slide_foot, (0.6, 0.1))
    prop.save("props/playground", "Playground", occlusion_distance=0.4)


def pram():
    """A pram on its side, its hood torn."""
    prop = Structure()
    hood = [Vector((x, y, z)) for x, y, z in ((-0.45, -0.28, 0.35), (0.45, -0.28, 0.35), (0.5, 0.28, 0.35),
                                            (-0.45, 0.28, 0.35))]
    prop.prism(SACKING, [[point + UP * lift for point in hood] for lift in (0, 0.3)], lambda point: Vector((0.5, 0.48,
               0.45)))
    prop.panel(SACKING, [[Vector((-0.45, y, 0.65)), Vector((-0.1, y, 0.95))] for y in (-0.28, 0.28)], 0.5)
    for x in (-0.35, 0.35):
        for y in (-0.3, 0.3):
            prop.rod(STEEL, [(x, y + 0.02 * y, 0.16), (x, y + 0.06 * y, 0.16)], (0.16, 0.16), 10, 0.5)
            prop.rod(STEEL, [(x, y, 0.16), (x * 0.7, y, 0.35)], (0.012, 0.012), 3)
    prop.rod(STEEL, [(0.45, -0.25, 0.65), (0.8, -0.25, 0.95), (0.8, 0.25, 0.95), (0.45, 0.25, 0.65)],
             [0.014] * 4, 4)
    prop.collide_box((-0.5, -0.35, 0), (0.6, 0.35, 0.7))
    prop.save("props/pram", "Pram", occlusion_distance=0.15)


def suitcase():
    """A cardboard suitcase burst open, its clothes spilt on the ground."""
    prop = Structure()
    prop.block(SACKING, (-0.35, -0.2, 0), (0.35, 0.2, 0.16), 0.45)
    prop.beam(SACKING, (-0.35, 0.2, 0.16), (-0.35, 0.2, 0.55), (0.4, 0.05), (1, 0, 0), 0.4)
    prop.beam(SACKING, (-0.33, 0.21, 0.18), (0.36, 0.26, 0.52), (0.4, 0.03), (0, -1, 0.6), 0.4)
    prop.rod(STEEL, ((-0.1, -0.21, 0.1), (0.1, -0.21, 0.1)), (0.015, 0.015), 4)
    for index in range(3):
        spot = Vector((uniform(0.3, 0.9), uniform(-0.6, 0.2), 0.01))
        prop.panel(SACKING, [[spot + Vector((x, y, 0.01 + 0.02 * random.random())) for x in (-0.2, 0.2)]
                             for y in (-0.25, 0.0, 0.25)], uniform(0.6, 1.0))
    prop.collide_box((-0.36, -0.21, 0), (0.36, 0.21, 0.2))
    prop.save("props/suitcase", "Suitcase", occlusion_distance=0.1)


# The crew's van: a boxy utility van with its doors open, nose towards -Y.
VAN_HALF_WIDTH, VAN_LENGTH, VAN_ROOF = 0.95, 4.6, 2.1


def van_profile(y):
    """Returns the height of the van's roof line at a point along it."""
    nose, windscreen = -VAN_LENGTH / 2, -VAN_LENGTH / 2 + 0.9
    if y < nose + 0.35:
        return 0.95
    if y < windscreen:
        return 0.95 + (VAN_ROOF - 0.95) * (y - nose - 0.35) / (windscreen - nose - 0.35)
    return VAN_ROOF


def van():
    """The linemen's van, its front doors wide open and the back doors ajar, with a toolbox space in the back."""
    body = Structure()
    stations = np.linspace(-VAN_LENGTH / 2, VAN_LENGTH / 2, 10)
    rings = []
    for y in stations:
        top = van_profile(y)
        rings.append([Vector((x * VAN_HALF_WIDTH, y, z)) for x, z in ((-1, 0.38), (1, 0.38), (1, top - 0.1),
                                                                        (0.9, top), (-0.9, top), (-1, top - 0.1))])
    # A shell of three faces, open at the back and along the floor, so that the load space is a room.
    tint = lambda point: Vector((0.62, 0.68, 0.58)).lerp(Vector((0.4, 0.42, 0.36)), 1 - min(point.z / 1.2, 1))
    for near, far in zip(rings, rings[1:]):
        for side in range(1, 6):
            for face in ((near[side - 1], near[side], far[side], far[side - 1]),):
                body.flat(STEEL, face[::-1], tint)
                body.flat(STEEL, face, lambda point: Vector((0.3, 0.3, 0.28)))
    body.flat(STEEL, rings[0], tint)
    # Wheels, bumpers, lamps and the dark windscreen.
    for x in (-VAN_HALF_WIDTH + 0.1, VAN_HALF_WIDTH - 0.1):
        for y in (-1.35, 1.45):
            body.rod(STEEL, [(x * 1.02, y, 0.36), (x * 0.82, y, 0.36)], (0.36, 0.36), 12, 0.25)
    body.block(STEEL, (-1.0, -VAN_LENGTH / 2 - 0.1, 0.3), (1.0, -VAN_LENGTH / 2 + 0.05, 0.5), 0.3)
    body.block(STEEL, (-VAN_HALF_WIDTH + 0.05, -0.4, 0.38), (VAN_HALF_WIDTH - 0.05, VAN_LENGTH / 2 - 0.05, 0.45), 0.5)
    screen = [Vector((x * 0.85, -VAN_LENGTH / 2 + 0.4 + 0.42 * share, 1.05 + 0.95 * share)) for x, share in
              ((-1, 0.05), (1, 0.05), (1, 0.95), (-1, 0.95))]
    body.flat(STEEL, [point + Vector((0, -0.01, 0)) for point in screen], lambda point: Vector((0.08, 0.1, 0.1)))
    # The dashboard, on which the note lies, and two seats.
    body.block(STEEL, (-0.85, -1.35, 0.45), (0.85, -1.05, 1.02), 0.35)
    for x in (-0.45, 0.45):
        body.block(SACKING, (x - 0.25, -0.6, 0.45), (x + 0.25, -0.15, 0.85), 0.5)
        body.beam(SACKING, (x, -0.15, 0.85), (x, -0.05, 1.45), (0.5, 0.12), FRONT, 0.5)
    body.block(STEEL, (-VAN_HALF_WIDTH + 0.05, 0.05, 0.45), (VAN_HALF_WIDTH - 0.05, 0.12, 1.9), 0.3)
    body.block(STEEL, (-VAN_HALF_WIDTH + 0.05, 0.12, 0.45), (0.0, 0.6, 1.9), 0.35)
    # The front doors flung open and the back doors ajar.
    for side in (-1, 1):
        hinge = Vector((side * VAN_HALF_WIDTH, -1.25, 0.45))
        swing = Vector((side * 0.55, -0.75, 0)).normalized()
        body.beam(STEEL, hinge + swing * 0.45, hinge + swing * 0.45 + UP * 0.6, (0.9, 0.05), swing.cross(UP), 0.6)
        body.collide_beam(hinge + swing * 0.45, hinge + swing * 0.45 + UP * 0.6, (0.9, 0.05), swing.cross(UP))
        back = Vector((side * VAN_HALF_WIDTH, VAN_LENGTH / 2, 0.42))
        turn = Vector((side * 0.35 if side < 0 else side * 0.9, 0.8 if side < 0 else 0.45, 0)).normalized()
        body.beam(STEEL, back + turn * 0.47, back + turn * 0.47 + UP * 1.55, (0.94, 0.04), turn.cross(UP), 0.55)
        body.collide_beam(back + turn * 0.47, back + turn * 0.47 + UP * 1.55, (0.94, 0.05), turn.cross(UP))
    # The van collides as its shell, open where its doors are, so that the dashboard and the back can be reached.
    half, length = VAN_HALF_WIDTH, VAN_LENGTH / 2
    for low, high in (((-half, -length, 0.2), (half, length, 0.45)), ((-half, -length, 0.45), (half, -1.4, 1.0)),
                      ((-half, -1.4, VAN_ROOF - 0.15), (half, length, VAN_ROOF)),
                      ((-half, 0.05, 0.45), (half, 0.12, 1.9)),
                      ((-half - 0.05, 0.15, 0.45), (-half + 0.05, length, VAN_ROOF)),
                      ((half - 0.05, 0.15, 0.45), (half + 0.05, length, VAN_ROOF))):
        body.collide_box(low, high)
    body.collide_beam(Vector((0, -1.4, 1.0)), Vector((0, -1.0, VAN_ROOF - 0.1)), (half * 2, 0.1), (1, 0, 0))
    body.occlude(distance=1.2, strength=0.5)
    body.save("props/crew_van", "Van", occlusion_distance=0.3, views=((30, 10), (200, 20)))


def toolbox():
    """A steel toolbox, hollow so that what it holds can be reached, and its lid apart, hinged along the back."""
    box = Structure()
    box.block(STEEL, (-0.3, -0.15, 0), (0.3, 0.15, 0.02), 0.5)
    for low, high in (((-0.3, -0.15), (0.3, -0.14)), ((-0.3, 0.14), (0.3, 0.15)), ((-0.3, -0.15), (-0.29, 0.15)),
                      ((0.29, -0.15), (0.3, 0.15))):
        box.block(STEEL, (*low, 0), (*high, 0.2), 0.9)
    box.block(STEEL, (-0.28, -0.13, 0.02), (0.0, 0.13, 0.08), 0.35)
    box.collide_box((-0.3, -0.15, 0), (0.3, 0.15, 0.02))
    box.save("props/toolbox", "Toolbox", occlusion_distance=0.05)


def toolbox_lid():
    """The toolbox's lid, hinged at the origin along its back edge."""
    lid = Structure()
    lid.block(STEEL, (-0.31, -0.31, 0), (0.31, 0.0, 0.03), 0.95)
    lid.rod(STEEL, ((-0.12, -0.15, 0.03), (-0.1, -0.15, 0.09), (0.1, -0.15, 0.09), (0.12, -0.15, 0.03)), [0.012] * 4,
            4)
    lid.collide_box((-0.31, -0.31, 0), (0.31, 0.0, 0.03))
    lid.save("props/toolbox_lid", "Lid", occlusion_distance=0.02)


scene.reset(11)
house()
scene.reset(12)
gate()
scene.reset(13)
water_tower()
scene.reset(14)
club()
scene.reset(15)
saucer()
scene.reset(16)
school()
scene.reset(17)
bus_stop()
scene.reset(18)
playground()
scene.reset(19)
pram()
scene.reset(20)
suitcase()
scene.reset(21)
van()
scene.reset(22)
toolbox()
scene.reset(23)
toolbox_lid()
