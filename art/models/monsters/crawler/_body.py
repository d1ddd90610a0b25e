"""The crawler's trunk and limbs: a starved back bent over four limbs, with the spine standing out along it."""

from functools import partial

import numpy as np

from modelling.creatures import anatomy
from modelling.creatures.shapes import Ellipsoid, Tube, between, spline, turn
from models.monsters.crawler._skeleton import (ANKLE, BALL, ELBOW, HAND_ALONG, HAND_BACK, HAND_THUMBWARD, HIP, KNEE,
                                               SHOULDER, WRIST, on_hand)

CAGE_CENTRE = np.array([0, -0.2, 0.46])
CAGE_RADII = np.array([0.13, 0.2, 0.115])
RIB_COUNT = 10
SPINE = [(0, 0.5, 0.47), (0, 0.37, 0.54), (0, 0.18, 0.575), (0, -0.06, 0.59), (0, -0.3, 0.56), (0, -0.42, 0.52),
         (0, -0.49, 0.48)]
VERTEBRA_COUNT = 26

# Knuckle, middle joint, last joint and tip of each finger, from the little finger to the index.
FINGERS = [on_hand((0.085 - 0.06 * short, side, 0), (0.14 - 0.1 * short, side * 1.4, -0.012),
                   (0.18 - 0.16 * short, side * 1.6, -0.028), (0.205 - 0.2 * short, side * 1.7, -0.04))
           for side, short in ((-0.032, 0.12), (-0.011, 0.02), (0.011, 0.0), (0.032, 0.05))]
THUMB = on_hand((0.02, 0.03, -0.006), (0.05, 0.05, -0.02), (0.08, 0.062, -0.03), (0.1, 0.066, -0.038))
TOES = [np.array([BALL + (side, short, 0), BALL + (side * 1.3, short - 0.04, -0.004),
                  BALL + (side * 1.45, short * 1.3 - 0.075, -0.012)])
        for side, short in ((-0.028, 0.0), (-0.002, -0.006), (0.022, 0.004), (0.042, 0.02))]


def _in_cage(x, y, z):
    return CAGE_CENTRE + np.array([x, y, z]) * CAGE_RADII


def _rib(clay, index):
    """A rib laid on the cage from the spine, down the flank and in under the belly, sloping back as it goes."""
    along = index / (RIB_COUNT - 1)
    y = -0.75 + 1.5 * along
    last_angle = np.interp(along, (0, 0.6, 1), (150, 145, 110))
    points = []
    for angle in np.linspace(12, last_angle, 8):
        sweep = y + 0.22 * angle / 180
        direction = (np.sin(np.radians(angle)) / CAGE_RADII[0], 0, np.cos(np.radians(angle)) / CAGE_RADII[2])
        points.append(clay.surface_point(_in_cage(0, sweep, 0), direction, -0.003))
    return Tube(points, (0.005, 0.0085, 0.0095, 0.008, 0.004))


def _sculpt_rib_cage(clay):
    clay.add("Chest", Ellipsoid(CAGE_CENTRE, CAGE_RADII), 0.02, mirror=False)
    clay.add("Chest", Ellipsoid(_in_cage(0, -0.55, 0.1), (0.115, 0.1, 0.1)), 0.02, mirror=False)
    for rib in [_rib(clay, index) for index in range(RIB_COUNT)]:
        clay.add("Chest", rib, 0.009)
    clay.carve(Ellipsoid(_in_cage(0, 0.75, -0.75), (0.085, 0.09, 0.06)), 0.02, mirror=False)
    breastbone = [clay.surface_point(_in_cage(0, y, 0), (0, 0, -1), -0.004) for y in (-0.75, -0.3, 0.15)]
    clay.add("Chest", Tube(breastbone, (0.016, 0.013, 0.01)), 0.01, mirror=False)


