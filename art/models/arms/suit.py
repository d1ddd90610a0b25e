"""The arms in the protective suit: rubberised cloth, and gauntlets taped to the sleeves."""

import numpy as np

from modelling import scene
from modelling.creatures.dressing import Hide
from modelling.creatures.pigment import Coat, noise
from modelling.creatures.shapes import Tube, ramp
from modelling.first_person.hands import FINGERS, mm
from models.arms._limb import FOREARM, Limb, attention, creases, softness
from models.arms._pair import TRIANGLES, save_pair

SEED = 12
GAUNTLET_END = -0.108
RUBBER, BLOOM = 0x26292A, 0x565E5C
SUIT, CHALKED, STAIN, TAPE = 0x8F7B2E, 0xB3A566, 0x3A3220, 0x85857C


def sculpt():
    """A thick glove with a ribbed back and a flaring cuff, over a baggy sleeve."""
    limb = Limb()
    limb.sculpt_hand(padding=0.0008)
    for finger in FINGERS[1:]:
        limb.lump(None, Tube([finger.root * (0.55, 0.3, 0) + mm(0, 0, 14), finger.root + mm(0, -8, 11)], 0.003), 2)
    limb.lump(FOREARM, Tube(mm((0, -36, 0), (0, -88, 0)), mm(26, 40)), 8)
    for y, tilt in ((-4, (9, 0, 6)), (-16, (-8, 0, -9))):
        limb.band(y, (27, 19), 3, tilt)
    limb.sculpt_sleeve(-88, SEED)
    limb.band(-102, (39, 39), 5, blend=2)
    return limb


def tape(points):
    """1 on the turns of tape that seal the gauntlet."""
    return ramp(np.abs(points[:, 1] + 0.078 + 0.12 * points[:, 0]), 0.0135, 0.0125)


def welds(points):
    """1 on the welded strip down each side of the sleeve."""
    return ramp(np.abs(points[:, 2] - 0.014), 0.006, 0.005) * (points[:, 1] < GAUNTLET_END)


def relief(points):
    """Rubber wrinkles in long, soft lines."""
    depth = np.interp(points[:, 1], (-0.13, -0.1, 0.02, 0.09), (0.0009, 0.0003, 0.0004, 0.00012))
    return (depth * np.abs(noise(points, (35, 120, 35), 1, octaves=2)) - 0.0003 * creases(points)
            + 0.0007 * (tape(points) + welds(points)))


def paint(limb, points):
    """Black rubber with a grey bloom, and a mustard suit stained by what it keeps out."""
    ridges = ramp(limb.fullness(points, 0.004), 0.47, 0.37)
    coat = Coat(points, RUBBER)
    coat.glaze(BLOOM, 0.5 * ridges * ramp(noise(points, 110, 2), -1.5, 1) + 0.3 * ramp(noise(points, 40, 3, 5), 0, 2))
    sleeve = ramp(points[:, 1], GAUNTLET_END + 0.001, GAUNTLET_END - 0.001)
    coat.glaze(SUIT, sleeve).glaze(CHALKED, sleeve * 0.6 * ridges).glaze(RUBBER, 0.6 * welds(points))
    coat.glaze(TAPE, tape(points) * (0.85 + 0.12 * noise(points, (40, 600, 40), 4)))
    coat.glaze(STAIN, 0.65 * ramp(noise(points, (36, 18, 36), 5, octaves=5), 0.1, 1.8))
    return coat.colours


def main():
    """Sculpts, paints and exports the arms."""
    scene.reset(SEED)
    limb = sculpt()
    hide = Hide(TRIANGLES, lambda points: paint(limb, points), None, relief, attention, softness, roughness=0.42)
    save_pair("suit", limb, hide, with_clips=False)


main()
