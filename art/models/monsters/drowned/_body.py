"""The drowned's trunk and limbs: a rib cage and a spine under flesh that the water has blown up and split."""

from functools import partial

import numpy as np

from modelling.creatures import anatomy
from modelling.creatures.shapes import Ellipsoid, Tube, between, turn
from models.monsters.drowned._skeleton import (ANKLE, BALL, ELBOW, HAND_ALONG, HAND_BACK, HAND_THUMBWARD, HIP, KNEE,
                                               LONG_HAND, SHOULDER, WRIST, on_hand)

CAGE_CENTRE = np.array([0, 0.0, 1.38])
CAGE_AXES = turn(12)
RIB_COUNT = 8
SPINE = [(0, 0.12, 0.98), (0, 0.135, 1.14), (0, 0.145, 1.3), (0, 0.12, 1.45), (0, 0.05, 1.57), (0, -0.07, 1.63)]
VERTEBRA_COUNT = 18
# The ribs show through where the skin of the left flank has burst.
BURST = np.array([0.2, 0.02, 1.32])


def _finger_joints(stretch):
    """Knuckle, middle joint, last joint and tip of each finger, from the little finger to the index."""
    def place(*points):
        return on_hand(*points, stretch=stretch)
    return [place((0.11 - 0.08 * short, side, 0), (0.185 - 0.16 * short, side * 1.5, -0.012),
                  (0.235 - 0.3 * short, side * 1.8, -0.03), (0.265 - 0.34 * short, side * 1.9, -0.045))
            for side, short in ((-0.04, 0.1), (-0.014, 0.02), (0.014, 0.0), (0.041, 0.04))]


FINGERS = _finger_joints(1.0)
LONG_FINGERS = _finger_joints(LONG_HAND)
THUMB = on_hand((0.025, 0.02, -0.005), (0.065, 0.062, -0.022), (0.1, 0.085, -0.038), (0.13, 0.092, -0.05))
TOES = [np.array([BALL + (side, short, 0), BALL + (side * 1.3, short - 0.04, 0.002),
                  BALL + (side * 1.45, short * 1.3 - 0.075, -0.008)])
        for side, short in ((-0.034, 0.0), (-0.004, -0.006), (0.026, 0.004), (0.05, 0.02))]


def _in_cage(*point):
    return CAGE_CENTRE + CAGE_AXES @ point


def _rib(clay, index, lift):
    """A rib that falls from the spine round the flank towards the breastbone."""
    low = index / (RIB_COUNT - 1)
    points = []
    for angle in np.linspace(12, 150 - 25 * low, 7):
        height = 0.15 - 0.27 * low + np.interp(angle, (12, 70, 150), (0, -0.035, -0.05))
        direction = CAGE_AXES @ (np.sin(np.radians(angle)), np.cos(np.radians(angle)), 0)
        points.append(clay.surface_point(_in_cage(0, 0.02, height), direction, lift))
    return Tube(points, (0.007, 0.011, 0.012, 0.01, 0.005))


