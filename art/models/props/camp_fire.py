"""A camp fire: a ring of blackened field stones round a teepee of half-burnt branches."""

import math
from random import uniform

from mathutils import Vector

from modelling import export, scene
from modelling.structure import CONCRETE, Structure, weathering

STONES, RING_RADIUS = 10, 0.46
BRANCHES = 5


def stone(prop, centre, size, height):
    """A low, lumpy stone from three rings of jittered corners, sooty on the side towards the fire."""
    sides = 7
    turn = uniform(0, math.tau)
    rings = []
    for level, share in ((0, 1.0), (0.55, 0.88), (1.0, 0.45)):
        ring = []
        for corner in range(sides):
            angle = turn + math.tau * corner / sides
            reach = size * share * uniform(0.8, 1.15)
            ring.append(Vector(centre) + Vector((math.cos(angle) * reach, math.sin(angle) * reach * 0.8,
                                                 height * level * uniform(0.9, 1.1))))
        rings.append(ring)
    prop.prism(CONCRETE, rings, weathering(uniform(0.35, 0.6)))


def main():
    """Builds the stones and the branches."""
    scene.reset(71)
    prop = Structure()
    for index in range(STONES):
        angle = math.tau * index / STONES + uniform(-0.1, 0.1)
        radius = RING_RADIUS * uniform(0.95, 1.05)
        stone(prop, (math.cos(angle) * radius, math.sin(angle) * radius, -0.02), uniform(0.09, 0.13),
              uniform(0.1, 0.16))
    for index in range(BRANCHES):
        angle = math.tau * index / BRANCHES + uniform(-0.2, 0.2)
        foot = (math.cos(angle) * 0.3, math.sin(angle) * 0.3, 0.02)
        top = (math.cos(angle + 0.4) * 0.04, math.sin(angle + 0.4) * 0.04, uniform(0.36, 0.44))
        prop.log(foot, top, uniform(0.028, 0.04), brightness=uniform(0.22, 0.4))
    prop.log((-0.28, -0.1, 0.03), (0.26, 0.12, 0.05), 0.045, brightness=0.25)
    prop.occlude(0.3)
    export.save_model("props/camp_fire", [prop.finish("CampFire")])


main()
