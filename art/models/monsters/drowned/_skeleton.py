"""The drowned's proportions: where its joints lie at rest. Left is +X, the front is -Y.

It is shorter than a man and far wider, bent forward under its own weight, with the head sunk into the shoulders.
"""

import numpy as np

from modelling.creatures.shapes import between, turn, unit

PELVIS = np.array([0, 0.05, 0.98])
WAIST = np.array([0, 0.075, 1.12])
BACK = np.array([0, 0.08, 1.31])
NAPE = np.array([0, -0.03, 1.56])
SKULL_BASE = np.array([0, -0.14, 1.62])
COLLAR = np.array([0.03, -0.05, 1.52])
SHOULDER = np.array([0.27, -0.02, 1.5])
ELBOW = np.array([0.38, 0.04, 1.18])
WRIST = np.array([0.44, -0.06, 0.9])
HIP = np.array([0.13, 0.04, 0.95])
KNEE = np.array([0.17, -0.06, 0.52])
ANKLE = np.array([0.18, 0.06, 0.09])
BALL = np.array([0.18, -0.1, 0.028])
TOE_TIP = np.array([0.18, -0.19, 0.018])

HEAD_CENTRE = np.array([0, -0.19, 1.665])
HEAD_SCALE = 1.2
JAW_HINGE = np.array([0, -0.005, -0.025])
# The jaw hangs open, slack, and is sculpted so that the lips do not fuse.
JAW_REST_DEGREES = 24

HAND_ALONG = unit(WRIST - ELBOW)
HAND_BACK = unit(np.cross((0, 1, 0), -HAND_ALONG))
HAND_THUMBWARD = np.cross(HAND_BACK, -HAND_ALONG)
# The left arm ends in a hand stretched by the water to half as long again as the right, so it reaches the knee.
LONG_HAND = 1.7


def on_head(*points):
    """Places points given in a life-sized skull's space, whose origin lies between the ears."""
    return np.squeeze(HEAD_CENTRE + np.array(points) * HEAD_SCALE)


def on_jaw(*points):
    """Places points of the lower jaw, given in the skull's space with the mouth shut."""
    return on_head(*(JAW_HINGE + (np.array(points) - JAW_HINGE) @ turn(JAW_REST_DEGREES).T))


def on_hand(*points, stretch=1.0):
    """Places points given from the left wrist: towards the fingers, the thumb and the back of the hand."""
    points = np.array(points) * (stretch, 1, 1)
    return np.squeeze(WRIST + points @ np.array([HAND_ALONG, HAND_THUMBWARD, HAND_BACK]))


# Name, parent, start and end. Each bone of the left side has a twin on the right.
BONES = [
    ("Hips", None, PELVIS, WAIST),
    ("Spine", "Hips", WAIST, BACK),
    ("Chest", "Spine", BACK, NAPE),
    ("Neck", "Chest", NAPE, SKULL_BASE),
    ("Head", "Neck", SKULL_BASE, SKULL_BASE + (0, 0, 0.16)),
    ("Jaw", "Head", on_head(JAW_HINGE), on_jaw((0, -0.1, -0.135))),
    ("ShoulderLeft", "Chest", COLLAR, SHOULDER),
    ("DeltoidLeft", "ShoulderLeft", SHOULDER, between(SHOULDER, ELBOW, 0.2)),
    ("UpperArmLeft", "ShoulderLeft", SHOULDER, ELBOW),
    ("ForearmLeft", "UpperArmLeft", ELBOW, WRIST),
    ("HandLeft", "ForearmLeft", WRIST, on_hand((0.11, 0, 0))),
    ("FingersLeft", "HandLeft", on_hand((0.11, 0, 0)), on_hand((0.19, 0, -0.012))),
    ("ClawsLeft", "FingersLeft", on_hand((0.19, 0, -0.012)), on_hand((0.3, 0, -0.06))),
    ("ThumbLeft", "HandLeft", on_hand((0.03, 0.025, -0.01)), on_hand((0.13, 0.09, -0.045))),
    ("ThighLeft", "Hips", HIP, KNEE),
    ("ShinLeft", "ThighLeft", KNEE, ANKLE),
    ("FootLeft", "ShinLeft", ANKLE, BALL),
    ("ToesLeft", "FootLeft", BALL, TOE_TIP),
]
