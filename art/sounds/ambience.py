"""Weather, the forest at night and the buzz of a lamp."""

from functools import partial

import numpy as np

from synthesis.filters import low_pass, moving_bands
from synthesis.output import write, write_loop
from synthesis.signals import (blend, clock, contour, count, cycles, fit, gain, mix, scatter, unit_power, vary,
                               wander)
from synthesis.sources import bubble, burst, creak, crunch, grains, noise, ring
from synthesis.space import LOOP_OVERLAP, close_loop, echo, place, reverberate, stereo

RAIN_SECONDS = 18 + LOOP_OVERLAP
WIND_SECONDS = 24 + LOOP_OVERLAP
FOREST_SECONDS = 25 + LOOP_OVERLAP
BUZZ_SECONDS = 4
BUZZ_PITCH = 100  # Twice the mains frequency.


def rain(rng, strength):
    """Drops on leaves and in puddles over the wash of distant rain; `strength` runs from 0 to 1."""
    seconds = RAIN_SECONDS
    sheets = gain((1 + 2 * strength) * wander(rng, seconds, 0.5))

    def leaf_tap():
        pitch = rng.uniform(500, 2200)
        return burst(rng, 0.035, pitch, pitch * 2.5)

    def one_ear():
        return blend((-7 + 9 * strength, noise(rng, seconds, 500, 6000 - 1500 * strength, 1) * sheets),
                     (-22 + 18 * strength, noise(rng, seconds, 90, 600) * sheets),
                     (0, grains(rng, seconds, 260 * 16 ** strength, 1100, 10000)),
                     (-6, scatter(rng, seconds, int(250 + 600 * strength), leaf_tap)),
                     (-15, scatter(rng, seconds, int(90 + 400 * strength), lambda: bubble(rng, 1100, 4200))))

    return close_loop(low_pass(stereo(one_ear), 10000))


def wind(rng):
    """Gusts that grow shriller as they grow stronger, moan round trunks and stir the leaves."""
    seconds = WIND_SECONDS
    weather = 0.75 * wander(rng, seconds, 0.4)

    def one_ear():
        gust = weather + 0.2 * wander(rng, seconds, 1.3) + 0.05 * wander(rng, seconds, 7)
        air = rng.standard_normal(count(seconds))
        rush = moving_bands(air, [(330 * 2 ** gust, 1.2, 1)])
        moan = moving_bands(air[::-1], [(470 * 1.4 ** gust, 22, 1), (790 * 1.4 ** gust, 26, 0.45)])
        return blend((0, rush * gain(7 * gust)), (-4, moan * gain(11 * gust)),
                     (-6, noise(rng, seconds, 45, 160) * gain(5 * gust)),
                     (-15, grains(rng, seconds, 5000, 1500, 8000) * gain(13 * gust)))

    return close_loop(stereo(one_ear))


def cricket(rng, seconds):
    """One insect's chirps, which come in bouts."""
    time = clock(seconds)
    chirps = cycles(vary(rng, 2.0, 0.3) * (1 + 0.12 * wander(rng, seconds, 2))) % 1
    pulses = np.sin(np.pi * 4 * np.minimum(chirps / 0.28, 1)) ** 2
    bouts = np.clip(0.4 + 1.5 * wander(rng, seconds, 0.35), 0, 1)
    wings = np.sin(2 * np.pi * vary(rng, 4300, 0.15) * time + 2 * wander(rng, seconds, 400))
    return reverberate(rng, wings * pulses * bouts, 1.2, -2)


def owl(rng):
    """A long hoot, a pause and a quavering answer, far off."""
    def hoot(seconds, quaver):
        tremble = quaver * np.sin(2 * np.pi * 11 * clock(seconds))
        phase = 2 * np.pi * cycles(contour(seconds, (470, 545, 535, 510, 440)) * (1 + 0.03 * tremble))
        tone = np.sin(phase) + 0.08 * np.sin(2 * phase) + 0.08 * noise(rng, seconds, 400, 1000)
        return tone * contour(seconds, (0, 1, 0.9, 0.6, 0)) * (1 + 0.5 * tremble)

    return reverberate(rng, mix((0, 0, hoot(0.6, 0)), (1.7, -7, hoot(0.13, 0)), (2.1, -1, hoot(1.1, 1))), 2.6, 2)


