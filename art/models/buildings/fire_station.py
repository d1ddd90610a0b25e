"""The inside of the depot's fire station: the garage with its engine, the locker room and the chief's office.

One comes in through the wicket in the gate at the origin, facing +y. The door of the combination locker is a model
of its own, so that it can swing.
"""

import math
import random

from mathutils import Vector

from modelling import export, scene
from modelling.builder import UP
from modelling.structure import ROOFING, SACKING, STEEL, WOOD, Structure
from models.buildings import _interiors as rooms
from models.buildings._interiors import (BLACK, CREAM, FIRE_RED, INK, OLIVE, PAPER, RED_LAMP, WALL, box, cable,
                                         lamp_material, lettering, painted, turned_box)

HEIGHT = 5.0
LOW_HEIGHT = 3.2
GARAGE = ((-6.0, 0.0), (6.0, 16.0))
LOCKERS = ((-11.0, 8.0), (-6.0, 16.0))
OFFICE = ((-11.0, 0.0), (-6.0, 8.0))
LOCKER = (0.6, 0.5, 1.9)  # wide, deep, tall
COMBINATION = (13.3, 14.3)  # y of the combination locker's sides: past the door, so that it opens away from it
LOCKER_WALL = -11.0 + WALL / 2
BEACON = Vector((0.0, 15.6, 4.1))
DESK_LAMP = Vector((-9.55, 2.05, 1.12))
DOOR_GREY = (0.42, 0.46, 0.44)


def gate(garage):
    """The shut double gate, ribbed and rusting, with the wicket door cut into its left leaf."""
    for x0, x1 in ((-2.2, 0.0), (0.0, 2.2)):
        box(garage, STEEL, (x0, 0.08, 0), (x1, 0.16, 4.0), painted(FIRE_RED, 0.8))
        for z in (0.5, 1.6, 2.7, 3.6):
            box(garage, STEEL, (x0 + 0.05, 0.16, z), (x1 - 0.05, 0.2, z + 0.08), painted(FIRE_RED, 0.7))
    box(garage, STEEL, (-0.06, 0.16, 0), (0.06, 0.22, 4.0), painted((0.3, 0.3, 0.3)))
    box(garage, STEEL, (-1.75, 0.2, 0.05), (-0.75, 0.23, 2.0), painted(FIRE_RED, 0.9))
    box(garage, STEEL, (-0.9, 0.23, 1.0), (-0.82, 0.29, 1.12), BLACK)
    box(garage, STEEL, (-2.5, 0.1, 4.0), (2.5, 0.24, 4.3), painted((0.35, 0.35, 0.33)))
    lettering(garage, STEEL, "01", (0.7, 0.21, 3.0), 0.5, (-1, 0, 0), painted(CREAM), 0.0)


def wheel(engine, centre):
    """A tyre on its rim, the axle across x."""
    engine.rod(STEEL, [centre - Vector((0.16, 0, 0)), centre + Vector((0.16, 0, 0))], (0.52, 0.52), 16, 0.18)
    for side in (-1, 1):
        hub = centre + Vector((side * 0.165, 0, 0))
        engine.rod(STEEL, [hub, hub + Vector((side * 0.02, 0, 0))], (0.28, 0.2), 12, 0.7)


