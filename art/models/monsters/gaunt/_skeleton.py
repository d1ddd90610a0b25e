"""The gaunt's proportions: where its joints lie at rest. Left is +X, the front is -Y."""

import numpy as np

from modelling.creatures.shapes import between, turn, unit

PELVIS = np.array([0, 0.06, 1.08])
WAIST = np.array([0, 0.085, 1.22])
BACK = np.array([0, 0.08, 1.42])
NAPE = np.array([0, -0.10, 1.78])
SKULL_BASE = np.array([0, -0.27, 1.87])
COLLAR = np.array([0.03, -0.10, 1.73])
SHOULDER = np.array([0.235, -0.07, 1.735])
ELBOW = np.array([0.49, 0.0, 1.385])
WRIST = np.array([0.69, -0.13, 0.97])
HIP = np.array([0.105, 0.05, 1.04])
KNEE = np.array([0.15, -0.07, 0.585])
ANKLE = np.array([0.17, 0.08, 0.10])
BALL = np.array([0.17, -0.10, 0.026])
TOE_TIP = np.array([0.17, -0.20, 0.016])

HEAD_CENTRE = np.array([0, -0.315, 1.905])
HEAD_SCALE = 1.28
JAW_HINGE = np.array([0, -0.005, -0.025])
# The mouth is sculpted ajar, so that the jaws do not fuse.
JAW_REST_DEGREES = 20

HAND_ALONG = unit(WRIST - ELBOW)
HAND_BACK = unit(np.cross((0, 1, 0), -HAND_ALONG))
HAND_THUMBWARD = np.cross(HAND_BACK, -HAND_ALONG)


def on_head(*points):
    """Places points given in a life-sized skull's space, whose origin lies between the ears."""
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
    ("Head", "Neck", SKULL_BASE, SKULL_BASE + (0, 0, 0.18)),
    ("Jaw", "Head", on_head(JAW_HINGE), on_jaw((0, -0.1, -0.135))),
    ("ShoulderLeft", "Chest", COLLAR, SHOULDER),
    ("DeltoidLeft", "ShoulderLeft", SHOULDER, between(SHOULDER, ELBOW, 0.2)),
    ("UpperArmLeft", "ShoulderLeft", SHOULDER, ELBOW),
    ("ForearmLeft", "UpperArmLeft", ELBOW, WRIST),
    ("HandLeft", "ForearmLeft", WRIST, on_hand((0.125, 0, 0))),
    ("FingersLeft", "HandLeft", on_hand((0.125, 0, 0)), on_hand((0.215, 0, -0.012))),
    ("ClawsLeft", "FingersLeft", on_hand((0.215, 0, -0.012)), on_hand((0.35, 0, -0.08))),
    ("ThumbLeft", "HandLeft", on_hand((0.03, 0.025, -0.01)), on_hand((0.15, 0.1, -0.05))),
    ("ThighLeft", "Hips", HIP, KNEE),
    ("ShinLeft", "ThighLeft", KNEE, ANKLE),
    ("FootLeft", "ShinLeft", ANKLE, BALL),
    ("ToesLeft", "FootLeft", BALL, TOE_TIP),
]
