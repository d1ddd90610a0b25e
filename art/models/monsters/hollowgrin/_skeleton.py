"""The Hollowgrin's proportions: where its joints lie at rest. Left is +X, the front is -Y.

It stands some four metres tall on hind legs that bend like a stag's: the knee juts forward, the hock rides high
behind it and the creature walks on the balls of its feet. The back is hunched, the neck thrusts the skull forward and
the arms hang to the knees.
"""

import numpy as np

from modelling.creatures.skeleton import bone_table, hand_space, hanging_hand, head_space, jaw_space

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

HAND_ALONG, HAND_BACK, HAND_THUMBWARD = hanging_hand(ELBOW, WRIST)
KNUCKLES = 0.22
FINGER_LENGTH = 0.52


on_head = head_space(HEAD_CENTRE, HEAD_SCALE)
on_jaw = jaw_space(on_head, JAW_HINGE, JAW_REST_DEGREES)
on_hand = hand_space(WRIST, HAND_ALONG, HAND_BACK, HAND_THUMBWARD)

# Each bone of the left side has a twin on the right.
BONES = bone_table(
    spine=(PELVIS, WAIST, BACK, NAPE, SKULL_BASE),
    arm=(COLLAR, SHOULDER, ELBOW, WRIST),
    leg=(HIP, KNEE, ANKLE, BALL, TOE_TIP),
    head_tip=(0, 0, 0.34),
    jaw=(on_head(JAW_HINGE), on_jaw((0, -0.16, -0.1))),
    on_hand=on_hand,
    fingers=((KNUCKLES, 0, 0), (KNUCKLES + 0.24, 0, -0.03), (KNUCKLES + FINGER_LENGTH, 0, -0.12)),
    thumb=((0.05, 0.05, -0.02), (0.26, 0.16, -0.09)),
)
