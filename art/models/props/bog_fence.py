"""The cordon's double fence across the Rotten Bog: two rows of leaning concrete posts with barbed wire between them,
from the ridge to the river, and a shut gate of tube and mesh where the road goes through.

Like the telephone line it is one model placed at the origin of Level_A, in stretches that are drawn only when seen,
and it follows the bog's edge in art/plans/level_a_plan.py. Blender's (x, y) are the plan's (-x, -z).
"""

import math
import random
import sys
from pathlib import Path

from mathutils import Vector

from modelling import export, meshes, scene
from modelling.builder import UP
from modelling.structure import CONCRETE, STEEL, Structure, jitter

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "plans"))
import level_a_plan as plan  # noqa: E402

ROWS = (6.0, 9.5)  # Metres south of the bog's edge.
SPACING = 3.2
HEIGHT = 2.3
STRANDS = (0.35, 0.8, 1.25, 1.7, 2.15)
STRETCH = 14  # Posts in a stretch.
ROAD_X, GATE_HALF = -10.0, 3.2


def edge():
    """Returns the bog's north edge, from west to east, as plan points."""
    points = [Vector(point) for point in plan.BOG[2:]]
    return sorted(points, key=lambda point: point.x)


def along(points, distance):
    """Returns the point a distance along a polyline, and the polyline's direction there."""
    for start, end in zip(points, points[1:]):
        length = (end - start).length
        if distance <= length:
            return start.lerp(end, distance / length), (end - start).normalized()
        distance -= length
    return points[-1], (points[-1] - points[-2]).normalized()


def to_blender(point, height=0.0):
    return Vector((-point.x, -point.y, height))


def post(fence, foot, broken):
    """Adds a leaning concrete post with an outrigger for the top strand; returns where the strands are tied."""
    axis = (UP + jitter(0.07) * Vector((1, 1, 0))).normalized()
    top = HEIGHT * (random.uniform(0.45, 0.7) if broken else 1)
    section = [Vector((x, y, 0)) * 0.07 for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    fence.prism(CONCRETE, [[foot + axis * -0.6 + corner * 1.2 for corner in section],
                           [foot + axis * top + corner * 0.85 for corner in section]],
                lambda point: Vector((0.8, 0.82, 0.78)) * min(1, 0.55 + max(point.z, 0) * 0.25), UP)
    if broken:
        for offset in (-0.04, 0.04):
            fence.rod(STEEL, (foot + axis * top + Vector((offset, 0, 0)),
                              foot + axis * (top + 0.3) + jitter(0.08)), (0.007, 0.007), 3, 0.5)
    fence.collide_beam(foot - UP * 0.6, foot + axis * top, (0.16, 0.16), Vector((0, 1, 0)))
    return [foot + axis * height if height < top else None for height in STRANDS]


def barbed(fence, start, end, sag):
    """Adds one strand of barbed wire, with its barbs."""
    length = (end - start).length
    steps = max(2, round(length / 1.2))
    points = [start.lerp(end, step / steps) - UP * sag * math.sin(step / steps * math.pi) for step in range(steps + 1)]
    fence.rod(STEEL, points, [0.006] * len(points), 3, 0.45)


def gate(fence, centre, direction):
    """Adds the gate across the road: two steel posts and a frame of tube with mesh, chained shut."""
    side = to_blender(direction).normalized()
    for sign in (-1, 1):
        foot = centre + side * sign * GATE_HALF
        fence.rod(STEEL, (foot - UP * 0.5, foot + UP * 2.5), (0.08, 0.07), 8, 0.6)
        fence.collide_beam(foot - UP * 0.5, foot + UP * 2.5, (0.2, 0.2), Vector((0, 1, 0)))
    for sign in (-1, 1):
        near, far = centre + side * sign * (GATE_HALF - 0.1), centre + side * sign * 0.05
        frame = [near + UP * 0.15, far + UP * 0.15, far + UP * 2.1, near + UP * 2.1, near + UP * 0.15]
        fence.rod(STEEL, frame, [0.03] * 5, 5, 0.55)
        for share in [step / 10 for step in range(1, 10)]:
            fence.rod(STEEL, (near.lerp(far, share) + UP * 0.15, near.lerp(far, share) + UP * 2.1), (0.004,) * 2, 3)
        for rise in (0.6, 1.1, 1.6):
            fence.rod(STEEL, (near + UP * rise, far + UP * rise), (0.004,) * 2, 3)
    fence.rod(STEEL, [centre + UP * 1.1 + side * 0.15 + jitter(0.02), centre + UP * 0.95, centre + UP * 1.1 - side * 0.15],
              (0.015,) * 3, 4, 0.5)
    fence.collide_beam(centre - side * GATE_HALF + UP, centre + side * GATE_HALF + UP, (0.1, 2.0), side.cross(UP))


def build():
    """Builds both rows in stretches and exports them."""
    line = edge()
    total = sum((end - start).length for start, end in zip(line, line[1:]))
    parts, colliders = [], []
    for row, offset in enumerate(ROWS):
        ties, stretch, index, distance = [], Structure(), 0, 1.0
        while distance < total - 1:
            point, direction = along(line, distance)
            south = Vector((direction.y, -direction.x))
            place = point + south * offset
            if abs(place.x - ROAD_X) < GATE_HALF + 0.5:
                gate(stretch, to_blender(Vector((ROAD_X, place.y))), direction)
                ties.append(None)
                distance += 2 * GATE_HALF + 1.0
                continue
            tied = post(stretch, to_blender(place) + jitter(0.1) * Vector((1, 1, 0)), random.random() < 0.12)
            if ties and ties[-1] is not None:
                for near, far in zip(ties[-1], tied):
                    if near is not None and far is not None and random.random() < 0.93:
                        barbed(stretch, near, far, random.uniform(0.02, 0.12))
            ties.append(tied)
            index += 1
            if index % STRETCH == 0:
                stretch.occlude(0.2)
                parts.append(stretch.finish(f"Row{row + 1}_{index // STRETCH}"))
                colliders.extend(stretch._colliders)
                stretch = Structure()
            distance += SPACING * random.uniform(0.9, 1.1)
        stretch.occlude(0.2)
        parts.append(stretch.finish(f"Row{row + 1}_{index // STRETCH + 1}"))
        colliders.extend(stretch._colliders)
    export.save_model("props/bog_fence", [*parts, meshes.join("Collision", colliders)], ((20, 30), (200, 40)))


scene.reset(11)
build()
