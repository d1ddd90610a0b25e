"""The gaunt's proportions: where its joints lie at rest. Left is +X, the front is -Y."""

import numpy as np

from modelling.creatures.skeleton import bone_table, hand_space, hanging_hand, head_space, jaw_space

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

HAND_ALONG, HAND_BACK, HAND_THUMBWARD = hanging_hand(ELBOW, WRIST)


on_head = head_space(HEAD_CENTRE, HEAD_SCALE)
on_jaw = jaw_space(on_head, JAW_HINGE, JAW_REST_DEGREES)
on_hand = hand_space(WRIST, HAND_ALONG, HAND_BACK, HAND_THUMBWARD)

# Each bone of the left side has a twin on the right.
BONES = bone_table(
    spine=(PELVIS, WAIST, BACK, NAPE, SKULL_BASE),
    arm=(COLLAR, SHOULDER, ELBOW, WRIST),
    leg=(HIP, KNEE, ANKLE, BALL, TOE_TIP),
    head_tip=(0, 0, 0.18),
    jaw=(on_head(JAW_HINGE), on_jaw((0, -0.1, -0.135))),
    on_hand=on_hand,
    fingers=((0.125, 0, 0), (0.215, 0, -0.012), (0.35, 0, -0.08)),
    thumb=((0.03, 0.025, -0.01), (0.15, 0.1, -0.05)),
)
