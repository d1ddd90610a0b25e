"""Exchange Hill: the lattice radio mast, the brick exchange and its steel door, the linemen's truck with its bucket
raised, cable drums and a fallen ladder."""

import math
import random
from random import uniform

import bpy
import numpy as np
from mathutils import Vector

from modelling import materials, meshes, scene
from modelling.builder import UP, Builder
from modelling.structure import BRICK, CONCRETE, ROOFING, SACKING, STEEL, WOOD, Structure, jitter
from models.buildings import _walls as walls

FRONT = (0, -1, 0)
MAST_HEIGHT, MAST_FOOT, MAST_HEAD = 34.0, 1.6, 0.45
MAST_LAMPS = (12.0, 23.0, MAST_HEIGHT + 0.4)


def red_glass():
    """The glass of an obstruction lamp."""
    return bpy.data.materials.get("beacon_glass") or materials.game_material(
        "beacon_glass", (0.35, 0.05, 0.04), roughness=0.3, emission=(0.9, 0.08, 0.05))


def mast():
    """A three-legged lattice mast on concrete feet, with its dishes, a ladder and red lamps at three heights."""
    tower = Structure()

    def leg_at(index, height):
        angle = math.tau * index / 3 + math.pi / 2
        reach = MAST_FOOT + (MAST_HEAD - MAST_FOOT) * (height / MAST_HEIGHT) ** 0.8
        return Vector((math.cos(angle) * reach, math.sin(angle) * reach, height))

    levels = np.linspace(0, MAST_HEIGHT, 18)
    for index in range(3):
        points = [leg_at(index, height) for height in levels]
        tower.rod(STEEL, points, [0.07 - 0.03 * height / MAST_HEIGHT for height in levels], 5, 0.75)
        foot = leg_at(index, 0)
        tower.block(CONCRETE, foot - Vector((0.45, 0.45, 0.3)), foot + Vector((0.45, 0.45, 0.3)), 0.6, solid=True)
        tower.collide_beam(foot, leg_at(index, MAST_HEIGHT), (0.16, 0.16))
        for low, high in zip(levels, levels[1:]):
            other = (index + 1) % 3
            tower.rod(STEEL, (leg_at(index, low), leg_at(other, high)), (0.025, 0.025), 4, 0.7)
            tower.rod(STEEL, (leg_at(other, low), leg_at(index, high)), (0.025, 0.025), 4, 0.7)
            tower.rod(STEEL, (leg_at(index, high), leg_at(other, high)), (0.03, 0.03), 4, 0.7)
    # Two dishes and the aerials at the top; one dish hangs askew on a broken clamp.
    for height, turn, tilt in ((26.0, 0.4, 0.0), (18.5, 2.5, 0.5)):
        centre = leg_at(0, height) * Vector((1, 1, 0)) + UP * height
        facing = Vector((math.cos(turn), math.sin(turn), -tilt)).normalized()
        tower.rod(STEEL, [centre + facing * depth for depth in (0.3, 0.45, 0.6, 0.62)], (0.08, 0.55, 0.78, 0.8), 14,
                  0.9)
    tower.rod(STEEL, ((0, 0, MAST_HEIGHT - 1), (0, 0, MAST_HEIGHT + 3.5)), (0.05, 0.02), 4)
    extras = []
    glass = Builder()
    for number, height in enumerate(MAST_LAMPS, 1):
        place = Vector((0, 0, height)) if number == len(MAST_LAMPS) else leg_at(number, height) * 1.15
        place.z = height
        glass.skin(red_glass(), meshes.rings_along([place + UP * rise for rise in (-0.12, 0, 0.12)],
                                                   (0.08, 0.13, 0.06), 8), (0, 1), 1)
        tower.rod(STEEL, [place - UP * 0.22, place - UP * 0.12], (0.1, 0.1), 8, 0.4)
        extras.append(scene.add(f"Lamp{number}", location=place))
    tower.save("buildings/radio_mast", "Mast", [glass.finish("Lamps"), *extras], occlusion_distance=1.0,
               views=((30, 0), (100, 40)))


# The exchange: one storey of brick, a flat roof with a parapet, its door and porch facing -Y.
EXCHANGE_HALF_WIDTH, EXCHANGE_HALF_DEPTH, EXCHANGE_HEIGHT = 7.0, 4.5, 4.2
EXCHANGE_DOOR = (6.45, 7.55, 0.3, 2.45)


