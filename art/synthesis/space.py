"""Reverberation, stereo and loops."""

import numpy as np
from scipy.signal import fftconvolve

from synthesis.filters import low_pass
from synthesis.signals import count, decay, fit, gain, mix
from synthesis.sources import burst

# (low edge, high edge, share of the reverberation time): leaves and air soak up the treble first.
TAIL_BANDS = ((70, 400, 1.0), (400, 1400, 0.85), (1400, 4000, 0.5), (4000, 10000, 0.22))
ECHO_DELAYS = (0.11, 0.23, 0.41, 0.66)
LOOP_OVERLAP = 2.0


def reverberate(rng, sound, seconds, level):
    """Adds a diffuse tail to a mono sound; `level` is the tail's energy against that of the sound."""
    bands = [(0.012, -3 * index, burst(rng, seconds * share, low, high, 0.02))
             for index, (low, high, share) in enumerate(TAIL_BANDS)]
    response = mix(*bands)
    wet = fftconvolve(sound, response)
    wet *= gain(level) * np.linalg.norm(sound) / np.linalg.norm(wet)
    wet[:len(sound)] += sound
    return wet


def echo(rng, sound, level):
    """Adds the dull, smeared reflections that come back from lines of trees."""
    layers = [(0, 0, sound)]
    for index, delay in enumerate(ECHO_DELAYS):
        smear = rng.standard_normal(count(0.12)) * decay(0.12, 0.01)
        reflection = low_pass(fftconvolve(sound, smear), 2400 / (index + 1))
        layers.append((delay * rng.uniform(0.85, 1.15), level - 4 * index, reflection))
    return mix(*layers)


def stereo(make):
    """Calls `make()` once for each ear, which gives a sound that comes from all around."""
    return np.column_stack((make(), make()))


def place(sound, seconds, start, pan):
    """Returns `seconds` of stereo in which a mono sound starts at `start`; `pan` runs from -1 (left) to 1."""
    angle = (pan + 1) * np.pi / 4
    return np.outer(fit(mix((start, 0, sound)), seconds), (np.cos(angle), np.sin(angle)))


def close_loop(sound):
    """Fades the last LOOP_OVERLAP seconds of a noisy stereo sound into its start, so that it repeats unnoticed."""
    overlap = count(LOOP_OVERLAP)
    angle = np.linspace(0, np.pi / 2, overlap)[:, None]
    result = sound[:-overlap].copy()
    result[:overlap] = sound[:overlap] * np.sin(angle) + sound[-overlap:] * np.cos(angle)
    return result
