"""The Hollowgrin's hide: grey and cracked like the bark of a dead tree, furred with the forest's mould, worn through
to bone on every ridge, and bare bone over the face."""

import numpy as np

from modelling.creatures.anatomy import gum_line
from modelling.creatures.dressing import Hide, glow_about, trunk_softness
from modelling.creatures.pigment import Coat, distance_to, noise, threads
from modelling.creatures.shapes import ramp, spline
from models.monsters.hollowgrin._body import vertebrae
from models.monsters.hollowgrin._head import EYE, lower_gum, upper_gum
from models.monsters.hollowgrin._skeleton import (ANKLE, ELBOW, HEAD_CENTRE, KNEE, SHOULDER, WRIST, on_hand, on_head,
                                                  on_jaw)

TRIANGLES = 4100
WET_ROUGHNESS = 0.5

ASH, BARK, MOULD, LICHEN, BONE, DRY_BONE = 0x5E5A50, 0x2B2722, 0x4A5A44, 0x7E8A66, 0xC6BD9F, 0x948B74
BRUISE, VEIN, RAW, BLOOD, FILTH, PIT = 0x3A3038, 0x28303A, 0x66362E, 0x2E0C0A, 0x221C16, 0x090505
SOCKET_LIGHT = 0x2C3408


def _cracks(points):
    """Near 1 along the seams of the bark-like hide."""
    return threads(points, (9, 9, 3), 41, 0.12)


def _sores(points):
    """Above 0 inside a sore."""
    return noise(points, 6, 11, octaves=4) - 1.6


def _veins(points):
    network = threads(points, (11, 11, 5), 12, 0.12)
    return network * ramp(noise(points, 3.5, 14, octaves=1), -0.3, 1.0)


def _face(points):
    """1 over the bare bone of the face, fading out down the neck."""
    ragged = 0.05 * noise(points, 18, 23)
    return ramp(distance_to(points, on_head((0, -0.09, 0.0)), on_head((0.03, -0.02, 0.02))) + ragged, 0.36, 0.24)


def _relief(points):
    sores = _sores(points)
    return (0.001 * noise(points, 17, 17) - 0.0035 * _cracks(points) + 0.0012 * _veins(points)
            + 0.0025 * ramp(sores, -0.4, -0.05) - 0.006 * ramp(sores, -0.05, 0.25))


def _paint_face(coat, points):
    ragged = 0.006 * noise(points, 30, 21)
    runs = noise(points, (55, 10, 3), 22, octaves=2)
    from_eye = distance_to(points, EYE) + ragged
    coat.glaze(BRUISE, 0.7 * ramp(from_eye, 0.15, 0.07))
    coat.glaze(PIT, ramp(from_eye, 0.085, 0.055))
    tears = distance_to(points, *on_head((0.036, -0.1, -0.01), (0.036, -0.098, -0.04)))
    coat.glaze(PIT, 0.7 * ramp(tears, 0.05, 0.015) * ramp(runs, -0.5, 0.7))
    coat.glaze(PIT, ramp(distance_to(points, on_head((0.007, -0.18, -0.012))), 0.05, 0.025))

    from_gums = distance_to(points, *gum_line(on_head, on_jaw, upper_gum, lower_gum, 16)) + ragged
    coat.glaze(FILTH, 0.6 * ramp(from_gums - 0.015 * runs, 0.07, 0.025))
    coat.glaze(RAW, 0.7 * ramp(from_gums, 0.045, 0.03))
    coat.glaze(BLOOD, 0.8 * ramp(from_gums - 0.004 * runs, 0.04, 0.024))
    gullet = distance_to(points, *on_head((0, -0.06, -0.06), (0, -0.02, -0.06), (0, -0.1, -0.08))) + ragged
    coat.glaze(BLOOD, ramp(gullet, 0.12, 0.08)).glaze(PIT, 0.85 * ramp(gullet, 0.09, 0.04))
    bib = distance_to(points, on_jaw((0, -0.15, -0.1)), *spline([(0, -0.5, 3.25), (0, -0.34, 3.0)], 5))
    coat.glaze(BLOOD, 0.8 * ramp(bib, 0.22, 0.08) * ramp(runs - 7 * bib, -1.2, 0.3))


def _paint(points, clay):
    hollow = clay.fullness(points, 0.024) - 0.5
    mottle = noise(points, 14, 31)
    coat = Coat(points, ASH)
    coat.glaze(BARK, 0.75 * ramp(noise(points, 3.5, 32, octaves=4), -0.4, 1.4))
    coat.glaze(MOULD, 0.75 * ramp(noise(points, 4.5, 33, octaves=4), -0.1, 1.3))
    coat.glaze(LICHEN, 0.65 * ramp(noise(points, 16, 36, octaves=3) + 0.8 * noise(points, 2.5, 37, octaves=1), 0.9,
                                   1.9))
    coat.glaze(DRY_BONE, 0.55 * ramp(hollow + 0.02 * mottle, -0.06, -0.2))
    coat.glaze(BRUISE, 0.7 * ramp(hollow + 0.02 * mottle, -0.03, 0.1))
    coat.glaze(PIT, 0.6 * ramp(clay.fullness(points, 0.01), 0.5, 0.62))
    coat.glaze(BARK, 0.8 * _cracks(points))
    coat.glaze(VEIN, 0.5 * _veins(points))

    chafed = distance_to(points, KNEE - (0, 0.1, 0), ELBOW + (0, 0.09, 0), ANKLE + (0, 0.06, 0),
                         *(clay.surface_point(centre, outward) for _, centre, outward in vertebrae()[4:22]))
    coat.glaze(DRY_BONE, 0.5 * ramp(chafed + 0.016 * mottle, 0.09, 0.02))
    sores = _sores(points)
    coat.glaze(RAW, 0.75 * ramp(sores, -0.55, 0.05)).glaze(BLOOD, ramp(sores, -0.05, 0.25))

    coat.glaze(BONE, 0.9 * _face(points))
    coat.glaze(FILTH, 0.35 * _face(points) * ramp(noise(points, 9, 39, octaves=2), 0.2, 1.4))
    coat.glaze(FILTH, 0.5 * _face(points) * ramp(noise(points, 40, 38, octaves=3), 0.3, 1.6))
    streaks = noise(points, (20, 20, 4.5), 35)
    from_claws = distance_to(points, on_hand((0.6, 0, -0.12))) + 0.08 * streaks
    coat.glaze(FILTH, 0.7 * ramp(from_claws, 1.2, 0.4)).glaze(BLOOD, 0.8 * ramp(from_claws, 0.5, 0.12))
    coat.glaze(FILTH, 0.9 * ramp(points[:, 2] + 0.12 * streaks, 1.1, 0.1))
    _paint_face(coat, points)
    return coat.colours


_glow = glow_about(EYE, 0.04, 0.012, SOCKET_LIGHT)


def _attention(points):
    return np.maximum(ramp(distance_to(points, HEAD_CENTRE), 0.6, 0.42),
                      0.5 * ramp(distance_to(points, on_hand((0.3, 0, 0)), WRIST), 0.3, 0.1))


_softness = trunk_softness((SHOULDER, (0, 0.12, 2.1), (0, 0.14, 2.45), (0, -0.15, 3.2)), (0.42, 0.24),
                           HEAD_CENTRE, (0.3, 0.45), least=0.014, most=0.03)


def make_hide(clay):
    """The skin that fits this clay."""
    return Hide(TRIANGLES, lambda points: _paint(points, clay), _glow, _relief, _attention, _softness, WET_ROUGHNESS)
