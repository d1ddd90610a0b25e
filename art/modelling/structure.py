"""Buildings and props made of beams, logs and sheets that wear the shared tiling surfaces."""

import math
import random
from dataclasses import dataclass

import bpy
import numpy as np
from mathutils import Vector

from modelling import export, materials, meshes, preview
from modelling.builder import UP, Builder

GLOW = (1.0, 0.62, 0.26)
DAMP = Vector((0.55, 0.66, 0.48))
DAMP_HEIGHT = 0.7
LONGEST_SEGMENT = 1.5  # Occlusion is kept in vertex colours, so long pieces need vertices along the way.


@dataclass(frozen=True)
class Surface:
    """A pair of pictures in data/textures/materials/, and the metres that one tile covers across and along."""

    name: str
    tile: tuple
    roughness: float

    @property
    def material(self):
        """The material in the current scene."""
        path = f"textures/materials/{self.name}"
        return bpy.data.materials.get(self.name) or materials.game_material(
            self.name, f"{path}.jpg", f"{path}_normal.jpg", self.roughness)


WOOD = Surface("weathered_wood", (0.9, 1.7), 0.7)
BARK = Surface("mossy_bark", (1.4, 1.6), 0.8)
STEEL = Surface("rusty_metal", (1.3, 1.3), 0.55)
ROOFING = Surface("corrugated_iron", (1.5, 2.0), 0.6)
CONCRETE = Surface("concrete", (2.0, 2.0), 0.75)
BRICK = Surface("old_brick", (1.0, 1.0), 0.85)
SACKING = Surface("sacking", (1.2, 1.2), 0.95)


def glowing_glass():
    """Returns the material of a lit lamp."""
    return materials.game_material("lamp_glass", (0.3, 0.2, 0.1), roughness=0.3, emission=GLOW)


def jitter(amount):
    """Returns a small random offset."""
    return Vector([random.uniform(-amount, amount) for _ in range(3)])


def weathering(brightness=1.0):
    """Returns a tint for one piece: a little unlike its neighbours, and dark and green near the ground."""
    level = brightness * random.uniform(0.72, 1)
    own = Vector((level, level * random.uniform(0.92, 1), level * random.uniform(0.84, 0.95)))
    return lambda point: own * DAMP.lerp(Vector((1, 1, 1)), min(max(point.z / DAMP_HEIGHT, 0), 1))


def _stations(start, end):
    start, end = Vector(start), Vector(end)
    count = math.ceil((end - start).length / LONGEST_SEGMENT)
    return [start.lerp(end, index / count) for index in range(count + 1)]


def _section(start, end, size, facing):
    """Returns the anticlockwise corners of a beam's cross-section, relative to its axis."""
    along = (Vector(end) - Vector(start)).normalized()
    across = along.cross(Vector(facing))
    across = across.normalized() if across.length > 1e-3 else Vector((1, 0, 0))
    through = along.cross(across)
    return [across * x * size[0] / 2 + through * y * size[1] / 2 for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]