def _sculpt_trunk(clay):
    """A barrel of a chest and a belly that hangs over the hips, blown up by the gas of rotting."""
    clay.add("Chest", Ellipsoid(CAGE_CENTRE, (0.2, 0.16, 0.22), CAGE_AXES), 0.03, mirror=False)
    clay.add("Spine", Ellipsoid((0, -0.04, 1.15), (0.215, 0.2, 0.2), turn(-8)), 0.08, mirror=False)
    clay.add("Hips", Ellipsoid((0, -0.07, 1.03), (0.19, 0.15, 0.13)), 0.06, mirror=False)
    clay.add("Hips", Ellipsoid((0, 0.07, 0.97), (0.17, 0.11, 0.11)), 0.05, mirror=False)
    clay.add("Hips", Ellipsoid((0.1, 0.08, 0.93), (0.09, 0.08, 0.1)), 0.04)
    clay.add("Spine", Ellipsoid((0.14, 0.02, 1.12), (0.1, 0.13, 0.12)), 0.05)
    # The flesh of the left flank has split and sunk, and the ribs stand out of it.
    clay.carve(Ellipsoid(BURST, (0.07, 0.12, 0.1), turn(0, 0, 25)), 0.03, mirror=False)
    for index in range(RIB_COUNT):
        clay.add("Chest", _rib(clay, index, -0.006), 0.012)
    clay.add("Chest", Tube([_in_cage(0, -0.158, z) for z in (0.15, 0.05, -0.06)], (0.02, 0.017, 0.014)), 0.02, False)
    for _, centre, outward in vertebrae():
        clay.add(None, Tube([centre, clay.surface_point(centre, outward, 0.003)], (0.02, 0.012)), 0.01, mirror=False)
    # Sagging breasts of fat and a navel drowned in the swelling.
    clay.add("Chest", Ellipsoid((0.1, -0.15, 1.33), (0.085, 0.06, 0.07), turn(20)), 0.04)
    clay.carve(Ellipsoid((0, -0.243, 1.12), (0.012, 0.01, 0.016)), 0.01, mirror=False)


def _vertebra_bone(_, y, z):
    """The bone that moves a vertebra centred at the given coordinates."""
    return "Neck" if y < -0.02 else "Hips" if z < 1.1 else "Spine" if z < 1.3 else "Chest"


def vertebrae():
    """Each vertebra's bone, centre and outward direction, from the tail to the skull."""
    return anatomy.vertebrae(SPINE, VERTEBRA_COUNT, _vertebra_bone)


def _sculpt_neck_and_shoulders(clay):
    clay.add("Neck", Tube([(0, 0.0, 1.52), (0, -0.08, 1.6), (0, -0.15, 1.64)], (0.085, 0.08, 0.07)), 0.05, False)
    clay.add("Neck", Ellipsoid((0, -0.13, 1.545), (0.1, 0.07, 0.06)), 0.04, mirror=False)
    trapezius = [(0.02, -0.08, 1.64), (0.12, 0.0, 1.57), SHOULDER + (-0.02, 0.01, 0.04)]
    clay.add("ShoulderLeft", Tube(trapezius, (0.04, 0.05, 0.04)), 0.04)
    collarbone = [(0.02, -0.15, 1.5), (0.12, -0.14, 1.52), SHOULDER + (0, -0.03, 0.035)]
    clay.add("ShoulderLeft", Tube(collarbone, (0.018, 0.014, 0.02)), 0.02)
    clay.add("ShoulderLeft", Ellipsoid((0.17, -0.02, 1.47), (0.09, 0.1, 0.09)), 0.04)


_muscle = anatomy.muscle


def _sculpt_arms(clay):
    clay.add("DeltoidLeft", Tube([SHOULDER, between(SHOULDER, ELBOW, 0.15)], (0.075, 0.07)), 0.03)
    clay.add("UpperArmLeft", _muscle(SHOULDER, ELBOW, (0.15, 1), np.zeros((3, 3)), (0.085, 0.085, 0.07, 0.058)), 0.04)
    clay.add("UpperArmLeft", _muscle(SHOULDER, ELBOW, (0.3, 0.8), [(0, 0.02, 0), (0, 0.03, -0.01), (0, 0.02, 0)],
                                     (0.03, 0.045, 0.03)), 0.03)
    clay.add("UpperArmLeft", Tube([ELBOW + (0, 0.03, 0), ELBOW + (0, 0.045, 0)], 0.02), 0.02)
    clay.add("ForearmLeft", _muscle(ELBOW, WRIST, (0, 1), np.zeros((3, 3)), (0.062, 0.066, 0.05, 0.036)), 0.03)
    clay.add("ForearmLeft", _muscle(ELBOW, WRIST, (0.05, 0.7), [(0.015, -0.015, 0), (0.02, -0.02, 0), (0, -0.01, 0)],
                                    (0.02, 0.035, 0.02)), 0.02)


