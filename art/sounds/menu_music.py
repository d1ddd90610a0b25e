"""The menu's music: a worn music box over a drone."""

import numpy as np

from synthesis.filters import low_pass
from synthesis.output import write_loop
from synthesis.signals import blend, clock, cycles, decay, gain, vary, wander
from synthesis.sources import noise
from synthesis.space import LOOP_OVERLAP, close_loop, place, reverberate, stereo

SECONDS = 32 + LOOP_OVERLAP
ROOT = 73.42  # D, in hertz.
BEAT = 1.25

# A lullaby in the minor that ends on the wrong note, as (beat, semitones above the root).
TUNE = ((2, 43), (3, 39), (4, 38), (5, 36), (8, 43), (9, 44), (10, 43), (11, 38),
        (14, 39), (15, 38), (16, 36), (17, 35), (20, 36), (21.5, 30))
TINE_MODES = ((1, 0, 3.5), (2.01, -16, 1.6), (5.4, -19, 0.6), (8.9, -27, 0.2))  # Ratio, level, seconds.


def pitch(semitones):
    return ROOT * 2 ** (semitones / 12)


def bowed(rng, semitones):
    """A low string that swells and drifts out of tune."""
    phase = 2 * np.pi * cycles(pitch(semitones) * (1 + 0.004 * wander(rng, SECONDS, 0.3)))
    return sum(np.sin(phase * overtone) / overtone for overtone in range(1, 9)) * gain(6 * wander(rng, SECONDS, 0.15))


def tine(rng, semitones):
    frequency, seconds = vary(rng, pitch(semitones), 0.007), TINE_MODES[0][2]
    time = clock(seconds)
    note = sum(gain(level) * np.sin(2 * np.pi * frequency * ratio * time) * decay(seconds) ** (seconds / life)
               for ratio, level, life in TINE_MODES)
    return reverberate(rng, note, 3, -2)


def theme(rng):
    def drone():
        strings = blend((0, bowed(rng, 0)), (-4, bowed(rng, 7)), (-9, bowed(rng, 12)), (-15, bowed(rng, 13)))
        return blend((0, low_pass(strings, 520)), (-17, noise(rng, SECONDS, 150, 700)))

    box = sum(place(tine(rng, note), SECONDS, beat * BEAT + rng.normal(0, 0.05), rng.uniform(-0.4, 0.4))
              for beat, note in TUNE)
    return close_loop(blend((0, stereo(drone)), (-4, box)))


write_loop("music/menu", theme, -20)