class Structure(Builder):
    """A drawn mesh, and the simpler one that it collides as."""

    def __init__(self):
        super().__init__()
        self._colliders = []

    def flat(self, surface, points, tint, grain=UP, offset=(0, 0)):
        """Adds a flat face, with the picture at its true scale and running along `grain` as nearly as it can."""
        points = [Vector(point) for point in points]
        normal = (points[1] - points[0]).cross(points[-1] - points[0]).normalized()
        across = grain.cross(normal)
        across = (across if across.length > 0.05 else normal.orthogonal()).normalized()
        along = normal.cross(across)
        uvs = [(point.dot(across) / surface.tile[0] + offset[0], point.dot(along) / surface.tile[1] + offset[1])
               for point in points]
        self.face(surface.material, points, uvs, tint)

    def prism(self, surface, rings, tint, grain=UP):
        """Adds a flat-shaded solid through anticlockwise rings."""
        offset = (random.random(), random.random())
        faces = [(lower[side - 1], lower[side], upper[side], upper[side - 1])
                 for lower, upper in zip(rings, rings[1:]) for side in range(len(lower))]
        for points in (*faces, rings[0][::-1], rings[-1]):
            self.flat(surface, points, tint, grain, offset)

    def beam(self, surface, start, end, size, facing=UP, brightness=1.0, splintered=0.0, solid=False):
        """Adds a beam or board of `size` (width, thickness), whose wide side looks towards `facing`.

        Its far end is ragged by up to `splintered` metres. A solid one also collides.
        """
        section = _section(start, end, size, facing)
        along = (Vector(end) - Vector(start)).normalized()
        rings = [[station + corner for corner in section] for station in _stations(start, end)]
        left, right = (along * random.uniform(0, splintered) for _ in range(2))
        rings[-1] = [point - loss for point, loss in zip(rings[-1], (left, right, right, left))]
        self.prism(surface, rings, weathering(brightness), along)
        if solid:
            self.collide_beam(start, end, size, facing)

    def block(self, surface, low, high, brightness=1.0, solid=False):
        """Adds an upright box between two corners."""
        x, y = (low[0] + high[0]) / 2, (low[1] + high[1]) / 2
        self.beam(surface, (x, y, low[2]), (x, y, high[2]), (high[0] - low[0], high[1] - low[1]), (0, 1, 0),
                  brightness, solid=solid)

    def rod(self, surface, points, radii, sides=6, brightness=1.0):
        """Adds a capped round bar along a path; with points on one line, it is a shape turned on a lathe."""
        rings = meshes.rings_along(points, radii, sides)
        tint = weathering(brightness)
        left = random.random()
        turn = math.tau * max(radii) / surface.tile[0]
        self.skin(surface.material, rings, (left, left + turn), surface.tile[1], tint, random.random())
        for cap in (rings[0][::-1], rings[-1]):
            self.flat(surface, cap, tint)

    def log(self, start, end, radius, brightness=1.0):
        """Adds a peeled, slightly crooked log."""
        points = [station + jitter(radius * 0.08) for station in _stations(start, end)]
        self.rod(WOOD, points, [radius * random.uniform(0.95, 1.08) for _ in points], 7, brightness)

    def panel(self, surface, rows, brightness=1.0):
        """Adds a thin sheet through a grid of points, seen from both sides; the grain runs from row to row."""
        tint = weathering(brightness)
        left, bottom = random.random(), random.random()
        width, length = (rows[0][-1] - rows[0][0]).length, (rows[-1][0] - rows[0][0]).length
        uvs = [[(left + u / surface.tile[0], bottom + v / surface.tile[1]) for u in np.linspace(0, width, len(rows[0]))]
               for v in np.linspace(0, length, len(rows))]
        normal = (rows[0][-1] - rows[0][0]).cross(rows[-1][0] - rows[0][0]).normalized()
        for side in (1, -1):
            self.sheet(surface.material, [[point + normal * side * 0.003 for point in row[::side]] for row in rows],
                       [row[::side] for row in uvs], tint, [[normal * side] * len(row) for row in rows])

    def collide(self, shape):
        """Adds an object to the collision mesh."""
        self._colliders.append(shape)

    def collide_box(self, low, high):
        """Adds an upright box to the collision mesh."""
        self.collide(meshes.box("Collider", (Vector(low) + Vector(high)) / 2, Vector(high) - Vector(low)))

    def collide_beam(self, start, end, size, facing=UP):
        """Adds a beam to the collision mesh."""
        section = _section(start, end, size, facing)
        self.collide(meshes.loft("Collider", [[Vector(tip) + corner for corner in section] for tip in (start, end)]))

    def save(self, name, node, extras=(), occlusion_distance=1.0, views=preview.AROUND):
        """Exports the drawn mesh as `node`, with the collision mesh and any other objects."""
        self.occlude(occlusion_distance)
        export.save_model(name, [self.finish(node), meshes.join("Collision", self._colliders), *extras], views)
