"""Pins, rags and throws, the blast, a fire bottle that bursts and burns, crates that split and a barrel that pours."""

from synthesis.filters import low_pass
from synthesis.output import write, write_loop
from synthesis.signals import contour, decay, mix, saturate, vary
from synthesis.sources import burst, clack, crunch, grains, noise, ring, swish, thud
from synthesis.space import close_loop, reverberate

BURNING_SECONDS = 6
POURING_SECONDS = 5


def pin_pulled(rng):
    """The split pin scrapes out of its hole, and the ring clinks against the body."""
    scrape = burst(rng, 0.12, 2500, 9000) * contour(0.12, (0.2, 1, 0.4, 0))
    return mix((0, 0, scrape), (0.1, -4, ring(rng, 0.35, vary(rng, 2300), 7800, 10)), (0.13, -8, clack(rng, 3100)))


def rag_lit(rng):
    """A lighter's wheel, its flame, and the soaked rag catching with a soft rush."""
    wheel = mix((0, 0, burst(rng, 0.05, 3000, 10000)), (0.02, -6, grains(rng, 0.08, 300, 2000, 9000)))
    catch = swish(rng, 0.6, (300, 1100, 600), 0.9, (0, 1, 0.6, 0))
    return mix((0, 0, wheel), (0.1, -4, catch), (0.15, -14, low_pass(noise(rng, 0.5, 80, 700), 400) * decay(0.5)))


def throw(rng):
    """An arm swinging through the air."""
    return mix((0, 0, swish(rng, 0.45, (350, 1400, 700), 1.2)), (0.05, -14, noise(rng, 0.3, 120, 400) * decay(0.3)))


def blast(rng):
    """A hard crack, a chest-deep boom, debris raining down and the echo off the trees."""
    crack = saturate(burst(rng, 0.09, 900, 11000, 0.0002), 3)
    boom = mix((0, 0, thud(rng, 1.4, vary(rng, 42, 0.15), 0.001)), (0, -4, low_pass(burst(rng, 1.8, 30, 300), 180)))
    debris = crunch(rng, 1.6, 120, 900, 7000, (0, 0.2, 1, 0.6, 0.3, 0.1, 0))
    sound = mix((0, 0, crack), (0, 0, saturate(boom, 1.6)), (0.25, -12, debris))
    return reverberate(rng, sound, 2.6, -9)


def bottle_bursts(rng):
    """Glass breaking on the ground, and the spirit catching with a soft whump."""
    glass = mix((0, 0, ring(rng, 0.5, vary(rng, 2600), 11000, 20)), (0, -3, crunch(rng, 0.5, 300, 2000, 11000)))
    whump = swish(rng, 0.7, (180, 900, 400), 0.8, (0, 1, 0.5, 0))
    return reverberate(rng, mix((0, 0, glass), (0.06, -2, whump), (0.06, -6, thud(rng, 0.5, 60))), 1.2, -14)


def burning(rng):
    """A steady roar of flame with crackles and the odd pop."""
    roar = low_pass(noise(rng, BURNING_SECONDS, 60, 900), 500)
    sound = mix((0, 0, roar), (0, -6, grains(rng, BURNING_SECONDS, 35, 1200, 8000)),
                (0, -10, grains(rng, BURNING_SECONDS, 4, 300, 2500)))
    return close_loop(sound[:, None])[:, 0]


def crate_breaks(rng):
    """Dry boards splitting apart and clattering down."""
    split = mix((0, 0, burst(rng, 0.06, 700, 6000)), (0, -2, thud(rng, 0.35, vary(rng, 95))),
                (0.01, -4, crunch(rng, 0.6, 200, 500, 5000)))
    clatter = [(rng.uniform(0.2, 0.7), rng.uniform(-12, -5), clack(rng, vary(rng, 700, 0.3), 0.12)) for _ in range(7)]
    return reverberate(rng, mix((0, 0, saturate(split, 2)), *clatter), 0.7, -18)


def pouring(rng):
    """Water running out of a hole and splashing on the ground."""
    stream = mix((0, 0, noise(rng, POURING_SECONDS, 400, 3500)), (0, -6, grains(rng, POURING_SECONDS, 60, 900, 4000)))
    return close_loop(stream[:, None])[:, 0]


def main():
    """Writes them all."""
    write("weapons/grenade_pin", pin_pulled, -18)
    write("weapons/rag_lit", rag_lit, -20)
    write("weapons/throw", throw, -20, variants=2)
    write("weapons/explosion", blast, -10)
    write("weapons/fire_bottle_burst", bottle_bursts, -14)
    write_loop("weapons/burning", burning, -22)
    write("props/crate_breaks", crate_breaks, -16, variants=2)
    write_loop("props/pouring", pouring, -24)


if __name__ == "__main__":
    main()