def fire_engine(garage, place):
    """A fire engine nose to the gate: cab, pump body with its roller shutters, hose reel and ladder."""
    x, y = place.x, place.y
    red = painted(FIRE_RED)
    for axle in (y + 1.4, y + 5.2, y + 6.4):
        for side in (-1, 1):
            wheel(garage, Vector((x + side * 1.0, axle, 0.52)))
    box(garage, STEEL, (x - 0.9, y + 0.3, 0.45), (x + 0.9, y + 7.6, 0.8), BLACK)
    # The cab, with its windscreen and doors.
    box(garage, STEEL, (x - 1.2, y + 0.2, 0.8), (x + 1.2, y + 2.3, 1.6), red)
    box(garage, STEEL, (x - 1.15, y + 0.35, 1.6), (x + 1.15, y + 2.3, 2.75), red)
    box(garage, STEEL, (x - 1.05, y + 0.33, 1.75), (x + 1.05, y + 0.36, 2.55), painted((0.1, 0.13, 0.14), 1.2))
    for side in (-1, 1):
        box(garage, STEEL, (x + side * 1.16 - 0.02, y + 0.9, 1.75), (x + side * 1.16 + 0.02, y + 1.8, 2.5),
            painted((0.1, 0.13, 0.14), 1.2))
        lettering(garage, STEEL, "01", (x + side * 1.2, y + (1.55 if side < 0 else 1.1), 1.05), 0.3,
                  (0, side, 0), painted(CREAM), 0.01)
    box(garage, STEEL, (x - 1.25, y + 0.05, 0.55), (x + 1.25, y + 0.25, 0.8), painted((0.55, 0.55, 0.52)))
    for side in (-0.8, 0.8):
        garage.rod(STEEL, [Vector((x + side, y + 0.22, 1.2)), Vector((x + side, y + 0.15, 1.2))], (0.12, 0.12), 12,
                   1.2)
    box(garage, STEEL, (x - 0.7, y + 0.9, 2.75), (x + 0.7, y + 1.2, 2.9), painted((0.25, 0.3, 0.6)))
    for bar in range(6):
        z = 0.95 + bar * 0.1
        box(garage, STEEL, (x - 0.55, y + 0.16, z), (x + 0.55, y + 0.2, z + 0.05), painted((0.6, 0.6, 0.58)))
    box(garage, STEEL, (x - 0.3, y + 0.02, 0.6), (x + 0.3, y + 0.05, 0.74), painted(PAPER))
    lettering(garage, STEEL, "01-17 ЛЕС", (x + 0.26, y + 0.02, 0.63), 0.08, (-1, 0, 0), painted(INK), 0.002)
    for side in (-1, 1):
        garage.rod(STEEL, [Vector((x + side * 1.05, y + 0.33, 2.6)), Vector((x + side * 1.35, y + 0.2, 2.3))],
                   (0.015, 0.015), 5, 0.5)
        box(garage, STEEL, (x + side * 1.35 - 0.06, y + 0.15, 2.05), (x + side * 1.35 + 0.06, y + 0.2, 2.3), BLACK)
    # The body behind the cab, with roller shutters down each side.
    box(garage, STEEL, (x - 1.25, y + 2.4, 0.8), (x + 1.25, y + 7.6, 2.7), red)
    for side in (-1, 1):
        face = x + side * 1.25
        for bay in range(3):
            y0 = y + 2.6 + bay * 1.65
            for slat in range(14):
                z = 0.95 + slat * 0.11
                box(garage, STEEL, (face - 0.02 if side < 0 else face, y0, z),
                    (face if side < 0 else face + 0.02, y0 + 1.5, z + 0.085), painted((0.72, 0.72, 0.68)))
        lettering(garage, STEEL, "ПОЖАРНАЯ ОХРАНА", (face + side * 0.025, y + (2.7 if side > 0 else 7.4), 2.47),
                  0.18, (0, side, 0), painted(CREAM), 0.0)
    # The ladder on top, the hose reel at the back and a hose run out to the drain.
    for side in (-0.35, 0.35):
        box(garage, STEEL, (x + side - 0.03, y + 1.0, 2.95), (x + side + 0.03, y + 7.9, 3.05),
            painted((0.7, 0.7, 0.66)))
    for rung in range(23):
        ry = y + 1.15 + rung * 0.3
        garage.rod(STEEL, [Vector((x - 0.35, ry, 3.0)), Vector((x + 0.35, ry, 3.0))], (0.015, 0.015), 5, 0.9)
    for support in (y + 2.6, y + 7.3):
        for side in (-0.35, 0.35):
            box(garage, STEEL, (x + side - 0.03, support - 0.03, 2.7), (x + side + 0.03, support + 0.03, 2.95), BLACK)
    reel = Vector((x, y + 7.85, 1.6))
    garage.rod(STEEL, [reel - Vector((0.8, 0, 0)), reel + Vector((0.8, 0, 0))], (0.45, 0.45), 16, 0.5)
    garage.rod(SACKING, [reel - Vector((0.7, 0, 0)), reel + Vector((0.7, 0, 0))], (0.5, 0.5), 16, 0.9)
    hose(garage, [reel + Vector((0.3, 0.3, -0.4)), Vector((x + 0.6, y + 8.6, 0.05)), Vector((x - 1.0, y + 9.6, 0.05)),
                  Vector((x - 2.6, y + 9.4, 0.05)), Vector((x - 3.2, y + 8.0, 0.05))])
    garage.collide_box((x - 1.25, y + 0.05, 0), (x + 1.25, y + 8.3, 3.0))


