"""The exchange and the fire station: the telephone's bell, the racks' relays and mains hum, and the garage."""

import numpy as np

from synthesis.filters import low_pass, resonate
from synthesis.output import write_loop
from synthesis.signals import blend, clock, count, fit, mix, scatter, wander
from synthesis.sources import bubble, clack, noise, ring
from synthesis.space import LOOP_OVERLAP, close_loop, reverberate, stereo

SECONDS = 14 + LOOP_OVERLAP
RING_ON, RING_PERIOD = 1.0, 5.0  # The cadence of a line being called: one second of bell, four of silence.
HAMMER_RATE = 25  # Strokes a second of the clapper between the two gongs.


def bell(rng):
    """One burst of ringing: the clapper strikes two gongs in turn, and they hum on after it stops."""
    gongs = [ring(rng, 0.5, low, low * 3.2, 6) for low in (880, 1040)]
    strokes = [(index / HAMMER_RATE, -2 * (index % 2), gongs[index % 2]) for index in range(int(RING_ON * HAMMER_RATE))]
    return mix(*strokes)


def telephone(rng):
    """A telephone that rings and rings, heard in a small room; the period repeats without a seam."""
    room = reverberate(rng, bell(rng), 0.5, -9)
    return fit(room, RING_PERIOD)


def switch_hall(rng):
    """Mains hum in the racks, and relays that click over now and then as if calls were being put through."""
    def ear():
        time = clock(SECONDS)
        hum = sum(np.sin(2 * np.pi * 50 * harmonic * time) / harmonic ** 1.5 for harmonic in (1, 2, 3, 4, 6))
        hum *= 1 + 0.15 * wander(rng, SECONDS, 0.4)
        buzz = resonate(noise(rng, SECONDS, 80, 3000), 300, 6) * (0.6 + 0.4 * np.sin(2 * np.pi * 100 * time))
        relays = reverberate(rng, scatter(rng, SECONDS, 34, lambda: clack(rng, rng.uniform(1800, 3400), 0.03), 14),
                             0.7, -6)[:count(SECONDS)]
        return blend((0, hum), (-16, buzz), (-9, relays))
    return close_loop(stereo(ear))


def garage(rng):
    """A big cold room of concrete: air under the doors, a drip from the hoses, the ticking of cooling tin."""
    def ear():
        air = low_pass(noise(rng, SECONDS, 30, 700), 260) * (1 + 0.4 * wander(rng, SECONDS, 0.25))
        drips = reverberate(rng, scatter(rng, SECONDS, 9, lambda: bubble(rng, 700, 1500), 8), 2.2, 0)
        ticks = reverberate(rng, scatter(rng, SECONDS, 7, lambda: clack(rng, rng.uniform(2500, 4200), 0.02), 10),
                            1.8, -4)
        return blend((0, air), (-14, drips[:count(SECONDS)]), (-17, ticks[:count(SECONDS)]))
    return close_loop(stereo(ear))


def main():
    """Writes them all."""
    write_loop("world/phone_ring", telephone, -16)
    write_loop("ambience/switch_hall", switch_hall, -30)
    write_loop("ambience/garage", garage, -32)


if __name__ == "__main__":
    main()
