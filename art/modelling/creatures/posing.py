"""Posing a two-legged skeleton from a few channels, with inverse kinematics for the arms and legs.

A pose maps channel names to three numbers, zero where left out. Angles are degrees; a positive pitch bows forward, a
positive roll leans left and a positive yaw turns left. The right side's channels read as in a mirror, so +X is outward.

    Shift                           metres that the hips move from rest
    Hips, Spine, Chest, Neck, Jaw   pitch, roll and yaw against the parent
    Gaze                            the head's pitch, roll and yaw against the world
    WristLeft                       metres from the shoulder, along the world's axes
    ElbowLeft                       the direction in which the elbow points
    HandLeft                        bend towards the palm, turn of the palm to the back, curl of the fingers
    PawLeft                         where the wrist of a hand laid flat is, for a creature that walks on its hands,
                                    with a height of 0 at rest; it stands in for WristLeft, and HandLeft then reads as
                                    the lift of the heel of the hand about its knuckles, its turn outward and the curl
    StepLeft                        where the ball of the foot is, with a height of 0 on the ground
    FootLeft                        lift of the heel, droop of the toes, turn outward
"""

import numpy as np
from scipy.spatial.transform import Rotation

from modelling.creatures.shapes import MIRROR, turn, unit

LONGEST_REACH = 0.995
SHOULDER_FOLLOW = 0.3
FOREARM_TWIST_SHARE = 0.45


def _about(axis, degrees):
    return Rotation.from_rotvec(unit(axis) * np.radians(degrees)).as_matrix()


def _frame(along, hinge):
    along, hinge = unit(along), unit(hinge)
    return np.column_stack([along, hinge, np.cross(along, hinge)])


def _reflected(rotation):
    return rotation * np.outer(MIRROR, MIRROR)


