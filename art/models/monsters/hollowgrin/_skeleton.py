"""The Hollowgrin's proportions: where its joints lie at rest. Left is +X, the front is -Y.

It stands some four metres tall on hind legs that bend like a stag's: the knee juts forward, the hock rides high
behind it and the creature walks on the balls of its feet. The back is hunched, the neck thrusts the skull forward and
the arms hang to the knees.
"""

import numpy as np

from modelling.creatures.shapes import between, turn, unit

PELVIS = np.array([0, 0.10, 2.02])
WAIST = np.array([0, 0.17, 2.34])
BACK = np.array([0, 0.21, 2.76])
NAPE = np.array([0, -0.02, 3.28])
SKULL_BASE = np.array([0, -0.40, 3.43])
COLLAR = np.array([0.06, -0.12, 3.18])
SHOULDER = np.array([0.50, -0.08, 3.16])
ELBOW = np.array([0.86, 0.14, 2.44])
WRIST = np.array([1.0, -0.10, 1.62])
HIP = np.array([0.22, 0.10, 1.96])
KNEE = np.array([0.30, -0.30, 1.24])
ANKLE = np.array([0.32, 0.30, 0.54])
BALL = np.array([0.32, -0.06, 0.055])
TOE_TIP = np.array([0.32, -0.36, 0.03])

# The skull is modelled in its own space, about a life-sized skull's, and enlarged into place.
HEAD_CENTRE = np.array([0, -0.52, 3.50])
HEAD_SCALE = 2.7
JAW_HINGE = np.array([0, 0.0, -0.03])
# The mouth is sculpted ajar, so that the jaws do not fuse.
JAW_REST_DEGREES = 16

HAND_ALONG = unit(WRIST - ELBOW)
HAND_BACK = unit(np.cross((0, 1, 0), -HAND_ALONG))
HAND_THUMBWARD = np.cross(HAND_BACK, -HAND_ALONG)
KNUCKLES = 0.22
FINGER_LENGTH = 0.52


def on_head(*points):
    """Places points given in the skull's space, whose origin lies between the ears."""
    return np.squeeze(HEAD_CENTRE + np.array(points) * HEAD_SCALE)


def on_jaw(*points):
    """Places points of the lower jaw, given in the skull's space with the mouth shut."""
    return on_head(*(JAW_HINGE + (np.array(points) - JAW_HINGE) @ turn(JAW_REST_DEGREES).T))


def on_hand(*points):
    """Places points given from the left wrist: towards the fingers, the thumb and the back of the hand."""
    return np.squeeze(WRIST + np.array(points) @ np.array([HAND_ALONG, HAND_THUMBWARD, HAND_BACK]))


# Name, parent, start and end. Each bone of the left side has a twin on the right.
BONES = [
    ("Hips", None, PELVIS, WAIST),
    ("Spine", "Hips", WAIST, BACK),
    ("Chest", "Spine", BACK, NAPE),
    ("Neck", "Chest", NAPE, SKULL_BASE),
    ("Head", "Neck", SKULL_BASE, SKULL_BASE + (0, 0, 0.34)),
    ("Jaw", "Head", on_head(JAW_HINGE), on_jaw((0, -0.16, -0.1))),
    ("ShoulderLeft", "Chest", COLLAR, SHOULDER),
    ("DeltoidLeft", "ShoulderLeft", SHOULDER, between(SHOULDER, ELBOW, 0.2)),
    ("UpperArmLeft", "ShoulderLeft", SHOULDER, ELBOW),
    ("ForearmLeft", "UpperArmLeft", ELBOW, WRIST),
    ("HandLeft", "ForearmLeft", WRIST, on_hand((KNUCKLES, 0, 0))),
    ("FingersLeft", "HandLeft", on_hand((KNUCKLES, 0, 0)), on_hand((KNUCKLES + 0.24, 0, -0.03))),
    ("ClawsLeft", "FingersLeft", on_hand((KNUCKLES + 0.24, 0, -0.03)), on_hand((KNUCKLES + FINGER_LENGTH, 0, -0.12))),
    ("ThumbLeft", "HandLeft", on_hand((0.05, 0.05, -0.02)), on_hand((0.26, 0.16, -0.09))),
    ("ThighLeft", "Hips", HIP, KNEE),
    ("ShinLeft", "ThighLeft", KNEE, ANKLE),
    ("FootLeft", "ShinLeft", ANKLE, BALL),
    ("ToesLeft", "FootLeft", BALL, TOE_TIP),
]
