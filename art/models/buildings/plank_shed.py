"""Board sheds under lean-to roofs of corrugated iron: the fire watcher's cabin, with his cot and table, and the
boathouse on the pond's shore, open to the water at its back. Their doors are at the front, on the side of -Y."""

import random
from dataclasses import dataclass
from random import uniform

import numpy as np
from mathutils import Vector

from modelling import scene
from modelling.builder import UP
from modelling.structure import ROOFING, WOOD, Structure, jitter
from models.buildings import _furniture as furniture

BOARD = 0.19
DOOR_WIDTH, DOOR_HEIGHT = 1.25, 2.0
OVERHANG = 0.45


@dataclass(frozen=True)
class Shed:
    half_width: float
    half_depth: float
    front_height: float
    back_height: float
    floor: float  # The boards' height above the ground; the walls start there.
    open_back: bool
    window_x: float  # Where the window is along the left side; none when it is 0.


def height_at(shed, y):
    """The eaves' height over a point of the depth."""
    share = (y + shed.half_depth) / (2 * shed.half_depth)
    return shed.front_height + (shed.back_height - shed.front_height) * share


def wall_boards(prop, shed, start, end, gaps=()):
    """Upright boards from the floor to the roof along a wall, leaving out those in a gap of (from, to, top)."""
    start, end = Vector(start), Vector(end)
    length = (end - start).length
    facing = (end - start).cross(UP).normalized()
    for along in np.arange(BOARD / 2, length, BOARD):
        foot = start.lerp(end, along / length)
        top = height_at(shed, foot.y) - 0.02
        bottom = shed.floor - 0.12
        for low, high, head in gaps:
            if low <= along <= high:
                bottom = head
        if bottom >= top:
            continue
        if random.random() < 0.06:  # A board that has dropped off its nails.
            continue
        prop.beam(WOOD, Vector((foot.x, foot.y, bottom)) + jitter(0.006),
                  Vector((foot.x, foot.y, top - uniform(0, 0.04))), (BOARD - 0.012, 0.025), facing, splintered=0.06)
    for height in (shed.floor + 0.25, shed.floor + 1.75):
        prop.beam(WOOD, start + UP * height - facing * 0.04, end + UP * height - facing * 0.04, (0.1, 0.05),
                  -facing, 0.7)


def collide_wall(prop, start, end, top, gaps=()):
    """Walls that stop the player, leaving the door open."""
    start, end = Vector(start), Vector(end)
    length = (end - start).length
    edges = [0.0, *[edge for low, high, _ in gaps for edge in (low, high)], length]
    for low, high in zip(edges[::2], edges[1::2]):
        a, b = start.lerp(end, low / length), start.lerp(end, high / length)
        prop.collide_box((min(a.x, b.x) - 0.04, min(a.y, b.y) - 0.04, 0), (max(a.x, b.x) + 0.04, max(a.y, b.y) + 0.04,
                                                                          top))


def roof(prop, shed):
    """Sheets of iron on three rafters, overhanging all round, and one sheet slid askew."""
    front, back = -shed.half_depth - OVERHANG, shed.half_depth + OVERHANG
    seams = np.linspace(-shed.half_width - 0.3, shed.half_width + 0.3, round(shed.half_width * 2 / 0.9) + 1)
    for index, (near, far) in enumerate(zip(seams, seams[1:])):
        shift = Vector((0, 0.25, -0.02)) if index == 1 else Vector()
        prop.panel(ROOFING, [[Vector((x, y, height_at(shed, y) + 0.06 + 0.02 * (index % 2))) + shift + jitter(0.01)
                              for x in (near - 0.04, far + 0.04)] for y in (front, back)])
    for x in (-shed.half_width, 0, shed.half_width):
        prop.beam(WOOD, (x, front, height_at(shed, front)), (x, back, height_at(shed, back)), (0.07, 0.12),
                  (1, 0, 0), 0.6)
    # Sloped as the sheets are, so that it leaves the headroom of the walls beneath it.
    prop.collide_beam((0, front, height_at(shed, front) + 0.12), (0, back, height_at(shed, back) + 0.12),
                      (2 * shed.half_width + 0.6, 0.1))


