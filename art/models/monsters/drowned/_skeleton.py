"""The drowned's proportions: where its joints lie at rest. Left is +X, the front is -Y.

It is shorter than a man and far wider, bent forward under its own weight, with the head sunk into the shoulders.
"""

import numpy as np

from modelling.creatures.skeleton import bone_table, hand_space, hanging_hand, head_space, jaw_space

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

HAND_ALONG, HAND_BACK, HAND_THUMBWARD = hanging_hand(ELBOW, WRIST)
# The left arm ends in a hand stretched by the water to half as long again as the right, so it reaches the knee.
LONG_HAND = 1.7


on_head = head_space(HEAD_CENTRE, HEAD_SCALE)
on_jaw = jaw_space(on_head, JAW_HINGE, JAW_REST_DEGREES)
on_hand = hand_space(WRIST, HAND_ALONG, HAND_BACK, HAND_THUMBWARD)

# Each bone of the left side has a twin on the right.
BONES = bone_table(
    spine=(PELVIS, WAIST, BACK, NAPE, SKULL_BASE),
    arm=(COLLAR, SHOULDER, ELBOW, WRIST),
    leg=(HIP, KNEE, ANKLE, BALL, TOE_TIP),
    head_tip=(0, 0, 0.16),
    jaw=(on_head(JAW_HINGE), on_jaw((0, -0.1, -0.135))),
    on_hand=on_hand,
    fingers=((0.11, 0, 0), (0.19, 0, -0.012), (0.3, 0, -0.06)),
    thumb=((0.03, 0.025, -0.01), (0.13, 0.09, -0.045)),
)