def _sculpt_belly_and_pelvis(clay):
    loin = [(0.02, 0.04, 0.52), (0.022, 0.17, 0.53), (0.024, 0.3, 0.52)]
    clay.add("Spine", Tube(loin, (0.045, 0.04, 0.045)), 0.02)
    belly = [(0, -0.02, 0.44), (0, 0.12, 0.46), (0, 0.26, 0.46)]
    clay.add("Spine", Tube(belly, (0.06, 0.045, 0.05)), 0.03, mirror=False)
    clay.add("Hips", Ellipsoid((0, 0.37, 0.49), (0.1, 0.09, 0.07)), 0.03, mirror=False)
    crest = [(0.03, 0.27, 0.545), (0.09, 0.29, 0.525), (0.115, 0.33, 0.5), (0.1, 0.4, 0.47), (0.04, 0.45, 0.44)]
    clay.add("Hips", Tube(crest, (0.011, 0.012, 0.013, 0.012, 0.01)), 0.025)
    clay.add("Hips", Ellipsoid((0.08, 0.42, 0.47), (0.05, 0.07, 0.06)), 0.03)
    tail = [(0, 0.46, 0.47), (0, 0.5, 0.45), (0, 0.52, 0.42)]
    clay.add("Hips", Tube(tail, (0.02, 0.014, 0.009)), 0.015, mirror=False)


def _sculpt_neck_and_shoulders(clay):
    clay.add("Neck", Tube([(0, -0.33, 0.52), (0, -0.42, 0.5), (0, -0.49, 0.47)], (0.05, 0.04, 0.042)), 0.03, False)
    throat = [(0.012, -0.36, 0.44), (0.016, -0.44, 0.43), (0.022, -0.5, 0.42)]
    clay.add("Neck", Tube(throat, (0.026, 0.026, 0.03)), 0.015)
    for ring in spline([(0, -0.37, 0.44), (0, -0.44, 0.425), (0, -0.5, 0.415)], 7):
        clay.add("Neck", Ellipsoid(ring, (0.017, 0.011, 0.016), turn(-70)), 0.007, mirror=False)
    collarbone = [(0.02, -0.4, 0.45), (0.08, -0.41, 0.45), SHOULDER + (0, -0.03, 0.02)]
    clay.add("ShoulderLeft", Tube(collarbone, (0.013, 0.011, 0.014)), 0.012)
    clay.add("ShoulderLeft", Ellipsoid(SHOULDER + (-0.02, 0.01, 0.01), (0.055, 0.06, 0.055)), 0.02)
    blade = [(0.05, -0.14, 0.57), (0.1, -0.2, 0.56), (0.12, -0.3, 0.52), SHOULDER + (0, 0, 0.04)]
    clay.add("Chest", Tube(blade, (0.012, 0.015, 0.012, 0.013)), 0.014)
    clay.add("Chest", Ellipsoid((0.085, -0.22, 0.54), (0.05, 0.08, 0.025), turn(0, -25)), 0.02)
    trapezius = [(0.02, -0.38, 0.55), (0.08, -0.32, 0.54), SHOULDER + (-0.02, 0.0, 0.04)]
    clay.add(None, Tube(trapezius, (0.012, 0.02, 0.012)), 0.022)


def _vertebra_bone(_x, y, _z):
    """The bone that moves a vertebra centred at the given coordinates."""
    return "Neck" if y < -0.36 else "Hips" if y > 0.3 else "Spine" if y > -0.05 else "Chest"


def vertebrae():
    """Each vertebra's bone, centre and outward direction, from the tail to the skull."""
    return anatomy.vertebrae(SPINE, VERTEBRA_COUNT, _vertebra_bone)


def _sculpt_spine(clay):
    clay.add(None, Tube(SPINE, (0.018, 0.024, 0.028, 0.03, 0.026, 0.016)), 0.018, mirror=False)
    for _, centre, outward in vertebrae():
        knob = clay.surface_point(centre, outward, 0.006)
        clay.add(None, Tube([centre, knob], (0.018, 0.011)), 0.007, mirror=False)
        clay.add(None, Tube([centre, knob - (0, 0, 0.008) + (0.02, 0, 0)], (0.009, 0.006)), 0.006)


_muscle = anatomy.muscle


