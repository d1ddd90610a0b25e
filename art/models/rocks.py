"""Three mossy rocks: dense, chiselled shapes baked on to light ones."""

import random

from mathutils import Vector, noise

from modelling import baking, export, materials, meshes, scene
from modelling.materials import linear

# The name, the half-sizes in metres and the triangles of each.
ROCKS = (("boulder", (1.35, 1.1, 1.15), 380), ("ledge", (1.7, 1.15, 0.6), 300), ("crag", (0.95, 0.75, 1.9), 340))
FRACTURES = 26
COLLISION_TRIANGLES = 60
BURIED = 0.45  # The centre's height, as a share of the half-height: the rest lies under the ground.


def random_direction():
    """Returns a unit vector."""
    return Vector([random.gauss(0, 1) for _ in range(3)]).normalized()


def dense_rock(radii):
    """Splits flat faces off a ball, then weathers it and steps it into strata."""
    rock = meshes.ellipsoid("Dense", (0, 0, 0), (1, 1, 1), subdivisions=6)
    fractures = [(random_direction(), random.uniform(0.68, 0.95)) for _ in range(FRACTURES)]
    offset = random_direction() * 20
    for vertex in rock.data.vertices:
        outward = vertex.co.normalized()
        reach = min([1.15] + [depth / max(outward.dot(facing), 1e-3) for facing, depth in fractures])
        point = outward * reach * Vector(radii)
        layer = (point.z + point.x * 0.35 + noise.noise(point + offset) * 0.2) * 3.5
        relief = 0.06 * noise.fractal(point * 1.4 + offset, 1.0, 2.0, 5) + 0.03 * noise.cell(Vector((layer, 0, 0)))
        vertex.co = point + outward * relief + Vector((0, 0, radii[2] * BURIED))
    return meshes.shade_smooth(rock)


def mossy_stone():
    """Wet granite with rain streaks and lichen, and moss wherever it faces the sky."""
    graph = materials.Graph("Granite")
    grain = graph.noise(14, roughness=0.8)
    colour = graph.mix(graph.remap(graph.noise(2.2, 8, 0.75), 0.35, 0.65), linear(0x484A48), linear(0x83837A))
    streaks = graph.remap(graph.noise(5, stretch=(1, 1, 0.12)), 0.5, 0.68, 0, 0.7)
    colour = graph.mix(streaks, colour, linear(0x2E2D28))
    colour = graph.mix(graph.remap(graph.noise(7, 4, 0.7), 0.6, 0.64, 0, 0.7), colour, linear(0x9DA48E))
    colour = graph.mix(graph.remap(graph.axis("Z"), 0.35, 0, 0, 0.7), colour, linear(0x2C281F))
    exposure = graph.math("ADD", graph.axis("Z", "Normal"), graph.remap(graph.noise(2, 7, 0.75), 0.3, 0.7, -0.6, 0.6))
    moss = graph.mix(graph.remap(graph.noise(9), 0.35, 0.65), linear(0x2F3D1F), linear(0x5E6A33))
    colour = graph.mix(graph.remap(exposure, 0.55, 0.75), colour, moss)
    return graph.finish(graph.mix(0.6, colour, grain, "OVERLAY"), grain, depth=0.025)


def make_rock(seed, name, radii, triangles):
    """Bakes and exports one rock."""
    scene.reset(seed)
    dense = materials.assign(dense_rock(radii), mossy_stone())
    rock = meshes.decimate(scene.duplicate(dense, "Rock"), triangles)
    meshes.unwrap(rock)
    baking.bake_material(rock, name, dense=dense, reach=0.12, occlusion_samples=6, roughness=0.55)
    collision = meshes.decimate(scene.duplicate(rock, "Collision"), COLLISION_TRIANGLES)
    collision.data.materials.clear()
    export.save_model(f"rocks/{name}", [rock, collision])


for index, description in enumerate(ROCKS):
    make_rock(index + 3, *description)
