"""The inside of the village's telephone exchange: the switch hall, the operator's room and the battery room.

One comes in through the steel door at the origin, facing +y. The racks' lamps are alight although the power is off.
"""

import math
import random

from mathutils import Vector

from modelling import scene
from modelling.builder import UP
from modelling.structure import SACKING, STEEL, WOOD, Structure
from models.buildings import _interiors as rooms
from models.buildings._interiors import (AMBER_LAMP, BLACK, WALL, CREAM, GREEN_LAMP, GREY_GREEN, INK, OLIVE, PAPER,
                                         RED_LAMP, box, cable, glow, lamp_material, lettering, painted, turned_box)

HEIGHT = 3.4
HALL = ((-5.0, 0.0), (5.0, 12.0))
OPERATORS = ((5.0, 5.0), (10.0, 12.0))
BATTERIES = ((-10.0, 4.0), (-5.0, 12.0))
RACK_ROWS = (-2.4, 2.4)  # x of each row of racks down the hall
RACK_STARTS = (2.4, 3.5, 4.6, 6.6, 7.7, 8.8)  # y of each rack's near side; a gap in the middle to cross over
RACK = (1.05, 0.5, 2.5)  # along y, across x, height
SWITCHBOARD_LAMP = Vector((8.9, 8.6, 2.3))
DOOR = (1.1, 2.2)


def rack(hall, lamps, x, y):
    """A frame of relay shelves, with lamps on both faces; most are dark, some burn."""
    length, depth, height = RACK
    for side in (-1, 1):
        for end in (y, y + length):
            box(hall, STEEL, (x + side * depth / 2 - 0.05 * (side > 0), end - 0.03, 0),
                (x + side * depth / 2 + 0.05 * (side < 0), end + 0.03, height), GREY_GREEN)
    box(hall, STEEL, (x - depth / 2, y, height - 0.06), (x + depth / 2, y + length, height), painted(GREY_GREEN, 0.8))
    box(hall, STEEL, (x - depth / 2, y, 0), (x + depth / 2, y + length, 0.12), BLACK)
    for shelf in range(7):
        bottom = 0.25 + shelf * 0.31
        box(hall, STEEL, (x - depth / 2 + 0.04, y + 0.04, bottom),
            (x + depth / 2 - 0.04, y + length - 0.04, bottom + 0.24),
            painted(GREY_GREEN, random.uniform(0.55, 0.85)))
        for face in (-1, 1):
            front = x + face * (depth / 2 - 0.02)
            for relay in range(6):
                along = y + 0.1 + relay * 0.15
                box(hall, STEEL, (front - 0.025 if face > 0 else front - 0.005, along, bottom + 0.03),
                    (front + 0.005 if face > 0 else front + 0.025, along + 0.12, bottom + 0.17),
                    painted((0.35, 0.36, 0.34), random.uniform(0.6, 1)))
            for lamp in range(9):
                if random.random() < 0.55:
                    continue
                colour = random.choice(("green", "green", "green", "amber", "red"))
                glow(lamps[colour], lamps[colour + "_material"],
                     (front + face * 0.008, y + 0.135 + lamp * 0.1, bottom + 0.205), (0.03, 0.022), (face, 0, 0))
    hall.collide_box((x - depth / 2, y, 0), (x + depth / 2, y + length, height))


def cable_ladder(hall, x):
    """The tray over a row of racks that carries their cables off to the frame on the wall."""
    for side in (-0.22, 0.22):
        box(hall, STEEL, (x + side - 0.02, 2.4, 2.85), (x + side + 0.02, 11.8, 2.92), painted((0.5, 0.5, 0.48)))
    for y in range(3, 12):
        box(hall, STEEL, (x - 0.22, y, 2.86), (x + 0.22, y + 0.04, 2.89), painted((0.5, 0.5, 0.48)))
    for strand in range(5):
        across = x - 0.16 + strand * 0.08
        hall.rod(STEEL, [Vector((across, y, 2.93)) for y in (2.4, 6.0, 11.8)], (0.025,) * 3, 5, 0.3)
    for y in RACK_STARTS:
        cable(hall, (x, y + 0.5, 2.86), (x + 0.1, y + 0.4, RACK[2]), 0.02, 0.03, 0.3)
    for rod_x in (x - 0.25, x + 0.25):
        hall.rod(STEEL, [Vector((rod_x, 11.8, 2.9)), Vector((rod_x, 11.8, HEIGHT))], (0.012, 0.012), 5, 0.5)


