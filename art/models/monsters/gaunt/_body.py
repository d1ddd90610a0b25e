"""The gaunt's trunk and limbs: bones and wasted muscle, with nothing between them and the skin."""

from functools import partial

import numpy as np

from modelling.creatures import anatomy
from modelling.creatures.shapes import Ellipsoid, Tube, between, spline, turn
from models.monsters.gaunt._skeleton import (ANKLE, BALL, ELBOW, HAND_ALONG, HAND_BACK, HAND_THUMBWARD, HIP, KNEE,
                                             SHOULDER, WRIST, on_hand, on_head)

CAGE_CENTRE = np.array([0, -0.025, 1.585])
CAGE_AXES = turn(20)
RIB_COUNT = 9
SPINE = [(0, 0.1, 1.04), (0, 0.1, 1.2), (0, 0.108, 1.37), (0, 0.085, 1.55), (0, 0.03, 1.71), (0, -0.08, 1.81),
         (0, -0.21, 1.865)]
VERTEBRA_COUNT = 22

# Knuckle, middle joint, last joint and tip of each finger, from the little finger to the index.
FINGERS = [on_hand((0.125 - 0.1 * short, side, 0), (0.215 - 0.2 * short, side * 1.6, -0.012),
                   (0.275 - 0.36 * short, side * 1.95, -0.032), (0.305 - 0.42 * short, side * 2.1, -0.048))
           for side, short in ((-0.039, 0.11), (-0.013, 0.02), (0.013, 0.0), (0.039, 0.04))]
THUMB = on_hand((0.025, 0.018, -0.005), (0.07, 0.066, -0.025), (0.118, 0.092, -0.042), (0.155, 0.1, -0.055))
TOES = [np.array([BALL + (side, short, 0), BALL + (side * 1.3, short - 0.045, 0.002),
                  BALL + (side * 1.5, short * 1.3 - 0.085, -0.01)])
        for side, short in ((-0.03, 0.0), (-0.002, -0.006), (0.024, 0.004), (0.046, 0.022))]


def _in_cage(*point):
    return CAGE_CENTRE + CAGE_AXES @ point


def _rib(clay, index):
    """A rib laid on the cage. It falls from the spine to the flank and climbs again towards the breastbone."""
    low = index / (RIB_COUNT - 1)
    last_angle = np.interp(low, (0, 0.5, 1), (172, 172, 112))
    points = []
    for angle in np.linspace(14, last_angle, 8):
        height = 0.165 - 0.285 * low + np.interp(angle, (14, 70, 125, 172), (0, -0.03, -0.06, -0.055 + 0.07 * low))
        direction = CAGE_AXES @ (np.sin(np.radians(angle)), np.cos(np.radians(angle)), 0)
        points.append(clay.surface_point(_in_cage(0, 0.03, height), direction, -0.004))
    return Tube(points, (0.006, 0.0095, 0.0105, 0.009, 0.004))


def _sculpt_rib_cage(clay):
    clay.add("Chest", Ellipsoid(CAGE_CENTRE, (0.158, 0.128, 0.225), CAGE_AXES), 0.02, mirror=False)
    clay.add("Chest", Ellipsoid(_in_cage(0, 0, -0.09), (0.152, 0.122, 0.125), CAGE_AXES), 0.02, mirror=False)
    for rib in [_rib(clay, index) for index in range(RIB_COUNT)]:
        clay.add("Chest", rib, 0.011)
    clay.carve(Ellipsoid(_in_cage(0, -0.125, -0.2), (0.098, 0.095, 0.15), CAGE_AXES), 0.02, mirror=False)
    arch = [_in_cage(0.008, -0.128, -0.04), _in_cage(0.06, -0.112, -0.095), _in_cage(0.1, -0.062, -0.165),
            _in_cage(0.105, 0.0, -0.185)]
    clay.add("Chest", Tube(arch, (0.009, 0.011, 0.007)), 0.012)
    breastbone = [clay.surface_point(_in_cage(0, 0, z), CAGE_AXES @ (0, -1, 0), -0.004) for z in (0.16, 0.07, -0.03)]
    clay.add("Chest", Tube(breastbone, (0.018, 0.014, 0.011)), 0.012, mirror=False)


