"""The bones, and how a pose places them.

A pose maps channel names to numbers, zero where left out. Angles are degrees: a positive pitch lifts the muzzle, a
positive roll leans the top to the right and a positive yaw swings the muzzle left.

    Place, Angle        where the item rests before the eye, and its pitch, roll and yaw
    Move, Turn          the same, added on top
    SlideMove           a part's shift along the item's axes; likewise for every other part
    SlideTurn           its turn about its pivot
    SlideDrop           its shift along the eye's axes, for what falls or is fetched from a pocket
    Left, Right         how much the hand takes of each of its holds
    LeftMove            the hand's shift from there, along the eye's axes
    RightIndex          curl added to the joints of one finger
"""

from dataclasses import dataclass, field

import numpy as np
from scipy.spatial.transform import Rotation

from modelling.creatures.shapes import turn, unit
from modelling.first_person.hands import FINGERS, FOREARM_LENGTH, MILLIMETRE, UPPER_ARM_LENGTH, mm
from modelling.first_person.holds import HANDEDNESS

PARTS = ("Slide", "Magazine", "Trigger", "Hammer", "Lever", "Spare", *(f"Bullet{number}" for number in range(1, 7)),
         "Muzzle", "CasingEjection", "MagazineEjection")
REST_WRIST = mm(200, 400, -400)
SHOULDER = mm(200, -110, -320)
ELBOW_HANG = mm(50, 0, -130)
# How far the forearm follows the line of the hand, rather than the way back to the shoulder.
WRIST_STIFFNESS = 0.34
AHEAD = np.array([0.0, 1.0, 0.0])


def _swing(start, end):
    axis = np.cross(start, end)
    return Rotation.from_rotvec(unit(axis) * np.arctan2(np.linalg.norm(axis), start @ end)).as_matrix()


@dataclass
class Rig:
    """The rig as one item uses it."""

    holds: dict  # By name.
    pivots: dict = field(default_factory=dict)  # Where each part's bone stands in the item's model.
    carriers: dict = field(default_factory=dict)  # Parts that ride on an earlier part rather than on the item.

    def bones(self):
        """Maps each bone to its parent and its place at rest."""
        bones = {"Root": (None, np.zeros(3)), "Item": ("Root", np.zeros(3))}
        bones |= {part: ("Item", self._pivot(part)) for part in PARTS}
        for side, flip in HANDEDNESS.items():
            elbow = REST_WRIST - AHEAD * FOREARM_LENGTH
            bones["UpperArm" + side] = ("Root", (elbow - AHEAD * UPPER_ARM_LENGTH) * flip)
            bones["Forearm" + side] = ("UpperArm" + side, elbow * flip)
            bones["Hand" + side] = ("Forearm" + side, REST_WRIST * flip)
            for finger in FINGERS:
                names = finger.bones(side)
                for name, parent, joint in zip(names, ["Hand" + side, *names], finger.bend(finger.rest)[1]):
                    bones[name] = (parent, (REST_WRIST + joint) * flip)
        return bones

    def holding(self, name):
        """The value of the Left or Right channel that takes one hold wholly."""
        return [float(name == other) for other in self.holds]

    def solve(self, pose):
        """Maps each bone to its turn away from rest and its place, both as the eye sees them."""
        def channel(name):
            return np.asarray(pose.get(name, (0, 0, 0)), float)

        item = (turn(*(channel("Angle") + channel("Turn"))), (channel("Place") + channel("Move")) * MILLIMETRE)
        placed = {"Root": (np.eye(3), np.zeros(3)), "Item": item}
        for part in PARTS:
            carrier = self.carriers.get(part, "Item")
            place = self._carried(placed, carrier, self._pivot(part) + channel(part + "Move") * MILLIMETRE)
            placed[part] = (placed[carrier][0] @ turn(*channel(part + "Turn")),
                            place + channel(part + "Drop") * MILLIMETRE)
        for side in HANDEDNESS:
            axes, wrist, angles = self._blend_holds(placed, channel(side))
            angles[:, 1:] += [channel(side + finger.name) for finger in FINGERS]
            wrist += channel(side + "Move") * MILLIMETRE
            placed |= _arm(side, axes, wrist) | _fingers(side, axes, wrist, angles)
        return placed

    def _pivot(self, bone):
        return mm(*self.pivots.get(bone, (0, 0, 0)))

    def _carried(self, placed, bone, point):
        rotation, place = placed[bone]
        return place + rotation @ (point - self._pivot(bone))

    def _blend_holds(self, placed, shares):
        shares = np.maximum(shares, 0) / np.maximum(shares, 0).sum()
        turns, wrists, angles = [], [], []
        for hold in self.holds.values():
            axes, wrist = hold.frame()
            turns.append(placed[hold.bone][0] @ axes)
            wrists.append(self._carried(placed, hold.bone, wrist))
            angles.append([hold.angles[finger.name] for finger in FINGERS])
        return Rotation.from_matrix(turns).mean(shares).as_matrix(), shares @ wrists, np.tensordot(shares, angles, 1)


def _arm(side, hand, wrist):
    """Works back from the wrist. The shoulder is never seen, so it gives way and takes all the twist."""
    shoulder, hang = SHOULDER * HANDEDNESS[side], ELBOW_HANG * HANDEDNESS[side]
    relaxed = unit(wrist - ((wrist + shoulder) / 2 + hang))
    along = unit(hand[:, 1] * WRIST_STIFFNESS + relaxed * (1 - WRIST_STIFFNESS))
    forearm = _swing(hand[:, 1], along) @ hand
    elbow = wrist - along * FOREARM_LENGTH
    upper = unit(elbow - shoulder)
    return {"UpperArm" + side: (_swing(along, upper) @ forearm, elbow - upper * UPPER_ARM_LENGTH),
            "Forearm" + side: (forearm, elbow), "Hand" + side: (hand, wrist)}


def _fingers(side, hand, wrist, angles):
    flip = HANDEDNESS[side]
    placed = {}
    for finger, own in zip(FINGERS, angles):
        for bone, rest, frame, joint in zip(finger.bones(side), finger.bend(finger.rest)[0], *finger.bend(own)):
            placed[bone] = (hand @ (frame @ rest.T * np.outer(flip, flip)), wrist + hand @ (joint * flip))
    return placed
