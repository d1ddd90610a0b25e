"""What marks contaminated ground: a spill of faintly glowing sludge, and a warning sign."""

import math
from random import uniform

from mathutils import Vector, noise

from modelling import materials, scene
from modelling.structure import CONCRETE, STEEL, Structure

FRONT = (0, -1, 0)
SPILL_RADIUS, SPILL_DEPTH, SPILL_SIDES = 2.1, 0.05, 56
PLATE_HEIGHT, PLATE_FACE = 1.55, -0.045


def outline(share, height):
    """Returns the ragged edge of the spill, shrunk to a share of its size."""
    angles = (math.tau * side / SPILL_SIDES for side in range(SPILL_SIDES))
    outwards = [Vector((math.cos(angle), math.sin(angle), 0)) for angle in angles]
    return [way * SPILL_RADIUS * share * (1 + 0.35 * noise.noise(way * 1.3) + 0.14 * noise.noise(way * 4))
            + Vector((0, 0, height)) for way in outwards]


def paint(prop, material, points, tint=lambda point: Vector((1, 1, 1))):
    """Adds a flat face of one colour."""
    prop.face(material, [Vector(point) for point in points], [(0, 0)] * len(points), tint)


def spill(prop):
    """Sludge within a dried crust, with lumps of it afloat."""
    def mottled(point):
        return Vector((1, 1, 1)) * (0.55 + 0.9 * noise.noise(point * 1.7))

    sludge = materials.game_material("sludge", (0.09, 0.11, 0.025), roughness=0.2, emission=(0.003, 0.007, 0.001))
    rings = [outline(share, SPILL_DEPTH) for share in (1, 0.75, 0.5, 0.25, 0.01)]
    for outer, inner in zip(rings, rings[1:]):
        for side in range(SPILL_SIDES):
            paint(prop, sludge, (outer[side - 1], outer[side], inner[side], inner[side - 1]), mottled)
    crust = [outline(1.14, -0.02), outline(1.04, SPILL_DEPTH + 0.025), outline(0.96, SPILL_DEPTH - 0.01)]
    prop.prism(CONCRETE, crust, lambda point: mottled(point) * Vector((0.4, 0.4, 0.18)))
    for _ in range(22):
        x, y, radius = uniform(-1.3, 1.3), uniform(-1.3, 1.3), uniform(0.04, 0.13)
        prop.rod(CONCRETE, [(x, y, 0.04), (x, y, 0.065), (x, y, 0.075)], [radius, radius * 0.8, radius * 0.3], 6, 0.3)
    prop.collide_box((-1.7, -1.7, -0.2), (1.7, 1.7, SPILL_DEPTH))


def warning_sign(prop):
    """A trefoil on a yellow plate, on a steel stake."""
    def on_plate(angle, radius, lift):
        return (radius * math.cos(angle), PLATE_FACE - lift, PLATE_HEIGHT + radius * math.sin(angle))

    def arc(start, degrees, radius, lift):
        return [on_plate(math.radians(start + step), radius, lift) for step in range(0, degrees + 1, 10)]

    def faded(point):
        return Vector((1, 1, 1)) * (0.7 + 0.5 * noise.noise(point * 9))

    yellow = materials.game_material("warning_yellow", (0.62, 0.45, 0.05), roughness=0.6)
    black = materials.game_material("warning_black", (0.02, 0.018, 0.015), roughness=0.6)
    prop.beam(STEEL, (0, 0, -0.3), (0, 0, PLATE_HEIGHT + 0.36), (0.05, 0.05), FRONT, solid=True)
    prop.beam(STEEL, (0, -0.035, PLATE_HEIGHT - 0.3), (0, -0.035, PLATE_HEIGHT + 0.3), (0.6, 0.012), FRONT)
    paint(prop, yellow, arc(0, 350, 0.27, 0), faded)
    paint(prop, black, arc(0, 350, 0.042, 0.004))
    for start in (0, 120, 240):
        paint(prop, black, arc(start, 60, 0.22, 0.004) + arc(start, 60, 0.065, 0.004)[::-6])


for seed, build in enumerate((spill, warning_sign)):
    scene.reset(seed)
    structure = Structure()
    build(structure)
    structure.save(f"props/{build.__name__}", build.__name__.title().replace("_", ""), occlusion_distance=0.05)