def build_shed(prop, shed):
    """Builds the floor, the frame, the walls and the roof."""
    w, d = shed.half_width, shed.half_depth
    for x in (-w, w):
        for y in (-d, d):
            prop.log((x, y, -0.5), (x, y, height_at(shed, y)), 0.08)
    for index, x in enumerate(np.arange(-w + 0.1, w, 0.2)):
        prop.beam(WOOD, (x, -d - (0.5 if shed.open_back else 0), shed.floor - 0.02), (x, d, shed.floor - 0.02),
                  (0.19, 0.035), splintered=0.05)
    if shed.floor > 0.1:
        for y in np.linspace(-d, d, 4):
            prop.log((-w, y, shed.floor - 0.1), (w, y, shed.floor - 0.1), 0.07)
    door = ((w - 0.25 - DOOR_WIDTH, w - 0.25, shed.floor + DOOR_HEIGHT),)
    wall_boards(prop, shed, (-w, -d, 0), (w, -d, 0), door)
    window = ((shed.window_x - 0.4, shed.window_x + 0.4, 1e3),) if shed.window_x else ()
    wall_boards(prop, shed, (-w, d, 0), (-w, -d, 0), ())
    wall_boards(prop, shed, (w, -d, 0), (w, d, 0), window)
    if not shed.open_back:
        wall_boards(prop, shed, (w, d, 0), (-w, d, 0))
    if shed.window_x:  # The window's sill and its cross of glazing bars; the glass is gone.
        sill, head = shed.floor + 1.0, shed.floor + 1.75
        y = -d + shed.window_x
        prop.beam(WOOD, (w + 0.03, y - 0.45, sill), (w + 0.03, y + 0.45, sill), (0.12, 0.05), (1, 0, 0))
        for bottom, top in (((w, y, sill), (w, y, head)), ((w, y - 0.4, (sill + head) / 2),
                                                          (w, y + 0.4, (sill + head) / 2))):
            prop.beam(WOOD, bottom, top, (0.04, 0.04), (1, 0, 0), 0.8)
        # The rest of the opening is boarded over to the window.
        for z in np.arange(shed.floor - 0.1, sill, BOARD):
            prop.beam(WOOD, (w, y - 0.4, z + BOARD / 2), (w, y + 0.4, z + BOARD / 2), (BOARD - 0.01, 0.025),
                      (1, 0, 0))
        for z in np.arange(head, height_at(shed, y), BOARD):
            prop.beam(WOOD, (w, y - 0.4, z + BOARD / 2), (w, y + 0.4, z + BOARD / 2), (BOARD - 0.01, 0.025),
                      (1, 0, 0))
    roof(prop, shed)
    top = min(shed.front_height, shed.back_height)
    collide_wall(prop, (-w, -d), (w, -d), top, door)
    collide_wall(prop, (-w, -d), (-w, d), top)
    collide_wall(prop, (w, -d), (w, d), top)
    if not shed.open_back:
        collide_wall(prop, (-w, d), (w, d), top)
    prop.collide_box((-w, -d, -0.2), (w, d, shed.floor))


def watch_cabin(prop):
    """The fire watcher's cabin, with the lantern that he left burning over his table. Returns the lantern's glass and
    its light."""
    shed = Shed(1.6, 1.9, 2.6, 2.3, 0.15, False, 2.2)
    build_shed(prop, shed)
    furniture.bunk(prop, Vector((-1.1, 0.7, shed.floor)))
    furniture.table(prop, Vector((0.85, -0.2, shed.floor)))
    furniture.shelf(prop, Vector((-1.5, -1.4, 1.5)), Vector((-1.5, -0.3, 1.5)))
    flame = Vector((0.85, -0.5, 1.75))
    return [furniture.lantern(prop, flame, height_at(shed, flame.y) + 0.05), scene.add("Light", location=flame)]


def boathouse(prop):
    """The boathouse, on piles at the water's edge, open to the pond at its back."""
    build_shed(prop, Shed(1.8, 2.6, 2.8, 2.5, 0.25, True, 0))
    for x in (-1.8, -0.6, 0.6, 1.8):
        prop.log((x, 2.6, -1.2), (x + uniform(-0.05, 0.05), 2.6, 0.3), 0.07)
    furniture.shelf(prop, Vector((-1.7, -2.2, 1.6)), Vector((-1.7, -0.4, 1.6)))


for seed, make in enumerate((watch_cabin, boathouse)):
    scene.reset(40 + seed)
    random.seed(40 + seed)
    structure = Structure()
    extras = make(structure) or []
    structure.save(f"buildings/{make.__name__}", make.__name__.title().replace("_", ""), extras,
                   occlusion_distance=0.6, views=((-30, 12), (140, 25)))
