"""The Hollowgrin's trunk and limbs: a hunched cage of ribs over a hollow belly, long ropes of muscle on the arms and
the springing hind legs of a stag."""

from functools import partial

import numpy as np

from modelling.creatures import anatomy
from modelling.creatures.shapes import Ellipsoid, Tube, between, spline, turn
from models.monsters.hollowgrin._skeleton import (ANKLE, BALL, ELBOW, FINGER_LENGTH, HAND_ALONG, HAND_BACK,
                                                  HAND_THUMBWARD, HIP, KNEE, KNUCKLES, PELVIS, SHOULDER, WRIST,
                                                  on_hand)

CAGE_CENTRE = np.array([0, -0.02, 2.92])
CAGE_AXES = turn(28)
RIB_COUNT = 10
SPINE = [(0, 0.2, 1.98), (0, 0.24, 2.3), (0, 0.27, 2.7), (0, 0.2, 3.0), (0, 0.08, 3.25), (0, -0.1, 3.4),
         (0, -0.36, 3.48)]
VERTEBRA_COUNT = 24
# How much heavier than a man's the muscles of the limbs are.
ARM_BULK, LEG_BULK = 2.75, 2.7

# Knuckle, first joint, second joint and tip of the three long fingers, from the outermost inwards.
FINGERS = [on_hand((KNUCKLES - 0.02 * abs(side) / 0.05, side, 0),
                   (KNUCKLES + 0.2 - short, side * 1.5, -0.035),
                   (KNUCKLES + 0.37 - short * 1.6, side * 1.8, -0.08),
                   (KNUCKLES + FINGER_LENGTH - short * 2, side * 1.9, -0.14))
           for side, short in ((-0.055, 0.05), (0.0, 0.0), (0.055, 0.03))]
THUMB = on_hand((0.05, 0.05, -0.02), (0.13, 0.11, -0.05), (0.2, 0.15, -0.08), (0.26, 0.165, -0.11))
TOES = [np.array([BALL + (side, -0.02 * abs(side) / 0.06, 0), BALL + (side * 1.4, -0.13, 0.0),
                  BALL + (side * 1.7, -0.25 + 0.6 * abs(side), -0.02)])
        for side in (-0.06, 0.0, 0.06)]
SPUR = BALL + (0.0, 0.16, 0.07)


def _in_cage(*point):
    return CAGE_CENTRE + CAGE_AXES @ point


def _rib(clay, index):
    """A rib laid on the cage. It falls from the spine to the flank and climbs again towards the breastbone."""
    low = index / (RIB_COUNT - 1)
    last_angle = np.interp(low, (0, 0.5, 1), (170, 168, 105))
    points = []
    for angle in np.linspace(12, last_angle, 9):
        height = 0.34 - 0.6 * low + np.interp(angle, (12, 70, 125, 170), (0, -0.07, -0.13, -0.11 + 0.15 * low))
        direction = CAGE_AXES @ (np.sin(np.radians(angle)), np.cos(np.radians(angle)), 0)
        points.append(clay.surface_point(_in_cage(0, 0.05, height), direction, -0.008))
    return Tube(points, (0.013, 0.02, 0.022, 0.019, 0.009))


def _sculpt_rib_cage(clay):
    clay.add("Chest", Ellipsoid(CAGE_CENTRE, (0.3, 0.26, 0.46), CAGE_AXES), 0.04, mirror=False)
    clay.add("Chest", Ellipsoid(_in_cage(0, 0, -0.2), (0.29, 0.24, 0.26), CAGE_AXES), 0.04, mirror=False)
    for rib in [_rib(clay, index) for index in range(RIB_COUNT)]:
        clay.add("Chest", rib, 0.022)
    # The hollow under the breastbone, which the last ribs arch over.
    clay.carve(Ellipsoid(_in_cage(0, -0.26, -0.44), (0.2, 0.2, 0.3), CAGE_AXES), 0.04, mirror=False)
    arch = [_in_cage(0.015, -0.255, -0.1), _in_cage(0.12, -0.22, -0.21), _in_cage(0.2, -0.12, -0.34),
            _in_cage(0.21, 0.0, -0.38)]
    clay.add("Chest", Tube(arch, (0.018, 0.022, 0.014)), 0.024)
    breastbone = [clay.surface_point(_in_cage(0, 0, z), CAGE_AXES @ (0, -1, 0), -0.008) for z in (0.32, 0.14, -0.06)]
    clay.add("Chest", Tube(breastbone, (0.036, 0.028, 0.022)), 0.024, mirror=False)


