"""What is set on the gaunt's skin: teeth, eyes, claws, spurs of the spine, and the remains of a coat."""

import numpy as np

from modelling import meshes
from modelling.creatures.dressing import Teeth, Trimming, claw_path, eyes, spike, spine_spurs, teeth
from modelling.creatures.pigment import Coat, noise
from modelling.creatures.shapes import SIDES, ramp
from models.monsters.gaunt._body import FINGERS, THUMB, TOES, vertebrae
from models.monsters.gaunt._head import EYE, lower_gum, upper_gum
from models.monsters.gaunt._skeleton import HAND_BACK, on_head, on_jaw

TEETH_PER_JAW = 18
EYE_RADIUS = 0.0068
EYE_LIGHT = 0xF0DC9C
RAG_COLUMNS = 22
BELT_HEIGHT = 1.11

# Colours from root to tip.
TOOTH = (0x24100C, 0x857450, 0xC4BC9E)
CLAW = (0x2A1512, 0x1A1412, 0x5A4A38)
SPUR = (0x471A16, 0x74624A, 0xBDB296)

TEETH = Teeth(TEETH_PER_JAW, spread=0.94, length=(0.029, 0.007, 0.009), length_jitter=(0.68, 1.2), lean=0.0022,
              radii=(0.0066, 0.0052), radii_jitter=(0.9, 1.1), fang_at=0.33, fang_width=0.09,
              stand_off=(0.002, 0.0052, 0.003))


def _claws():
    digits = [("Claws", finger, 0.085, -HAND_BACK) for finger in FINGERS] + [("Thumb", THUMB, 0.06, -HAND_BACK)]
    digits += [("Toes", toe, 0.04, np.array([0, 0, -0.2])) for toe in TOES]
    for bone, joints, length, hook in digits:
        path = claw_path(joints, length, hook, curl=0.33)
        for side, mirror in SIDES:
            yield spike(bone + side, path * mirror, (0.0098, 0.0068), CLAW)


def _spurs(clay, random):
    return spine_spurs(clay, random, vertebrae()[9:20], SPUR, sunk=0.012, length=(0.035, 0.07), tallest=(2, 1.7, 0.13),
                       jitter=(0.75, 1.15), lean=0.12, sweep=(0.25, -0.15), radii=(0.016, 0.009))


def _paint_rags(points):
    coat = Coat(points, 0x625E4E)
    coat.glaze(0x22241C, 0.8 * ramp(noise(points, (45, 45, 4), 2), -1.2, 1.8))
    coat.glaze(0x6E6A52, 0.4 * ramp(noise(points, 60, 3, octaves=1), 0, 1.6))
    coat.glaze(0x2C1A12, 0.7 * ramp(noise(points, (14, 14, 5), 4), -0.2, 1.8))
    coat.glaze(0x17140F, 0.7 * ramp(points[:, 2], 0.9, 0.62))
    from_belt = np.abs(points[:, 2] - _belt_height(points[:, 0]) + 0.016)
    return coat.glaze(0x1E140D, ramp(from_belt, 0.02, 0.015)).colours


def _belt_height(x):
    return BELT_HEIGHT + 0.14 * x


def _rags(clay, random):
    """A skirt of cloth that hangs from the hip bones and is torn into tongues."""
    rows = []
    for column in range(RAG_COLUMNS):
        angle = 2 * np.pi * column / RAG_COLUMNS
        outward = np.array([np.sin(angle), np.cos(angle), 0])
        belt = clay.surface_point((0, 0.06, _belt_height(outward[0] * 0.14)), outward, 0.012)
        fold = 0.01 * (-1) ** column
        length = random.uniform(0.2, 0.36) + column % 2 * random.uniform(0, 0.2)
        hem = np.array([0.2, 0.145, 0]) * outward + (0, 0.025, belt[2])
        rows.append([belt, (belt + hem) / 2 + outward * (0.008 + fold / 2) - (0, 0, 0.06),
                     hem + outward * fold - (0, 0, 0.07 + length * 0.35), hem + outward * fold - (0, 0.02, length)])
    faces = [[column * 4 + row, (column + 1) % RAG_COLUMNS * 4 + row, (column + 1) % RAG_COLUMNS * 4 + row + 1,
              column * 4 + row + 1] for column in range(RAG_COLUMNS) for row in range(3)]
    return Trimming(meshes.from_faces("Rags", np.concatenate(rows), faces), _paint_rags)


def _paint_eye(points):
    return Coat(points, 0x181410).colours


def make_trimmings(clay, seed):
    """All the trimmings, fitted to the sculpted clay."""
    random = np.random.default_rng(seed)
    return [*teeth(TEETH, random, on_head, on_jaw, upper_gum, lower_gum, TOOTH), *_claws(), *_spurs(clay, random),
            *eyes(EYE, EYE_RADIUS, _paint_eye, EYE_LIGHT, (1.3, 0.3)), _rags(clay, random)]
