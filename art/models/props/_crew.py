"""What the missing crew carried: their gas masks and their radios, shared by the places where they were left."""

import math
import random

from mathutils import Matrix, Vector

from modelling import meshes
from modelling.builder import UP, Builder
from modelling.structure import DAMP, DAMP_HEIGHT, SACKING, STEEL, glowing_glass, jitter

RUBBER = (0.2, 0.23, 0.2)
LENS = (0.09, 0.11, 0.1)
CASE = (0.3, 0.33, 0.24)


def tinted(colour, spread=0.08):
    """Returns a tint of one colour, a little unlike its neighbours and damp near the ground."""
    own = Vector(colour) * random.uniform(1 - spread, 1 + spread)
    return lambda point: own * DAMP.lerp(Vector((1, 1, 1)), min(max(point.z / DAMP_HEIGHT, 0), 1))


def cloth(prop, rows, colour, both_sides=True):
    """Adds a sheet of cloth through a grid of points, seen from its front or from both sides."""
    tint = tinted(colour, 0.08)
    width, length = (rows[0][-1] - rows[0][0]).length, (rows[-1][0] - rows[0][0]).length
    uvs = [[(width * column / (len(rows[0]) - 1) / SACKING.tile[0], length * row / (len(rows) - 1) / SACKING.tile[1])
            for column in range(len(rows[0]))] for row in range(len(rows))]
    if not both_sides:
        prop.sheet(SACKING.material, rows, uvs, tint)
        return
    normal = (rows[0][-1] - rows[0][0]).cross(rows[-1][0] - rows[0][0]).normalized()
    for side in (1, -1):
        prop.sheet(SACKING.material, [[point + normal * side * 0.004 for point in row[::side]] for row in rows],
                   [row[::side] for row in uvs], tint)


def lathe(prop, surface, frame, profile, tint, sides=10):
    """Adds a solid turned about the local Z axis of `frame`, through (height, radius) pairs."""
    rings = meshes.rings_along([frame @ Vector((0, 0, height)) for height, _ in profile],
                               [radius for _, radius in profile], sides)
    prop.skin(surface.material, rings, (0, 1), surface.tile[1], tint)
    for cap in (rings[0][::-1], rings[-1]):
        prop.flat(surface, cap, tint)


def frame_at(origin, forward, up=UP):
    """Returns a matrix whose Z axis points along `forward`, with its Y axis as near `up` as it can be."""
    forward = Vector(forward).normalized()
    side = Vector(up).cross(forward)
    side = side.normalized() if side.length > 1e-3 else forward.orthogonal().normalized()
    lift = forward.cross(side)
    return Matrix.Translation(origin) @ Matrix((
        (side.x, lift.x, forward.x, 0), (side.y, lift.y, forward.y, 0), (side.z, lift.z, forward.z, 0), (0, 0, 0, 1)))


def gas_mask(prop, origin, facing, up=UP):
    """Adds a rubber face piece with two round eyepieces and a filter on its chin, looking along `facing`."""
    frame = frame_at(Vector(origin), facing, up)
    rubber, steel = tinted(RUBBER), tinted((0.5, 0.46, 0.4))
    # The face piece: a squashed dome, deeper at the chin.
    rings = []
    for height, radius in ((-0.05, 0.095), (0.0, 0.105), (0.035, 0.095), (0.06, 0.07), (0.07, 0.03)):
        ring = []
        for corner in range(12):
            turn = math.tau * corner / 12
            stretch = 1.28 if math.sin(turn) > 0 else 1.1
            ring.append(frame @ Vector((math.cos(turn) * radius * 0.82, math.sin(turn) * radius * stretch, height)))
        rings.append(ring)
    prop.skin(SACKING.material, rings, (0, 1), 0.5, rubber)
    prop.flat(SACKING, rings[-1], rubber)
    for side in (-1, 1):
        eye = frame @ Vector((side * 0.045, 0.035, 0.055))
        lathe(prop, STEEL, frame_at(eye, frame.to_3x3() @ Vector((side * 0.25, 0.2, 1))),
              ((0, 0.03), (0.012, 0.031), (0.014, 0.024)), steel, 10)
        lathe(prop, STEEL, frame_at(eye, frame.to_3x3() @ Vector((side * 0.25, 0.2, 1))),
              ((0.004, 0.024), (0.012, 0.024)), tinted(LENS, 0.02), 10)
    chin = frame @ Vector((0, -0.07, 0.05))
    lathe(prop, STEEL, frame_at(chin, frame.to_3x3() @ Vector((0, -1, 0.45))),
          ((0, 0.022), (0.02, 0.026), (0.03, 0.04), (0.085, 0.04), (0.09, 0.03)), tinted(CASE), 12)
    # The straps, slack behind.
    for side in (-1, 1):
        strap = [frame @ Vector((side * 0.08, y, -0.05 - 0.04 * abs(y))) for y in (0.08, 0.0, -0.09)]
        prop.rod(SACKING, strap, (0.006, 0.006, 0.006), 3, 0.4)


def radio(prop, top, turn, lit=False):
    """Hangs a field radio by its strap from `top`, turned by `turn` radians. Returns the glass of a lit dial."""
    facing = Vector((math.sin(turn), -math.cos(turn), 0))
    side = UP.cross(facing).normalized()
    drop = 0.28 + random.uniform(0, 0.2)
    body_top = Vector(top) - UP * drop + jitter(0.02)
    centre = body_top - UP * 0.13
    half = (0.11, 0.045, 0.13)
    corners = [centre + side * x * half[0] + facing * y * half[1] for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    case = tinted(CASE, 0.15)
    prop.prism(STEEL, [[corner - UP * half[2] for corner in corners], [corner + UP * half[2] for corner in corners]],
               case)
    prop.rod(STEEL, [body_top + side * 0.07, body_top + side * 0.07 + UP * 0.42 + facing * 0.05],
             (0.006, 0.002), 4, 0.5)
    for x in (-0.05, 0.0):
        knob = centre + side * x + UP * 0.09 + facing * half[1]
        prop.rod(STEEL, [knob, knob + facing * 0.02], (0.012, 0.012), 6, 0.4)
    for x in (-0.08, 0.08):
        prop.rod(SACKING, [body_top + side * x, Vector(top) + side * x * 0.2], (0.007, 0.007), 3, 0.5)
    if not lit:
        return None
    glass = Builder()
    dial = centre + facing * (half[1] + 0.003) - UP * 0.04
    points = [dial + side * x * 0.07 + UP * y * 0.025 for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    glass.face(glowing_glass(), points, [(0, 0), (1, 0), (1, 1), (0, 1)])
    return glass.finish("Dial")