def exchange():
    """The brick exchange with barred windows, its cables running in at the wall, and a porch over the steel door."""
    building = Structure()
    corners = walls.rectangle(EXCHANGE_HALF_WIDTH, EXCHANGE_HALF_DEPTH)
    windows = [[(1.5, 3.3, 1.2, 2.6), (10.7, 12.5, 1.2, 2.6)], [(3.6, 5.4, 1.2, 2.6)],
               [(1.5, 3.3, 1.2, 2.6), (6.1, 7.9, 1.2, 2.6), (10.7, 12.5, 1.2, 2.6)], [(3.6, 5.4, 1.2, 2.6)]]
    for index, (start, end) in enumerate(zip(corners, corners[1:] + corners[:1])):
        walls.wall(building, BRICK, start, end, 0, EXCHANGE_HEIGHT, [EXCHANGE_DOOR] if index == 0 else [], 0.4)
        along = (end - start).normalized()
        outward = along.cross(UP)
        for left, right, low, high in windows[index]:
            middle = start + along * (left + right) / 2 + outward * 0.02
            building.beam(STEEL, middle + UP * low, middle + UP * high, (right - left, 0.02), outward, 0.15)
            for x in np.linspace(left + 0.15, right - 0.15, 6):
                foot = start + along * x + outward * 0.08
                building.rod(STEEL, (foot + UP * low, foot + UP * high), (0.015, 0.015), 4, 0.6)
            building.beam(CONCRETE, start + along * (left - 0.1) + UP * (low - 0.06) + outward * 0.08,
                          start + along * (right + 0.1) + UP * (low - 0.06) + outward * 0.08, (0.12, 0.2), outward)
        building.beam(CONCRETE, start + UP * 0.25 + outward * 0.05, end + UP * 0.25 + outward * 0.05, (0.5, 0.1),
                      outward, 0.5)
    building.block(CONCRETE, (-EXCHANGE_HALF_WIDTH - 0.1, -EXCHANGE_HALF_DEPTH - 0.1, EXCHANGE_HEIGHT),
                   (EXCHANGE_HALF_WIDTH + 0.1, EXCHANGE_HALF_DEPTH + 0.1, EXCHANGE_HEIGHT + 0.3), 0.6, solid=True)
    for start, end in zip(corners, corners[1:] + corners[:1]):
        outward = (end - start).normalized().cross(UP)
        building.beam(BRICK, start + UP * (EXCHANGE_HEIGHT + 0.3) - outward * 0.1,
                      end + UP * (EXCHANGE_HEIGHT + 0.3) - outward * 0.1, (0.45, 0.25), outward, 0.8)
    # The porch before the door: steps, a slab on two steel posts, and a lamp bracket.
    porch_front = -EXCHANGE_HALF_DEPTH - 2.0
    building.block(CONCRETE, (-1.4, porch_front, 0), (1.4, -EXCHANGE_HALF_DEPTH, 0.3), 0.6, solid=True)
    building.block(CONCRETE, (-1.4, porch_front - 0.35, 0), (1.4, porch_front, 0.15), 0.5, solid=True)
    building.block(CONCRETE, (-1.7, porch_front - 0.1, 2.85), (1.7, -EXCHANGE_HALF_DEPTH, 3.05), 0.6, solid=True)
    for x in (-1.45, 1.45):
        building.rod(STEEL, ((x, porch_front + 0.15, 0.3), (x, porch_front + 0.15, 2.85)), (0.06, 0.06), 8, 0.7)
        building.collide_beam((x, porch_front + 0.15, 0.3), (x, porch_front + 0.15, 2.85), (0.12, 0.12))
    # The door's steel frame.
    for x in (-0.6, 0.6):
        building.block(STEEL, (x - 0.06, -EXCHANGE_HALF_DEPTH - 0.06, 0.3), (x + 0.06, -EXCHANGE_HALF_DEPTH + 0.02,
                                                                              2.5), 0.6)
    building.block(STEEL, (-0.66, -EXCHANGE_HALF_DEPTH - 0.06, 2.45), (0.66, -EXCHANGE_HALF_DEPTH + 0.02, 2.55), 0.6)
    # A dark hall behind the door, so that an opened door shows a room and not the sky.
    lobby = -EXCHANGE_HALF_DEPTH + 0.4, -EXCHANGE_HALF_DEPTH + 1.45
    building.block(CONCRETE, (-0.65, lobby[1] - 0.05, 0.3), (0.65, lobby[1], 2.5), 0.1)
    building.block(CONCRETE, (-0.65, lobby[0], 0), (0.65, lobby[1], 0.3), 0.25, solid=True)
    for x in (-0.7, 0.65):
        building.block(CONCRETE, (x, lobby[0], 0.3), (x + 0.05, lobby[1], 2.5), 0.15)
    building.block(CONCRETE, (-0.7, lobby[0], 2.45), (0.7, lobby[1], 2.5), 0.12)
    # Cables come down the mast's way and run in over the door.
    for offset in (-0.25, 0.0, 0.25):
        points = [Vector((3.5 + offset, -EXCHANGE_HALF_DEPTH - 0.15, EXCHANGE_HEIGHT - 0.1)),
                  Vector((2.0 + offset, -EXCHANGE_HALF_DEPTH - 0.2, EXCHANGE_HEIGHT - 0.5)),
                  Vector((0.8 + offset, -EXCHANGE_HALF_DEPTH - 0.15, EXCHANGE_HEIGHT - 0.3))]
        building.rod(SACKING, points, [0.03] * 3, 5, 0.25)
    building.occlude(distance=4, strength=0.4)
    building.save("buildings/hill_exchange", "Exchange", occlusion_distance=0.5, views=((20, 8), (160, 20)))


