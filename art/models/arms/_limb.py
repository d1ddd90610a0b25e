"""The right arm in clay, lying along Y with its wrist at the origin."""

import numpy as np

from modelling.creatures.clay import Clay
from modelling.creatures.shapes import Ellipsoid, Tube, between, ramp, turn
from modelling.first_person.hands import FINGERS, FOREARM_LENGTH, INDEX, THUMB, UPPER_ARM_LENGTH, mm

VOXEL = 0.0011
HAND, FOREARM, UPPER_ARM = "HandRight", "ForearmRight", "UpperArmRight"


def joints_of(finger):
    """The finger's three joints and its tip, at rest."""
    return finger.bend(finger.rest)[1]


class Limb(Clay):
    """Clay for one arm, in which nothing is mirrored."""

    def __init__(self):
        super().__init__(mm(-125, -650, -95), mm(90, 210, 80), VOXEL)

    def lump(self, bone, shape, blend):
        """Fuses a shape on with a fillet of `blend` millimetres."""
        self.add(bone, shape, mm(blend)[0], mirror=False)

    def band(self, y, radii, width, tilt=(0, 0, 0), blend=3):
        """Lays a ring round the arm: a cuff, a strap or a fold of cloth."""
        angles = np.linspace(0, 2 * np.pi, 13)
        ring = np.column_stack([np.cos(angles) * radii[0], angles * 0, np.sin(angles) * radii[1]])
        self.lump(None, Tube(mm(*(ring @ turn(*tilt).T + (0, y, 0))), mm(width)[0]), blend)

    def sculpt_hand(self, padding):
        """The wrist, palm and fingers, `padding` metres thicker than bare skin."""
        for x in (-9, 9):
            self.lump(FOREARM, Tube(mm((x * 1.2, -80, 0), (x, -16, 0)), mm(23, 19) + padding), 6)
            self.lump(HAND, Tube(mm((x, 10, -1), (x * 1.5, 34, -2)), mm(18, 16) + padding), 8)
        for finger in FINGERS[1:]:
            self.lump(HAND, Tube([finger.root * (0.5, 0.3, 1), finger.root - mm(0, 7, 1)], mm(13.5, 12) + padding), 8)
        self.lump(HAND, Ellipsoid(mm(24, 42, -10), mm(15, 34, 14)), 8)
        thumb = joints_of(THUMB)
        self.lump("Thumb1Right", Ellipsoid(between(*thumb[:2], 0.4) + mm(7, 2, -5), mm(17, 27, 15), THUMB.axes), 8)
        self.lump(None, Tube([thumb[1], INDEX.root - mm(0, 22, 3)], mm(8, 9)), 12)
        for finger in FINGERS:
            self._sculpt_finger(finger, padding)

    def sculpt_sleeve(self, cuff, seed):
        """A loose sleeve from `cuff` millimetres along Y to the shoulder, bunched into folds above the wrist."""
        elbow, shoulder = (0, -FOREARM_LENGTH, 0), (0, -FOREARM_LENGTH - UPPER_ARM_LENGTH, 0)
        self.lump(FOREARM, Tube([mm(0, cuff - 32, 0), mm(0, -180, 0), elbow], mm(35, 44, 47)), 4)
        self.lump(UPPER_ARM, Tube([np.add(elbow, mm(0, -30, 0)), shoulder], mm(47, 40)), 10)
        random = np.random.default_rng(seed)
        for y in np.arange(cuff - 30, -310, -17):
            radius = np.interp(y, (-270, -180, cuff - 32), (47, 44, 35)) - 1.5
            angles = random.uniform(0, 2 * np.pi) + np.linspace(0, random.uniform(2.8, 4.4), 6)
            slant = np.sin(angles + random.uniform(0, 6)) * random.uniform(9, 22)
            crest = np.column_stack([np.cos(angles) * radius, y + slant, np.sin(angles) * radius])
            self.lump(None, Tube(mm(*crest), mm(1.5, 6, 7, 1.5)), 5)

    def _sculpt_finger(self, finger, padding):
        frames, joints = finger.bend(finger.rest)
        radii = finger.radii + padding
        for index, (bone, frame) in enumerate(zip(finger.bones("Right"), frames)):
            start, end = joints[index:index + 2]
            near, far = radii[index:index + 2]
            self.lump(bone, Tube([start, end], (near * 0.96, (near + far) * 0.455, far * 0.95)), 5 if index == 0 else 1)
            self.lump(None, Ellipsoid(start + frame[:, 2] * near * 0.36, near * 0.72), 2)
            pad = between(start, end, 0.62) - frame[:, 2] * far * 0.25
            self.lump(None, Ellipsoid(pad, (far * 0.88, finger.lengths[index] * 0.4, far * 0.85), frame), 1.5)


def on_bone(points, finger, index):
    """Points along the axes of one finger bone, from its joint, and how surely each lies on that finger."""
    frames, joints = finger.bend(finger.rest)
    local = (points - joints[index]) @ frames[index]
    beyond = local[:, 1] - np.clip(local[:, 1], 0, finger.lengths[index])
    away = np.sqrt(local[:, 0] ** 2 + beyond ** 2 + local[:, 2] ** 2) - finger.radii[index]
    return local, ramp(away, 0.005, 0.003)


def creases(points):
    """1 in the wrinkles across the finger joints."""
    total = np.zeros(len(points))
    for finger in FINGERS:
        for index in (1, 2):
            local, inside = on_bone(points, finger, index)
            bowed = local[:, 1] * (1 + (local[:, 0] / 0.009) ** 2 * 0.5)
            total = np.maximum(total, inside * ramp(np.abs(bowed), 0.007, 0.002) * ramp(np.cos(bowed * 2100), 0.1, 0.9))
    return total


def attention(points):
    """The hand is what players look at."""
    return ramp(points[:, 1], -0.3, -0.02) * 0.6 + ramp(points[:, 1], 0.02, 0.08) * 0.4


def softness(points):
    """Fingers bend sharply, the wrist and the elbow gradually."""
    return np.interp(points[:, 1], (-0.2, -0.05, 0.03, 0.08, 0.11), (0.012, 0.005, 0.005, 0.003, 0.0016))