def _sculpt_arm(clay):
    clay.add("DeltoidLeft", Tube([SHOULDER, between(SHOULDER, ELBOW, 0.15)], (0.04, 0.036)), 0.02)
    clay.add("UpperArmLeft", _muscle(SHOULDER, ELBOW, (0.15, 0.98), np.zeros((3, 3)), (0.028, 0.024, 0.02, 0.022)),
             0.02)
    clay.add("UpperArmLeft", _muscle(SHOULDER, ELBOW, (0.2, 0.85), [(0, 0.012, 0.01), (0, 0.018, 0.012), (0, 0.01, 0)],
                                     (0.012, 0.02, 0.009)), 0.01)
    clay.add("UpperArmLeft", Ellipsoid(ELBOW + (0.012, 0.01, 0.012), (0.02, 0.02, 0.02)), 0.01)
    clay.add("ForearmLeft", _muscle(ELBOW, WRIST, (0, 1), np.zeros((3, 3)), (0.022, 0.018, 0.012, 0.012)), 0.01)
    clay.add("ForearmLeft", _muscle(ELBOW, WRIST, (0.02, 0.75), [(0.012, 0, 0.004), (0.014, 0.004, 0), (0.006, 0, 0)],
                                    (0.012, 0.017, 0.008)), 0.01)
    clay.add("ForearmLeft", _muscle(ELBOW, WRIST, (0.05, 0.8), [(-0.008, -0.01, 0), (-0.01, -0.012, 0), (0, -0.006, 0)],
                                    (0.012, 0.015, 0.007)), 0.01)


_sculpt_digit = partial(anatomy.sculpt_digit, taper=0.12, wide=1.25, deep=0.85, blend=0.004)


def _sculpt_hand(clay):
    axes = np.array([HAND_ALONG, HAND_THUMBWARD, HAND_BACK]).T
    clay.add("HandLeft", Ellipsoid(on_hand((0.05, 0, 0.002)), (0.055, 0.034, 0.012), axes), 0.012)
    for finger in FINGERS:
        clay.add("HandLeft", Tube([between(on_hand((0, 0, 0.006)), finger[0], 0.15), finger[0]], (0.006, 0.008)),
                 0.007)
        _sculpt_digit(clay, ("FingersLeft", "ClawsLeft", "ClawsLeft"), finger, 0.0088)
    _sculpt_digit(clay, ["ThumbLeft"] * 3, THUMB, 0.01)


def _sculpt_leg(clay):
    clay.add("ThighLeft", _muscle(HIP, KNEE, (0.02, 0.97), np.zeros((3, 3)), (0.05, 0.042, 0.03, 0.026)), 0.025)
    clay.add("ThighLeft", _muscle(HIP, KNEE, (0.05, 0.9), [(0, 0.03, 0), (0, 0.032, 0), (0, 0.02, 0)],
                                  (0.02, 0.03, 0.012)), 0.012)
    clay.add("ShinLeft", Ellipsoid(KNEE + (0, -0.025, 0.004), (0.02, 0.016, 0.024)), 0.012)
    clay.add("ShinLeft", _muscle(KNEE, ANKLE, (0.05, 1), np.zeros((3, 3)), (0.026, 0.02, 0.016, 0.017)), 0.014)
    clay.add("ShinLeft", _muscle(KNEE, ANKLE, (0.05, 0.75), [(0, 0.004, 0.018), (0, 0.004, 0.024), (0, 0, 0.012)],
                                 (0.012, 0.022, 0.009)), 0.012)


def _sculpt_foot(clay):
    clay.add("FootLeft", Tube([ANKLE + (-0.016, 0, 0), ANKLE + (0.016, 0, 0)], 0.014), 0.008)
    clay.add("FootLeft", Tube([ANKLE + (0, 0.02, 0.01), ANKLE + (0, 0.035, -0.02)], (0.016, 0.018)), 0.015)
    clay.add("FootLeft", Tube([ANKLE, between(ANKLE, BALL, 0.6), BALL + (0, 0.01, 0)], (0.02, 0.018, 0.022)), 0.015)
    for toe in TOES:
        clay.add("FootLeft", Tube([between(ANKLE, toe[0], 0.3), toe[0]], (0.009, 0.012)), 0.007)
        _sculpt_digit(clay, ["ToesLeft"] * 2, toe, 0.011)


def sculpt_body(clay):
    """Adds everything behind the skull."""
    for sculpt in (_sculpt_rib_cage, _sculpt_belly_and_pelvis, _sculpt_spine, _sculpt_neck_and_shoulders, _sculpt_arm,
                   _sculpt_hand, _sculpt_leg, _sculpt_foot):
        sculpt(clay)
    clay.stretch_skin(Ellipsoid((0.12, -0.34, 0.47), (0.12, 0.12, 0.1)), 0.012)
    clay.stretch_skin(Ellipsoid((0, 0.2, 0.5), (0.14, 0.22, 0.12)), 0.012, mirror=False)
