"""A nailed supply crate, the same crate split into the pieces that fly apart, and a wooden water butt."""

import math
from random import uniform

import bpy

from modelling import export, scene
from modelling.structure import STEEL, WOOD, Structure

SIDE = 0.6  # The crate is a cube this many metres across.
BOARD, THICK = SIDE / 3, 0.022
BATTEN = 0.05
HALF = SIDE / 2
BUTT_RADIUS, BUTT_HEIGHT, STAVES = 0.3, 0.85, 18
BUTT_HOOPS = (0.1, 0.42, 0.75)


def wall(prop, face, splintered=0.0):
    """Three boards across one side, nailed to two battens inside. `face` is the side's outward axis, such as (0, -1)."""
    fx, fy = face
    across = (-fy, fx)  # Along the boards.
    for row in range(3):
        z = (row + 0.5) * BOARD
        start = (fx * (HALF - THICK / 2) - across[0] * HALF, fy * (HALF - THICK / 2) - across[1] * HALF, z)
        end = (fx * (HALF - THICK / 2) + across[0] * HALF, fy * (HALF - THICK / 2) + across[1] * HALF,
               z + uniform(-0.004, 0.004))
        prop.beam(WOOD, start, end, (BOARD - 0.006, THICK), (fx, fy, 0), uniform(0.8, 1.05), splintered)
    for side in (-1, 1):
        x = fx * (HALF - THICK - 0.012) + across[0] * side * (HALF - BATTEN)
        y = fy * (HALF - THICK - 0.012) + across[1] * side * (HALF - BATTEN)
        prop.beam(WOOD, (x, y, 0.01), (x, y, SIDE - 0.01), (BATTEN, 0.024), (fx, fy, 0), 0.75)


def lid(prop, splintered=0.0):
    """Three boards over the top."""
    for column in range(3):
        x = (column - 1) * BOARD
        prop.beam(WOOD, (x, -HALF, SIDE - THICK / 2), (x + uniform(-0.003, 0.003), HALF, SIDE - THICK / 2),
                  (BOARD - 0.006, THICK), (0, 0, 1), uniform(0.85, 1.1), splintered)


def stencil_band(prop):
    """A strap of rusted steel round the middle of the crate."""
    z = SIDE * 0.5
    corners = [(-HALF - 0.004, -HALF - 0.004), (HALF + 0.004, -HALF - 0.004), (HALF + 0.004, HALF + 0.004),
               (-HALF - 0.004, HALF + 0.004)]
    for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners[:1]):
        facing = (y1 - y0, x0 - x1, 0)
        prop.beam(STEEL, (x0, y0, z), (x1, y1, z), (0.03, 0.003), facing, 0.9)


def loose(prop, name, node, occlusion_distance):
    """Exports a prop that moves under physics, so that its template gives it simple colliders and a body."""
    prop.occlude(occlusion_distance)
    export.save_model(name, [prop.finish(node)])


def crate():
    """The whole crate."""
    prop = Structure()
    for face in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        wall(prop, face)
    lid(prop)
    stencil_band(prop)
    loose(prop, "props/crate", "Crate", 0.25)


def piece(name, build):
    """One flying piece, its origin moved to its middle so that it tumbles about itself."""
    prop = Structure()
    build(prop)
    prop.occlude(0.2)
    obj = prop.finish(name)
    bpy.context.view_layer.objects.active = obj
    obj.select_set(True)
    bpy.ops.object.origin_set(type="ORIGIN_GEOMETRY", center="BOUNDS")
    obj.select_set(False)
    return obj


def broken_crate():
    """The walls, the lid and the base split apart, with ragged ends where the nails tore out."""
    pieces = [piece(f"Wall{index}", lambda prop, face=face: wall(prop, face, 0.05))
              for index, face in enumerate(((0, -1), (0, 1), (-1, 0), (1, 0)), 1)]
    pieces.append(piece("Lid", lambda prop: lid(prop, 0.06)))
    export.save_model("props/crate_broken", pieces)


def water_butt():
    """Bowed oak staves held by three iron hoops, closed by a round lid."""
    prop = Structure()
    bulged = BUTT_RADIUS * 1.07
    for stave in range(STAVES):
        angle = math.tau * stave / STAVES
        out = (math.cos(angle), math.sin(angle), 0)
        brightness = 0.85 + 0.2 * math.sin(stave * 2.3)
        for (r0, z0), (r1, z1) in (((BUTT_RADIUS, 0), (bulged, BUTT_HEIGHT / 2)),
                                   ((bulged, BUTT_HEIGHT / 2), (BUTT_RADIUS, BUTT_HEIGHT))):
            prop.beam(WOOD, (out[0] * r0, out[1] * r0, z0), (out[0] * r1, out[1] * r1, z1),
                      (math.tau * bulged / STAVES - 0.002, 0.026), out, brightness)
    for height in BUTT_HOOPS:
        bulge = 1 + 0.07 * (1 - abs(2 * height / BUTT_HEIGHT - 1))
        ring = [(math.cos(a) * BUTT_RADIUS * bulge * 1.045, math.sin(a) * BUTT_RADIUS * bulge * 1.045, height)
                for a in (math.tau * step / 24 for step in range(25))]
        prop.rod(STEEL, ring, [0.011] * len(ring), 5)
    prop.rod(WOOD, [(0, 0, BUTT_HEIGHT - 0.045), (0, 0, BUTT_HEIGHT - 0.02)], [BUTT_RADIUS * 0.97] * 2, STAVES, 0.7)
    loose(prop, "props/water_butt", "WaterButt", 0.35)


for seed, build in enumerate((crate, broken_crate, water_butt), 61):
    scene.reset(seed)
    build()
