"""Things being picked up, landing and being used."""

from synthesis.output import write
from synthesis.signals import mix, scatter, vary
from synthesis.sources import bubbles, clack, creak, crunch, ring, rustle, thud


def pick_up(rng):
    """Something lifted and pushed into a pocket."""
    return mix((0, -7, clack(rng, vary(rng, 620, 0.2))), (0.03, 0, rustle(rng, 0.32)),
               (vary(rng, 0.24), -6, thud(rng, 0.12, 130, 0.01)))


def pick_up_metal(rng):
    """Small metal things that jingle on their way into the pocket."""
    return mix((0, 0, scatter(rng, 0.2, 7, lambda: ring(rng, 0.14, 2600, 8000, 6), 10)), (0.08, -4, pick_up(rng)))


def land(rng):
    """A knock on the ground and a small rebound."""
    return mix((0, 0, thud(rng, 0.14, vary(rng, 125, 0.2))), (0, -5, clack(rng, vary(rng, 450, 0.2))),
               (vary(rng, 0.11), -14, clack(rng, 600)))


def antiradin(rng):
    """A capsule pressed through foil, and swallowed."""
    return mix((0, -4, crunch(rng, 0.28, 700, 2500, 9000)), (0.24, 0, clack(rng, 1500, 0.04)),
               (0.35, -10, rustle(rng, 0.25)), (0.7, -4, thud(rng, 0.14, 150, 0.03)),
               (0.73, -6, bubbles(rng, 0.16, 4, 220, 520)))


def box_open(rng):
    """A latch, and a stiff hinge."""
    return mix((0, 0, clack(rng, 780)), (0.1, -5, creak(rng, 0.5, (45, 130, 80), (520, 1250))))


def box_shut(rng):
    """A wooden lid that falls."""
    return mix((0, 0, thud(rng, 0.25, 95)), (0, -4, clack(rng, 330)), (0.07, -12, clack(rng, 780)))


def main():
    """Writes the sounds of items."""
    write("items/pick_up", pick_up, -23, variants=2)
    write("items/pick_up_metal", pick_up_metal, -23, variants=2)
    write("items/land", land, -14, variants=2)
    write("items/antiradin", antiradin, -22)
    write("items/box_open", box_open, -19)
    write("items/box_shut", box_shut, -18)


if __name__ == "__main__":
    main()