def distribution_frame(hall):
    """The main frame along the back wall, where the lines from outside are cross-connected."""
    box(hall, STEEL, (-4.2, 11.55, 0), (4.2, 11.85, 2.7), painted(GREY_GREEN, 0.7))
    for column in range(15):
        x = -3.9 + column * 0.56
        box(hall, STEEL, (x - 0.03, 11.4, 0.1), (x + 0.03, 11.55, 2.6), painted((0.5, 0.5, 0.48)))
        for _ in range(3):
            cable(hall, (x, 11.42, random.uniform(0.6, 2.4)), (x + random.choice((-0.56, 0.56)), 11.42,
                                                           random.uniform(0.6, 2.4)), random.uniform(0.1, 0.4),
                  0.006, 0.9)
    lettering(hall, STEEL, "КРОСС", (-0.2, 11.55, 2.62), 0.07, (1, 0, 0), painted(CREAM, 1.1), 0.17)


def hall(lamps):
    """The hall of switching gear: two rows of racks with an aisle between, and the frame at the back."""
    room = Structure()
    rooms.floor_and_ceiling(room, *HALL, HEIGHT)
    door = (5.0, DOOR[0], DOOR[1])
    rooms.wall(room, (-5, 0), (5, 0), HEIGHT, [door], GREY_GREEN)
    rooms.wall(room, (-5, 12), (5, 12), HEIGHT)
    rooms.wall(room, (5, 0), (5, 12), HEIGHT, [(8.6, 1.2, 2.2)])
    rooms.wall(room, (-5, 0), (-5, 12), HEIGHT, [(8.0, 1.2, 2.2)])
    for x in RACK_ROWS:
        for y in RACK_STARTS:
            rack(room, lamps, x, y)
        cable_ladder(room, x)
    distribution_frame(room)
    # Steel door leaf, shut, with its bar.
    box(room, STEEL, (-0.55, 0.1, 0.02), (0.55, 0.16, 2.18), painted((0.36, 0.4, 0.38)))
    box(room, STEEL, (0.32, 0.16, 1.0), (0.42, 0.24, 1.08), BLACK)
    lettering(room, STEEL, "ВЫХОД", (0.32, 0.125, 2.38), 0.14, (-1, 0, 0), painted(CREAM), 0.01)
    # The duty sheet on the wall, the fire bucket and a stool that someone sat on by the door.
    box(room, SACKING, (-2.2, 0.14, 1.3), (-1.6, 0.15, 1.9), PAPER)
    for line in range(8):
        box(room, SACKING, (-2.15, 0.152, 1.38 + line * 0.06), (-2.15 + random.uniform(0.25, 0.5), 0.154,
                                                                1.4 + line * 0.06), INK)
    room.rod(STEEL, [Vector((-4.5, 0.5, height)) for height in (0, 0.3)], (0.14, 0.17), 10, 0.8)
    box(room, STEEL, (-4.64, 0.36, 0.3), (-4.36, 0.64, 0.302), painted((0.6, 0.1, 0.06)))
    stool(room, Vector((3.9, 1.2, 0)), 20)
    rolling_ladder(room, Vector((-3.9, 4.2, 0)))
    cable_drum(room, Vector((4.1, 10.6, 0)))
    toolbox(room, Vector((-3.7, 9.9, 0)), 25)
    for place, turn in (((0.3, 6.1), 30), ((-1.2, 9.0), 110), ((3.6, 3.0), 70)):
        turned_box(room, STEEL, (*place, 0), (0.1, 0.24, 0.02), turn, painted(GREY_GREEN, 0.7))
    box(room, SACKING, (-0.7, 0.5, 0), (0.7, 10.9, 0.008), painted((0.2, 0.2, 0.19)))
    litter(room, (-4.6, 4.6), (1.0, 11.0), 26)
    return room


