"""The cordon road's asphalt, laid along the level's plan as one long strip a little above the level ground.

The model's origin is the level's: it stands at the origin of the scene. Its corners are rounded off, which keeps it
well inside the level strip that the terrain leaves along the road.
"""

import numpy as np
from mathutils import Vector

from modelling import export, scene
from modelling.builder import Builder
from modelling.materials import game_material
from plans.level_a_plan import ROADS

HALF_WIDTH = 2.75  # Metres; the picture's ragged edges eat into it.
LIFT = 0.02  # Above the ground, which is level under it.
STEP = 2.0  # Metres between cross sections.
TILE_LENGTH = 22.0  # Metres along the road for one repeat of the picture, as in art/textures/cordon_road.py.
ROUNDING = 3  # Times that the corners are cut.


def rounded(points):
    """Cuts each inner corner of a polyline a quarter of the way in from both sides, a few times over."""
    for _ in range(ROUNDING):
        cut = [points[0]]
        for start, end in zip(points, points[1:]):
            cut += [start * 0.75 + end * 0.25, start * 0.25 + end * 0.75]
        points = [*cut[:1], *cut[2:-1], points[-1]] if len(points) > 2 else points
    return points


def resampled(points):
    """Returns places about STEP metres apart along a polyline, and the metres along it to each."""
    lengths = np.cumsum([0] + [np.linalg.norm(b - a) for a, b in zip(points, points[1:])])
    along = np.linspace(0, lengths[-1], int(lengths[-1] / STEP) + 1)
    xs, zs = (np.interp(along, lengths, [point[axis] for point in points]) for axis in (0, 1))
    return [np.array(place) for place in zip(xs, zs)], along


def road(builder, material, plan):
    """Lays one strip. The plan's z runs north, which is Blender's -y."""
    places, along = resampled(rounded([np.array(place, float) for place in plan]))
    rows, uvs = [], []
    for index, (place, metres) in enumerate(zip(places, along)):
        ahead = places[min(index + 1, len(places) - 1)] - places[max(index - 1, 0)]
        ahead /= np.linalg.norm(ahead)
        right = np.array((ahead[1], -ahead[0]))  # East of a road that runs north.
        # East first: with north along Blender's -y, that keeps the faces anticlockwise from above.
        row = [place + right * HALF_WIDTH, place - right * HALF_WIDTH]
        rows.append([Vector((x, -z, LIFT)) for x, z in row])
        uvs.append([(1, metres / TILE_LENGTH), (0, metres / TILE_LENGTH)])
    builder.sheet(material, rows, uvs, normals=[[Vector((0, 0, 1))] * 2] * len(rows))


scene.reset(3)
asphalt = game_material("CordonAsphalt", "textures/ground/cordon_road.png", "textures/ground/cordon_road_normal.jpg",
                        roughness=0.72, alpha="CLIP")
strip = Builder()
road(strip, asphalt, ROADS[0])
export.save_model("ground/cordon_road", [strip.finish("Road")], views=((0, 80),))