def hose(room, points):
    """A canvas hose lying slack along a path, a little flattened."""
    path = []
    for start, end in zip(points, points[1:]):
        path += [start.lerp(end, step / 6) for step in range(6)]
    path.append(points[-1])
    room.rod(SACKING, path, [0.045] * len(path), 6, 0.85)


def hose_coil(room, centre, turns=3):
    """A rolled hose lying flat on the floor."""
    path = []
    for step in range(turns * 12 + 1):
        angle = step / 12 * math.tau
        radius = 0.12 + 0.09 * step / 12
        path.append(centre + Vector((math.cos(angle) * radius, math.sin(angle) * radius, 0.05)))
    room.rod(SACKING, path, [0.045] * len(path), 6, 0.8)
    room.rod(STEEL, [path[-1], path[-1] + Vector((0.12, 0, 0))], (0.05, 0.05), 8, 0.8)


def beacon(garage):
    """The emergency lamp high on the wall: a bracket and a red glass dome round the turning mirror."""
    mount = BEACON
    box(garage, STEEL, (mount.x - 0.12, mount.y - 0.05, mount.z - 0.4), (mount.x + 0.12, mount.y + 0.275,
                                                                        mount.z - 0.3), BLACK)
    garage.rod(STEEL, [mount - UP * 0.3, mount - UP * 0.18], (0.14, 0.12), 14, 0.4)
    dome = Structure()
    dome.skin(lamp_material("lamp_red", RED_LAMP), [[mount + UP * rise + Vector((math.cos(a) * r, math.sin(a) * r, 0))
                                                    for a in (index / 14 * math.tau for index in range(14))]
                                                   for rise, r in ((-0.18, 0.11), (0.0, 0.115), (0.1, 0.08),
                                                                   (0.15, 0.02))], (0, 1), 1)
    cable(garage, (mount.x + 0.1, mount.y + 0.2, mount.z - 0.4), (mount.x + 2.5, mount.y + 0.2, HEIGHT - 0.05), 0.3,
          0.012)
    return dome.finish("Beacon")