def rolling_ladder(room, place):
    """A linesman's step ladder on castors, left where the last fault was."""
    for side in (-0.25, 0.25):
        room.rod(STEEL, [place + Vector((side, -0.3, 0.05)), place + Vector((side, 0.15, 1.7))], (0.018, 0.018), 6, 0.6)
        room.rod(STEEL, [place + Vector((side, 0.45, 0.05)), place + Vector((side, 0.2, 1.7))], (0.018, 0.018), 6, 0.6)
        for end in (-0.3, 0.45):
            room.rod(STEEL, [place + Vector((side, end, 0)), place + Vector((side, end, 0.05))], (0.03, 0.03), 8, 0.3)
    for step in range(5):
        height = 0.35 + step * 0.3
        depth = -0.3 + 0.45 * (height - 0.05) / 1.65
        box(room, WOOD, (place.x - 0.25, place.y + depth - 0.07, height), (place.x + 0.25, place.y + depth + 0.07,
                                                                           height + 0.03), painted((0.5, 0.38, 0.26)))
    room.collide_box(place - Vector((0.28, 0.32, 0)), place + Vector((0.28, 0.47, 1.7)))


def cable_drum(room, place):
    """A wooden drum with the last of a cable on it, lying on its side."""
    for side in (-0.3, 0.3):
        room.rod(WOOD, [place + Vector((side - 0.03, 0, 0.45)), place + Vector((side + 0.03, 0, 0.45))],
                 (0.45, 0.45), 16, 0.7)
    room.rod(STEEL, [place + Vector((-0.28, 0, 0.45)), place + Vector((0.28, 0, 0.45))], (0.3, 0.3), 14, 0.25)
    cable(room, place + Vector((0.1, -0.28, 0.3)), place + Vector((0.5, -1.2, 0.02)), -0.02, 0.02, 0.25)
    room.collide_box(place - Vector((0.33, 0.45, 0)), place + Vector((0.33, 0.45, 0.9)))


def toolbox(room, place, turn):
    """A linesman's open tool box with a meter on top."""
    turned_box(room, STEEL, place, (0.45, 0.22, 0.2), turn, painted((0.55, 0.15, 0.1), 0.8))
    turned_box(room, STEEL, place + Vector((0.02, 0.0, 0.0)), (0.18, 0.12, 0.08), turn + 10, BLACK, 0.2)
    room.rod(STEEL, [place + Vector((-0.15, 0.05, 0.2)), place + Vector((0.15, -0.05, 0.2))], (0.01, 0.01), 5, 0.6)


def stool(room, place, turn):
    """A round-topped steel stool."""
    room.rod(STEEL, [place + UP * 0.45, place + UP * 0.5], (0.17, 0.17), 12, 0.7)
    for leg in range(3):
        angle = math.radians(turn + leg * 120)
        foot = place + Vector((math.cos(angle), math.sin(angle), 0)) * 0.18
        room.rod(STEEL, [foot, place + Vector((math.cos(angle), math.sin(angle), 0)) * 0.1 + UP * 0.46],
                 (0.013, 0.013), 5, 0.5)


def litter(room, xs, ys, count):
    """Scraps of paper, a dropped fuse and a cord or two on the floor."""
    for _ in range(count):
        x, y = random.uniform(*xs), random.uniform(*ys)
        if any(abs(x - row) < 0.45 for row in RACK_ROWS) and 2.3 < y < 9.95:
            continue
        turn = random.uniform(0, 360)
        if random.random() < 0.7:
            turned_box(room, SACKING, (x, y, 0), (random.uniform(0.1, 0.2), random.uniform(0.14, 0.28), 0.003), turn,
                       painted(PAPER, 0.8), 0.001)
        else:
            cable(room, (x, y, 0.01), (x + random.uniform(-0.6, 0.6), y + random.uniform(-0.6, 0.6), 0.01), -0.01,
                  0.006, 0.3)


