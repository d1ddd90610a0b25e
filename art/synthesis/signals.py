"""Time, envelopes and mixing. Times are in seconds and levels in decibels."""

import numpy as np
from scipy.interpolate import PchipInterpolator

RATE = 44100


def count(seconds):
    """Returns the number of samples in a length of time."""
    return int(round(seconds * RATE))


def clock(seconds):
    """Returns the time of each sample."""
    return np.arange(count(seconds)) / RATE


def gain(level):
    """Turns decibels into a factor."""
    return 10 ** (level / 20)


def unit_peak(sound):
    """Scales a sound so that its largest sample is 1."""
    return sound / np.abs(sound).max()


def unit_power(sound):
    """Scales a sound so that its root mean square is 1."""
    return sound / np.sqrt(np.mean(sound ** 2))


def decay(seconds, attack=0.0005):
    """Returns an envelope that rises over `attack` and has fallen by 60 dB at its end."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * gain(-60 * np.maximum(time - attack, 0) / (seconds - attack))


def contour(seconds, values):
    """Returns a smooth curve through evenly spaced values. A single number gives a constant."""
    values = np.atleast_1d(values)
    if len(values) == 1:
        return np.full(count(seconds), float(values[0]))
    return PchipInterpolator(np.linspace(0, seconds, len(values)), values)(clock(seconds))


def wander(rng, seconds, rate):
    """Returns a smooth random curve within -1..1 that turns about `rate` times a second."""
    return contour(seconds, rng.uniform(-1, 1, int(seconds * rate) + 2))


def cycles(frequency):
    """Returns the phase, in turns, of an oscillator whose frequency is given for each sample."""
    return np.cumsum(frequency) / RATE


def vary(rng, value, spread=0.1):
    """Returns a value moved at random by up to the fraction `spread`."""
    return value * rng.uniform(1 - spread, 1 + spread)


def mix(*layers):
    """Sums layers given as (start, level, sound). The level is that of the layer's peak."""
    length = max(count(start) + len(sound) for start, _, sound in layers)
    result = np.zeros((length, *layers[0][2].shape[1:]))
    for start, level, sound in layers:
        result[count(start):count(start) + len(sound)] += gain(level) * unit_peak(sound)
    return result


def blend(*layers):
    """Sums equally long steady layers given as (level, sound). The level is that of the layer's power."""
    return sum(gain(level) * unit_power(sound) for level, sound in layers)


def scatter(rng, seconds, number, make, spread=18):
    """Places `number` sounds from `make()` at random times, most of them near `spread` dB below the loudest."""
    layers = [(rng.uniform(0, seconds), -spread * np.sqrt(rng.random()), make()) for _ in range(number)]
    return fit(mix(*layers), seconds)


def fit(sound, seconds):
    """Cuts a mono sound, or pads it with silence, to a length."""
    return np.pad(sound[:count(seconds)], (0, max(count(seconds) - len(sound), 0)))


def saturate(sound, drive):
    """Rounds off the peaks as an overloaded microphone would; a drive of 1 is gentle and 8 is brutal."""
    return np.tanh(drive * unit_peak(sound))