_sculpt_digit = partial(anatomy.sculpt_digit, taper=0.12, wide=1.2, deep=0.9, blend=0.006)


def _sculpt_hand(clay, fingers, stretch, side):
    """One hand; the other side's bones are reached by mirroring when the side is Right."""
    axes = np.array([HAND_ALONG, HAND_THUMBWARD, HAND_BACK]).T
    mirror = np.array([-1.0, 1.0, 1.0]) if side == "Right" else np.ones(3)

    def put(shape):
        return shape.mirrored() if side == "Right" else shape

    palm = Ellipsoid(on_hand((0.058, 0, -0.004), stretch=stretch), (0.062 * stretch, 0.05, 0.022), axes)
    clay.add("Hand" + side, put(palm), 0.02, mirror=False)
    for finger in fingers:
        knuckle = Tube([between(on_hand((0, 0, 0.008)), finger[0], 0.2), finger[0]], (0.011, 0.013))
        clay.add("Hand" + side, put(knuckle), 0.01, mirror=False)
        joints = finger * mirror
        _sculpt_digit(clay, ("Fingers" + side, "Claws" + side, "Claws" + side), joints, 0.0135, False)
    _sculpt_digit(clay, ["Thumb" + side] * 3, THUMB * mirror, 0.015, False)


def _sculpt_legs(clay):
    clay.add("ThighLeft", _muscle(HIP, KNEE, (0, 1), np.zeros((3, 3)), (0.14, 0.13, 0.11, 0.085, 0.07)), 0.06)
    clay.add("ThighLeft", _muscle(HIP, KNEE, (0.1, 0.7), [(0.02, -0.03, 0), (0.03, -0.03, 0), (0.02, -0.02, 0)],
                                  (0.07, 0.08, 0.05)), 0.05)
    clay.add("ShinLeft", Ellipsoid(KNEE + (0, -0.04, 0), (0.05, 0.03, 0.045)), 0.03)
    clay.add("ShinLeft", _muscle(KNEE, ANKLE, (0.02, 1), np.zeros((3, 3)), (0.075, 0.08, 0.068, 0.055, 0.055)), 0.04)
    clay.add("ShinLeft", _muscle(KNEE, ANKLE, (0.1, 0.7), [(0, 0.03, 0), (0, 0.04, 0), (0, 0.02, 0)],
                                 (0.04, 0.06, 0.03)), 0.04)
    # Swollen ankles that spill over the feet.
    clay.add("FootLeft", Ellipsoid(ANKLE + (0, 0, -0.01), (0.06, 0.07, 0.055)), 0.03)
    clay.add("FootLeft", Ellipsoid(between(ANKLE, BALL, 0.5) - (0, 0, 0.02), (0.055, 0.11, 0.03), turn(15)), 0.03)
    for toe in TOES:
        clay.add("FootLeft", Tube([between(ANKLE, toe[0], 0.25), toe[0]], (0.014, 0.016)), 0.01)
        _sculpt_digit(clay, ["ToesLeft"] * 2, toe, 0.015, True)


def sculpt_body(clay):
    """Adds everything below the skull."""
    _sculpt_trunk(clay)
    _sculpt_neck_and_shoulders(clay)
    _sculpt_arms(clay)
    _sculpt_hand(clay, LONG_FINGERS, LONG_HAND, "Left")
    _sculpt_hand(clay, FINGERS, 1.0, "Right")
    _sculpt_legs(clay)
    clay.stretch_skin(Ellipsoid((0.2, -0.02, 1.5), (0.16, 0.16, 0.12)), 0.02)
    clay.stretch_skin(Ellipsoid((0, 0.0, 1.1), (0.25, 0.25, 0.2)), 0.02, mirror=False)