def _sculpt_belly_and_pelvis(clay):
    loin = [(0.02, 0.06, 1.19), (0.018, 0.065, 1.28), (0.028, 0.055, 1.39)]
    clay.add("Spine", Tube(loin, (0.052, 0.044, 0.055)), 0.02)
    flank = [(0.105, 0.03, 1.4), (0.068, 0.045, 1.28), (0.095, 0.05, 1.17)]
    clay.add("Spine", Tube(flank, (0.016, 0.015, 0.018)), 0.03)
    clay.add(None, Tube([(0.026, -0.04, 1.47), (0.02, 0.012, 1.3), (0.016, 0.0, 1.1)], (0.012, 0.011, 0.012)), 0.02)
    clay.add("Hips", Ellipsoid((0, 0.06, 1.07), (0.115, 0.075, 0.1)), 0.03, mirror=False)
    clay.add("Hips", Ellipsoid((0.088, 0.045, 1.125), (0.04, 0.05, 0.055)), 0.02)
    crest = [(0.035, 0.122, 1.14), (0.095, 0.085, 1.175), (0.126, 0.035, 1.16), (0.112, -0.004, 1.115),
             (0.04, -0.01, 1.02)]
    clay.add("Hips", Tube(crest, (0.012, 0.012, 0.013, 0.013, 0.01)), 0.03)
    clay.add("Hips", Ellipsoid((0.075, 0.09, 1.06), (0.055, 0.05, 0.085)), 0.03)


def _sculpt_neck_and_shoulders(clay):
    clay.add("Neck", Tube([(0, -0.11, 1.775), (0, -0.2, 1.82), (0, -0.26, 1.865)], (0.048, 0.036, 0.04)), 0.03, False)
    clay.add("Neck", Tube([(0.018, -0.175, 1.7), (0.036, -0.22, 1.795), on_head((0.048, 0.03, -0.02))], 0.011), 0.012)
    throat = [(0.012, -0.15, 1.72), (0.016, -0.21, 1.795), (0.026, -0.275, 1.855)]
    clay.add("Neck", Tube(throat, (0.028, 0.028, 0.034)), 0.015)
    for ring in spline([(0, -0.17, 1.735), (0, -0.235, 1.785), (0, -0.285, 1.815)], 8):
        clay.add("Neck", Ellipsoid(ring, (0.018, 0.011, 0.018), turn(-35)), 0.008, mirror=False)
    collarbone = [(0.02, -0.172, 1.7), (0.09, -0.165, 1.725), (0.16, -0.115, 1.755), SHOULDER + (0, -0.005, 0.038)]
    clay.add("ShoulderLeft", Tube(collarbone, (0.015, 0.011, 0.011, 0.016)), 0.012)
    clay.add("ShoulderLeft", Tube([(0.06, -0.05, 1.755), SHOULDER + (-0.03, 0.005, 0)], (0.05, 0.036)), 0.025)
    trapezius = [(0.02, -0.17, 1.85), (0.08, -0.07, 1.805), SHOULDER + (-0.02, 0.01, 0.035)]
    clay.add(None, Tube(trapezius, (0.012, 0.018, 0.012)), 0.025)
    pectoral = [(0.1, -0.125, 1.65), (0.18, -0.1, 1.68), SHOULDER + (0.04, -0.015, -0.05)]
    clay.add(None, Tube(pectoral, (0.008, 0.017)), 0.02)
    clay.add(None, Tube([(0.125, 0.055, 1.55), (0.18, 0.0, 1.65), SHOULDER + (0.03, 0.02, -0.05)], (0.01, 0.022)), 0.02)
    clay.add("Chest", Tube([(0.03, -0.135, 1.7), (0.085, -0.125, 1.71), (0.14, -0.09, 1.725)], 0.034), 0.015)
    clay.add("ShoulderLeft", Ellipsoid((0.15, -0.045, 1.69), (0.065, 0.068, 0.068)), 0.02)
    clay.add("Chest", Ellipsoid((0.108, 0.04, 1.68), (0.056, 0.03, 0.092), turn(30, 12, -24)), 0.02)
    blade = [(0.095, 0.11, 1.595), (0.068, 0.084, 1.68), (0.085, 0.035, 1.76), (0.15, -0.005, 1.775)]
    clay.add("Chest", Tube(blade + [SHOULDER + (0, 0.015, 0.036)], (0.012, 0.009, 0.013, 0.01, 0.014)), 0.016)


