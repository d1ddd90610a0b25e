"""Filters. Frequencies are in hertz."""

import numpy as np
from scipy import signal

from synthesis.signals import RATE

FRAME = 512


def _butterworth(sound, edges, kind, order):
    return signal.sosfilt(signal.butter(order, edges, kind, fs=RATE, output="sos"), sound, axis=0)


def low_pass(sound, edge, order=2):
    """Keeps what lies below a frequency."""
    return _butterworth(sound, edge, "lowpass", order)


def high_pass(sound, edge, order=2):
    """Keeps what lies above a frequency."""
    return _butterworth(sound, edge, "highpass", order)


def band_pass(sound, low, high, order=2):
    """Keeps what lies between two frequencies."""
    return _butterworth(sound, (low, high), "bandpass", order)


def resonate(sound, frequency, sharpness):
    """Keeps a band that is `sharpness` times narrower than its centre frequency."""
    return signal.lfilter(*signal.iirpeak(frequency, sharpness, fs=RATE), sound, axis=0)


def moving_bands(sound, bands):
    """Filters a mono sound through bands given as (centre frequency for each sample, sharpness, factor)."""
    framing = {"fs": RATE, "nperseg": FRAME, "noverlap": FRAME * 3 // 4}
    frequencies, times, spectrum = signal.stft(sound, **framing)
    frequencies = np.maximum(frequencies, 1)[:, None]
    samples = np.minimum((times * RATE).astype(int), len(sound) - 1)
    response = 0
    for centres, sharpness, factor in bands:
        ratio = frequencies / centres[samples]
        response = response + factor / (1 + (sharpness * (ratio - 1 / ratio)) ** 2) ** 0.75
    return signal.istft(spectrum * response, **framing)[1][:len(sound)]