def switchboard(room, lamps):
    """The operator's cord board along the east wall: jacks and lamps above, keys and cords on the shelf."""
    x0 = 9.85
    box(room, WOOD, (x0 - 0.75, 6.6, 0), (x0, 10.6, 0.72), painted((0.42, 0.28, 0.18)))
    box(room, WOOD, (x0 - 0.9, 6.55, 0.72), (x0, 10.65, 0.77), painted((0.5, 0.34, 0.22)))
    box(room, WOOD, (x0 - 0.3, 6.6, 0.77), (x0, 10.6, 2.0), painted((0.42, 0.28, 0.18)))
    box(room, STEEL, (x0 - 0.31, 6.7, 0.95), (x0 - 0.3, 10.5, 1.9), BLACK)
    for row in range(9):
        for column in range(32):
            y, z = 6.8 + column * 0.115, 1.0 + row * 0.1
            box(room, STEEL, (x0 - 0.33, y, z), (x0 - 0.31, y + 0.03, z + 0.03), painted((0.7, 0.62, 0.4), 1.2))
            if random.random() < 0.12:
                glow(lamps["amber"], lamps["amber_material"], (x0 - 0.335, y + 0.06, z + 0.05), (0.02, 0.02),
                     (-1, 0, 0))
    room.collide_box((x0 - 0.9, 6.55, 0), (x0, 10.65, 2.0))
    # The plugs stand in their rows on the shelf; a few are drawn up into the jacks.
    for pair in range(14):
        y = 6.9 + pair * 0.26
        for depth in (0.55, 0.68):
            room.rod(STEEL, [Vector((x0 - depth, y, 0.77)), Vector((x0 - depth, y, 0.86))], (0.012, 0.009), 6, 0.3)
        if pair % 3 != 0:
            jack = Vector((x0 - 0.335, y + random.uniform(-0.4, 0.4), 1.0 + random.randrange(9) * 0.1))
            cable(room, (x0 - (0.55 if pair % 2 else 0.68), y, 0.86), jack, 0.3, 0.009, 0.15)
        glow(lamps["red" if pair in (4, 5) else "green"], lamps[("red" if pair in (4, 5) else "green") + "_material"],
             (x0 - 0.8, y, 0.772), (0.02, 0.02), (0, 0, 1))
    lettering(room, STEEL, "КОММУТАТОР", (x0 - 0.29, 9.6, 1.93), 0.06, (0, -1, 0), painted(CREAM), 0.005)


def telephone(room, place):
    """The operator's own telephone, its handset in the cradle."""
    turned_box(room, STEEL, place, (0.2, 0.24, 0.08), 10, BLACK)
    turned_box(room, STEEL, place + Vector((0, 0.02, 0)), (0.16, 0.12, 0.03), 10, BLACK, 0.08)
    room.rod(STEEL, [place + Vector((0, 0.02, 0.035)) + Vector((0.09 * side, 0, 0.08)) for side in (-1, 1)],
             (0.02, 0.02), 8, 0.25)
    room.rod(STEEL, [place + Vector((0, -0.06, 0.075)), place + Vector((0, -0.12, 0.085))], (0.035, 0.02), 10, 0.3)
    cable(room, place + Vector((0.09, 0.03, 0.1)), place + Vector((0.1, -0.05, 0.06)), 0.03, 0.004, 0.2)


def kettle(room, place):
    """An enamel kettle on a hot plate, and a mug beside it."""
    box(room, STEEL, (place.x - 0.13, place.y - 0.13, place.z), (place.x + 0.13, place.y + 0.13, place.z + 0.04),
        painted((0.3, 0.3, 0.3)))
    body = [place + UP * rise for rise in (0.04, 0.06, 0.13, 0.2, 0.23, 0.26)]
    room.rod(STEEL, body, (0.09, 0.11, 0.115, 0.08, 0.035, 0.015), 14, 1.6)
    room.rod(STEEL, [place + Vector((0.08, 0, 0.1)), place + Vector((0.15, 0, 0.19)), place + Vector((0.18, 0, 0.22))],
             (0.022, 0.014, 0.01), 6, 0.9)
    room.rod(STEEL, [place + Vector((-0.06, 0, 0.22)), place + Vector((0, 0, 0.3)), place + Vector((0.06, 0, 0.22))],
             (0.008, 0.008, 0.008), 5, 0.4)
    mug = place + Vector((0.05, 0.24, -0.0))
    room.rod(STEEL, [mug, mug + UP * 0.1], (0.04, 0.04), 10, 1.6)


def calendar(room, origin):
    """A tear-off calendar on the wall, never torn past the day they left."""
    x = origin.x
    box(room, WOOD, (x - 0.01, origin.y - 0.14, origin.z - 0.22), (x, origin.y + 0.14, origin.z + 0.16),
        painted((0.45, 0.3, 0.2)))
    box(room, SACKING, (x - 0.025, origin.y - 0.11, origin.z - 0.19), (x - 0.01, origin.y + 0.11, origin.z + 0.1),
        painted(PAPER, 1.1))
    box(room, SACKING, (x - 0.027, origin.y - 0.11, origin.z + 0.06), (x - 0.025, origin.y + 0.11, origin.z + 0.1),
        painted((0.7, 0.12, 0.08)))
    lettering(room, SACKING, "ОКТЯБРЬ", Vector((x - 0.028, origin.y + 0.08, origin.z + 0.068)), 0.025, (0, -1, 0),
              painted(PAPER, 1.2), 0.0)
    lettering(room, SACKING, "14", Vector((x - 0.028, origin.y + 0.07, origin.z - 0.12)), 0.13, (0, -1, 0),
              painted(INK), 0.0)
    lettering(room, SACKING, "ВТОРНИК", Vector((x - 0.028, origin.y + 0.05, origin.z - 0.16)), 0.022, (0, -1, 0),
              painted(INK), 0.0)


