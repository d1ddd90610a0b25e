"""Levels sounds and writes them into data/sounds/ as Ogg Vorbis."""

import subprocess
import zlib

import numpy as np
from scipy.ndimage import uniform_filter1d

from locations import output_path
from synthesis.filters import high_pass
from synthesis.signals import RATE, count, gain, unit_peak

CEILING = gain(-2)  # Leaves room for the overshoot of the codec.
MOST_LIMITING = gain(5)  # A sound that would need its peaks squashed further stays quieter than asked.
SILENCE = gain(-45)
INAUDIBLE_TAIL = gain(-58)
LOUDNESS_WINDOW = 0.1
QUALITY = 3


def loudness(sound):
    """Returns the root mean square of the loudest moment, discounting the bass that small speakers lose."""
    power = (high_pass(sound, 120, 1) ** 2).reshape(len(sound), -1).mean(axis=1)
    return np.sqrt(uniform_filter1d(power, count(LOUDNESS_WINDOW), mode="constant").max())


def decode(encoded):
    """Returns the samples of an Ogg Vorbis file's bytes, with the channels interleaved."""
    command = ["oggdec", "--quiet", "--raw", "--output", "-", "-"]
    raw = subprocess.run(command, input=encoded, stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(raw, "<i2") / 32768


def _encode(sound, quality):
    # A fixed stream serial number makes the same samples give the same bytes.
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}",
               f"--quality={quality}", "--serial=1", "-"]
    raw = np.round(sound * 32767).astype("<i2").tobytes()
    return subprocess.run(command, input=raw, stdout=subprocess.PIPE, check=True).stdout


def _set_level(sound, level):
    factor = min(gain(level) / loudness(sound), CEILING * MOST_LIMITING / np.abs(sound).max())
    return CEILING * np.tanh(sound * factor / CEILING)


def _tidy_ends(sound):
    sound = high_pass(sound, 28)
    envelope = np.abs(unit_peak(sound)).reshape(len(sound), -1).max(axis=1)
    audible = np.flatnonzero(envelope > INAUDIBLE_TAIL)
    sound = sound[audible[0]:audible[-1] + 1]
    fade = np.minimum(np.linspace(10, 0, len(sound)), 1)
    return (sound.T * fade).T


def _store(name, sound, quality=QUALITY):
    if not np.isfinite(sound).all():
        raise ValueError(f"{name} has samples that are not numbers")
    encoded = _encode(sound, quality)
    peak = np.abs(decode(encoded)).max()
    if peak > 0.999:
        raise ValueError(f"{name} clips")
    if peak < SILENCE:
        raise ValueError(f"{name} is silent")
    output_path(f"sounds/{name}.ogg").write_bytes(encoded)
    print(f"wrote sounds/{name}.ogg ({len(sound) / RATE:.2f} s, peak {20 * np.log10(peak):.0f} dB)")


def _generator(name):
    return np.random.default_rng(zlib.crc32(name.encode()))


def write(name, recipe, level, variants=None):
    """Writes `recipe(rng)` at a loudness in decibels, or that many variants as name_1, name_2 and so on.

    Each file is seeded by its own name, so adding a sound changes no other.
    """
    names = [f"{name}_{index + 1}" for index in range(variants)] if variants else [name]
    for each in names:
        _store(each, _set_level(_tidy_ends(recipe(_generator(each))), level))


def write_loop(name, recipe, level, quality=QUALITY):
    """Like `write`, but leaves the ends untouched so that they still meet. A long loop may ask for a lower quality."""
    _store(name, _set_level(recipe(_generator(name)), level), quality)