def _vertebra_bone(_, y, z):
    """The bone that moves a vertebra centred at the given coordinates."""
    return "Neck" if y < -0.12 else "Hips" if z < 1.2 else "Spine" if z < 1.42 else "Chest"


def vertebrae():
    """Each vertebra's bone, centre and outward direction, from the tail to the skull."""
    return anatomy.vertebrae(SPINE, VERTEBRA_COUNT, _vertebra_bone)


def _sculpt_spine(clay):
    clay.add(None, Tube(SPINE, (0.02, 0.024, 0.032, 0.034, 0.014)), 0.02, mirror=False)
    for _, centre, outward in vertebrae():
        knob = clay.surface_point(centre, outward, 0.002)
        clay.add(None, Tube([centre, knob], (0.017, 0.01)), 0.008, mirror=False)


_muscle = anatomy.muscle


def _sculpt_arm(clay):
    def upper(span, offsets, radii, blend):
        clay.add("UpperArmLeft", _muscle(SHOULDER, ELBOW, span, offsets, radii), blend)

    def fore(span, offsets, radii, blend):
        clay.add("ForearmLeft", _muscle(ELBOW, WRIST, span, offsets, radii), blend)

    clay.add("DeltoidLeft", Tube([SHOULDER, between(SHOULDER, ELBOW, 0.1)], (0.046, 0.042)), 0.02)
    upper((0.2, 0.98), np.zeros((3, 3)), (0.033, 0.028, 0.025, 0.025, 0.03), 0.02)
    upper((0.17, 0.48), [(0.012, 0, 0.01), (0.014, 0, 0.01), (0.01, 0, 0.008)], (0.028, 0.022, 0.011), 0.014)
    upper((0.15, 1), [(0, -0.015, 0), (0, -0.028, -0.005), (0, -0.018, 0)], (0.01, 0.02, 0.019, 0.007), 0.008)
    upper((0.1, 0.95), [(0, 0.018, 0), (-0.004, 0.024, 0), (0, 0.02, 0)], (0.014, 0.022, 0.013, 0.009), 0.008)
    clay.add("UpperArmLeft", Tube([ELBOW - HAND_BACK * 0.022, ELBOW + HAND_BACK * 0.022], 0.015), 0.012)
    fore((0, 1), np.zeros((3, 3)), (0.026, 0.021, 0.014, 0.013), 0.01)
    fore((-0.04, 1), [(-0.004, 0.036, 0), (0, 0.014, -0.004), (0, 0.013, 0)],
         (0.014, 0.016, 0.012, 0.011, 0.014), 0.012)
    fore((0.03, 1), [(0, -0.004, 0), (0, -0.016, 0.004), (0, -0.013, 0)], (0.022, 0.015, 0.011, 0.011, 0.015), 0.014)
    fore((0, 0.7), [(0.012, -0.014, 0.012), (0.014, -0.014, 0.01), (0.004, -0.01, 0)],
         (0.013, 0.024, 0.014, 0.007), 0.008)
    fore((0.03, 0.95), [(-0.014, 0, -0.006), (-0.014, 0, -0.006), (-0.008, 0, -0.004)],
         (0.016, 0.023, 0.011, 0.007), 0.008)


_sculpt_digit = partial(anatomy.sculpt_digit, taper=0.1, wide=1.25, deep=0.85, blend=0.005)


