"""A board fence coming down, and the seething of contaminated ground."""

from synthesis.output import write, write_loop
from synthesis.signals import mix, saturate, vary
from synthesis.sources import bubbles, burst, creak, crunch, grains, noise, ring, thud
from synthesis.space import close_loop, reverberate

SEETHING_SECONDS = 8


def board_falls(rng):
    """One panel slapping the earth."""
    return mix((0, 0, thud(rng, 0.25, vary(rng, 75))), (0, -3, ring(rng, 0.25, vary(rng, 170, 0.3), 1900, 18)))


def fence_breaks(rng):
    """Nails tear out, the boards groan over, and land one after another."""
    crack = mix((0, 0, burst(rng, 0.08, 600, 7000)), (0, -2, thud(rng, 0.3, 70)),
                (0.01, -3, crunch(rng, 0.5, 260, 700, 6000)))
    groan = creak(rng, 0.7, (40, 110, 60), (420, 850, 1500))
    falls = [(rng.uniform(0.9, 1.5), rng.uniform(-9, -2), board_falls(rng)) for _ in range(6)]
    return reverberate(rng, mix((0, 0, saturate(crack, 2)), (0.15, -11, groan), *falls), 0.9, -16)


def seething(rng):
    """Slow, thick bubbles under a dry crackle."""
    sound = mix((0, 0, bubbles(rng, SEETHING_SECONDS, 45, 110, 420)),
                (0, -5, grains(rng, SEETHING_SECONDS, 22, 1800, 7000)), (0, -18, noise(rng, SEETHING_SECONDS, 60, 220)))
    return close_loop(sound[:, None])[:, 0]


def main():
    """Writes both."""
    write("props/fence_breaks", fence_breaks, -16)
    write_loop("props/seething", seething, -26)


if __name__ == "__main__":
    main()
