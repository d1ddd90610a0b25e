"""The telephone line from the cordon to the exchange: leaning concrete poles beside the road and the paths, and the
cable sagging between them.

The whole line is one model placed at the origin of Level_A, laid out from the plan in art/plans/level_a_plan.py.
It is cut into stretches of a few poles each, so that those out of sight are not drawn. The plan's x runs east and its
z north; in Blender that is (-x, -z), since the game mirrors X and turns Blender's -Y into its +Z.
"""

import math
import random
import sys
from pathlib import Path

from mathutils import Matrix, Vector

from modelling import export, meshes, scene
from modelling.builder import UP
from modelling.structure import CONCRETE, STEEL, Structure, jitter

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "plans"))
import level_a_plan as plan  # noqa: E402

SPACING = 30.0  # Metres between poles, along the way.
SIDE = 4.3  # From the way's middle, to its right going north or away from the cordon.
HEIGHT = 7.0
ARM = 0.55  # Half the cross-arm.
POLES_PER_STRETCH = 5
LONGEST_SPAN = 42.0
# The line keeps out of the middles of the places that others have built, and of water.
KEEP_CLEAR = {"The Lookout": 16, "Black Pool": 18, "Lesnoy": 38, "Exchange Hill": 18, "The Jetty": 18,
              "Old Culvert": 11}
CULVERT = Vector((-18, -80))


def ways():
    """Returns the ways that the line follows, each as a list of (x, z) points, from the cordon outward."""
    road, paths = plan.ROADS[0], plan.PATHS
    return {"Road": road, "TowerPath": paths[1], "PolePath": paths[2], "PondPath": paths[3], "Cutting": paths[4]}


def inside(polygon, point):
    """Tells whether a point (x, z) lies in a polygon."""
    x, z = point
    hit = False
    for (x0, z0), (x1, z1) in zip(polygon, polygon[1:] + polygon[:1]):
        if (z0 > z) != (z1 > z) and x < x0 + (z - z0) * (x1 - x0) / (z1 - z0):
            hit = not hit
    return hit


def clear(point):
    """Tells whether a pole may stand at a point (x, z) of the plan."""
    for name, x, z, _ in plan.ZONES:
        if name in KEEP_CLEAR and (Vector((x, z)) - point).length < KEEP_CLEAR[name]:
            return False
    for _, _, x, z in plan.DOORS:
        if (Vector((x, z)) - point).length < 10:
            return False
    if 48 < point.x < 124 and -2 < point.y < 72:  # The burial ground's fence.
        return False
    return not any(inside(water, point) or inside(water, point + Vector((4, 0))) or inside(water, point - Vector((4, 0)))
                   for water in (plan.POND, plan.LAKE, plan.RIVER))


def stations(points):
    """Returns (place, direction) every SPACING metres along a polyline, both as plan vectors."""
    points = [Vector(point) for point in points]
    result, carried = [], SPACING / 2
    for start, end in zip(points, points[1:]):
        length = (end - start).length
        direction = (end - start).normalized()
        while carried <= length:
            result.append((start + direction * carried, direction))
            carried += SPACING
        carried -= length
    return result


def to_blender(point, height=0.0):
    """Maps a plan point (x, z) and a height to Blender's axes."""
    return Vector((-point.x, -point.y, height))


class Pole:
    """One leaning pole: its foot, the way its axis runs, and the direction of the line at it, in Blender's axes."""

    def __init__(self, place, direction):
        right = Vector((direction.y, -direction.x))
        self.foot = to_blender(place + right * SIDE)
        self.along = to_blender(direction).normalized()
        tilt = math.radians(random.uniform(2, 9))
        lean = Matrix.Rotation(random.uniform(0, math.tau), 3, UP) @ Vector((1, 0, 0))
        self.axis = (UP * math.cos(tilt) + lean * math.sin(tilt)).normalized()
        self.across = self.along.cross(self.axis).normalized()

    def at(self, height, across=0.0):
        """Returns a point on the pole, or beside it along the cross-arm."""
        return self.foot + self.axis * height + self.across * across

    def build(self, line):
        """Adds the pole, its cross-arm and insulators, to a stretch of the line."""
        section = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
        facing = self.along
        side = facing.cross(self.axis).normalized()

        def ring(height, half):
            return [self.at(height) + facing * x * half + side * y * half for x, y in section]

        line.prism(CONCRETE, [ring(-0.5, 0.13), ring(0.6, 0.12), ring(HEIGHT - 0.3, 0.075), ring(HEIGHT, 0.07)],
                   lambda point: Vector((0.9, 0.9, 0.88)) * min(1, 0.6 + (point - self.foot).dot(self.axis) * 0.1),
                   self.axis)
        if random.random() < 0.5:  # A chipped foot, with the bars showing.
            for offset in (-0.08, 0.08):
                line.rod(STEEL, (self.at(0.3, offset), self.at(0.9, offset) + jitter(0.03)), (0.01, 0.01), 3, 0.6)
        line.beam(STEEL, self.at(HEIGHT - 0.35, -ARM), self.at(HEIGHT - 0.35, ARM), (0.06, 0.05), self.axis, 0.7)
        for across in (-ARM + 0.08, ARM - 0.08):
            foot = self.at(HEIGHT - 0.32, across)
            line.rod(STEEL, (foot, foot + self.axis * 0.1), (0.008, 0.008), 3, 0.6)
            cup = [foot + self.axis * rise for rise in (0.08, 0.1, 0.2, 0.22)]
            line.rod(CONCRETE, cup, (0.02, 0.045, 0.035, 0.012), 6, 1.15)
        line.collide_beam(self.at(-0.5), self.at(HEIGHT), (0.26, 0.26), self.along)

    def tie(self, across):
        """Returns where a wire is tied, on the insulator at one end of the cross-arm."""
        return self.at(HEIGHT - 0.12, across)