def _sculpt_belly_and_pelvis(clay):
    loin = [(0.04, 0.16, 2.12), (0.036, 0.18, 2.32), (0.05, 0.17, 2.54)]
    clay.add("Spine", Tube(loin, (0.1, 0.085, 0.1)), 0.04)
    flank = [(0.19, 0.08, 2.56), (0.12, 0.1, 2.34), (0.18, 0.1, 2.12)]
    clay.add("Spine", Tube(flank, (0.03, 0.028, 0.034)), 0.06)
    clay.add(None, Tube([(0.05, -0.05, 2.62), (0.04, 0.04, 2.35), (0.03, 0.02, 2.08)], (0.022, 0.02, 0.024)), 0.04)
    clay.add("Hips", Ellipsoid(PELVIS + (0, 0.02, 0), (0.22, 0.15, 0.19)), 0.06, mirror=False)
    clay.add("Hips", Ellipsoid(PELVIS + (0.17, -0.01, 0.1), (0.08, 0.1, 0.11)), 0.04)
    crest = [(0.07, 0.26, 2.14), (0.18, 0.19, 2.2), (0.24, 0.09, 2.18), (0.22, 0.01, 2.1), (0.08, -0.02, 1.93)]
    clay.add("Hips", Tube(crest, (0.022, 0.024, 0.026, 0.026, 0.02)), 0.05)
    clay.add("Hips", Ellipsoid(HIP + (-0.06, 0.08, 0.08), (0.11, 0.1, 0.16)), 0.06)


def _sculpt_neck_and_shoulders(clay):
    # A neck like a bundle of cables, thrust forward out of the hunch.
    clay.add("Neck", Tube([(0, -0.02, 3.3), (0, -0.2, 3.4), (0, -0.38, 3.46)], (0.11, 0.085, 0.09)), 0.06, False)
    for x, z, radius in ((0.06, 0.06, 0.03), (0.09, -0.05, 0.028)):
        cable = [(x * 0.7, 0.0, 3.28 + z), (x, -0.2, 3.39 + z * 0.8), (x * 0.9, -0.42, 3.46 + z * 0.5)]
        clay.add("Neck", Tube(cable, (radius, radius * 0.8, radius)), 0.03)
    throat = [(0.02, -0.16, 3.2), (0.025, -0.32, 3.3), (0.03, -0.44, 3.38)]
    clay.add("Neck", Tube(throat, (0.05, 0.05, 0.06)), 0.03)
    for ring in spline([(0, -0.2, 3.2), (0, -0.32, 3.27), (0, -0.43, 3.33)], 8):
        clay.add("Neck", Ellipsoid(ring, (0.035, 0.022, 0.034), turn(-30)), 0.016, mirror=False)
    collarbone = [(0.04, -0.3, 3.08), (0.17, -0.28, 3.12), (0.33, -0.2, 3.17), SHOULDER + (0, -0.01, 0.07)]
    clay.add("ShoulderLeft", Tube(collarbone, (0.03, 0.022, 0.022, 0.032)), 0.024)
    clay.add("ShoulderLeft", Tube([(0.12, -0.02, 3.22), SHOULDER + (-0.06, 0.01, 0)], (0.1, 0.072)), 0.05)
    trapezius = [(0.03, -0.05, 3.36), (0.16, 0.02, 3.3), SHOULDER + (-0.04, 0.02, 0.07)]
    clay.add(None, Tube(trapezius, (0.03, 0.045, 0.026)), 0.05)
    pectoral = [(0.18, -0.27, 2.92), (0.33, -0.22, 2.99), SHOULDER + (0.06, -0.03, -0.1)]
    clay.add(None, Tube(pectoral, (0.016, 0.036)), 0.04)
    clay.add(None, Tube([(0.23, 0.14, 2.72), (0.34, 0.04, 2.93), SHOULDER + (0.06, 0.04, -0.1)], (0.02, 0.046)), 0.04)
    clay.add("ShoulderLeft", Ellipsoid(SHOULDER + (-0.06, 0.02, -0.04), (0.13, 0.135, 0.13)), 0.04)
    blade = [(0.17, 0.26, 2.86), (0.13, 0.22, 3.02), (0.16, 0.12, 3.16), (0.28, 0.04, 3.22)]
    clay.add("Chest", Tube(blade + [SHOULDER + (0, 0.03, 0.07)], (0.024, 0.018, 0.026, 0.02, 0.028)), 0.032)