def steel_door():
    """A steel door on its hinge at the origin, reaching towards +X: riveted, with a lock plate and a handle."""
    door = Structure()
    door.block(STEEL, (0, -0.025, 0), (1.05, 0.025, 2.1), 0.75)
    for level in (0.3, 1.05, 1.8):
        door.beam(STEEL, (0.05, -0.04, level), (1.0, -0.04, level), (0.08, 0.03), FRONT, 0.6)
    door.block(STEEL, (0.82, -0.06, 0.95), (0.96, -0.025, 1.2), 0.4)
    door.rod(STEEL, ((0.9, -0.06, 1.05), (0.9, -0.12, 1.05), (0.78, -0.12, 1.05)), (0.015, 0.015, 0.015), 5)
    door.collide_box((0, -0.04, 0), (1.05, 0.04, 2.1))
    door.save("props/steel_door", "Door", occlusion_distance=0.05)


# The linemen's truck: cab to -Y, a flat bed, and the boom with its bucket raised over the bed.
TRUCK_HALF_WIDTH = 1.15


def truck():
    """A linemen's truck with its boom up and the bucket high above the cab, its cab roof a shelter."""
    body = Structure()
    body.block(STEEL, (-0.45, -3.6, 0.55), (0.45, 2.9, 0.8), 0.3, solid=True)  # The chassis.
    for x in (-TRUCK_HALF_WIDTH + 0.05, TRUCK_HALF_WIDTH - 0.05):
        for y in (-2.6, 1.2, 2.3):
            body.rod(STEEL, [(x * 1.02, y, 0.5), (x * 0.72, y, 0.5)], (0.5, 0.5), 14, 0.22)
    # The cab, with its roof over the door.
    cab = [(-TRUCK_HALF_WIDTH, -3.8), (TRUCK_HALF_WIDTH, -3.8), (TRUCK_HALF_WIDTH, -1.8), (-TRUCK_HALF_WIDTH, -1.8)]
    lower = [Vector((x, y, 0.8)) for x, y in cab]
    waist = [Vector((x, y + (0.1 if y < -3 else 0), 1.7)) for x, y in cab]
    top = [Vector((x * 0.95, y + (0.45 if y < -3 else 0), 2.65)) for x, y in cab]
    body.prism(STEEL, [lower, waist, top], lambda point: Vector((0.55, 0.62, 0.45)))
    body.block(STEEL, (-TRUCK_HALF_WIDTH - 0.05, -3.45, 2.65), (TRUCK_HALF_WIDTH + 0.05, -1.7, 2.72), 0.5,
               solid=True)
    screen = [Vector((x * 0.92, -3.72 + share * 0.35, 1.75 + share * 0.85)) for x, share in
              ((-1, 0.0), (1, 0.0), (1, 1.0), (-1, 1.0))]
    body.flat(STEEL, [point - Vector((0, 0.02, 0)) for point in screen], lambda point: Vector((0.07, 0.08, 0.08)))
    body.block(STEEL, (-1.2, -3.95, 0.5), (1.2, -3.8, 0.8), 0.3)
    body.collide_box((-TRUCK_HALF_WIDTH, -3.85, 0.4), (TRUCK_HALF_WIDTH, -1.8, 2.65))
    # The bed with drop sides, one let down.
    body.block(WOOD, (-TRUCK_HALF_WIDTH, -1.7, 0.8), (TRUCK_HALF_WIDTH, 3.0, 0.95), 0.7, solid=True)
    for side in (-1, 1):
        if side < 0:
            body.beam(WOOD, (side * TRUCK_HALF_WIDTH, -1.6, 0.9), (side * (TRUCK_HALF_WIDTH + 0.02), 2.9, 0.9),
                      (0.05, 0.5), (1, 0, 0), 0.6)
            body.collide_box((side * TRUCK_HALF_WIDTH - 0.05, -1.6, 0.95), (side * TRUCK_HALF_WIDTH + 0.05, 2.9, 1.45))
            body.beam(WOOD, (side * TRUCK_HALF_WIDTH, -1.6, 1.2), (side * TRUCK_HALF_WIDTH, 2.9, 1.2), (0.5, 0.05),
                      (1, 0, 0), 0.7)
        else:
            body.beam(WOOD, (TRUCK_HALF_WIDTH + 0.05, -1.6, 0.9), (TRUCK_HALF_WIDTH + 0.05, 2.9, 0.9), (0.5, 0.05),
                      (0, 0, 1), 0.6)
    body.block(WOOD, (-TRUCK_HALF_WIDTH, 2.95, 0.95), (TRUCK_HALF_WIDTH, 3.0, 1.45), 0.6, solid=True)
    # The boom: a turret on the bed, two arms, and the bucket high up.
    turret = Vector((0.0, 1.6, 0.95))
    body.rod(STEEL, (turret, turret + UP * 0.5), (0.5, 0.45), 10, 0.7)
    elbow = turret + Vector((0.0, -1.4, 5.2))
    tip = elbow + Vector((0.3, -2.2, 1.6))
    body.beam(STEEL, turret + UP * 0.4, elbow, (0.3, 0.3), (1, 0, 0), 0.65, solid=True)
    body.beam(STEEL, elbow, tip, (0.24, 0.24), (1, 0, 0), 0.65)
    body.rod(STEEL, (turret + Vector((0.2, 0.1, 0.5)), turret.lerp(elbow, 0.5) + Vector((0.2, 0, 0))), (0.06, 0.05),
             6, 0.5)
    bucket = tip + Vector((0, -0.2, -1.05))
    body.block(STEEL, bucket - Vector((0.45, 0.45, 0)), bucket + Vector((0.45, 0.45, 1.05)), 0.6)
    body.block(STEEL, bucket - Vector((0.48, 0.48, -1.0)), bucket + Vector((0.48, 0.48, 1.08)), 0.4)
    body.rod(SACKING, [bucket + Vector((0.45, 0.3, 0.9)), bucket + Vector((0.6, 0.1, 0.2)),
                       bucket + Vector((0.7, 0.2, -2.5))], (0.02, 0.02, 0.02), 4, 0.3)
    # Tool lockers along the bed, one open, and a coil of cable.
    body.block(STEEL, (0.35, -1.5, 0.95), (TRUCK_HALF_WIDTH - 0.05, 0.2, 1.5), 0.55, solid=True)
    coil = Vector((-0.5, 0.6, 0.95))
    for index in range(5):
        ring = [coil + Vector((math.cos(a) * 0.35, math.sin(a) * 0.35, 0.03 + index * 0.04)) for a in
                np.linspace(0, math.tau, 13)]
        body.rod(SACKING, ring, [0.025] * len(ring), 5, 0.25)
    body.occlude(distance=1.5, strength=0.5)
    body.save("props/linemen_truck", "Truck", occlusion_distance=0.3, views=((30, 10), (200, 25)))


