"""The things held besides guns: the first-aid kit, the torch, the compass, the axe and bare fists."""

from functools import partial

from synthesis.output import write
from synthesis.signals import mix, vary
from synthesis.sources import burst, clack, creak, crunch, ring, rustle, swish, thud


def kit_open(rng):
    """Two latches, a dry hinge and the tin lid reaching its stop, then fingers among the dressings."""
    return mix((0, 0, clack(rng, 1300, 0.05)), (0.05, -3, clack(rng, 1150, 0.05)),
               (0.1, -12, creak(rng, 0.22, (140, 380), (1300, 2700))), (0.33, -3, ring(rng, 0.25, 420, 3600, 10)),
               (0.5, -9, crunch(rng, 0.3, 900, 1500, 7000)))


def kit_cap(rng):
    """A plastic cap thumbed off."""
    return mix((0, -8, clack(rng, 1900, 0.02)), (0.02, 0, ring(rng, 0.06, 760, 1900, 3)))


def kit_inject(rng):
    """A fist on the thigh, the spring letting go, and a breath drawn through the teeth."""
    return mix((0, -12, swish(rng, 0.14, (400, 1100))), (0.13, 0, thud(rng, 0.16, 105)),
               (0.15, -2, clack(rng, 1700, 0.04)), (0.17, -13, burst(rng, 0.4, 3500, 9000, 0.02)),
               (0.24, -11, swish(rng, 0.5, (2200, 3400, 2800), 3, (0, 1, 0.7, 0))))


def draw(rng, pitch):
    """Something pulled from the belt and caught in the hand."""
    return mix((0, 0, rustle(rng, 0.4)), (0.28, -3, thud(rng, 0.1, 150)), (0.29, -5, clack(rng, pitch)))


def switch(rng, pitch):
    """A stiff button in a hollow case."""
    return mix((0, -9, clack(rng, pitch * 1.4, 0.02)), (0.04, 0, clack(rng, pitch, 0.05)),
               (0.04, -12, ring(rng, 0.08, 500, 1400, 3)))


def compass_open(rng):
    """Out of the pocket, and a small brass lid that springs up."""
    return mix((0, -3, rustle(rng, 0.35)), (0.36, -4, clack(rng, 2100, 0.03)), (0.55, 0, clack(rng, 1600, 0.05)),
               (0.55, -11, ring(rng, 0.3, 2800, 7000, 5)))


def swing(rng, seconds, pitch):
    """A sleeve, and the air being parted."""
    centres = (pitch * 0.5, vary(rng, pitch * 1.6), pitch * 0.6)
    return mix((0, -11, rustle(rng, seconds)), (0.03, 0, swish(rng, seconds, centres, 2.2, (0, 0.25, 1, 0.25, 0))))


def main():
    """Writes the sounds of all five."""
    write("tools/kit_open", kit_open, -22)
    write("tools/kit_cap", kit_cap, -25)
    write("tools/kit_inject", kit_inject, -19)
    write("tools/torch_wield", partial(draw, pitch=900), -26)
    write("tools/torch_on", partial(switch, pitch=1500), -25)
    write("tools/torch_off", partial(switch, pitch=1150), -26)
    write("tools/compass_wield", compass_open, -26)
    write("tools/axe_wield", partial(draw, pitch=380), -24)
    write("tools/axe_swing", partial(swing, seconds=0.36, pitch=520), -19, variants=2)
    write("tools/punch", partial(swing, seconds=0.22, pitch=750), -24, variants=2)


if __name__ == "__main__":
    main()
