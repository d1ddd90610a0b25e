"""A dented drum of something poisonous, with what is left of its yellow paint and its warning sign."""

import math

from mathutils import Vector, noise

from modelling import baking, export, materials, meshes, scene
from modelling.materials import linear

RADIUS, HEIGHT = 0.29, 0.88
HOOPS = (0.27, 0.63)
SIGN_HEIGHT, SIGN_RADIUS = 0.45, 0.125
DENTS = ((Vector((0.28, -0.12, 0.75)), 0.2, 0.06), (Vector((-0.27, -0.12, 0.14)), 0.17, 0.04))  # Place, reach, depth.


def profile():
    """Returns (height, radius) from the foot up to the rim and down on to the sunken lid."""
    hoops = [(level + rise, RADIUS + swell) for level in HOOPS for rise, swell in ((-0.025, 0), (0, 0.016), (0.025, 0))]
    wall = sorted([*hoops, (0.035, RADIUS), (0.14, RADIUS), (SIGN_HEIGHT, RADIUS), (0.75, RADIUS), (0.85, RADIUS)])
    return [(0, RADIUS + 0.012), (0.025, RADIUS + 0.012), *wall, (0.86, RADIUS + 0.012), (HEIGHT, RADIUS + 0.01),
            (HEIGHT, RADIUS - 0.012), (HEIGHT - 0.035, RADIUS - 0.016)]


def dented(point):
    """Pushes a point of the wall inward."""
    depth = sum(deepest * math.exp(-((point - place).length / reach) ** 2 * 2) for place, reach, deepest in DENTS)
    return point - Vector((point.x, point.y, 0)).normalized() * (depth + 0.005 * noise.noise(point * 6))


def warning_sign(graph):
    """Returns 1 within the three blades and the hub of a trefoil on the front."""
    x, z = graph.axis("X"), graph.math("SUBTRACT", graph.axis("Z"), SIGN_HEIGHT)
    distance = graph.math("SQRT", graph.math("ADD", graph.math("MULTIPLY", x, x), graph.math("MULTIPLY", z, z)))
    blades = graph.math("LESS_THAN", graph.math("COSINE", graph.math("MULTIPLY", graph.math("ARCTAN2", x, z), 3)), 0)
    band = graph.math("MULTIPLY", graph.math("GREATER_THAN", distance, SIGN_RADIUS * 0.3),
                      graph.math("LESS_THAN", distance, SIGN_RADIUS))
    return graph.math("MAXIMUM", graph.math("MULTIPLY", blades, band),
                      graph.math("LESS_THAN", distance, SIGN_RADIUS * 0.19))


def rusted_paint():
    """Paint that rust has taken from the edges, the foot and wherever the rain runs."""
    graph = materials.Graph("Paint")
    paint = graph.mix(graph.remap(graph.noise(6), 0.3, 0.7), linear(0x7D6C30), linear(0xA08C44))
    paint = graph.mix(graph.math("MULTIPLY", warning_sign(graph), 0.96), paint, linear(0x181614))
    paint = graph.mix(graph.remap(graph.noise(26, stretch=(1, 1, 0.07)), 0.48, 0.68, 0, 0.9), paint, linear(0x4A3220))
    pits = graph.noise(70, roughness=0.8)
    rust = graph.mix(graph.remap(graph.noise(16, 8, 0.8), 0.35, 0.68), linear(0x2B1F19), linear(0x6B4329))
    exposure = graph.math("ADD", graph.math("MULTIPLY", graph.edges(0.02), 0.14),
                          graph.remap(graph.axis("Z"), 0.3, 0, 0, 0.16))
    bare = graph.remap(graph.math("ADD", graph.noise(5, 9, 0.75), exposure), 0.51, 0.55)
    height = graph.math("MULTIPLY", bare, graph.math("SUBTRACT", pits, 1))
    return graph.finish(graph.mix(bare, paint, rust), height, depth=0.003)


def build():
    """Builds, bakes and exports the barrel."""
    turns = [math.tau * side / 16 for side in range(16)]
    drum = meshes.loft("Drum", [[dented(Vector((math.cos(turn) * radius, math.sin(turn) * radius, level)))
                                 for turn in turns] for level, radius in profile()])
    bung = meshes.tube("Bung", ((-0.1, -0.15, HEIGHT - 0.04), (-0.1, -0.15, HEIGHT - 0.012)), (0.04, 0.036), 6)
    barrel = meshes.shade_smooth(meshes.tidy(meshes.join("Barrel", [drum, bung])), 50)
    meshes.unwrap(materials.assign(barrel, rusted_paint()))
    baking.bake_material(barrel, "barrel", occlusion_distance=0.12, roughness=0.5)
    collision = meshes.tube("Collision", ((0, 0, 0), (0, 0, HEIGHT)), (RADIUS + 0.015,) * 2, 8)
    export.save_model("props/barrel", [barrel, collision])


scene.reset()
build()