def cable_drum():
    """A wooden cable drum, half unwound."""
    drum = Structure()
    for x in (-0.45, 0.45):
        drum.rod(WOOD, [(x - 0.04, 0, 0.75), (x + 0.04, 0, 0.75)], (0.75, 0.75), 14, 0.8)
    drum.rod(SACKING, [(-0.41, 0, 0.75), (0.41, 0, 0.75)], (0.48, 0.48), 14, 0.3)
    drum.rod(SACKING, [(0.3, -0.45, 0.5), (0.4, -0.9, 0.05), (0.6, -2.2, 0.03), (1.3, -3.0, 0.03)], [0.025] * 4, 5,
             0.3)
    drum.collide_box((-0.5, -0.75, 0), (0.5, 0.75, 1.5))
    drum.save("props/cable_drum", "Drum", occlusion_distance=0.3)


def ladder():
    """A wooden ladder lying in the grass, a rung broken."""
    prop = Structure()
    for x in (-0.22, 0.22):
        prop.beam(WOOD, (x, -2.4, 0.04), (x + 0.03, 2.4, 0.04), (0.07, 0.05), UP, 0.8)
    for y in np.linspace(-2.2, 2.2, 15):
        if abs(y - 0.6) > 0.1:
            prop.rod(WOOD, ((-0.22, y, 0.04), (0.24, y, 0.04)), (0.02, 0.02), 5, 0.7)
    prop.collide_box((-0.26, -2.4, 0), (0.28, 2.4, 0.08))
    prop.save("props/fallen_ladder", "Ladder", occlusion_distance=0.1)


scene.reset(31)
mast()
scene.reset(32)
exchange()
scene.reset(33)
steel_door()
scene.reset(35)
truck()
scene.reset(36)
cable_drum()
scene.reset(37)
ladder()
