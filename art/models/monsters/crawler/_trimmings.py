"""What is set on the crawler's skin: needle teeth, hooked claws on all four limbs, and spurs along the spine."""

import numpy as np

from modelling.creatures.dressing import Teeth, claw_path, spike, spine_spurs, teeth
from modelling.creatures.shapes import SIDES
from models.monsters.crawler._body import FINGERS, THUMB, TOES, vertebrae
from models.monsters.crawler._head import lower_gum, upper_gum
from models.monsters.crawler._skeleton import HAND_BACK, on_head, on_jaw

TEETH_PER_JAW = 22

# Colours from root to tip.
TOOTH = (0x2A120E, 0x8A7A58, 0xCCC4A6)
CLAW = (0x2A1512, 0x171210, 0x4E4234)
SPUR = (0x4A1C17, 0x7A6A50, 0xC2B89C)

TEETH = Teeth(TEETH_PER_JAW, spread=0.95, length=(0.022, 0.008, 0.012), length_jitter=(0.7, 1.25), lean=0.0025,
              radii=(0.005, 0.004), radii_jitter=(0.85, 1.1), thrust=(0, 0.25))


def _claws():
    digits = [("Claws", finger, 0.05, -HAND_BACK) for finger in FINGERS] + [("Thumb", THUMB, 0.035, -HAND_BACK)]
    digits += [("Toes", toe, 0.035, np.array([0, 0, -1.0])) for toe in TOES]
    for bone, joints, length, hook in digits:
        path = claw_path(joints, length, hook, curl=0.45, lift=0.5, sink=0.12)
        for side, mirror in SIDES:
            yield spike(bone + side, path * mirror, (0.0075, 0.0052), CLAW)


def _spurs(clay, random):
    return spine_spurs(clay, random, vertebrae()[4:23], SPUR, sunk=0.01, length=(0.025, 0.04), tallest=(1, -0.1, 0.25),
                       jitter=(0.7, 1.2), lean=0.12, sweep=(0.45, 0), radii=(0.012, 0.007))


def make_trimmings(clay, seed):
    """All the trimmings, fitted to the sculpted clay."""
    random = np.random.default_rng(seed)
    return [*teeth(TEETH, random, on_head, on_jaw, upper_gum, lower_gum, TOOTH), *_claws(), *_spurs(clay, random)]
