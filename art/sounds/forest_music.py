"""The level's music: a low bed of dread under the forest, with no tune to hum.

A drone of bowed strings that beat against each other swells and ebbs; now and then a cello sighs down a semitone, a
bowed sheet of metal rises out of it, glass sings thinly, or something heavy is struck far off. The events are laid
round the loop, so that a tail that runs past the end sounds again at the start and the repeat has no seam.
"""

import numpy as np

from synthesis.filters import low_pass, resonate
from synthesis.output import write_loop
from synthesis.signals import blend, clock, count, cycles, decay, gain, unit_peak, vary, wander
from synthesis.sources import noise, ring
from synthesis.space import LOOP_OVERLAP, close_loop, reverberate, stereo

SECONDS = 192
ROOT = 55.0  # A, in hertz.
EVENTS_LEVEL = 0  # Their power over the whole loop against the drone's.
QUALITY = 0  # A long, dark stereo bed loses nothing that a listener under the ambience would miss.

CELLO_BODY = ((230, 2.5, 1.0), (470, 3, 0.8), (1050, 4, 0.45), (2300, 5, 0.2))  # Hertz, sharpness, factor.
# The drone's swells over the loop, as (second, decibels): it sinks almost away twice, where nothing else sounds, and
# is full under the blows. The last point matches the first, so that the loop's ends meet.
TIDE = ((0, -4), (18, 0), (40, -5), (58, -2), (74, -11), (84, -4), (100, 0), (122, -6), (140, -1), (150, -10),
        (157, -3), (176, 0), (SECONDS, -4), (SECONDS + LOOP_OVERLAP, -4))
PLATE_RATIOS = (1, 1.593, 2.136, 2.296, 2.653, 3.156, 3.501, 4.06)

# (second, what, semitones above the root or a pitch in hertz, level, pan). A sigh falls from its first note to its
# second; a glide drifts up a quarter tone and never arrives.
SCORE = (
    (4, "sigh", (13, 12), -2, -0.3),
    (20, "glass", 1760, -18, 0.6),
    (30, "strike", 41, 0, 0.1),
    (46, "plate", 305, -9, -0.7),
    (62, "sigh", (8, 7), -3, 0.4),
    (86, "strike", 36.7, -2, -0.2),
    (92, "plate", 262, -11, 0.7),
    (108, "glide", (1, 1.5), -4, 0.1),
    (124, "glass", 1567, -19, -0.6),
    (134, "sigh", (19, 18), -5, 0.5),
    (158, "strike", 43.7, -4, 0.3),
    (166, "sigh", (6, 5), -3, -0.4),
    (183, "strike", 38.9, -9, -0.5),
)


def pitch(semitones):
    return ROOT * 2 ** (semitones / 12)


def envelope(seconds, points):
    """A curve through (fraction of the length, value) points, eased so that no corner clicks."""
    fractions, values = zip(*points)
    curve = np.interp(clock(seconds) / seconds, fractions, values)
    return np.sin(np.pi / 2 * np.clip(curve, 0, 1)) ** 2


def bowed(rng, seconds, frequency, overtones, drift=0.003):
    """A bowed string whose pitch drifts a little and whose bow pressure wavers; `frequency` may vary per sample."""
    phase = 2 * np.pi * cycles(frequency * (1 + drift * wander(rng, seconds, 0.08)))
    pressure = 1 + 0.25 * wander(rng, seconds, 0.7)
    return pressure * sum(np.sin(phase * k + rng.uniform(0, 2 * np.pi)) / k ** 1.1 for k in range(1, overtones + 1))


def drone(rng):
    """Low strings that never settle: the root beats against itself, and a minor ninth comes and goes above it."""
    seconds = SECONDS + LOOP_OVERLAP

    def voice(semitones, beat, rate, drift=0.003):
        frequency = pitch(semitones) + beat
        return low_pass(bowed(rng, seconds, frequency, 12, drift), 650) * gain(9 * wander(rng, seconds, rate))

    def one_ear():
        strings = blend((0, voice(0, 0, 0.03)), (-1, voice(0, 0.31, 0.035)), (-7, voice(7, 0, 0.04)),
                        (-9, voice(12, -0.2, 0.05)), (-13, voice(13, 0.15, 0.06, 0.01)))
        breath = noise(rng, seconds, 90, 420) * gain(10 * wander(rng, seconds, 0.06))
        return blend((0, strings), (-14, breath))

    tide = gain(np.interp(clock(seconds), *zip(*TIDE)))[:, None]
    return close_loop(stereo(one_ear) * tide)


