"""A plank door that can be locked, and the stretch of board wall with the frame that it hangs in."""

from random import uniform

import numpy as np

from modelling import scene
from modelling.structure import STEEL, WOOD, Structure

FRONT = (0, -1, 0)
WIDTH, HEIGHT = 1.0, 2.0  # Of the door; the opening is a little larger.
OPENING = WIDTH / 2 + 0.03
POST = 0.12
WING = 1.3
WALL = 2.3


def leaf():
    """The door, hung at the origin on its left edge and reaching to the right, with its lock plate and handle."""
    door = Structure()
    for x in np.linspace(0.07, WIDTH - 0.07, 7):
        door.beam(WOOD, (x, 0, 0.02), (x + uniform(-0.006, 0.006), 0, HEIGHT - uniform(0, 0.03)),
                  (uniform(0.135, 0.145), 0.035), FRONT, uniform(0.8, 1))
    for low, high in ((0.3, 0.3), (1.7, 1.7), (0.36, 1.62)):
        door.beam(WOOD, (0.05, 0.035, low), (WIDTH - 0.05, 0.035, high), (0.12, 0.035), FRONT, 0.7)
    for z in (0.3, 1.7):
        door.beam(STEEL, (-0.02, -0.022, z), (0.45, -0.022, z), (0.05, 0.006), FRONT, 0.8)
        door.rod(STEEL, [(-0.02, -0.02, z - 0.06), (-0.02, -0.02, z + 0.06)], [0.014, 0.014], 8)
    door.beam(STEEL, (WIDTH - 0.12, -0.021, 0.93), (WIDTH - 0.12, -0.021, 1.13), (0.07, 0.006), FRONT, 0.9)
    door.rod(STEEL, [(WIDTH - 0.12, -0.02, 1.2), (WIDTH - 0.12, -0.07, 1.2), (WIDTH - 0.12, -0.07, 1.32),
                     (WIDTH - 0.12, -0.02, 1.32)], [0.011] * 4, 6)
    door.collide_box((0, -0.03, 0), (WIDTH, 0.06, HEIGHT))
    door.save("props/plank_door", "Door", occlusion_distance=0.2)


def wall():
    """Boards nailed to rails on either side of a framed opening, with the frame's posts and lintel."""
    stretch = Structure()
    for side in (-1, 1):
        inner, outer = side * (OPENING + POST), side * (OPENING + POST + WING)
        for x in np.linspace(inner + side * 0.08, outer - side * 0.08, 9):
            stretch.beam(WOOD, (x, 0.02, -0.05), (x, 0.02, WALL - uniform(0, 0.12)), (uniform(0.14, 0.16), 0.03),
                         FRONT, uniform(0.7, 1), splintered=0.08)
        for z in (0.4, 1.9):
            stretch.beam(WOOD, (inner, 0.06, z), (outer, 0.06, z + uniform(-0.03, 0.03)), (0.1, 0.05), FRONT, 0.7)
        stretch.block(WOOD, (side * OPENING - POST / 2 + side * POST / 2, -0.04, -0.05),
                      (side * OPENING + POST / 2 + side * POST / 2, 0.08, WALL + 0.05), 0.8)
        stretch.collide_box((min(inner, outer), -0.01, -0.05), (max(inner, outer), 0.09, WALL))
        stretch.collide_box((side * OPENING + (side - 1) * POST / 2, -0.04, -0.05),
                            (side * OPENING + (side + 1) * POST / 2, 0.08, WALL + 0.05))
    stretch.beam(WOOD, (-OPENING - POST, -0.02, HEIGHT + 0.1), (OPENING + POST, -0.02, HEIGHT + 0.1), (0.14, 0.1),
                 (0, 0, 1), 0.8, solid=True)
    stretch.save("props/plank_wall", "Wall", occlusion_distance=0.4)


for seed, build in enumerate((leaf, wall)):
    scene.reset(seed + 5)
    build()