def _vertebra_bone(_, y, z):
    """The bone that moves a vertebra centred at the given coordinates."""
    return "Neck" if y < -0.05 else "Hips" if z < 2.2 else "Spine" if z < 2.66 else "Chest"


def vertebrae():
    """Each vertebra's bone, centre and outward direction, from the tail to the skull."""
    return anatomy.vertebrae(SPINE, VERTEBRA_COUNT, _vertebra_bone)


def _sculpt_spine(clay):
    clay.add(None, Tube(SPINE, (0.04, 0.048, 0.064, 0.068, 0.03)), 0.04, mirror=False)
    for _, centre, outward in vertebrae():
        knob = clay.surface_point(centre, outward, 0.006)
        clay.add(None, Tube([centre, knob], (0.034, 0.02)), 0.016, mirror=False)


def _muscle(start, end, span, offsets, radii, bulk):
    """A muscle as `anatomy.muscle` makes it, with its offsets and radii enlarged by `bulk`."""
    return anatomy.muscle(start, end, span, np.multiply(offsets, bulk), np.multiply(radii, bulk))


def _sculpt_arm(clay):
    def upper(span, offsets, radii, blend):
        clay.add("UpperArmLeft", _muscle(SHOULDER, ELBOW, span, offsets, radii, ARM_BULK), blend * ARM_BULK)

    def fore(span, offsets, radii, blend):
        clay.add("ForearmLeft", _muscle(ELBOW, WRIST, span, offsets, radii, ARM_BULK), blend * ARM_BULK)

    clay.add("DeltoidLeft", Tube([SHOULDER, between(SHOULDER, ELBOW, 0.12)], (0.1, 0.085)), 0.04)
    upper((0.2, 0.98), np.zeros((3, 3)), (0.03, 0.024, 0.021, 0.022, 0.028), 0.02)
    upper((0.17, 0.5), [(0.012, 0, 0.01), (0.014, 0, 0.01), (0.01, 0, 0.008)], (0.026, 0.02, 0.01), 0.014)
    upper((0.15, 1), [(0, -0.015, 0), (0, -0.026, -0.005), (0, -0.018, 0)], (0.01, 0.018, 0.017, 0.007), 0.008)
    upper((0.1, 0.95), [(0, 0.018, 0), (-0.004, 0.022, 0), (0, 0.02, 0)], (0.013, 0.02, 0.012, 0.008), 0.008)
    # The point of the elbow stands out behind like a knuckle of the wing of a bat.
    clay.add("UpperArmLeft", Tube([ELBOW - HAND_BACK * 0.04, ELBOW + (0.02, 0.09, 0.03)], (0.03, 0.02)), 0.02)
    fore((0, 1), np.zeros((3, 3)), (0.024, 0.018, 0.013, 0.014), 0.01)
    fore((-0.04, 1), [(-0.004, 0.034, 0), (0, 0.013, -0.004), (0, 0.012, 0)],
         (0.013, 0.015, 0.011, 0.01, 0.013), 0.012)
    fore((0.03, 1), [(0, -0.004, 0), (0, -0.015, 0.004), (0, -0.012, 0)], (0.02, 0.014, 0.01, 0.01, 0.014), 0.014)
    fore((0, 0.7), [(0.012, -0.013, 0.011), (0.013, -0.013, 0.01), (0.004, -0.01, 0)],
         (0.012, 0.022, 0.013, 0.006), 0.008)


_sculpt_digit = partial(anatomy.sculpt_digit, taper=0.14, wide=1.3, deep=0.85, blend=0.01)


def _sculpt_hand(clay):
    axes = np.array([HAND_ALONG, HAND_THUMBWARD, HAND_BACK]).T
    clay.add("HandLeft", Ellipsoid(on_hand((0.11, 0, -0.01)), (0.12, 0.075, 0.03), axes), 0.03)
    for finger in FINGERS:
        clay.add("HandLeft", Tube([between(on_hand((0, 0, 0.015)), finger[0], 0.1), finger[0]], (0.014, 0.018)), 0.016)
        _sculpt_digit(clay, ("FingersLeft", "ClawsLeft", "ClawsLeft"), finger, 0.02)
    _sculpt_digit(clay, ["ThumbLeft"] * 3, THUMB, 0.022)


