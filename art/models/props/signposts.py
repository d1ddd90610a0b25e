"""Finger posts where the ways part, their enamel boards pointing the way to the places they name.

Each post is a model of its own, its boards pointing as it stands in the level. A board is given by its row in
art/textures/road_signs.py and the bearing it points along, in degrees from north toward east.
"""

import math
from random import uniform

from mathutils import Vector

from modelling import materials, scene
from modelling.builder import UP
from modelling.structure import STEEL, WOOD, Structure

ROWS = 6
BOARD_LENGTH, BOARD_HEIGHT, BOARD_THICKNESS, POINT = 1.25, 0.22, 0.03, 0.16
POST_HEIGHT = 2.6
FORESTER, VILLAGE, CORDON, TOWER, POOL, EXCHANGE = range(ROWS)
POSTS = {
    # Where the hut track leaves the road.
    "signpost_hut_track": ((FORESTER, 272), (VILLAGE, 0), (CORDON, 178)),
    # Where the tower path leaves the road by the culvert.
    "signpost_culvert": ((TOWER, 84), (VILLAGE, 15), (CORDON, 183)),
    # On the pole path below the tower.
    "signpost_pole_path": ((POOL, 245), (TOWER, 62)),
    # At the foot of the cutting.
    "signpost_cutting": ((EXCHANGE, 295), (VILLAGE, 115)),
}


def enamel():
    return materials.game_material("road_signs", "textures/props/road_signs.jpg", roughness=0.55)


def direction(bearing):
    """Turns a bearing into a direction in Blender's axes, where the plan's x and z are -X and -Y."""
    turn = math.radians(bearing)
    return Vector((-math.sin(turn), -math.cos(turn), 0))


def board(post, row, bearing, height):
    """Adds one board, pointed at its far end, with its name on both faces."""
    along = direction(bearing)
    across = along.cross(UP)
    root = Vector((0, 0, height)) + along * 0.08
    low, high = -BOARD_HEIGHT / 2, BOARD_HEIGHT / 2
    outline = [(0, low), (BOARD_LENGTH - POINT, low), (BOARD_LENGTH, 0), (BOARD_LENGTH - POINT, high), (0, high)]
    sag = uniform(-0.03, 0.03)

    def point(distance, rise, side):
        return root + along * distance + UP * (rise + sag * distance / BOARD_LENGTH) + across * side

    rings = [[point(distance, rise, side) for distance, rise in outline] for side in
             (-BOARD_THICKNESS / 2, BOARD_THICKNESS / 2)]
    post.prism(WOOD, [rings[1][::-1], rings[0][::-1]], lambda _: Vector((0.6, 0.6, 0.6)), UP)
    v_bottom, v_top = 1 - (row + 1) / ROWS, 1 - row / ROWS

    def uv(distance, rise, reverse):
        u = distance / BOARD_LENGTH
        return (1 - u if reverse else u), v_bottom + (rise - low) / BOARD_HEIGHT * (v_top - v_bottom)

    front = [point(distance, rise, BOARD_THICKNESS / 2 + 0.003) for distance, rise in outline]
    post.face(enamel(), front, [uv(distance, rise, False) for distance, rise in outline])
    back = [point(distance, rise, -BOARD_THICKNESS / 2 - 0.003) for distance, rise in outline][::-1]
    post.face(enamel(), back, [uv(distance, rise, True) for distance, rise in outline[::-1]])
    for offset in (0.03, 0.14):  # The bolts that hold it to the post.
        bolt = root - along * 0.04 + along * offset
        post.rod(STEEL, (bolt - across * 0.07, bolt + across * 0.07), (0.01, 0.01), 4, 0.4)


def signpost(post, boards):
    """A squared wooden post with a cap, and its boards one above the other."""
    post.beam(WOOD, (0, 0, -0.4), (uniform(-0.03, 0.03), uniform(-0.03, 0.03), POST_HEIGHT), (0.12, 0.12),
              (0, 1, 0), 0.75)
    post.beam(WOOD, (0, 0, POST_HEIGHT), (0, 0, POST_HEIGHT + 0.05), (0.18, 0.18), (0, 1, 0), 0.6)
    for index, (row, bearing) in enumerate(boards):
        board(post, row, bearing, POST_HEIGHT - 0.25 - index * 0.3)
    post.collide_box((-0.08, -0.08, -0.4), (0.08, 0.08, POST_HEIGHT))


for seed, (name, boards) in enumerate(POSTS.items()):
    scene.reset(seed + 60)
    structure = Structure()
    signpost(structure, boards)
    structure.save(f"props/{name}", "Signpost", occlusion_distance=0.15)