def span(line, start, end, radius, sag):
    """Adds a wire hanging between two points."""
    length = (end - start).length
    steps = max(4, round(length / 3))
    points = [start.lerp(end, step / steps) - UP * sag * length * 4 * (step / steps) * (1 - step / steps)
              for step in range(steps + 1)]
    line.rod(STEEL, points, [radius] * len(points), 4, 0.35)


def dangling(line, start, reach):
    """Adds a snapped wire that hangs from a pole and lies along the ground."""
    ground = Vector((start.x, start.y, 0.02)) + reach
    points = [start, start.lerp(ground, 0.25) - UP * 1.2, start.lerp(ground, 0.6) - UP * 0.6, ground,
              ground + reach * 0.4 + jitter(0.5) * Vector((1, 1, 0))]
    points[-1].z = 0.02
    line.rod(STEEL, points, [0.014] * len(points), 4, 0.35)


def build():
    """Builds every stretch of the line and exports them as one model."""
    parts, colliders = [], []
    for name, points in ways().items():
        poles = [Pole(place, direction) for place, direction in stations(points)
                 if clear(place + Vector((direction.y, -direction.x)) * SIDE)]
        for first in range(0, len(poles), POLES_PER_STRETCH):
            line = Structure()
            group = poles[first:first + POLES_PER_STRETCH + 1]
            for pole in group[:POLES_PER_STRETCH]:
                pole.build(line)
            for near, far in zip(group, group[1:]):
                if (far.foot - near.foot).length > LONGEST_SPAN:
                    dangling(line, near.tie(-ARM + 0.08), near.along * 3)
                    continue
                span(line, near.tie(-ARM + 0.08), far.tie(-ARM + 0.08), 0.016, 0.035)
                if random.random() < 0.8:
                    span(line, near.tie(ARM - 0.08), far.tie(ARM - 0.08), 0.008, 0.025)
                else:
                    dangling(line, near.tie(ARM - 0.08), near.along * 2.5)
            line.occlude(0.4)
            parts.append(line.finish(f"{name}{first // POLES_PER_STRETCH + 1}"))
            colliders.extend(line._colliders)
    # Where the road crosses the stream the cable goes down from the road's pole into the culvert and along it.
    parts.append(culvert_cable())
    export.save_model("props/telephone_line", [*parts, meshes.join("Collision", colliders)],
                      ((30, 40), (200, 50)))


def culvert_cable():
    """The cable laid on the floor of the culvert, climbing out of both mouths to the poles on either side."""
    cable = Structure()
    west, east = to_blender(CULVERT + Vector((-6.5, 0))), to_blender(CULVERT + Vector((6.5, 0)))
    mouth_west, mouth_east = to_blender(CULVERT + Vector((-5.6, 0))), to_blender(CULVERT + Vector((5.6, 0)))
    side, aside = Vector((0, 0.75, 0)), Vector((0, 2.4, 0))
    points = [west + aside + UP * 2.5, west + aside * 0.7 + side * 0.3 + UP * 0.5, mouth_west + side + UP * 0.12,
              mouth_west.lerp(mouth_east, 0.5) + side + UP * 0.1, mouth_east + side + UP * 0.12,
              east + aside * 0.7 + side * 0.3 + UP * 0.5, east + aside + UP * 2.5]
    cable.rod(STEEL, points, [0.018] * len(points), 5, 0.35)
    for end in (west, east):
        stake = end + aside
        cable.beam(CONCRETE, stake - UP * 0.4, stake + UP * 2.7, (0.14, 0.14), Vector((1, 0, 0)), 0.9)
    cable.occlude(0.3)
    return cable.finish("CulvertCable")


scene.reset(7)
build()