class Biped:
    """Solves poses for rows of (name, parent, start, end) that hold the middle and the left side."""

    def __init__(self, bones):
        self.parent = {name: parent for name, parent, _, _ in bones}
        self.start = {name: start for name, _, start, _ in bones}
        self.span = {name: end - start for name, _, start, end in bones}

    def solve(self, pose):
        """Maps each bone to its turn away from rest and the place of its start, both in the creature's space."""
        def channel(name):
            return np.asarray(pose.get(name, (0, 0, 0)), float)

        placed = {"Hips": (turn(*channel("Hips")), self.start["Hips"] + channel("Shift"))}
        for bone in ("Spine", "Chest", "Neck"):
            self._bend(placed, bone, turn(*channel(bone)))
        self._aim(placed, "Head", turn(*channel("Gaze")))
        self._bend(placed, "Jaw", turn(*channel("Jaw")))

        # The right limbs are solved as the left limbs of the creature's mirror image.
        image = {bone: (_reflected(rotation), place * MIRROR) for bone, (rotation, place) in placed.items()}
        for side, limbs in (("Left", placed), ("Right", image)):
            if "Paw" + side in pose:
                self._plant_arm(limbs, channel("Paw" + side), channel("Elbow" + side), channel("Hand" + side))
            else:
                self._pose_arm(limbs, channel("Wrist" + side), channel("Elbow" + side), channel("Hand" + side))
            self._pose_leg(limbs, channel("Step" + side), channel("Foot" + side))
        return placed | {bone.replace("Left", "Right"): (_reflected(rotation), place * MIRROR)
                         for bone, (rotation, place) in image.items() if bone.endswith("Left")}

    def _joint(self, placed, bone):
        rotation, place = placed[self.parent[bone]]
        return place + rotation @ (self.start[bone] - self.start[self.parent[bone]])

    def _aim(self, placed, bone, rotation):
        placed[bone] = (rotation, self._joint(placed, bone))

    def _bend(self, placed, bone, rotation):
        self._aim(placed, bone, placed[self.parent[bone]][0] @ rotation)

    def _reach(self, placed, upper, lower, offset, pole):
        """Lays two bones so that the second ends at an offset from the start of the first, bent towards the pole."""
        first, second = (np.linalg.norm(self.span[bone]) for bone in (upper, lower))
        length = min(np.linalg.norm(offset), (first + second) * LONGEST_REACH)
        along = unit(offset)
        aside = unit(pole - along * (pole @ along))
        advance = (first ** 2 - second ** 2 + length ** 2) / (2 * length)
        middle = along * advance + aside * np.sqrt(first ** 2 - advance ** 2)
        hinge, rest_hinge = np.cross(aside, along), np.cross(self.span[upper], self.span[lower])
        for bone, span in ((upper, middle), (lower, along * length - middle)):
            self._aim(placed, bone, _frame(span, hinge) @ _frame(self.span[bone], rest_hinge).T)

    def _pose_arm(self, placed, wrist, elbow, hand):
        # The shoulder rises and rolls with the arm, which keeps the armpit from pinching.
        swing = np.cross(unit(self.span["ShoulderLeft"]), unit(placed["Chest"][0].T @ wrist)
                         - unit(self.span["UpperArmLeft"] + self.span["ForearmLeft"]))
        self._bend(placed, "ShoulderLeft", Rotation.from_rotvec(swing * SHOULDER_FOLLOW).as_matrix())
        self._reach(placed, "UpperArmLeft", "ForearmLeft", wrist, elbow)
        # The deltoid turns half as far as the arm, so the skin keeps its bulk however far the arm is wrung.
        arm_turn = Rotation.from_matrix(placed["ShoulderLeft"][0].T @ placed["UpperArmLeft"][0]).as_rotvec()
        self._bend(placed, "DeltoidLeft", Rotation.from_rotvec(arm_turn / 2).as_matrix())

        bend, twist, curl = hand
        along = self.span["ForearmLeft"]
        knuckles = np.cross(self.span["FingersLeft"], self.span["ClawsLeft"])
        self._aim(placed, "ForearmLeft", placed["ForearmLeft"][0] @ _about(along, twist * FOREARM_TWIST_SHARE))
        self._bend(placed, "HandLeft", _about(along, twist * (1 - FOREARM_TWIST_SHARE)) @ _about(knuckles, bend))
        self._bend(placed, "FingersLeft", _about(knuckles, curl * 0.7))
        self._bend(placed, "ClawsLeft", _about(knuckles, max(curl, 0) * 1.1))
        self._bend(placed, "ThumbLeft", _about(along, curl * 0.5))

    def _plant_arm(self, placed, paw, elbow, hand):
        # The hand turns about its knuckles, as a foot does about its ball, so a hand on the ground stays where it is.
        heel, splay, curl = hand
        palm = turn(heel, 0, splay)
        knuckles = paw + (0, 0, self.start["HandLeft"][2]) + self.span["HandLeft"]
        wrist = knuckles - palm @ self.span["HandLeft"]
        self._pose_arm(placed, wrist - self._joint(placed, "ShoulderLeft"), elbow, (0, 0, 0))
        self._reach(placed, "UpperArmLeft", "ForearmLeft", wrist - self._joint(placed, "UpperArmLeft"), elbow)
        self._aim(placed, "HandLeft", palm)
        # The fingers stay flat as the heel of the hand lifts, as toes do.
        bend = np.cross(self.span["FingersLeft"], self.span["ClawsLeft"])
        self._aim(placed, "FingersLeft", turn(0, 0, splay) @ _about(bend, curl * 0.7))
        self._bend(placed, "ClawsLeft", _about(bend, max(curl, 0) * 1.1))
        self._bend(placed, "ThumbLeft", _about(self.span["HandLeft"], curl * 0.5))

    def _pose_leg(self, placed, step, foot):
        heel, droop, splay = foot
        sole = turn(heel, 0, splay)
        ankle = step + (0, 0, self.start["ToesLeft"][2]) - sole @ self.span["FootLeft"]
        knee = turn(0, 0, splay) @ (0, -1, 0.2)
        self._reach(placed, "ThighLeft", "ShinLeft", ankle - self._joint(placed, "ThighLeft"), knee)
        self._aim(placed, "FootLeft", sole)
        self._aim(placed, "ToesLeft", turn(droop, 0, splay))
