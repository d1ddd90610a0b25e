"""Ways in which a hand holds something. Fingers close until they touch it, or reach for a given point."""

from dataclasses import dataclass, field

import numpy as np
from scipy.optimize import least_squares

from modelling.creatures.shapes import MIRROR, between, turn, unit
from modelling.first_person.hands import FINGERS, MIDDLE, THUMB, mm

HANDEDNESS = {"Right": np.ones(3), "Left": MIRROR}
OPEN = (0, -10, 4, 2)
TIGHTEST = np.array([88, 102, 66])
CLOSING_STEP = np.array([1.5, 1.5, 1.1])
SQUEEZE = 0.0012  # Flesh gives this much against what it holds.
FINGER_LIMITS = ((-22, -20, 0, 0), (22, 90, 105, 75))
THUMB_LIMITS = ((-50, -45, -5, -15), (50, 55, 60, 75))
EASE = 0.00004  # Metres of miss that are worth one degree of strain.
LOOSE = {"Thumb": (-8, 8, 18, 20), "Index": (3, 22, 34, 16), "Middle": (0, 30, 44, 22), "Ring": (-2, 38, 50, 25),
         "Little": (-5, 46, 52, 28)}


@dataclass
class Hold:
    """Where a hand lies on a bone, as that bone stands in the item's model."""

    side: str
    bone: str
    knuckle: tuple  # The root of the middle finger.
    along: tuple  # From the wrist towards that knuckle.
    back: tuple  # Out of the back of the hand.
    tips: dict = field(default_factory=dict)  # Points that fingers reach for, by finger.
    angles: dict = field(default_factory=dict)  # Fingers posed outright; `fit` adds the rest.

    def frame(self):
        """The hand's axes and the place of its wrist."""
        along = unit(self.along)
        across = unit(np.cross(along, self.back))
        axes = np.column_stack([across, along, np.cross(across, along)])
        return axes, mm(*self.knuckle) - axes @ (MIDDLE.root * HANDEDNESS[self.side])

    def fit(self, clearance):
        """Poses the remaining fingers; `clearance` gives the distance from a point to the thing held."""
        self.angles = {finger.name: self._pose(finger, clearance) for finger in FINGERS}

    def beads(self):
        """Rows of (centre, radius) that fill the fitted fingers, for the other hand to close over."""
        return [bead for finger in FINGERS for bone in self._beads(finger, self.angles[finger.name]) for bead in bone]

    def _pose(self, finger, clearance):
        if finger.name in self.angles:
            return self.angles[finger.name]
        if finger.name in self.tips:
            return self._reach(finger, mm(*self.tips[finger.name]))
        return self._close(finger, clearance)

    def _joints(self, finger, angles):
        axes, wrist = self.frame()
        return wrist + (finger.bend(angles)[1] * HANDEDNESS[self.side]) @ axes.T

    def _beads(self, finger, angles):
        joints = self._joints(finger, angles)
        return [[(between(*joints[bone:bone + 2], share), between(*finger.radii[bone:bone + 2], share))
                 for share in (0.6, 1)] for bone in range(3)]

    def _reach(self, finger, target):
        def miss(angles):
            strain = [angles[0], angles[1] / 2, (angles[3] - angles[2] * 0.65) * 2]
            return np.append(self._joints(finger, angles)[-1] - target, np.multiply(strain, EASE))

        limits = THUMB_LIMITS if finger is THUMB else FINGER_LIMITS
        return least_squares(miss, (0, 10, 25, 15), bounds=limits, gtol=1e-12).x

    def _close(self, finger, clearance):
        angles = np.array(OPEN, float)
        free = np.ones(3, bool)
        while free.any():
            angles[1:] += CLOSING_STEP * free
            free &= angles[1:] < TIGHTEST
            for bone, beads in enumerate(self._beads(finger, angles)):
                if any(clearance(centre) < radius - SQUEEZE for centre, radius in beads):
                    free[:bone + 1] = False
        return angles


def around_shaft(side, bone, centre, radius, rotation=(0, 0, 0), thumb=None):
    """A fist closed on a round shaft, thumb uppermost and knuckles ahead until `rotation` turns it about `centre`.

    `thumb` is where the thumb's tip goes, from the centre and for a right hand; by default it closes the ring.
    """
    axes = turn(*rotation)

    def turned(*vector):
        return axes @ (np.array(vector) * HANDEDNESS[side])

    def clearance(point):
        return np.linalg.norm(np.cross(point - mm(*centre), axes[:, 2])) - mm(radius)[0]

    tip = centre + turned(*(thumb or (-radius - 9, 8, 24)))
    hold = Hold(side, bone, centre + turned(radius + 16, 10, 0), turned(0.3, 1, 0.12), turned(1, -0.3, 0),
                tips={"Thumb": tip})
    hold.fit(clearance)
    return hold


def hanging(side):
    """A hand with nothing to do, below the view."""
    flip = HANDEDNESS[side]
    return Hold(side, "Root", (230, 170, -480) * flip, (0, 1, -0.4), (1, 0, 0.4) * flip, angles=LOOSE)
