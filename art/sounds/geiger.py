"""A Geiger counter in a hot spot."""

from synthesis.output import write_loop
from synthesis.signals import mix, saturate, scatter, vary
from synthesis.sources import burst, ring
from synthesis.space import LOOP_OVERLAP, close_loop, place

SECONDS = 6 + LOOP_OVERLAP
COUNTS_PER_SECOND = 26


def geiger(rng):
    """Discharges at random moments, each rattling the same small loudspeaker."""
    speaker = ring(rng, 0.014, 1400, 4200, 5)

    def discharge():
        return mix((0, 0, burst(rng, vary(rng, 0.005), 900, 9000, 0.0001)), (0, -3, speaker))

    clicks = saturate(scatter(rng, SECONDS, int(SECONDS * COUNTS_PER_SECOND), discharge, spread=5), 2)
    return close_loop(place(clicks, SECONDS, 0, 0))


if __name__ == "__main__":
    write_loop("interface/geiger_loop", geiger, -29)
