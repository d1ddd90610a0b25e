"""What is set on the Hollowgrin's hide: its teeth and eyes, the claws, the quills of its spine and the dead antlers
that branch from its skull and give it its shape in the fog."""

import numpy as np

from modelling import meshes
from modelling.creatures.dressing import Teeth, Trimming, claw_path, eyes, spike, spine_spurs, teeth
from modelling.creatures.pigment import Coat, noise
from modelling.creatures.shapes import SIDES, ramp, unit
from models.monsters.hollowgrin._body import FINGERS, SPUR, THUMB, TOES, vertebrae
from models.monsters.hollowgrin._head import EYE, lower_gum, upper_gum
from models.monsters.hollowgrin._skeleton import ELBOW, HAND_BACK, HEAD_SCALE, SHOULDER, WRIST, on_head, on_jaw

TEETH_PER_JAW = 22
EYE_RADIUS = 0.013
EYE_LIGHT = 0xE2E89A
TINES = 4
MOSS_ROWS = 5

# Colours from root to tip.
TOOTH = (0x2A120D, 0x8C7A54, 0xCEC5A4)
CLAW = (0x23130F, 0x17120F, 0x4E4234)
QUILL = (0x3A1A15, 0x5E5040, 0xB4A88A)
ANTLER = (0x2E2A22, 0x5C5444, 0xA69A7C)

TEETH = Teeth(TEETH_PER_JAW, spread=0.96, length=(0.026, 0.012, 0.016), length_jitter=(0.7, 1.25), lean=0.0025,
              radii=(0.0062, 0.0045), radii_jitter=(0.85, 1.1), fang_at=0.3, fang_width=0.08, girth=(0.75, 0.45),
              flare=(1, 0.4, 0), splay=(0, -0.01, 0), stand_off=(0.004, 0.007, 0.005), bend=0.55, thrust=(0.004, 0),
              scale=HEAD_SCALE)


def _claws():
    digits = [("Claws", finger, 0.15, -HAND_BACK) for finger in FINGERS] + [("Thumb", THUMB, 0.11, -HAND_BACK)]
    digits += [("Toes", toe, 0.08, np.array([0, 0, -0.25])) for toe in TOES]
    for bone, joints, length, hook in digits:
        path = claw_path(joints, length, hook, curl=0.35)
        for side, mirror in SIDES:
            yield spike(bone + side, path * mirror, (0.02, 0.014), CLAW)
    for side, mirror in SIDES:
        heel = [SPUR - (0, 0.03, 0.01), SPUR + (0.01, 0.06, -0.0), SPUR + (0.02, 0.12, -0.05)]
        yield spike("Foot" + side, np.array(heel) * mirror, (0.02, 0.014), CLAW)
        elbow = [ELBOW + (0.0, 0.06, 0.02), ELBOW + (0.02, 0.15, 0.0), ELBOW + (0.04, 0.26, -0.06)]
        yield spike("UpperArm" + side, np.array(elbow) * mirror, (0.026, 0.016), QUILL, sides=5)


def _quills(clay, random):
    """Long spines along the hunch, leaning back, that stand highest over the shoulders."""
    return spine_spurs(clay, random, vertebrae()[6:21], QUILL, sunk=0.025, length=(0.09, 0.32), tallest=(2, 3.1, 0.22),
                       jitter=(0.7, 1.2), lean=0.15, sweep=(0.55, 0.1), radii=(0.034, 0.02), bow=0.1)


def _antler(random, mirror):
    """A beam from the back of the skull that sweeps up and back, with tines that reach forward and up."""
    beam = on_head((0.022, 0.03, 0.04), (0.06, 0.07, 0.12), (0.085, 0.13, 0.18), (0.095, 0.2, 0.23),
                   (0.09, 0.27, 0.26))
    beam = beam + np.vstack([np.zeros(3), random.normal(0, 0.02, (len(beam) - 1, 3))])
    yield spike("Head", beam * mirror, (0.048, 0.042, 0.034, 0.024), ANTLER, sides=6)
    for index in range(TINES):
        along = 0.3 + 0.55 * index / (TINES - 1)
        place = int(along * (len(beam) - 1))
        root = beam[place] + (beam[place + 1] - beam[place]) * (along * (len(beam) - 1) - place)
        reach = unit(np.array([0.35, -0.5 + 0.25 * index, 1.0]) + random.normal(0, 0.15, 3))
        length = random.uniform(0.26, 0.42) * (1.1 - 0.25 * along)
        bend = np.array([0.1, -0.15, 0.15]) * length
        tine = [root - reach * 0.02, root + reach * length * 0.5 + bend * 0.3, root + reach * length + bend]
        yield spike("Head", np.array(tine) * mirror, (0.03 - 0.01 * along, 0.018 - 0.006 * along), ANTLER, sides=5)


def _paint_moss(points):
    coat = Coat(points, 0x3E4232)
    coat.glaze(0x6E7456, 0.45 * ramp(noise(points, (90, 90, 12), 5), 0.3, 1.8))
    coat.glaze(0x1C1A14, 0.8 * ramp(noise(points, (30, 30, 6), 6), -0.8, 1.2))
    return coat.colours


def _moss(random):
    """Ragged beards of dead moss that it has dragged from the trees: under the jaw and from the elbows and arms."""
    roots = [(on_jaw((0.012 * side, -0.1 + 0.03 * abs(side), -0.1)), 0.45) for side in (-2, -1, 0, 1, 2)]
    for _, mirror in SIDES:
        roots += [((ELBOW + (0.0, 0.06, -0.03)) * mirror, 0.5), ((ELBOW + (0.03, 0.0, -0.08)) * mirror, 0.35),
                  ((ELBOW * 0.6 + WRIST * 0.4) * mirror, 0.4), ((SHOULDER + (0.06, 0.05, -0.1)) * mirror, 0.35)]
    vertices, faces = [], []
    for root, length in roots:
        length *= random.uniform(0.7, 1.3)
        width = random.uniform(0.03, 0.055)
        turn_at, turning = random.uniform(0, np.pi), random.normal(0, 1.2)
        drift = random.normal(0, 0.05, 2)
        first = len(vertices)
        for row in range(MOSS_ROWS):
            share = row / (MOSS_ROWS - 1)
            angle = turn_at + turning * share
            across = np.array([np.cos(angle), np.sin(angle), 0])
            wiggle = random.normal(0, 0.012, 2)
            centre = root + (drift[0] * share ** 2 + wiggle[0], drift[1] * share ** 2 + wiggle[1], -length * share)
            half = across * width * (1 - 0.9 * share ** 0.7) / 2
            vertices += [centre - half, centre + half]
        faces += [[first + 2 * row, first + 2 * row + 1, first + 2 * row + 3, first + 2 * row + 2]
                  for row in range(MOSS_ROWS - 1)]
    return Trimming(meshes.from_faces("Moss", np.array(vertices), faces), _paint_moss)


def _paint_eye(points):
    return Coat(points, 0x14120E).colours


def make_trimmings(clay, seed):
    """All the trimmings, fitted to the sculpted clay."""
    random = np.random.default_rng(seed)
    antlers = [part for _, mirror in SIDES for part in _antler(random, mirror)]
    return [*teeth(TEETH, random, on_head, on_jaw, upper_gum, lower_gum, TOOTH), *_claws(), *_quills(clay, random),
            *antlers, *eyes(EYE, EYE_RADIUS, _paint_eye, EYE_LIGHT, (1.4, 0.2), sides=10), _moss(random)]
