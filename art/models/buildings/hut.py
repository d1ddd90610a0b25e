"""A rotting log hut with a porch, which the player can walk into."""

import random
from dataclasses import dataclass
from random import uniform

import numpy as np
from mathutils import Vector

from modelling import meshes, scene
from modelling.builder import UP
from modelling.structure import BRICK, ROOFING, WOOD, Structure, jitter
from models.buildings import _furniture as furniture

HALF_WIDTH, HALF_DEPTH = 2.1, 2.5  # To the middle of the walls.
STEP = 0.18
FLOOR, EAVES, RIDGE = 2 * STEP, 2.95, 4.6
FOUNDATION_DEPTH = 0.5  # Reaches into the ground, so that the hut can stand on a slope.
LOG_RADIUS, COURSE, CORNER_OVERHANG = 0.145, 0.22, 0.32
WALL_THICKNESS = 0.3
JAMB, LINTEL = 0.12, 0.21
PORCH_FRONT = -HALF_DEPTH - 1.65
DOOR_X, DOOR_WIDTH, DOOR_HEIGHT = -0.55, 1.1, 2.1
SILL, WINDOW_HEAD, WINDOW_WIDTH = 1.35, 2.2, 0.85
ROOF_OVERHANG = 0.55
FLAME = Vector((0, -0.3, 2.5))
X, Y = Vector((1, 0, 0)), Vector((0, 1, 0))


@dataclass(frozen=True)
class Opening:
    """The clear space of a door or a window, measured along its wall from the middle."""

    left: float
    right: float
    bottom: float
    top: float


@dataclass(frozen=True)
class Wall:
    """A wall whose openings are listed from left to right. Logs of crossing walls lie half a course apart."""

    outward: Vector
    distance: float
    half_length: float
    first_course: float
    openings: tuple

    def at(self, along, height, out=0.0):
        """Returns a point of the wall."""
        return self.outward * (self.distance + out) + UP.cross(self.outward) * along + UP * height


def window_at(middle):
    """Returns a window's opening."""
    return Opening(middle - WINDOW_WIDTH / 2, middle + WINDOW_WIDTH / 2, SILL, WINDOW_HEAD)


DOOR = Opening(DOOR_X - DOOR_WIDTH / 2, DOOR_X + DOOR_WIDTH / 2, FLOOR, FLOOR + DOOR_HEIGHT)
FRONT = Wall(-Y, HALF_DEPTH, HALF_WIDTH, 0.2, (DOOR, window_at(1.1)))
BACK = Wall(Y, HALF_DEPTH, HALF_WIDTH, 0.2, ())
RIGHT = Wall(X, HALF_WIDTH, HALF_DEPTH, 0.31, (window_at(-0.5),))
LEFT = Wall(-X, HALF_WIDTH, HALF_DEPTH, 0.31, (window_at(0.9),))


def spans_between(openings, start, end, margin=0.0):
    """Returns the stretches of a wall that its openings leave."""
    edges = [start, *(edge for each in openings for edge in (each.left - margin, each.right + margin)), end]
    return zip(edges[::2], edges[1::2])


def lay_logs(hut, wall):
    """Adds a wall's foundation and logs."""
    reach = wall.half_length + CORNER_OVERHANG
    for height in np.arange(wall.first_course, EAVES + 0.02, COURSE):
        crossed = [each for each in wall.openings if each.bottom - 0.13 < height < each.top + 0.13]
        ends = (-reach + uniform(-0.1, 0.1), reach + uniform(-0.1, 0.1))
        for start, end in spans_between(crossed, *ends, margin=JAMB / 2):
            hut.log(wall.at(start, height), wall.at(end, height), LOG_RADIUS)
    low, high = (wall.at(side * (wall.half_length + 0.1), level, side * 0.12)
                 for side, level in ((-1, -FOUNDATION_DEPTH), (1, wall.first_course)))
    hut.block(BRICK, np.minimum(low, high), np.maximum(low, high))


