"""The drowned's skin: grey-green and marbled with veins, blistered and slipping, and wet all over."""

import numpy as np

from modelling.creatures.anatomy import gum_line
from modelling.creatures.dressing import Hide, glow_about, trunk_softness
from modelling.creatures.pigment import Coat, distance_to, noise, threads
from modelling.creatures.shapes import ramp
from models.monsters.drowned._body import BURST, vertebrae
from models.monsters.drowned._head import EYE, lower_gum, upper_gum
from models.monsters.drowned._skeleton import HEAD_CENTRE, KNEE, SHOULDER, on_head, on_jaw

TRIANGLES = 4300
WET_ROUGHNESS = 0.34

GREY, GREEN, PALLOR, MARBLE, BRUISE = 0x727A6E, 0x4E5A45, 0x9DA08E, 0x34413F, 0x4C4450
SLIME, RAW, BLOOD, MUD, PIT = 0x3F4A2C, 0x6A5046, 0x301812, 0x2B261C, 0x0A0807
SOCKET_LIGHT = 0x1A2014
BLISTER = 0xB4AE8C


def _blisters(points):
    """Above 0 inside a blister, where the top skin has come away."""
    return noise(points, 17, 41, octaves=4) - 1.75


def _marbling(points):
    """The branching dark veins of a body that has lain in water."""
    network = np.maximum(threads(points, (18, 18, 9), 42, 0.12), 0.6 * threads(points, 36, 43, 0.14))
    return network * ramp(noise(points, 5, 44, octaves=1), -0.6, 0.8)


def _relief(points):
    folds = np.abs(noise(points, (16, 16, 70), 45, octaves=2)) * ramp(noise(points, 8, 46, octaves=1), -0.3, 1)
    blisters = _blisters(points)
    return (0.0006 * noise(points, 30, 47) + 0.0006 * folds + 0.0004 * _marbling(points)
            + 0.0022 * ramp(blisters, -0.5, -0.1) - 0.002 * ramp(blisters, -0.05, 0.3))


def _paint_face(coat, points):
    ragged = 0.003 * noise(points, 60, 51)
    from_eye = distance_to(points, EYE) + ragged
    coat.glaze(BRUISE, 0.75 * ramp(from_eye, 0.055, 0.025)).glaze(PIT, ramp(from_eye, 0.03, 0.02))
    from_gums = distance_to(points, *gum_line(on_head, on_jaw, upper_gum, lower_gum, 14)) + ragged
    coat.glaze(MARBLE, 0.7 * ramp(from_gums, 0.03, 0.012)).glaze(BLOOD, 0.7 * ramp(from_gums, 0.014, 0.008))
    gullet = distance_to(points, *on_head((0, -0.06, -0.08), (0, -0.035, -0.076), (0, -0.05, -0.105)))
    coat.glaze(PIT, 0.85 * ramp(gullet + ragged, 0.05, 0.025))
    # Silt that ran from the mouth and the nose.
    runs = noise(points, (100, 18, 5), 52, octaves=2)
    dribble = distance_to(points, on_jaw((0, -0.1, -0.13)), on_head((0, -0.105, -0.035)))
    coat.glaze(MUD, 0.7 * ramp(dribble, 0.09, 0.03) * ramp(runs, -0.6, 0.6))


def _paint(points, clay):
    hollow = clay.fullness(points, 0.015) - 0.5
    coat = Coat(points, GREY)
    coat.glaze(GREEN, 0.75 * ramp(noise(points, 5, 61, octaves=4), -0.6, 1.2))
    coat.glaze(PALLOR, 0.6 * ramp(noise(points, 9, 62, octaves=4), 0.3, 1.6))
    coat.glaze(BRUISE, 0.55 * ramp(noise(points, 7, 63, octaves=3), 0.6, 1.8))
    coat.glaze(MARBLE, 0.7 * _marbling(points))
    coat.glaze(MARBLE, 0.6 * ramp(hollow, -0.02, 0.1))
    coat.glaze(PALLOR, 0.4 * ramp(hollow, -0.04, -0.16))
    blisters = _blisters(points)
    coat.glaze(BLISTER, 0.65 * ramp(blisters, -0.6, -0.2)).glaze(RAW, 0.55 * ramp(blisters, 0.05, 0.35))
    # Slime gathers on the back and shoulders, where it floated face down.
    back = ramp(points[:, 1], -0.02, 0.14) * ramp(points[:, 2], 1.0, 1.45)
    coat.glaze(SLIME, 0.7 * back * ramp(noise(points, 14, 64, octaves=3), -0.5, 1.0))
    burst = distance_to(points, BURST) + 0.02 * noise(points, 40, 65)
    coat.glaze(RAW, 0.8 * ramp(burst, 0.14, 0.08)).glaze(BLOOD, 0.85 * ramp(burst, 0.09, 0.04))
    chafed = distance_to(points, KNEE - (0, 0.06, 0),
                         *(clay.surface_point(centre, outward) for _, centre, outward in vertebrae()[5:15]))
    coat.glaze(RAW, 0.5 * ramp(chafed, 0.05, 0.01))
    coat.glaze(MUD, 0.85 * ramp(points[:, 2] + 0.06 * noise(points, (40, 40, 9), 66), 0.45, 0.04))
    _paint_face(coat, points)
    return coat.colours


_glow = glow_about(EYE, 0.016, 0.004, SOCKET_LIGHT)


def _attention(points):
    return ramp(distance_to(points, on_head((0, -0.05, -0.02))), 0.24, 0.16)


_softness = trunk_softness((SHOULDER, (0, 0.0, 1.1), (0, 0.0, 1.35), (0, -0.05, 1.55)), (0.26, 0.14),
                           HEAD_CENTRE, (0.13, 0.2), least=0.008, most=0.02)


def make_hide(clay):
    """The skin that fits this clay."""
    return Hide(TRIANGLES, lambda points: _paint(points, clay), _glow, _relief, _attention, _softness, WET_ROUGHNESS)