def operators_room(lamps):
    """The operator's room: the cord board, her chair turned to the door, the kettle and the calendar."""
    room = Structure()
    (left, front), (right, back) = OPERATORS
    rooms.floor_and_ceiling(room, *OPERATORS, HEIGHT, rooms.CONCRETE, (0.55, 0.42, 0.32))
    rooms.wall(room, (left + 0.0, front), (right, front), HEIGHT, (), CREAM)
    rooms.wall(room, (left, back), (right, back), HEIGHT, (), CREAM)
    rooms.wall(room, (right, front), (right, back), HEIGHT, (), CREAM)
    switchboard(room, lamps)
    # The operator's chair, turned away from the board towards the door.
    rooms.chair(room, Vector((8.6, 8.3, 0)), 155)
    telephone(room, Vector((9.35, 9.9, 0.77)))
    # The tea table in the corner by the door, and the calendar over it.
    box(room, WOOD, (5.3, 10.9, 0.68), (6.5, 11.8, 0.72), painted((0.5, 0.36, 0.24)))
    for x, y in ((5.35, 10.95), (6.45, 10.95), (5.35, 11.75), (6.45, 11.75)):
        room.rod(WOOD, [Vector((x, y, 0)), Vector((x, y, 0.68))], (0.025, 0.025), 5, 0.6)
    room.collide_box((5.3, 10.9, 0), (6.5, 11.8, 0.72))
    kettle(room, Vector((5.7, 11.4, 0.72)))
    turned_box(room, SACKING, (6.15, 11.25, 0.72), (0.2, 0.28, 0.015), -12, painted(PAPER, 0.9))
    calendar(room, Vector((right - WALL / 2, 11.1, 1.55)))
    # A coat left on its hook, the log book open on the board, and a pair of headphones dropped on the floor.
    box(room, STEEL, (7.4, back - WALL / 2 - 0.05, 1.7), (7.44, back - WALL / 2, 1.74), BLACK)
    rooms.coat(room, Vector((7.42, back - WALL / 2 - 0.04, 1.72)), (-1, 0, 0), (0.35, 0.33, 0.4))
    turned_box(room, SACKING, (9.3, 7.6, 0.77), (0.3, 0.4, 0.02), 5, painted(PAPER))
    for line in range(6):
        turned_box(room, SACKING, (9.3, 7.45 + line * 0.05, 0.79), (0.22, 0.008, 0.002), 5, painted(INK))
    room.rod(STEEL, [Vector((7.6, 7.0, 0.02)), Vector((7.7, 7.1, 0.18)), Vector((7.8, 7.25, 0.02))],
             (0.012, 0.012, 0.012), 5, 0.2)
    for ear in (Vector((7.6, 7.0, 0.03)), Vector((7.8, 7.25, 0.03))):
        room.rod(STEEL, [ear, ear + UP * 0.03], (0.04, 0.04), 10, 0.2)
    bulb = rooms.hanging_lamp(room, SWITCHBOARD_LAMP, HEIGHT, (0.24, 0.16))
    return room, bulb


