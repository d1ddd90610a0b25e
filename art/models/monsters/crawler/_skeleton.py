"""The crawler's proportions: where its joints lie at rest, on all fours. Left is +X, the front is -Y."""

import numpy as np

from modelling.creatures.shapes import unit
from modelling.creatures.skeleton import bone_table, hand_space, head_space, jaw_space, thumbward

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
HAND_THUMBWARD = thumbward(HAND_ALONG, HAND_BACK)


on_head = head_space(HEAD_CENTRE, HEAD_SCALE)
on_jaw = jaw_space(on_head, JAW_HINGE, JAW_REST_DEGREES)
on_hand = hand_space(WRIST, HAND_ALONG, HAND_BACK, HAND_THUMBWARD)

# Each bone of the left side has a twin on the right.
BONES = bone_table(
    spine=(PELVIS, WAIST, BACK, NAPE, SKULL_BASE),
    arm=(COLLAR, SHOULDER, ELBOW, WRIST),
    leg=(HIP, KNEE, ANKLE, BALL, TOE_TIP),
    head_tip=(0, -0.16, 0),
    jaw=(on_head(JAW_HINGE), on_jaw((0, -0.13, -0.05))),
    on_hand=on_hand,
    fingers=((0.09, 0, 0), (0.15, 0, -0.012), (0.22, 0, -0.04)),
    thumb=((0.02, 0.025, -0.008), (0.09, 0.06, -0.03)),
)
