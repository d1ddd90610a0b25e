"""The crawler's proportions: where its joints lie at rest, on all fours. Left is +X, the front is -Y."""

import numpy as np

from modelling.creatures.shapes import between, turn, unit

PELVIS = np.array([0, 0.36, 0.5])
WAIST = np.array([0, 0.18, 0.53])
BACK = np.array([0, -0.06, 0.55])
NAPE = np.array([0, -0.36, 0.52])
SKULL_BASE = np.array([0, -0.47, 0.47])
COLLAR = np.array([0.03, -0.33, 0.5])
SHOULDER = np.array([0.15, -0.36, 0.45])
ELBOW = np.array([0.31, -0.33, 0.3])
WRIST = np.array([0.23, -0.52, 0.045])
HIP = np.array([0.1, 0.38, 0.47])
KNEE = np.array([0.2, 0.2, 0.28])
ANKLE = np.array([0.18, 0.5, 0.15])
BALL = np.array([0.18, 0.42, 0.024])
TOE_TIP = np.array([0.18, 0.35, 0.014])

HEAD_CENTRE = np.array([0, -0.56, 0.45])
HEAD_SCALE = 1.0
JAW_HINGE = np.array([0, 0.0, -0.03])
# The mouth is sculpted ajar, so that the jaws do not fuse.
JAW_REST_DEGREES = 22

# The hands lie flat, fingers forward and a little outward, thumbs in.
HAND_ALONG = unit((0.25, -1, 0))
HAND_BACK = np.array([0.0, 0.0, 1.0])
HAND_THUMBWARD = np.cross(HAND_BACK, -HAND_ALONG)


def on_head(*points):
    """Places points given in the skull's space, whose origin lies between the ears and whose front is -Y."""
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
    ("Head", "Neck", SKULL_BASE, SKULL_BASE + (0, -0.16, 0)),
    ("Jaw", "Head", on_head(JAW_HINGE), on_jaw((0, -0.13, -0.05))),
    ("ShoulderLeft", "Chest", COLLAR, SHOULDER),
    ("DeltoidLeft", "ShoulderLeft", SHOULDER, between(SHOULDER, ELBOW, 0.2)),
    ("UpperArmLeft", "ShoulderLeft", SHOULDER, ELBOW),
    ("ForearmLeft", "UpperArmLeft", ELBOW, WRIST),
    ("HandLeft", "ForearmLeft", WRIST, on_hand((0.09, 0, 0))),
    ("FingersLeft", "HandLeft", on_hand((0.09, 0, 0)), on_hand((0.15, 0, -0.012))),
    ("ClawsLeft", "FingersLeft", on_hand((0.15, 0, -0.012)), on_hand((0.22, 0, -0.04))),
    ("ThumbLeft", "HandLeft", on_hand((0.02, 0.025, -0.008)), on_hand((0.09, 0.06, -0.03))),
    ("ThighLeft", "Hips", HIP, KNEE),
    ("ShinLeft", "ThighLeft", KNEE, ANKLE),
    ("FootLeft", "ShinLeft", ANKLE, BALL),
    ("ToesLeft", "FootLeft", BALL, TOE_TIP),
]