def night_forest(rng):
    """Still air with insects, an owl, leaning trunks and something that steps on a twig."""
    seconds = FOREST_SECONDS

    def air():
        return blend((0, noise(rng, seconds, 55, 380) * gain(3 * wander(rng, seconds, 0.3))),
                     (-12, grains(rng, seconds, 4000, 900, 6000) * gain(7 * wander(rng, seconds, 0.4))))

    def trunk():
        return reverberate(rng, creak(rng, 1.6, (14, 38, 55, 20), (290, 520, 880, 1400)), 2, 0)

    twig = reverberate(rng, crunch(rng, 0.2, 70, 700, 4000), 1.6, -2)
    events = [(4, -0.6, -17, trunk()), (9, 0.5, -22, owl(rng)), (16.5, -0.8, -15, twig), (20, 0.7, -21, trunk())]
    events += [(0, pan, level, cricket(rng, seconds)) for pan, level in ((-0.8, -27), (0.7, -25), (0.1, -32))]
    life = sum(gain(level) * place(sound, seconds, start, pan) for start, pan, level, sound in events)
    return close_loop(gain(-40) * stereo(air) + life)


def lamp_buzz(rng):
    """The hum of a worn ballast, with an arc that sputters on each half cycle of the mains."""
    phase = 2 * np.pi * BUZZ_PITCH * clock(BUZZ_SECONDS)
    hum = sum(rng.uniform(0.3, 1) * np.sin(harmonic * phase + rng.uniform(0, 2 * np.pi)) / harmonic ** 1.1
              for harmonic in range(1, 60))
    sputter = gain(contour(BUZZ_SECONDS, (0, *rng.uniform(-7, 5, 30), 0)))
    # The arc is silent at both ends and the hum makes whole cycles, so the loop needs no cross-fade.
    arc = grains(rng, BUZZ_SECONDS, 6000, 2000, 9000) * np.sin(phase / 2) ** 8 * sputter
    return blend((0, hum), (-13, arc))


def thunder(rng, seconds, brightness, crack_level):
    """Claps from ever farther along the bolt, each duller than the last, merging into a roll."""
    tear = crunch(rng, 1.1, 700, 200, brightness * 2)
    claps = [(0, crack_level, tear), (0.1, crack_level, ring(rng, 0.5, 60, 500, 40))]
    for distance in np.linspace(0, 1, 26) ** 1.4:
        clap = burst(rng, 1.2 + 2 * distance, 35, 130 + brightness * 0.04 ** distance / 3, 0.015 + 0.2 * distance)
        claps.append((0.1 + vary(rng, distance * seconds * 0.6, 0.2), rng.uniform(-9, 0) - 16 * distance, clap))
    roll = fit(mix(*claps), seconds) * gain(4 * wander(rng, seconds, 16))
    bolt = unit_power(echo(rng, roll, -8))
    return stereo(lambda: reverberate(rng, bolt, 2.5, -2))


def main():
    """Writes the ambience."""
    for name, strength, level in (("light", 0, -27), ("medium", 0.5, -22), ("heavy", 1, -17)):
        write_loop(f"ambience/rain_{name}", partial(rain, strength=strength), level)
    write_loop("ambience/wind", wind, -18)
    write_loop("ambience/night_forest", night_forest, -24)
    write_loop("ambience/lamp_buzz", lamp_buzz, -22)
    write("ambience/thunder_1", partial(thunder, seconds=8, brightness=3500, crack_level=1), -12)
    write("ambience/thunder_2", partial(thunder, seconds=9, brightness=900, crack_level=-12), -15)


if __name__ == "__main__":
    main()