def collide_wall(hut, wall):
    """Makes a wall solid everywhere but in its openings."""
    reach = wall.half_length + WALL_THICKNESS / 2
    pieces = [(*span, -FOUNDATION_DEPTH, EAVES) for span in spans_between(wall.openings, -reach, reach)]
    for each in wall.openings:
        pieces += [(each.left, each.right, -FOUNDATION_DEPTH, each.bottom), (each.left, each.right, each.top, EAVES)]
    for left, right, bottom, top in pieces:
        middle = (left + right) / 2
        hut.collide_beam(wall.at(middle, bottom), wall.at(middle, top), (right - left, WALL_THICKNESS), wall.outward)


def frame(hut, wall, opening):
    """Lines an opening with heavy timbers."""
    depth = WALL_THICKNESS + 0.04
    for along in (opening.left - JAMB / 2, opening.right + JAMB / 2):
        hut.beam(WOOD, wall.at(along, opening.bottom), wall.at(along, opening.top), (JAMB, depth), wall.outward)
    for height in (opening.bottom - LINTEL / 2 + 0.004, opening.top + LINTEL / 2):
        hut.beam(WOOD, wall.at(opening.left - 0.2, height), wall.at(opening.right + 0.2, height),
                 (LINTEL, depth + 0.03), wall.outward)


def glazing_bars(hut, wall, window):
    """Adds the cross that once held the panes."""
    middle, transom = (window.left + window.right) / 2, window.top - 0.28
    hut.beam(WOOD, wall.at(middle, window.bottom), wall.at(middle, window.top), (0.04, 0.04), wall.outward)
    hut.beam(WOOD, wall.at(window.left, transom), wall.at(window.right, transom), (0.04, 0.035), wall.outward)


def board_up(hut, wall, window, boards):
    """Nails boards across a window; each is given by the heights of its ends above the sill."""
    for index, (left, right) in enumerate(boards):
        out = 0.2 + 0.02 * index
        hut.beam(WOOD, wall.at(window.left - 0.25, SILL + left, out), wall.at(window.right + 0.3, SILL + right, out),
                 (0.14, 0.025), wall.outward, splintered=0.12)


def hang_door(hut):
    """Adds the door, swung right back and sagging on its hinges."""
    hinge = FRONT.at(DOOR.left - 0.1, FLOOR + 0.05, 0.22)
    swing = Vector((-0.93, -0.36, -0.03))
    facing = swing.cross(UP)
    for along in np.linspace(0.09, 0.97, 6):
        foot = hinge + swing * along
        hut.beam(WOOD, foot + UP * 2, foot, (0.168, 0.035), facing, 0.75, splintered=0.14)
    for start, end in ((0.35, 0.35), (1.65, 1.65), (0.42, 1.58)):
        hut.beam(WOOD, hinge + UP * start + facing * -0.035, hinge + swing * 1.03 + UP * end + facing * -0.035,
                 (0.12, 0.03), facing)
    hut.collide_beam(hinge + swing * 0.53, hinge + swing * 0.53 + UP * 2, (1.06, 0.08), facing)


def lay_boards(hut, left, right, front, back, level):
    """Adds a floor of boards that run from side to side, and makes it solid."""
    count = round((back - front) / 0.24)
    width = (back - front) / count
    for y in np.linspace(front + width / 2, back - width / 2, count):
        hut.beam(WOOD, Vector((left, y, level - 0.025)) + jitter(0.005), (right, y, level - 0.025),
                 (width - 0.014, 0.05), splintered=0.1)
    hut.block(WOOD, (left + 0.1, front + 0.05, -FOUNDATION_DEPTH), (right - 0.12, back, level - 0.06), 0.3)
    hut.collide_box((left, front, -FOUNDATION_DEPTH), (right, back, level))


def roof_point(x, y):
    """Returns the point of the roof above (x, y). The ridge sags in the middle."""
    rise = 1 - abs(x) / HALF_WIDTH
    sag = 0.2 * max(rise, 0) * (1 - (y / HALF_DEPTH) ** 2)
    return Vector((x, y, EAVES + 0.2 + (RIDGE - EAVES - 0.2) * rise - sag))


