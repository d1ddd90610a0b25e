"""The gaunt's skin: waxen over the bones, bruised in the hollows, raw at the mouth, and filthy to the elbows."""

import numpy as np

from modelling.creatures.anatomy import gum_line
from modelling.creatures.dressing import Hide, glow_about, trunk_softness
from modelling.creatures.pigment import Coat, distance_to, noise, threads
from modelling.creatures.shapes import ramp, spline
from models.monsters.gaunt._body import vertebrae
from models.monsters.gaunt._head import EYE, lower_gum, upper_gum
from models.monsters.gaunt._skeleton import ELBOW, HEAD_CENTRE, KNEE, SHOULDER, on_hand, on_head, on_jaw

TRIANGLES = 4000
WET_ROUGHNESS = 0.42

WAX, BONE, MOULD, BRUISE, VEIN = 0xB0B2A2, 0xD2CDB6, 0x66715F, 0x544B50, 0x39404E
RAW, BLOOD, FILTH, PIT = 0x6B4039, 0x33100E, 0x2A231C, 0x0C0607
SOCKET_LIGHT = 0x241505


def _sores(points):
    """Above 0 inside a sore."""
    return noise(points, 13, 11, octaves=4) - 1.65


def _veins(points):
    network = np.maximum(threads(points, (22, 22, 10), 12, 0.13), 0.6 * threads(points, 42, 13, 0.16))
    return network * ramp(noise(points, 7, 14, octaves=1), -0.4, 1.0)


def _relief(points):
    creases = np.abs(noise(points, (22, 22, 95), 15, octaves=2)) * ramp(noise(points, 9, 16, octaves=1), -0.5, 1)
    sores = _sores(points)
    return (0.0005 * noise(points, 35, 17) + 0.0005 * creases + 0.0006 * _veins(points)
            + 0.0012 * ramp(sores, -0.4, -0.05) - 0.003 * ramp(sores, -0.05, 0.25))


def _paint_face(coat, points):
    ragged = 0.003 * noise(points, 60, 21)
    runs = noise(points, (110, 20, 6), 22, octaves=2)
    from_eye = distance_to(points, EYE) + ragged
    coat.glaze(BRUISE, 0.8 * ramp(from_eye, 0.06, 0.03))
    tears = distance_to(points, *on_head((0.03, -0.088, -0.022), (0.03, -0.085, -0.04)))
    coat.glaze(PIT, 0.75 * ramp(tears, 0.026, 0.008) * ramp(runs, -0.5, 0.7))
    coat.glaze(PIT, ramp(from_eye, 0.034, 0.023))
    coat.glaze(PIT, ramp(distance_to(points, on_head((0.004, -0.086, -0.031))), 0.02, 0.011))

    from_gums = distance_to(points, *gum_line(on_head, on_jaw, upper_gum, lower_gum, 14)) + ragged
    coat.glaze(FILTH, 0.6 * ramp(from_gums - 0.007 * runs, 0.028, 0.01))
    coat.glaze(RAW, 0.6 * ramp(from_gums, 0.016, 0.011))
    coat.glaze(BLOOD, 0.75 * ramp(from_gums - 0.002 * runs, 0.015, 0.009))
    gullet = distance_to(points, *on_head((0, -0.06, -0.078), (0, -0.035, -0.075), (0, -0.05, -0.105))) + ragged
    coat.glaze(BLOOD, ramp(gullet, 0.058, 0.042)).glaze(PIT, 0.8 * ramp(gullet, 0.045, 0.02))
    bib = distance_to(points, on_jaw((0, -0.11, -0.13)), *spline([(0, -0.25, 1.75), (0, -0.22, 1.55)], 5))
    coat.glaze(BLOOD, 0.85 * ramp(bib, 0.1, 0.04) * ramp(runs - 14 * bib, -1.2, 0.3))


def _paint(points, clay):
    hollow = clay.fullness(points, 0.012) - 0.5
    mottle = noise(points, 28, 31)
    coat = Coat(points, WAX)
    coat.glaze(MOULD, 0.7 * ramp(noise(points, 7, 32, octaves=4), -0.3, 1.5))
    coat.glaze(BRUISE, 0.7 * ramp(noise(points, 9, 33, octaves=4), 0.4, 1.7))
    coat.glaze(BONE, 0.55 * ramp(hollow, -0.05, -0.18))
    coat.glaze(BRUISE, 0.8 * ramp(hollow + 0.012 * mottle, -0.04, 0.09))
    coat.glaze(FILTH, 0.45 * ramp(clay.fullness(points, 0.005), 0.48, 0.6))
    coat.glaze(VEIN, 0.55 * _veins(points))
    coat.glaze(FILTH, 0.4 * ramp(noise(points, 120, 34, octaves=2) + 0.5 * mottle, 1.2, 2.3))

    chafed = distance_to(points, KNEE - (0, 0.05, 0), ELBOW + (0, 0.045, 0),
                         *(clay.surface_point(centre, outward) for _, centre, outward in vertebrae()[6:20]))
    coat.glaze(RAW, 0.75 * ramp(chafed + 0.008 * mottle, 0.04, 0.008))
    sores = _sores(points)
    coat.glaze(RAW, 0.75 * ramp(sores, -0.55, 0.05)).glaze(BLOOD, ramp(sores, -0.05, 0.25))

    streaks = noise(points, (40, 40, 9), 35)
    from_claws = distance_to(points, on_hand((0.3, 0, -0.04))) + 0.04 * streaks
    coat.glaze(FILTH, 0.6 * ramp(from_claws, 0.7, 0.25)).glaze(BLOOD, 0.75 * ramp(from_claws, 0.3, 0.08))
    coat.glaze(FILTH, 0.88 * ramp(points[:, 2] + 0.06 * streaks, 0.6, 0.05))
    _paint_face(coat, points)
    return coat.colours


_glow = glow_about(EYE, 0.018, 0.005, SOCKET_LIGHT)


def _attention(points):
    return ramp(distance_to(points, on_head((0, -0.05, -0.01))), 0.24, 0.17)


_softness = trunk_softness((SHOULDER, (0, 0.06, 1.15), (0, 0.06, 1.35), (0, -0.1, 1.75)), (0.22, 0.12),
                           HEAD_CENTRE, (0.14, 0.22), least=0.007, most=0.016)


def make_hide(clay):
    """The skin that fits this clay."""
    return Hide(TRIANGLES, lambda points: _paint(points, clay), _glow, _relief, _attention, _softness, WET_ROUGHNESS)
