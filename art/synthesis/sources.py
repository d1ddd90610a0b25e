"""The raw materials of a sound: noise, blows, resonances, grains, friction and liquid."""

import numpy as np
from scipy.signal import fftconvolve

from synthesis.filters import band_pass, moving_bands, resonate
from synthesis.signals import (RATE, clock, contour, count, cycles, decay, fit, gain, mix, scatter, unit_peak,
                               unit_power, vary, wander)


def noise(rng, seconds, low, high, order=2):
    """Returns steady noise of unit power between two frequencies."""
    return unit_power(band_pass(rng.standard_normal(count(seconds)), low, high, order))


def burst(rng, seconds, low, high, attack=0.0005):
    """Returns noise that starts sharply and dies away."""
    return noise(rng, seconds, low, high) * decay(seconds, attack)


def swish(rng, seconds, centres, sharpness=1.5, shape=(0, 1, 0.3, 0)):
    """Returns a swell of noise whose centre frequency glides through `centres`."""
    air = moving_bands(rng.standard_normal(count(seconds)), [(contour(seconds, centres), sharpness, 1)])
    return air * contour(seconds, shape)


def thud(rng, seconds, pitch, attack=0.002):
    """Returns a dull blow: a tone that drops to about `pitch`, roughened by noise so that it has no note."""
    pitch = vary(rng, pitch)
    tone = np.sin(2 * np.pi * cycles(pitch * (1 + np.exp(-clock(seconds) * 60))))
    knock = noise(rng, seconds, pitch * 4, pitch * 11)  # All of the blow that a phone's speaker can play.
    return (tone + 0.6 * noise(rng, seconds, pitch * 0.7, pitch * 5) + 0.45 * knock) * decay(seconds, attack)


def ring(rng, seconds, low, high, modes=14):
    """Returns a struck body with inharmonic modes between two frequencies; the higher ones die sooner."""
    time = clock(seconds)
    result = np.zeros_like(time)
    for centre in np.geomspace(low, high, modes):
        damping = gain(-60 * time / seconds * (centre / low) ** 0.35)
        result += rng.uniform(0.3, 1) * np.sin(2 * np.pi * vary(rng, centre, 0.09) * time) * damping
    return fftconvolve(result, burst(rng, 0.003, 100, 14000))


def grains(rng, seconds, density, low, high):
    """Returns a steady crackle of `density` tiny fractures a second, a few of them much louder than the rest."""
    result = np.zeros(count(seconds))
    edges = np.geomspace(low, high, 7)
    for bottom, top in zip(edges, edges[1:]):
        number = max(int(density * seconds / len(edges)), 1)
        impulses = np.zeros_like(result)
        impulses[rng.integers(0, len(result), number)] = rng.choice((-1, 1), number) * gain(rng.uniform(-24, 0, number))
        result += unit_power(band_pass(impulses, bottom, top, 1)) * (low / bottom) ** 0.2
    return unit_power(result)


def crunch(rng, seconds, density, low, high, shape=(0, 1, 0.55, 0.3, 0.12, 0.04, 0)):
    """Returns a swell of grains that come in clumps, as when grit, leaves or cloth give way."""
    clumps = gain(6 * wander(rng, seconds, 60))
    return grains(rng, seconds, density, low, high) * contour(seconds, shape) * clumps


def creak(rng, seconds, rates, resonances):
    """Returns stick-and-slip friction whose rate of slips glides through `rates`."""
    phase = cycles(contour(seconds, rates) * (1 + 0.25 * wander(rng, seconds, 70)))
    slips = np.diff(np.floor(phase), prepend=0) * rng.uniform(0.3, 1, len(phase))
    body = sum(resonate(slips, vary(rng, frequency), 14) for frequency in resonances)
    return body * contour(seconds, (0, 1, 0.7, 0))


def bubble(rng, low, high):
    """Returns one bubble, whose pitch rises as it nears the surface. Small ones are briefer."""
    pitch = low * (high / low) ** rng.random()
    seconds = 0.008 + 32 / pitch
    glide = 1 + rng.uniform(0.1, 0.7) * clock(seconds) / seconds
    return np.sin(2 * np.pi * cycles(pitch * glide)) * decay(seconds)


def bubbles(rng, seconds, number, low, high):
    """Returns a flurry of bubbles that dies down."""
    return scatter(rng, seconds, number, lambda: bubble(rng, low, high)) * contour(seconds, (1, 0.7, 0.25, 0))


def squelch(rng, seconds):
    """Returns something soft and wet being squeezed."""
    centres = contour(seconds, rng.uniform(500, 2400, 7))
    pulp = moving_bands(crunch(rng, seconds, 900, 300, 7000), [(centres, 4, 1), (centres * 2.3, 4, 0.6)])
    return mix((0, 0, pulp), (0, -10, bubbles(rng, seconds, 12, 350, 2200)))


def clack(rng, pitch, seconds=0.09):
    """Returns two small hard parts meeting and rebounding once; `pitch` is the lowest resonance."""
    body = ring(rng, seconds, pitch, min(pitch * 8, RATE / 4), 22)
    return mix((0, 0, burst(rng, 0.02, pitch, 12000)), (0, -1, body), (vary(rng, 0.009, 0.4), -10, body))


def rustle(rng, seconds):
    """Returns heavy clothing on the move."""
    folds = crunch(rng, seconds, 2500, 600, 6000, (0, 0.8, 1, 0.4, 0.5, 0))
    return fit(unit_peak(folds) + 0.7 * unit_peak(swish(rng, seconds, (350, 900, 500), 0.8)), seconds)
