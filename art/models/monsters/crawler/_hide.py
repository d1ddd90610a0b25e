"""The crawler's skin: grey and dry as paper over the bones, scraped raw at the joints it drags, and black with dirt
where it touches the ground."""

import numpy as np

from modelling.creatures.anatomy import gum_line
from modelling.creatures.dressing import Hide, glow_about, trunk_softness
from modelling.creatures.pigment import Coat, distance_to, noise, threads
from modelling.creatures.shapes import ramp
from models.monsters.crawler._body import vertebrae
from models.monsters.crawler._head import SOCKET, lower_gum, upper_gum
from models.monsters.crawler._skeleton import ELBOW, HEAD_CENTRE, KNEE, on_hand, on_head, on_jaw

TRIANGLES = 4000
DRY_ROUGHNESS = 0.62

ASH, BONE, DUST, BRUISE, VEIN = 0x8A867A, 0xCDC7B2, 0x6E6856, 0x4E454A, 0x3A3E48
RAW, BLOOD, FILTH, PIT = 0x70443A, 0x32100D, 0x26201A, 0x0B0606
MOUTH_LIGHT = 0x1A0E06


def _sores(points):
    """Above 0 inside a sore."""
    return noise(points, 15, 41, octaves=4) - 1.7


def _veins(points):
    network = threads(points, (26, 26, 12), 42, 0.12)
    return network * ramp(noise(points, 8, 43, octaves=1), -0.3, 1.0)


def _relief(points):
    cracks = np.abs(noise(points, (30, 90, 30), 44, octaves=2)) * ramp(noise(points, 10, 45, octaves=1), -0.4, 1)
    sores = _sores(points)
    return (0.0005 * noise(points, 40, 46) + 0.0006 * cracks + 0.0005 * _veins(points)
            + 0.001 * ramp(sores, -0.4, -0.05) - 0.0025 * ramp(sores, -0.05, 0.25))


def _paint_face(coat, points):
    ragged = 0.003 * noise(points, 60, 51)
    runs = noise(points, (20, 110, 6), 52, octaves=2)
    # The sockets have healed over: only a bruised dimple is left of each.
    from_socket = distance_to(points, SOCKET, SOCKET * (-1, 1, 1)) + ragged
    coat.glaze(BRUISE, 0.75 * ramp(from_socket, 0.03, 0.01))
    coat.glaze(PIT, ramp(distance_to(points, on_head((0.008, -0.135, -0.012)), on_head((-0.008, -0.135, -0.012))),
                         0.012, 0.006))
    from_gums = distance_to(points, *gum_line(on_head, on_jaw, upper_gum, lower_gum, 14)) + ragged
    coat.glaze(FILTH, 0.6 * ramp(from_gums - 0.006 * runs, 0.026, 0.01))
    coat.glaze(RAW, 0.65 * ramp(from_gums, 0.016, 0.01))
    coat.glaze(BLOOD, 0.8 * ramp(from_gums - 0.002 * runs, 0.014, 0.008))
    gullet = distance_to(points, *on_head((0, -0.06, -0.065), (0, -0.02, -0.06), (0, -0.05, -0.09))) + ragged
    coat.glaze(BLOOD, ramp(gullet, 0.055, 0.04)).glaze(PIT, 0.8 * ramp(gullet, 0.042, 0.02))
    chin = distance_to(points, on_jaw((0, -0.12, -0.1)), on_jaw((0, -0.05, -0.11)), (0, -0.5, 0.4))
    coat.glaze(BLOOD, 0.8 * ramp(chin, 0.08, 0.03) * ramp(runs - 14 * chin, -1.2, 0.3))


def _paint(points, clay):
    hollow = clay.fullness(points, 0.01) - 0.5
    mottle = noise(points, 30, 61)
    coat = Coat(points, ASH)
    coat.glaze(DUST, 0.7 * ramp(noise(points, 8, 62, octaves=4), -0.3, 1.5))
    coat.glaze(BRUISE, 0.6 * ramp(noise(points, 10, 63, octaves=4), 0.4, 1.7))
    coat.glaze(BONE, 0.6 * ramp(hollow, -0.05, -0.18))
    coat.glaze(BRUISE, 0.8 * ramp(hollow + 0.01 * mottle, -0.04, 0.09))
    coat.glaze(FILTH, 0.45 * ramp(clay.fullness(points, 0.005), 0.48, 0.6))
    coat.glaze(VEIN, 0.45 * _veins(points))

    # The knobs of the spine and the joints it drags are worn through.
    chafed = distance_to(points, KNEE - (0, 0.03, 0), ELBOW + (0.02, 0, 0.02),
                         *(clay.surface_point(centre, outward) for _, centre, outward in vertebrae()[3:22]))
    coat.glaze(RAW, 0.7 * ramp(chafed + 0.008 * mottle, 0.03, 0.006))
    sores = _sores(points)
    coat.glaze(RAW, 0.75 * ramp(sores, -0.55, 0.05)).glaze(BLOOD, ramp(sores, -0.05, 0.25))

    streaks = noise(points, (40, 40, 9), 64)
    from_claws = distance_to(points, on_hand((0.2, 0, -0.03)), on_hand((0.2, 0, -0.03)) * (-1, 1, 1)) + 0.03 * streaks
    coat.glaze(BLOOD, 0.6 * ramp(from_claws, 0.2, 0.06))
    coat.glaze(FILTH, 0.9 * ramp(points[:, 2] + 0.05 * streaks, 0.3, 0.03))
    coat.glaze(FILTH, 0.35 * ramp(noise(points, 120, 65, octaves=2) + 0.5 * mottle, 1.2, 2.3))
    _paint_face(coat, points)
    return coat.colours


_glow = glow_about(on_head((0, -0.04, -0.07)), 0.03, 0.01, MOUTH_LIGHT)


def _attention(points):
    return ramp(distance_to(points, on_head((0, -0.05, -0.02))), 0.2, 0.13)


_softness = trunk_softness(((0, -0.2, 0.47), (0, 0.1, 0.5), (0, 0.35, 0.5)), (0.18, 0.1),
                           HEAD_CENTRE, (0.12, 0.2), least=0.006, most=0.014)


def make_hide(clay):
    """The skin that fits this clay."""
    return Hide(TRIANGLES, lambda points: _paint(points, clay), _glow, _relief, _attention, _softness, DRY_ROUGHNESS)