def cello(rng, notes, glide):
    """A long note that, after a while, slides to the next one: a sigh when it falls, unease when it only drifts."""
    first, second = notes
    seconds = vary(rng, 13, 0.15)
    hold = vary(rng, 0.45, 0.15)
    fraction = clock(seconds) / seconds
    semitones = np.interp(fraction, (0, hold, hold + glide, 1), (first, first, second, second))
    string = bowed(rng, seconds, pitch(semitones), 24, 0.0015)
    body = sum(factor * resonate(string, centre, sharpness) for centre, sharpness, factor in CELLO_BODY)
    bow = noise(rng, seconds, 1500, 4000) * 0.012
    shape = envelope(seconds, ((0, 0), (0.2, 1), (hold, 0.85), (0.75, 0.9), (1, 0)))
    bass = bowed(rng, seconds, pitch(semitones - 12), 14, 0.0015) * envelope(seconds, ((0, 0), (0.35, 0.6), (1, 0)))
    return reverberate(rng, low_pass(unit_peak(body + bow) * shape + 0.4 * unit_peak(bass), 2200), 4.5, 1)


def plate(rng, frequency):
    """A sheet of metal bowed slowly at its edge, its partials swelling one after another."""
    seconds = vary(rng, 10, 0.2)
    time = clock(seconds)
    result = np.zeros_like(time)
    for index, ratio in enumerate(PLATE_RATIOS):
        wobble = 1 + 0.002 * wander(rng, seconds, 0.5)
        tone = np.sin(2 * np.pi * cycles(vary(rng, frequency * ratio, 0.01) * wobble))
        start = 0.08 * index + rng.uniform(0, 0.1)
        swell = envelope(seconds, ((0, 0), (start, 0), (start + 0.35, 1), (0.8, 0.5), (1, 0)))
        result += tone * swell * rng.uniform(0.3, 1) / (1 + index * 0.4)
    grit = noise(rng, seconds, frequency, frequency * 6) * envelope(seconds, ((0, 0), (0.4, 1), (1, 0))) * 0.04
    return reverberate(rng, result + grit, 5, 2)


def glass(rng, frequency):
    """Two thin tones a hair apart, which beat slowly, like a wet finger on the rim of a glass far away."""
    seconds = vary(rng, 12, 0.15)
    time = clock(seconds)
    tones = np.sin(2 * np.pi * frequency * time) + 0.8 * np.sin(2 * np.pi * frequency * 1.0006 * time + 1)
    tones += 0.08 * np.sin(2 * np.pi * frequency * 2.003 * time)
    return reverberate(rng, tones * envelope(seconds, ((0, 0), (0.45, 1), (0.6, 0.9), (1, 0))), 4, 3)


def strike(rng, frequency):
    """Something huge and hollow struck far off: a muffled boom whose ring takes many seconds to die."""
    seconds = 9
    body = ring(rng, seconds, frequency, frequency * 22, 24)
    boom = np.sin(2 * np.pi * cycles(frequency * (1 + 0.3 * np.exp(-clock(seconds) * 8)))) * decay(seconds, 0.02)
    soft = low_pass(np.concatenate((np.zeros(count(0.05)), unit_peak(body)[:count(seconds)])), 900)
    return reverberate(rng, 0.7 * soft[:count(seconds)] + boom, 6, 2)


def around(track, sound, start, pan):
    """Adds a mono sound to a stereo loop from `start`, wrapping what runs past the end back to the beginning."""
    angle = (pan + 1) * np.pi / 4
    places = (count(start) + np.arange(len(sound))) % len(track)
    np.add.at(track, places, np.outer(sound, (np.cos(angle), np.sin(angle))))


def events(rng):
    track = np.zeros((count(SECONDS), 2))
    for second, kind, what, level, pan in SCORE:
        if kind == "sigh":
            sound = cello(rng, what, 0.12)
        elif kind == "glide":
            sound = cello(rng, what, 0.4)
        elif kind == "plate":
            sound = plate(rng, what)
        elif kind == "glass":
            sound = glass(rng, what)
        else:
            sound = strike(rng, what)
        around(track, gain(level) * unit_peak(sound), second + rng.uniform(-1.5, 1.5), pan)
    return track


def score(rng):
    return blend((0, drone(rng)), (EVENTS_LEVEL, events(rng)))


write_loop("music/forest", score, -24, QUALITY)
