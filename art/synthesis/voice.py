"""A source-filter voice: vocal folds and breath, shaped by the moving resonances of a throat."""

from dataclasses import dataclass

import numpy as np

from synthesis.filters import high_pass, low_pass, moving_bands, resonate
from synthesis.signals import blend, contour, count, cycles, gain, unit_power, wander

# The first four formants of a man's vowels; "@" is the slack vowel of a grunt.
VOWELS = {
    "a": (740, 1150, 2500, 3450),
    "e": (560, 1750, 2500, 3500),
    "i": (320, 2150, 2900, 3600),
    "o": (500, 860, 2450, 3300),
    "u": (330, 760, 2300, 3250),
    "@": (580, 1250, 2420, 3400),
}
FORMANT_SHAPES = ((5, 1.0), (7, 0.7), (10, 0.35), (10, 0.22))  # Sharpness and strength of each formant.
CHEST_EDGE = 260  # Hertz; the chest radiates what lies below, which gives a voice its weight.
OPEN_SHARE = 0.6  # The part of each cycle for which the folds are apart.


@dataclass(frozen=True)
class Throat:
    """The character of a voice."""

    size: float = 1.0  # Length against a man's; a longer throat has lower formants.
    jitter: float = 0.03  # Unsteadiness of the pitch, as a fraction of it.
    rasp: float = 0.2  # From 0 to 1: how unequal one cycle is to the next, which is heard as a growl.
    breath: float = -12  # Level of the rushing air against that of the folds.


def _articulate(source, seconds, vowels, size):
    tracks = np.array([VOWELS[vowel] for vowel in vowels]).T / size
    return moving_bands(source, [(contour(seconds, track), *shape) for track, shape in zip(tracks, FORMANT_SHAPES)])


def _folds(rng, seconds, pitches, throat):
    unsteadiness = wander(rng, seconds, 14) + wander(rng, seconds, 170)
    phase = cycles(contour(seconds, pitches) * (1 + throat.jitter * unsteadiness))
    cycle = phase.astype(int)
    opening = np.minimum(phase % 1 / OPEN_SHARE, 1)
    flow = 6.75 * opening ** 2 * (1 - opening)
    strength = 1 - throat.rasp * (0.5 * (cycle % 2) + 0.5 * rng.random(cycle[-1] + 1)[cycle])
    pulses = high_pass(np.gradient(flow * strength), 600, 1)
    air = low_pass(rng.standard_normal(len(flow)), 5000, 1) * (0.25 + flow * strength)
    return unit_power(pulses) + gain(throat.breath) * unit_power(air)


def utter(rng, seconds, pitches, vowels, shape, throat):
    """Returns a cry that glides through `pitches` (hertz), `vowels` (keys of VOWELS) and `shape` (loudness)."""
    folds = _folds(rng, seconds, pitches, throat)
    chest = low_pass(folds, CHEST_EDGE / throat.size, 3)
    return blend((0, _articulate(folds, seconds, vowels, throat.size)), (-7, chest)) * contour(seconds, shape)


def breathe(rng, seconds, vowels, shape=(0, 1, 0.7, 0.3, 0), size=1.0):
    """Returns a breath without voice."""
    air = rng.standard_normal(count(seconds)) * gain(2.5 * wander(rng, seconds, 30))
    return _articulate(air, seconds, vowels, size) * contour(seconds, shape)


def through_mask(sound):
    """Muffles a voice with the rubber of a gas mask and the hollow of its filter."""
    return low_pass(sound, 1700) + 0.9 * resonate(sound, 430, 5) + 0.8 * resonate(sound, 1080, 8)