def _sculpt_leg(clay):
    def thigh(span, offsets, radii, blend):
        clay.add("ThighLeft", _muscle(HIP, KNEE, span, offsets, radii, LEG_BULK), blend * LEG_BULK)

    def shin(span, offsets, radii, blend):
        clay.add("ShinLeft", _muscle(KNEE, ANKLE, span, offsets, radii, LEG_BULK * 0.9), blend * LEG_BULK)

    thigh((0.02, 0.97), np.zeros((3, 3)), (0.055, 0.045, 0.034, 0.028, 0.036), 0.025)
    thigh((0, 0.95), [(0.01, -0.032, 0.01), (0.006, -0.036, 0.01), (0, -0.026, 0.01)], (0.02, 0.034, 0.027, 0.012),
          0.01)
    thigh((0.05, 1), [(-0.02, 0.03, 0.03), (-0.018, 0.026, 0.02), (-0.022, 0.02, 0.01)],
          (0.028, 0.03, 0.018, 0.009), 0.01)
    thigh((0.02, 1), [(0.035, 0.01, 0), (0.026, 0.012, 0), (0.024, 0.018, 0)], (0.024, 0.024, 0.014, 0.009), 0.01)
    clay.add("ShinLeft", Ellipsoid(KNEE + (0, -0.07, 0.01), (0.045, 0.035, 0.055)), 0.024)
    clay.add("ShinLeft", Tube([KNEE + (-0.04, 0.01, 0.03), KNEE + (0.04, 0.01, 0.03)], 0.05), 0.024)
    shin((0.05, 1), np.zeros((3, 3)), (0.03, 0.022, 0.016, 0.014, 0.02), 0.015)
    shin((0.05, 0.6), [(0, -0.012, 0.02), (0, -0.018, 0.02), (0, -0.01, 0.01)], (0.026, 0.03, 0.012), 0.012)
    shin((0.1, 0.75), [(0.014, 0.006, 0.018), (0.012, 0.006, 0.012), (0, 0, 0.005)], (0.016, 0.018, 0.007), 0.01)


def _sculpt_foot(clay):
    # The hock, its sinew, the long bone down to the ball of the foot and a spur behind.
    clay.add("FootLeft", Ellipsoid(ANKLE + (0, 0.02, 0), (0.05, 0.055, 0.055)), 0.02)
    clay.add("ShinLeft", Tube([between(KNEE, ANKLE, 0.55) + (0, 0.07, 0.0), ANKLE + (0, 0.07, 0.0)], (0.024, 0.03)),
             0.03)
    clay.add("FootLeft", Tube([ANKLE, between(ANKLE, BALL, 0.5), BALL + (0, 0.03, 0.02)], (0.042, 0.03, 0.04)), 0.03)
    clay.add("FootLeft", Tube([ANKLE + (0, 0.05, -0.03), between(ANKLE, BALL, 0.6) + (0, 0.04, 0)], (0.02, 0.014)),
             0.02)
    clay.add("FootLeft", Ellipsoid(BALL + (0, -0.03, 0.02), (0.08, 0.09, 0.04)), 0.03)
    clay.add("FootLeft", Tube([BALL + (0, 0.04, 0.03), SPUR], (0.03, 0.018)), 0.02)
    for toe in TOES:
        clay.add("FootLeft", Tube([between(BALL + (0, 0.08, 0.03), toe[0], 0.3), toe[0]], (0.024, 0.03)), 0.016)
        _sculpt_digit(clay, ["ToesLeft"] * 2, toe, 0.024)


def sculpt_body(clay):
    """Adds everything below the skull."""
    for sculpt in (_sculpt_rib_cage, _sculpt_belly_and_pelvis, _sculpt_spine, _sculpt_neck_and_shoulders, _sculpt_arm,
                   _sculpt_hand, _sculpt_leg, _sculpt_foot):
        sculpt(clay)
    clay.stretch_skin(Ellipsoid(SHOULDER + (-0.15, 0.0, 0.0), (0.34, 0.32, 0.24)), 0.028)
    clay.stretch_skin(Ellipsoid((0, 0.1, 2.4), (0.4, 0.4, 0.52)), 0.028, mirror=False)