def lay_sheet(hut, surface_point, lower, upper, edges, lift):
    """Adds a buckled iron sheet; `surface_point` maps a place down the slope and one across it to the roof."""
    rows = [[surface_point(down, across) + UP * (lift * share + 0.02) + jitter(0.012) for across in edges]
            for down, share in ((lower, 1), ((lower + upper) / 2, 0.6), (upper, 0.3))]
    hut.panel(ROOFING, rows)


def main_roof(hut):
    """Adds rafters, battens and two rows of sheets a side, one of which has blown away."""
    reach, length = HALF_WIDTH + ROOF_OVERHANG, HALF_DEPTH + ROOF_OVERHANG
    seams = np.linspace(-length, length, 8)
    for side in (-1, 1):
        for y in np.linspace(-length + 0.1, length - 0.1, 7):
            hut.beam(WOOD, roof_point(0, y) - UP * 0.14, roof_point(side * reach, y) - UP * 0.14, (0.07, 0.14),
                     brightness=0.8, splintered=0.15)
        for x in np.linspace(0.35, reach - 0.3, 4) * side:
            for end in (-length, length):
                hut.beam(WOOD, roof_point(x, 0) - UP * 0.05, roof_point(x, end) - UP * 0.07, (0.09, 0.03))
        for index, (near, far) in enumerate(zip(seams, seams[1:])):
            edges = (near - 0.04, far + 0.04)
            lift = 0.04 + 0.035 * (index % 2)
            lay_sheet(hut, roof_point, side * 1.5, -side * 0.04, edges, lift + 0.09)
            if (side, index) != (1, 4):
                lay_sheet(hut, roof_point, side * (reach + uniform(-0.12, 0.15)), side * 1.35, edges, lift)
        hut.collide_beam(roof_point(0, HALF_DEPTH) * Vector((1, 0, 1)), roof_point(side * reach, 0), (length * 2, 0.1))
    for y in (-1.4, FLAME.y, 0.9):
        hut.log((-HALF_WIDTH, y, EAVES), (HALF_WIDTH, y, EAVES), 0.085, 0.7)


def gable(hut, wall):
    """Boards up the triangle under the roof, leaving a gap where a board has broken."""
    for index, along in enumerate(np.linspace(-1.98, 1.98, 19)):
        top = roof_point(along, HALF_DEPTH).z - 0.02
        bottom = EAVES + 0.75 if index in (8, 9) else EAVES - 0.22
        hut.beam(WOOD, wall.at(along, top - 0.05, 0.16), wall.at(along, bottom, 0.17), (0.205, 0.03), wall.outward,
                 splintered=0.16)
    corners = ((-HALF_WIDTH, EAVES), (HALF_WIDTH, EAVES), (0, RIDGE))
    hut.collide(meshes.loft("Collider", [[wall.at(*corner, out) for corner in corners] for out in (0, 0.18)]))


def awning_point(y, x):
    """Returns the point of the porch's roof above (x, y); it droops towards its rotten right post."""
    out = (y + HALF_DEPTH) / (PORCH_FRONT + HALF_DEPTH)
    return Vector((x, y, 3.12 - out * (0.36 + 0.045 * x)))


