"""A civil-defence shelter: the blockhouse over its stairs, and the rooms below as a model of their own."""

import math
import random

import numpy as np
from mathutils import Vector

from modelling import meshes, scene
from modelling.builder import UP
from modelling.structure import BRICK, CONCRETE, STEEL, WOOD, Structure
from models.buildings import _furniture as furniture

Y = Vector((0, 1, 0))
DOOR_WIDTH, DOOR_HEIGHT = 1.2, 2.2
CEILING, WALL, PLINTH = 2.7, 0.3, 1.1

# The rooms, by their corners on the floor. One enters the passage at the origin, facing +Y.
PASSAGE = ((-1.0, 0.0), (1.0, 7.0))
HALL = ((-4.5, 7.0), (3.0, 13.0))
STORE = ((3.0, 8.0), (7.0, 13.0))
FLAMES = {"PassageLight": Vector((0.3, 4.0, 2.25)), "HallLight": Vector((-0.8, 10.2, 2.2)),
          "StoreLight": Vector((5.2, 10.6, 2.25))}


def blast_door(building, foot, outward):
    """Adds a shut steel door in its frame, with ribs, hinges and a locking wheel."""
    side = UP.cross(outward)
    top = foot + UP * DOOR_HEIGHT
    building.beam(STEEL, foot + outward * 0.04, top + outward * 0.04, (DOOR_WIDTH, 0.12), outward, 0.8)
    for edge in (-1, 1):
        post = side * edge * (DOOR_WIDTH / 2 + 0.07)
        building.beam(STEEL, foot + post, top + post + UP * 0.14, (0.14, 0.28), outward, 0.5)
    building.beam(STEEL, top - side * 0.6 + UP * 0.07, top + side * 0.6 + UP * 0.07, (0.14, 0.28), outward, 0.5)
    for height in (0.35, 1.85):
        rib = foot + UP * height + outward * 0.12
        building.beam(STEEL, rib - side * 0.7, rib + side * 0.52, (0.1, 0.05), outward, 0.6)
        pin = rib - side * 0.68 + outward * 0.04
        building.rod(STEEL, [pin - UP * 0.13, pin + UP * 0.13], (0.05, 0.05), 8, 0.5)

    hub = foot + UP * 1.15 + outward * 0.22
    rim = [hub + (side * math.cos(turn) + UP * math.sin(turn)) * 0.22 for turn in np.linspace(0, math.tau, 13)]
    building.rod(STEEL, rim, [0.02] * len(rim))
    building.rod(STEEL, [hub - outward * 0.14, hub + outward * 0.03], (0.045, 0.04), 8)
    for tip in rim[1::4]:
        building.rod(STEEL, [hub, tip], (0.015, 0.015))


def blockhouse():
    """Builds the entrance: a concrete wedge that sinks into the ground behind its door."""
    house = Structure()
    profile = ((0.0, -0.6), (5.2, -0.6), (5.2, 0.1), (1.6, 2.7), (0.0, 2.7))
    rings = [[Vector((x, y, z)) for y, z in profile] for x in (-1.35, 0, 1.35)]
    house.prism(CONCRETE, rings, (0.85, 0.9, 0.82))
    house.collide(meshes.loft("Collider", rings))
    for side in (-1, 1):
        house.block(CONCRETE, (side * 1.3 - 0.2, -0.8, -0.6), (side * 1.3 + 0.2, 0.1, 2.7), solid=True)
    house.block(CONCRETE, (-1.65, -1.0, 2.7), (1.65, 1.7, 2.92), 0.9, solid=True)
    house.block(CONCRETE, (-1.1, -1.1, -0.6), (1.1, 0.0, 0.08), 0.8, solid=True)
    blast_door(house, UP * 0.08, -Y)

    vent = Vector((0.7, 3.0, 1.2))
    house.rod(STEEL, [vent + UP * rise for rise in (0, 1.9, 1.9, 2.15)], (0.13, 0.13, 0.3, 0.02), 10)
    flame = Vector((0.85, -0.6, 2.3))
    glass = furniture.lantern(house, flame, 2.7)
    house.save("buildings/shelter_entrance", "Blockhouse", [glass, scene.add("Light", location=flame - UP * 0.25)])


def panels(start, end):
    """Returns the stretches into which a length is cast, none longer than 1.5 m."""
    joints = np.linspace(start, end, math.ceil((end - start) / 1.5) + 1)
    return zip(joints, joints[1:])


