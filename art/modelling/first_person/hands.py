"""The right hand's proportions, about its wrist: fingers along Y, the back towards Z and the thumb towards -X."""

from dataclasses import dataclass

import numpy as np

from modelling.creatures.shapes import turn

MILLIMETRE = 0.001
FOREARM_LENGTH, UPPER_ARM_LENGTH = 0.27, 0.3


def mm(*values):
    """Millimetres as an array of metres."""
    return np.array(values, float) * MILLIMETRE


@dataclass
class Finger:
    """Three bones in a row. Its four angles are the spread towards the thumb's side and the curl of each joint."""

    name: str
    root: np.ndarray
    lengths: np.ndarray
    radii: np.ndarray  # At the three joints and the tip.
    rest: tuple
    axes: np.ndarray

    def bones(self, side):
        """The names of its bones, from the palm outward."""
        return [f"{self.name}{number}{side}" for number in (1, 2, 3)]

    def bend(self, angles):
        """The axes of the three bones, and the places of the three joints and the tip."""
        spread = self.axes @ turn(yaw=angles[0])
        frames = [spread @ turn(pitch=-curl) for curl in np.cumsum(angles[1:])]
        steps = [frame[:, 1] * length for frame, length in zip(frames, self.lengths)]
        return frames, np.cumsum([self.root, *steps], axis=0)


THUMB = Finger("Thumb", mm(-19, 22, -7), mm(45, 33, 23), mm(17, 12.5, 11, 9.4), (0, 0, 12, 12), turn(-22, -58, 40))
INDEX = Finger("Index", mm(-27, 90, 0), mm(43, 25, 17), mm(11.2, 9.8, 8.6, 7.6), (11, 18, 28, 14), turn(roll=4))
MIDDLE = Finger("Middle", mm(-6, 94, 3), mm(46, 28, 18), mm(11.2, 9.9, 8.8, 7.8), (1, 18, 28, 14), turn())
RING = Finger("Ring", mm(14, 89, 1), mm(43, 27, 17), mm(10.6, 9.4, 8.3, 7.4), (-9, 18, 28, 14), turn(roll=3))
LITTLE = Finger("Little", mm(32, 80, -4), mm(34, 20, 16), mm(9.8, 8.5, 7.6, 6.8), (-21, 18, 28, 14), turn(roll=9))
FINGERS = (THUMB, INDEX, MIDDLE, RING, LITTLE)
