"""What is set on the drowned's skin: teeth, clouded eyes, claws gone black, and waterweed caught on it."""

import numpy as np

from modelling import meshes
from modelling.creatures.dressing import Teeth, Trimming, claw_path, eyes, spike, teeth
from modelling.creatures.pigment import Coat, noise
from modelling.creatures.shapes import MIRROR, SIDES, ramp
from models.monsters.drowned._body import FINGERS, LONG_FINGERS, THUMB, TOES
from models.monsters.drowned._head import EYE, lower_gum, upper_gum
from models.monsters.drowned._skeleton import HAND_BACK, on_head, on_jaw

TEETH_PER_JAW = 14
EYE_RADIUS = 0.009
EYE_LIGHT = 0x4E5A4A
WEED_STRANDS = 16

# Colours from root to tip.
TOOTH = (0x2A1A12, 0x6E6548, 0xA49B7C)
CLAW = (0x2A2420, 0x181614, 0x4A4436)

# The water has loosened some of them out.
TEETH = Teeth(TEETH_PER_JAW, spread=0.9, length=(0.02, 0.006, 0), length_jitter=(0.6, 1.25), lean=0.003,
              radii=(0.0072, 0.0058), radii_jitter=(0.9, 1.1), missing=0.18)


def _claws():
    digits = [("ClawsLeft", finger, 0.1, -HAND_BACK, np.ones(3)) for finger in LONG_FINGERS]
    digits += [("ClawsRight", finger, 0.06, -HAND_BACK, MIRROR) for finger in FINGERS]
    digits += [("Thumb" + side, THUMB, 0.045, -HAND_BACK, mirror) for side, mirror in SIDES]
    digits += [("Toes" + side, toe, 0.035, np.array([0, 0, -0.2]), mirror)
               for toe in TOES for side, mirror in SIDES]
    for bone, joints, length, hook, mirror in digits:
        path = claw_path(joints, length, hook, curl=0.3)
        yield spike(bone, path * mirror, (0.011, 0.008), CLAW)


def _paint_eye(points):
    return Coat(points, 0x9AA294).glaze(0x5E6656, ramp(noise(points, 200, 71, octaves=1), 0, 1.5)).colours


def _paint_weed(points):
    coat = Coat(points, 0x56652E)
    coat.glaze(0x2E3A18, 0.6 * ramp(noise(points, (30, 30, 6), 72), -1, 1.5))
    return coat.glaze(0x7A7A40, 0.5 * ramp(noise(points, 50, 73, octaves=1), 0.2, 1.6)).colours


def _weed(clay, random):
    """Ribbons of waterweed snagged round the neck and hanging down the back and chest, clear of the arms."""
    vertices, faces = [], []
    for strand in range(WEED_STRANDS):
        angle = random.uniform(-0.5, 0.5) + (0 if strand % 2 else np.pi)
        x = random.uniform(0.03, 0.15) * (1 if strand % 4 < 2 else -1)
        outward = np.array([np.sign(x) * 0.4, np.cos(angle), 0.9])
        top = clay.surface_point((x, 0.0, 1.48), outward, 0.006)
        length = random.uniform(0.25, 0.6)
        width = random.uniform(0.012, 0.026)
        first = len(vertices)
        for row in range(5):
            down = row / 4
            depth = top[2] - length * down
            fall = clay.surface_point((x * (1 + 0.2 * down), 0.0, depth), (np.sign(x) * 0.3, np.cos(angle), 0), 0.005)
            sway = random.normal(0, 0.01)
            taper = width / 2 * (1 - down * 0.8)
            vertices += [fall + (sway - taper, 0, 0), fall + (sway + taper, 0, 0)]
        faces += [[first + 2 * row, first + 2 * row + 1, first + 2 * row + 3, first + 2 * row + 2] for row in range(4)]
    return Trimming(meshes.from_faces("Weed", np.array(vertices), faces), _paint_weed)


def make_trimmings(clay, seed):
    """All the trimmings, fitted to the sculpted clay."""
    random = np.random.default_rng(seed)
    return [*teeth(TEETH, random, on_head, on_jaw, upper_gum, lower_gum, TOOTH), *_claws(),
            *eyes(EYE, EYE_RADIUS, _paint_eye, EYE_LIGHT, (1.4, 0.3)), _weed(clay, random)]