def cells(room, x, y0, y1, tiers):
    """A wooden stand of glass-jar cells, wired in series by lead straps."""
    for tier in range(tiers):
        z = 0.15 + tier * 0.62
        box(room, WOOD, (x - 0.35, y0, z - 0.06), (x + 0.35, y1, z), painted((0.48, 0.36, 0.26), 0.8))
        count = int((y1 - y0) / 0.3)
        for index in range(count):
            y = y0 + 0.15 + index * 0.3
            for across in (-0.16, 0.16):
                box(room, SACKING, (x + across - 0.12, y - 0.12, z), (x + across + 0.12, y + 0.12, z + 0.36),
                    painted((0.78, 0.86, 0.72), random.uniform(0.85, 1.1)))
                box(room, SACKING, (x + across - 0.125, y - 0.125, z + 0.22), (x + across + 0.125, y + 0.125,
                                                                               z + 0.23), painted((0.5, 0.58, 0.36)))
                box(room, STEEL, (x + across - 0.1, y - 0.1, z + 0.36), (x + across + 0.1, y + 0.1, z + 0.38), BLACK)
                for post in (-0.05, 0.05):
                    terminal = Vector((x + across + post, y, z + 0.38))
                    room.rod(STEEL, [terminal, terminal + UP * 0.05], (0.015, 0.015), 6, 0.6)
            if index + 1 < count:
                box(room, STEEL, (x - 0.02, y + 0.05, z + 0.38), (x + 0.02, y + 0.25, z + 0.4),
                    painted((0.5, 0.52, 0.5)))
    for y in (y0, y1):
        for across in (-0.33, 0.33):
            box(room, WOOD, (x + across - 0.03, y - 0.03, 0), (x + across + 0.03, y + 0.03, 0.15 + tiers * 0.62),
                painted((0.48, 0.36, 0.26), 0.7))
    room.collide_box((x - 0.36, y0 - 0.04, 0), (x + 0.36, y1 + 0.04, 0.15 + tiers * 0.62))


def battery_room(lamps):
    """The battery room: stands of cells, a charging panel whose lamps still burn, acid stains and broken glass."""
    room = Structure()
    (left, front), (right, back) = BATTERIES
    rooms.floor_and_ceiling(room, *BATTERIES, HEIGHT, rooms.CONCRETE, (0.62, 0.66, 0.58))
    rooms.wall(room, (left, front), (right, front), HEIGHT, (), OLIVE)
    rooms.wall(room, (left, back), (right, back), HEIGHT, (), OLIVE)
    rooms.wall(room, (left, front), (left, back), HEIGHT, (), OLIVE)
    cells(room, -9.2, 4.8, 11.2, 2)
    cells(room, -7.4, 4.8, 9.6, 2)
    # The charging panel by the door, its lamps the only light in here.
    box(room, STEEL, (-6.2, back - WALL / 2 - 0.35, 0), (-5.3, back - WALL / 2, 1.9), painted(GREY_GREEN, 0.8))
    room.collide_box((-6.2, back - WALL / 2 - 0.35, 0), (-5.3, back - WALL / 2, 1.9))
    for row in range(3):
        for column in range(4):
            centre = (-6.05 + column * 0.2, back - WALL / 2 - 0.355, 1.2 + row * 0.2)
            room.rod(STEEL, [Vector(centre), Vector(centre) - Vector((0, 0.02, 0))], (0.05, 0.05), 10, 0.3)
            if (row + column) % 3 == 0:
                glow(lamps["green"], lamps["green_material"], (centre[0], centre[1] - 0.022, centre[2] - 0.07),
                     (0.025, 0.025), (0, -1, 0))
    for _ in range(5):
        turned_box(room, SACKING, (random.uniform(-9.5, -6.5), random.uniform(5, 11), 0),
                   (random.uniform(0.3, 0.8), random.uniform(0.3, 0.9), 0.002), random.uniform(0, 180),
                   painted((0.3, 0.34, 0.24), 0.6), 0.001)
    for _ in range(14):
        turned_box(room, SACKING, (random.uniform(-8.3, -7.9), random.uniform(9.8, 10.8), 0),
                   (random.uniform(0.03, 0.1), random.uniform(0.03, 0.1), 0.01), random.uniform(0, 180),
                   painted((0.7, 0.78, 0.7), 1.1))
    cable(room, (-5.75, back - 0.5, 1.9), (-5.2, 8.0, HEIGHT - 0.1), 0.2, 0.02, 0.3)
    return room


def main():
    scene.reset(61)
    lamps = {}
    for colour, value in (("green", GREEN_LAMP), ("amber", AMBER_LAMP), ("red", RED_LAMP)):
        lamps[colour] = Structure()
        lamps[colour + "_material"] = lamp_material(f"lamp_{colour}", value)
    halls = {"Hall": hall(lamps), "Batteries": battery_room(lamps)}
    operators, bulb = operators_room(lamps)
    halls["Operators"] = operators
    glows = [lamps[colour].finish(f"{colour.title()}Lamps") for colour in ("green", "amber", "red")]
    rooms.save_rooms("buildings/exchange", halls, [*glows, bulb])


main()