def wall(rooms, start, end, doorway=None):
    """Adds a wall along an axis: brick below, concrete above. `doorway` is the metres from `start` to its middle."""
    start, end = Vector((*start, 0)), Vector((*end, 0))
    along, length = (end - start).normalized(), (end - start).length
    facing = along.cross(UP)

    def piece(surface, near, far, bottom, top, thickness):
        middle = start + along * (near + far) / 2
        rooms.beam(surface, middle + UP * bottom, middle + UP * top, (far - near, thickness), facing, solid=True)

    solid = [(0, length)]
    if doorway is not None:
        left, right = doorway - DOOR_WIDTH / 2 - 0.1, doorway + DOOR_WIDTH / 2 + 0.1
        solid = [(0, left), (right, length)]
        piece(CONCRETE, left, right, DOOR_HEIGHT + 0.1, CEILING, WALL)
    for near, far in (stretch for span in solid for stretch in panels(*span)):
        piece(BRICK, near, far, 0, PLINTH, WALL + 0.05)
        piece(CONCRETE, near, far, PLINTH, CEILING, WALL)


def floor_and_ceiling(rooms, corners):
    """Adds the slabs of one room, and the girders that carry the upper ones."""
    (left, front), (right, back) = corners
    for near, far in panels(front, back):
        for west, east in panels(left, right):
            rooms.block(CONCRETE, (west, near, -0.3), (east, far, 0))
            rooms.block(CONCRETE, (west, near, CEILING), (east, far, CEILING + 0.3), 0.8)
        rooms.beam(STEEL, (left, far, CEILING - 0.08), (right, far, CEILING - 0.08), (0.14, 0.16), brightness=0.6)
    rooms.collide_box((left, front, -0.3), (right, back, 0))
    rooms.collide_box((left, front, CEILING), (right, back, CEILING + 0.3))


def pipes(rooms):
    """Adds the air duct and the water pipe that run down the passage and along the hall."""
    for height, radius, inset in ((2.33, 0.11, 0.3), (1.95, 0.04, 0.22)):
        path = [(-1 + inset, y, height) for y in np.linspace(0.1, 6.85, 5)]
        rooms.rod(STEEL, path, [radius] * len(path), 8)
        path = [(x, 13 - inset, height) for x in np.linspace(-4.4, 2.9, 6)]
        rooms.rod(STEEL, path, [radius] * len(path), 8)


def rubble(rooms, centre, spread, count):
    """Scatters fallen bricks and boards."""
    for index in range(count):
        place = centre + Vector((random.uniform(-spread, spread), random.uniform(-spread, spread), 0.03))
        turn = random.uniform(0, math.tau)
        surface, length, size = (WOOD, 1.1, (0.14, 0.03)) if index % 5 == 0 else (BRICK, 0.24, (0.11, 0.07))
        rooms.beam(surface, place, place + Vector((math.cos(turn), math.sin(turn), 0.04)) * length, size,
                   splintered=0.05)


def furnish(rooms):
    """Adds what those who waited here left behind."""
    for place in ((-3.8, 8.4), (-3.8, 11.6), (-2.0, 11.7)):
        furniture.bunk(rooms, Vector((*place, 0)))
    furniture.table(rooms, Vector((0.9, 10.9, 0)))
    for height in (0.6, 1.15, 1.7):
        furniture.shelf(rooms, Vector((3.5, 12.68, height)), Vector((6.6, 12.68, height - 0.03)))
    for x in (3.45, 5.05, 6.65):
        rooms.beam(WOOD, (x, 12.55, 0), (x, 12.55, 2.0), (0.07, 0.07), Y)
    rooms.collide_box((3.4, 12.5, 0), (6.7, 13, 2))
    rubble(rooms, Vector((2.0, 8.0, 0)), 0.6, 16)
    rubble(rooms, Vector((0.3, 5.4, 0)), 0.35, 6)


def underground():
    """Builds the passage, the hall with its bunks, and the store."""
    rooms = Structure()
    for corners in (PASSAGE, HALL, STORE):
        floor_and_ceiling(rooms, corners)
    for start, end in (((-1, 0), (1, 0)), ((-1, 0), (-1, 7)), ((1, 0), (1, 7)), ((-4.5, 7), (-4.5, 13)),
                       ((-4.5, 13), (7, 13)), ((7, 8), (7, 13)), ((3, 8), (7, 8))):
        wall(rooms, start, end)
    wall(rooms, (-4.5, 7), (3, 7), doorway=4.5)
    wall(rooms, (3, 7), (3, 13), doorway=2.7)
    blast_door(rooms, Y * (WALL / 2 + 0.02), Y)
    pipes(rooms)
    furnish(rooms)

    glass = meshes.join("Glass", [furniture.lantern(rooms, flame, CEILING) for flame in FLAMES.values()])
    lights = [scene.add(name, location=flame - UP * 0.25) for name, flame in FLAMES.items()]
    rooms.save("buildings/shelter", "Rooms", [glass, *lights], occlusion_distance=0.8)


scene.reset(19)
blockhouse()
scene.reset(20)
underground()