def porch(hut):
    """Adds the deck, the step, the posts with a broken railing, and the awning."""
    lay_boards(hut, -HALF_WIDTH, HALF_WIDTH, PORCH_FRONT, -HALF_DEPTH - 0.15, FLOOR)
    lay_boards(hut, DOOR_X - 0.8, DOOR_X + 0.85, PORCH_FRONT - 0.42, PORCH_FRONT, STEP)
    line = PORCH_FRONT + 0.12
    for x in (-2.0, 0.45, 2.0):
        head = awning_point(line, x + uniform(-0.07, 0.07)) - UP * 0.1
        hut.log((x, line, 0), head, 0.075)
        hut.collide_beam((x, line, 0), head, (0.14, 0.14), Y)
        hut.beam(WOOD, awning_point(-HALF_DEPTH, x) - UP * 0.06, awning_point(line - 0.3, x) - UP * 0.06, (0.06, 0.1))
        hut.beam(WOOD, head - UP * 0.5, head + X * (0.45 if x < 1 else -0.45), (0.06, 0.05), Y)
    hut.log(awning_point(line, -2.35) - UP * 0.12, awning_point(line, 2.35) - UP * 0.12, 0.07)
    seams = np.linspace(-2.35, 2.35, 6)
    for index, (left, right) in enumerate(zip(seams, seams[1:])):
        lay_sheet(hut, awning_point, PORCH_FRONT - uniform(0.15, 0.4), -HALF_DEPTH - 0.15, (left - 0.04, right + 0.04),
                  0.02 + 0.04 * (index % 2))
    hut.collide_beam(awning_point(-HALF_DEPTH, 0), awning_point(PORCH_FRONT - 0.2, 0), (4.7, 0.06))
    railing(hut, Vector((0.45, line, FLOOR)), Vector((2.0, line, FLOOR)))
    railing(hut, Vector((2.0, line, FLOOR)), Vector((2.0, -HALF_DEPTH, FLOOR)))


def railing(hut, start, end):
    """Adds a handrail on slats, some of them snapped."""
    height = 0.92
    facing = (end - start).cross(UP)
    hut.beam(WOOD, start + UP * height, end + UP * (height - 0.05), (0.1, 0.05))
    for share in np.linspace(0.14, 0.86, 5):
        foot = start.lerp(end, share)
        top = height - 0.04 if random.random() < 0.7 else uniform(0.3, 0.55)
        hut.beam(WOOD, foot, foot + UP * top + jitter(0.03), (0.09, 0.025), facing, splintered=0.04)
    hut.collide_beam(start + UP * height / 2, end + UP * height / 2, (0.08, height))


def furnish(hut):
    """Adds the furniture and returns the lantern's glass."""
    furniture.table(hut, Vector((1.45, -0.6, FLOOR)))
    furniture.bunk(hut, Vector((-1.48, 1.28, FLOOR)))
    furniture.stove(hut, Vector((1.1, 1.78, FLOOR)), RIDGE - FLOOR + 0.3)
    furniture.shelf(hut, BACK.at(-0.35, 1.85, -0.26), BACK.at(0.85, 1.81, -0.26))
    return furniture.lantern(hut, FLAME, EAVES)


def build():
    """Builds and exports the hut."""
    hut = Structure()
    for wall in (FRONT, BACK, LEFT, RIGHT):
        lay_logs(hut, wall)
        collide_wall(hut, wall)
        for opening in wall.openings:
            frame(hut, wall, opening)
            if opening is not DOOR:
                glazing_bars(hut, wall, opening)
    board_up(hut, LEFT, LEFT.openings[0], ((0.1, 0.2), (0.5, 0.38), (0.6, 0.8)))
    board_up(hut, FRONT, FRONT.openings[1], ((0.05, 0.42),))
    hang_door(hut)
    lay_boards(hut, -HALF_WIDTH, HALF_WIDTH, -HALF_DEPTH + 0.15, HALF_DEPTH, FLOOR)
    main_roof(hut)
    gable(hut, FRONT)
    gable(hut, BACK)
    porch(hut)
    glass = furnish(hut)
    views = (((4.5, -7.5, 1.7), (0, -1.5, 2.1)), (125, 22), ((-0.5, -2.3, 1.9), (0.1, 1, 1.4)))
    hut.occlude(distance=6, strength=0.5)  # The renderer's ambient light knows nothing of roofs.
    light = scene.add("Light", location=FLAME - UP * 0.25)
    hut.save("buildings/hut", "Hut", [glass, light], occlusion_distance=0.4, views=views)


scene.reset(7)
build()
