"""The raft's crossing: its lever thrown, the cable groaning through the pulley, and the lake slapping at the logs."""

from synthesis.filters import low_pass, moving_bands
from synthesis.output import write
from synthesis.signals import contour, mix, wander
from synthesis.sources import bubbles, clack, creak, noise, thud
from synthesis.space import reverberate

SECONDS = 3.6


def lapping(rng, seconds):
    """Water that swells and slaps against wood."""
    swell = 0.5 + 0.5 * wander(rng, seconds, 1.6)
    body = moving_bands(noise(rng, seconds, 80, 3000), [(380 + 260 * swell, 1.5, 1), (1100 + 500 * swell, 3, 0.4)])
    return low_pass(body * swell ** 2, 2200) * contour(seconds, (0, 1, 1, 0.8, 0.3))


def raft(rng):
    """The lever is thrown and the raft sets off along its cable."""
    lever = mix((0, 0, clack(rng, 260, 0.14)), (0.02, -6, thud(rng, 0.35, 85)))
    cable = creak(rng, 2.8, (12, 35, 55, 40, 22), (170, 390, 760, 1400))
    return reverberate(rng, mix((0, -2, lever), (0.3, -6, cable), (0.1, -4, lapping(rng, SECONDS - 0.1)),
                                (0.8, -16, bubbles(rng, 2.2, 14, 300, 1400))), 1.4, -10)


def main():
    """Writes the crossing."""
    write("world/raft", raft, -18)


if __name__ == "__main__":
    main()