def garage_room():
    """The garage: the engine, hoses drying on the wall, a workbench and the gate."""
    room = Structure()
    rooms.floor_and_ceiling(room, *GARAGE, HEIGHT, rooms.CONCRETE, (0.62, 0.62, 0.6))
    rooms.wall(room, (-6, 0), (6, 0), HEIGHT, [(6.0, 4.4, 4.0)], CREAM)
    rooms.wall(room, (-6, 16), (6, 16), HEIGHT, (), CREAM)
    rooms.wall(room, (6, 0), (6, 16), HEIGHT, (), CREAM)
    rooms.wall(room, (-6, 0), (-6, 16), HEIGHT, [(5.0, 1.1, 2.25), (12.0, 1.1, 2.25)], CREAM)
    gate(room)
    fire_engine(room, Vector((1.3, 2.6, 0)))
    # A red stripe round the walls, and the roof trusses.
    for (x0, y0), (x1, y1) in (((-5.9, 15.85), (5.9, 15.87)), ((5.85, 0.2), (5.87, 15.8))):
        box(room, STEEL, (x0, y0, 1.5), (x1, y1, 1.62), painted(FIRE_RED, 0.8))
    for y in (4.0, 8.0, 12.0):
        box(room, STEEL, (-5.9, y - 0.08, HEIGHT - 0.45), (5.9, y + 0.08, HEIGHT - 0.3), painted((0.4, 0.4, 0.38)))
        room.rod(STEEL, [Vector((x, y, HEIGHT - 0.3)) for x in (-5.8, 0, 5.8)], (0.03, 0.03, 0.03), 5, 0.5)
    # Hoses hung to dry on the east wall, coils on the floor, the workbench at the back.
    for index in range(5):
        peg = Vector((5.8, 11.0 + index * 0.55, 2.6))
        room.rod(STEEL, [peg, peg - Vector((0.15, 0, 0))], (0.02, 0.02), 5, 0.4)
        hang = [peg - Vector((0.13, 0, 0)) - UP * drop + Vector((0, 0.05 * math.sin(drop * 4), 0))
                for drop in (0, 0.6, 1.2, 1.8, 2.3)]
        room.rod(SACKING, hang, [0.05] * len(hang), 6, random.uniform(0.75, 0.95))
    hose_coil(room, Vector((4.6, 13.6, 0)))
    hose_coil(room, Vector((4.9, 14.5, 0)), 2)
    box(room, WOOD, (-3.0, 15.0, 0.85), (1.0, 15.8, 0.92), painted((0.5, 0.38, 0.28)))
    for x in (-2.9, 0.9):
        box(room, WOOD, (x - 0.04, 15.1, 0), (x + 0.04, 15.7, 0.85), painted((0.45, 0.34, 0.25)))
    room.collide_box((-3.0, 15.0, 0), (1.0, 15.8, 0.92))
    box(room, STEEL, (-2.6, 15.2, 0.92), (-2.1, 15.55, 1.15), painted((0.6, 0.1, 0.06)))
    for index in range(4):
        turned_box(room, STEEL, (-1.4 + index * 0.35, 15.4, 0.92), (0.05, 0.3, 0.03), random.uniform(-30, 30),
                   painted((0.5, 0.5, 0.5)))
    box(room, ROOFING, (-2.8, 15.86, 1.1), (0.8, 15.88, 2.2), painted((0.6, 0.55, 0.45)))
    for index in range(3):
        x = 3.0 + index * 0.7
        room.rod(STEEL, [Vector((x, 15.5, 0)), Vector((x, 15.5, 0.6))], (0.22, 0.22), 12, 0.8)
    # On the west wall between the doors: extinguishers, the duty board and the crew's boots.
    for y in (7.0, 7.45):
        room.rod(STEEL, [Vector((-5.7, y, height)) for height in (0.0, 0.05, 0.55, 0.62, 0.68)],
                 (0.08, 0.09, 0.09, 0.06, 0.02), 12, 1.0)
        room.rod(STEEL, [Vector((-5.7, y, 0.66)), Vector((-5.6, y, 0.7)), Vector((-5.5, y + 0.05, 0.55))],
                 (0.012, 0.012, 0.012), 5, 0.2)
    box(room, WOOD, (-5.87, 8.2, 1.3), (-5.85, 10.2, 2.3), painted((0.45, 0.32, 0.22)))
    for index in range(6):
        y0, z0 = 8.35 + (index % 3) * 0.62, 1.45 + (index // 3) * 0.45
        box(room, SACKING, (-5.84, y0, z0), (-5.83, y0 + random.uniform(0.35, 0.5), z0 + random.uniform(0.3, 0.38)),
            painted(PAPER, random.uniform(0.7, 1.0)))
    lettering(room, STEEL, "БОЕВОЙ РАСЧЁТ", Vector((-5.82, 8.4, 2.35)), 0.1, (0, 1, 0), painted(CREAM), 0.0)
    for index in range(4):
        foot = Vector((-5.6, 8.4 + index * 0.45, 0))
        for side in (-0.07, 0.07):
            room.rod(SACKING, [foot + Vector((0, side, 0)), foot + Vector((0, side, 0.38))], (0.065, 0.06), 8, 0.25)
            box(room, SACKING, (foot.x - 0.05, foot.y + side - 0.06, 0), (foot.x + 0.12, foot.y + side + 0.06, 0.06),
                BLACK)
    dome = beacon(room)
    return room, dome


def locker(room, y0, open_front=False):
    """One steel locker against the west wall; the open one is a frame for a door of its own."""
    x0, x1 = LOCKER_WALL, LOCKER_WALL + LOCKER[1]
    y1 = y0 + (COMBINATION[1] - COMBINATION[0] if open_front else LOCKER[0])
    paint = painted(OLIVE, random.uniform(0.75, 1))
    box(room, STEEL, (x0, y0, 0), (x1, y0 + 0.02, LOCKER[2]), paint)
    box(room, STEEL, (x0, y1 - 0.02, 0), (x1, y1, LOCKER[2]), paint)
    box(room, STEEL, (x0, y0, LOCKER[2] - 0.02), (x1, y1, LOCKER[2]), paint)
    box(room, STEEL, (x0, y0, 0), (x1, y1, 0.1), BLACK)
    if open_front:
        box(room, STEEL, (x0, y0, 0), (x0 + 0.02, y1, LOCKER[2]), paint)
        box(room, STEEL, (x0, y0, 1.0), (x1 - 0.03, y1, 1.03), paint)
        box(room, STEEL, (x0, y0, 1.55), (x1 - 0.03, y1, 1.58), paint)
        for wall_part in ((x0, y0, 0), (x0, y1 - 0.02, 0)):
            room.collide_box(wall_part, (x1, wall_part[1] + 0.02, LOCKER[2]))
        room.collide_box((x0, y0, 0.98), (x1 - 0.03, y1, 1.03))
        room.collide_box((x0, y0, 0), (x0 + 0.02, y1, LOCKER[2]))
        room.collide_box((x0, y0, 0), (x1, y1, 0.1))
        room.collide_box((x0, y0, LOCKER[2] - 0.02), (x1, y1, LOCKER[2]))
        return
    box(room, STEEL, (x1 - 0.02, y0 + 0.01, 0.1), (x1, y1 - 0.01, LOCKER[2] - 0.02), paint)
    for slot in range(4):
        z = 1.55 + slot * 0.05
        box(room, STEEL, (x1, y0 + 0.15, z), (x1 + 0.003, y1 - 0.15, z + 0.02), BLACK)
    box(room, STEEL, (x1, y1 - 0.1, 0.95), (x1 + 0.03, y1 - 0.07, 1.1), painted((0.6, 0.6, 0.58)))
    box(room, SACKING, (x1, y0 + 0.2, 1.3), (x1 + 0.003, y0 + 0.4, 1.38), painted(PAPER, 0.9))
    room.collide_box((x0, y0, 0), (x1, y1, LOCKER[2]))


def helmet(room, place, turn):
    """A fireman's helmet hung on its peg, crest and brim and all."""
    room.rod(STEEL, [place + UP * rise for rise in (-0.18, -0.17, -0.12, -0.02, 0.05, 0.08)],
             (0.17, 0.16, 0.13, 0.13, 0.09, 0.01), 14, 0.9)
    angle = math.radians(turn)
    along = Vector((math.cos(angle), math.sin(angle), 0))
    room.rod(STEEL, [place + UP * 0.03 - along * 0.12, place + UP * 0.1, place + UP * 0.03 + along * 0.12],
             (0.012, 0.02, 0.012), 5, 1.1)


def locker_room():
    """The locker room: a row of lockers, a bench, helmets and coats on pegs."""
    room = Structure()
    (left, front), (right, back) = LOCKERS
    rooms.floor_and_ceiling(room, *LOCKERS, LOW_HEIGHT, rooms.CONCRETE, (0.55, 0.5, 0.45))
    rooms.wall(room, (left, back), (right, back), LOW_HEIGHT, (), (0.72, 0.78, 0.74))
    rooms.wall(room, (left, front), (left, back), LOW_HEIGHT, (), (0.72, 0.78, 0.74))
    rooms.wall(room, (left, front), (right, front), LOW_HEIGHT, (), (0.72, 0.78, 0.74))
    y = front + 0.3
    while y + LOCKER[0] < COMBINATION[0]:
        locker(room, y)
        y += LOCKER[0]
    locker(room, COMBINATION[0], open_front=True)
    y = COMBINATION[1] + 0.02
    while y + LOCKER[0] < back - 0.2:
        locker(room, y)
        y += LOCKER[0]
    # The bench down the middle, with a boot under it and a towel.
    box(room, WOOD, (-9.2, 9.2, 0.42), (-8.85, 14.8, 0.47), painted((0.55, 0.4, 0.28)))
    for by in (9.4, 12.0, 14.6):
        box(room, WOOD, (-9.15, by - 0.03, 0), (-8.9, by + 0.03, 0.42), painted((0.45, 0.33, 0.24)))
    room.collide_box((-9.2, 9.2, 0), (-8.85, 14.8, 0.47))
    turned_box(room, SACKING, (-9.0, 13.2, 0.47), (0.32, 0.5, 0.02), 8, painted((0.7, 0.66, 0.55)))
    turned_box(room, SACKING, (-8.7, 10.4, 0), (0.12, 0.3, 0.2), 70, BLACK)
    # Pegs with helmets and a coat on the east wall, either side of the door.
    wall_x = right - WALL / 2
    for index, peg_y in enumerate((8.6, 9.3, 10.0, 10.7, 13.3, 14.0, 14.7, 15.4)):
        peg = Vector((wall_x, peg_y, 1.7))
        room.rod(WOOD, [peg, peg - Vector((0.14, 0, -0.03))], (0.02, 0.018), 5, 0.6)
        if index == 5:
            rooms.coat(room, peg - Vector((0.12, 0, -0.02)), (0, 1, 0), (0.3, 0.3, 0.22))
        elif index != 2:
            helmet(room, peg - Vector((0.2, 0, 0.02)), 90)
    box(room, WOOD, (wall_x - 0.03, 8.4, 1.62), (wall_x, 10.9, 1.72), painted((0.45, 0.33, 0.24)))
    box(room, WOOD, (wall_x - 0.03, 13.1, 1.62), (wall_x, 15.6, 1.72), painted((0.45, 0.33, 0.24)))
    lamp = rooms.hanging_lamp(room, Vector((-8.5, 12.0, 2.7)), LOW_HEIGHT)
    return room, lamp


def depot_map(room, wall_x, y0, z0):
    """The depot's plan on the west wall, drawn on card: the tanks, the siding, the station and the pump.

    It faces +x; `y0` and `z0` are its middle on the wall.
    """
    def at(across, height, out):
        return Vector((wall_x + out, y0 + across, z0 + height))

    def patch(surface, low, high, tint):
        corners = [at(*low), at(*high)]
        box(room, surface, tuple(map(min, *corners)), tuple(map(max, *corners)), tint)

    patch(WOOD, (-0.72, -0.5, 0), (0.72, 0.5, 0.02), painted((0.4, 0.28, 0.2)))
    patch(SACKING, (-0.68, -0.46, 0.02), (0.68, 0.46, 0.03), painted(PAPER, 1.05))
    front = 0.032
    for cx, cz, r in ((-0.35, 0.15, 0.14), (-0.02, 0.15, 0.14), (0.31, 0.15, 0.14), (-0.2, -0.2, 0.1)):
        ring = [at(cx + math.cos(a) * r, cz + math.sin(a) * r, front)
                for a in (index / 16 * math.tau for index in range(16))]
        room.face(SACKING.material, ring, [(0, 0)] * 16, painted((0.55, 0.57, 0.58)))
    patch(SACKING, (-0.6, -0.38, front), (0.6, -0.35, front + 0.001), painted(INK))
    for tie in range(12):
        across = -0.58 + tie * 0.1
        patch(SACKING, (across, -0.40, front), (across + 0.012, -0.33, front + 0.001), painted(INK))
    patch(SACKING, (0.28, -0.28, front), (0.52, -0.1, front + 0.001), painted(FIRE_RED))
    patch(SACKING, (0.08, -0.22, front), (0.12, -0.18, front + 0.001), painted((0.2, 0.3, 0.7)))
    lettering(room, SACKING, "НЕФТЕБАЗА", at(-0.6, 0.36, front + 0.002), 0.06, (0, 1, 0), painted(INK), 0.0)
    lettering(room, SACKING, "ПЧ", at(0.33, -0.23, front + 0.002), 0.06, (0, 1, 0), painted(CREAM), 0.0)
    for pin in ((0.35, -0.05), (-0.55, 0.3), (0.1, -0.2)):
        room.rod(STEEL, [at(*pin, front), at(*pin, front + 0.03)], (0.008, 0.015), 6, 0.9)


def office():
    """The chief's office: his desk under the lamp, his chair, a cabinet, and the map of the depot."""
    room = Structure()
    (left, front), (right, back) = OFFICE
    rooms.floor_and_ceiling(room, *OFFICE, LOW_HEIGHT, WOOD, (0.5, 0.36, 0.26))
    rooms.wall(room, (left, front), (right, front), LOW_HEIGHT, (), (0.82, 0.76, 0.62))
    rooms.wall(room, (left, front), (left, back), LOW_HEIGHT, (), (0.82, 0.76, 0.62))
    rooms.wall(room, (left, back), (right, back), LOW_HEIGHT, (), (0.82, 0.76, 0.62))
    # The desk, side on to the window wall, with drawers and a blotter.
    desk = ((-10.0, 1.1), (-8.6, 2.9))
    (dx0, dy0), (dx1, dy1) = desk
    box(room, WOOD, (dx0, dy0, 0.74), (dx1, dy1, 0.78), painted((0.45, 0.3, 0.2)))
    box(room, WOOD, (dx0 + 0.05, dy0 + 0.05, 0), (dx1 - 0.05, dy0 + 0.5, 0.74), painted((0.4, 0.27, 0.18)))
    for z in (0.12, 0.33, 0.54):
        box(room, STEEL, (dx1 - 0.05, dy0 + 0.22, z), (dx1 - 0.03, dy0 + 0.33, z + 0.03), painted((0.6, 0.55, 0.4)))
    box(room, WOOD, (dx0 + 0.05, dy1 - 0.1, 0), (dx1 - 0.05, dy1 - 0.05, 0.74), painted((0.4, 0.27, 0.18)))
    room.collide_box((dx0, dy0, 0), (dx1, dy1, 0.78))
    box(room, SACKING, (-9.6, 1.5, 0.78), (-8.95, 2.3, 0.785), painted((0.3, 0.4, 0.3)))
    # The desk lamp: a heavy base, a bent arm and a green shade.
    base = DESK_LAMP - Vector((0.12, -0.1, DESK_LAMP.z - 0.78))
    room.rod(STEEL, [base, base + UP * 0.03], (0.09, 0.08), 12, 0.5)
    room.rod(STEEL, [base + UP * 0.03, base + Vector((0.02, -0.02, 0.3)), DESK_LAMP + UP * 0.06],
             (0.012, 0.012, 0.012), 5, 0.5)
    room.rod(STEEL, [DESK_LAMP + UP * rise for rise in (-0.05, 0.0, 0.06, 0.08)], (0.13, 0.1, 0.04, 0.02), 12,
             0.7)
    bulb = rooms.bulb(DESK_LAMP - UP * 0.02, 0.035)
    # Papers, an ashtray and a telephone.
    for _ in range(4):
        turned_box(room, SACKING, (random.uniform(-9.5, -9.0), random.uniform(2.3, 2.75), 0.78),
                   (0.21, 0.3, 0.003), random.uniform(-20, 20), painted(PAPER, 0.85))
    room.rod(STEEL, [Vector((-9.8, 1.3, 0.78)), Vector((-9.8, 1.3, 0.81))], (0.06, 0.06), 10, 0.6)
    turned_box(room, STEEL, (-9.75, 2.65, 0.78), (0.2, 0.22, 0.08), -15, BLACK)
    room.rod(STEEL, [Vector((-9.85, 2.62, 0.88)), Vector((-9.65, 2.68, 0.88))], (0.02, 0.02), 8, 0.25)
    # His chair, pushed back; a steel cabinet; the map on the wall behind the desk.
    rooms.chair(room, Vector((-8.1, 2.0, 0)), -80, WOOD)
    box(room, STEEL, (left + WALL / 2, 5.0, 0), (left + WALL / 2 + 0.5, 6.2, 1.6), painted(OLIVE, 0.8))
    for z in (0.35, 0.85, 1.3):
        box(room, STEEL, (left + WALL / 2 + 0.5, 5.5, z), (left + WALL / 2 + 0.52, 5.7, z + 0.04),
            painted((0.6, 0.6, 0.58)))
    room.collide_box((left + WALL / 2, 5.0, 0), (left + WALL / 2 + 0.5, 6.2, 1.6))
    depot_map(room, left + WALL / 2, 2.0, 1.75)
    lettering(room, STEEL, "НАЧАЛЬНИК", Vector((-5.87, 4.7, 2.3)), 0.08, (0, 1, 0), painted(INK), 0.0)
    return room, bulb


def locker_door():
    """The combination locker's door, hinged at the origin and reaching out along x; its front looks to +y."""
    scene.reset(72)
    leaf = Structure()
    width, height = COMBINATION[1] - COMBINATION[0] - 0.02, LOCKER[2] - 0.12
    paint = painted(OLIVE, 0.9)
    box(leaf, STEEL, (0, -0.012, 0), (width, 0.012, height), paint)
    for slot in range(5):
        z = height - 0.3 + slot * 0.05
        box(leaf, STEEL, (0.2, 0.012, z), (width - 0.2, 0.015, z + 0.02), BLACK)
    box(leaf, STEEL, (width - 0.2, 0.012, 0.85), (width - 0.06, 0.03, 1.05), painted((0.3, 0.3, 0.3)))
    for wheel_index in range(4):
        z = 0.88 + wheel_index * 0.04
        leaf.rod(STEEL, [Vector((width - 0.17, 0.03, z)), Vector((width - 0.09, 0.03, z))], (0.018, 0.018), 10, 1.2)
    box(leaf, SACKING, (0.25, 0.012, 1.35), (0.55, 0.015, 1.45), painted((0.85, 0.2, 0.12)))
    lettering(leaf, SACKING, "ОГНЕМЁТ", Vector((0.53, 0.016, 1.38)), 0.045, (-1, 0, 0), painted(PAPER), 0.0)
    leaf.collide_box((0, -0.012, 0), (width, 0.012, height))
    leaf.occlude(0.3)
    export.save_model("props/locker_door", [leaf.finish("Leaf")])


def main():
    scene.reset(71)
    garage, dome = garage_room()
    lockers, locker_lamp = locker_room()
    office_room, desk_bulb = office()
    locker_lamp.name = "LockerBulb"
    desk_bulb.name = "DeskBulb"
    rooms.save_rooms("buildings/fire_station", {"Garage": garage, "Lockers": lockers, "Office": office_room},
                     [dome, locker_lamp, desk_bulb])
    locker_door()


main()