def _sculpt_hand(clay):
    axes = np.array([HAND_ALONG, HAND_THUMBWARD, HAND_BACK]).T
    clay.add("HandLeft", Ellipsoid(on_hand((0.068, 0, -0.004)), (0.07, 0.04, 0.014), axes), 0.015)
    for finger in FINGERS:
        clay.add("HandLeft", Tube([between(on_hand((0, 0, 0.008)), finger[0], 0.15), finger[0]], (0.007, 0.009)), 0.008)
        _sculpt_digit(clay, ("FingersLeft", "ClawsLeft", "ClawsLeft"), finger, 0.0102)
    _sculpt_digit(clay, ["ThumbLeft"] * 3, THUMB, 0.012)


def _sculpt_leg(clay):
    def thigh(span, offsets, radii, blend):
        clay.add("ThighLeft", _muscle(HIP, KNEE, span, offsets, radii), blend)

    def shin(span, offsets, radii, blend):
        clay.add("ShinLeft", _muscle(KNEE, ANKLE, span, offsets, radii), blend)

    thigh((0.04, 0.97), np.zeros((3, 3)), (0.05, 0.04, 0.032, 0.028, 0.036), 0.025)
    thigh((0, 0.95), [(0.01, -0.03, 0), (0.006, -0.032, 0), (0, -0.025, 0.01)], (0.016, 0.03, 0.025, 0.011), 0.01)
    thigh((0.05, 1), [(-0.02, 0.04, 0), (-0.018, 0.032, 0), (-0.022, 0.024, 0)], (0.025, 0.029, 0.017, 0.009), 0.01)
    thigh((0.02, 1), [(0.035, 0.01, 0), (0.026, 0.012, 0), (0.024, 0.018, 0)], (0.022, 0.023, 0.014, 0.009), 0.01)
    thigh((0.55, 0.92), [(-0.012, -0.012, 0), (-0.022, -0.014, 0), (-0.016, -0.01, 0)], (0.01, 0.023, 0.014), 0.008)
    clay.add("ShinLeft", Ellipsoid(KNEE + (0, -0.036, 0.004), (0.022, 0.015, 0.028)), 0.012)
    clay.add("ShinLeft", Tube([KNEE + (-0.018, 0.004, -0.022), KNEE + (0.018, 0.004, -0.022)], 0.024), 0.012)
    shin((0.05, 1), np.zeros((3, 3)), (0.031, 0.023, 0.019, 0.018, 0.023), 0.015)
    shin((0.3, 1.05), [(0, 0.015, 0), (0, 0.02, 0), (0, 0.022, 0)], 0.009, 0.012)
    shin((0.08, 0.8), [(0, -0.026, 0), (0, -0.016, 0), (0, -0.01, 0)], (0.011, 0.007), 0.012)
    shin((0.06, 1.05), [(0, 0.022, 0), (0, 0.034, 0), (0, 0.042, -0.01)], (0.016, 0.032, 0.016, 0.008, 0.01), 0.012)


def _sculpt_foot(clay):
    clay.add("FootLeft", Tube([ANKLE + (-0.018, 0, 0), ANKLE + (0.018, 0.004, -0.008)], 0.015), 0.008)
    clay.add("FootLeft", Tube([ANKLE, ANKLE + (0, 0.04, -0.072)], (0.022, 0.027)), 0.02)
    clay.add("FootLeft", Ellipsoid(between(ANKLE, BALL, 0.55) - (0, 0, 0.014), (0.036, 0.1, 0.022), turn(17)), 0.02)
    for toe in TOES:
        clay.add("FootLeft", Tube([between(ANKLE, toe[0], 0.2), toe[0]], (0.011, 0.014)), 0.008)
        _sculpt_digit(clay, ["ToesLeft"] * 2, toe, 0.012)


def sculpt_body(clay):
    """Adds everything below the skull."""
    for sculpt in (_sculpt_rib_cage, _sculpt_belly_and_pelvis, _sculpt_spine, _sculpt_neck_and_shoulders, _sculpt_arm,
                   _sculpt_hand, _sculpt_leg, _sculpt_foot):
        sculpt(clay)
    clay.stretch_skin(Ellipsoid((0.17, -0.05, 1.73), (0.17, 0.17, 0.12)), 0.014)
    clay.stretch_skin(Ellipsoid((0, 0.04, 1.25), (0.2, 0.2, 0.26)), 0.014, mirror=False)
