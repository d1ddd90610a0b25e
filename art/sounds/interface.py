"""The menus, which sound like the switches of old field equipment."""

from synthesis.output import write
from synthesis.signals import mix
from synthesis.sources import clack, ring, thud


def click(rng):
    """A push button bottoming out and springing back."""
    return mix((0, 0, clack(rng, 750, 0.06)), (0, -5, thud(rng, 0.07, 190)), (0.055, -12, clack(rng, 1300, 0.04)))


def toggle(rng):
    """A lever that passes its catch and snaps over on a spring."""
    return mix((0, -11, clack(rng, 1700, 0.03)), (0.04, 0, clack(rng, 520)), (0.04, -6, thud(rng, 0.09, 150)),
               (0.04, -18, ring(rng, 0.25, 2100, 5200, 4)))


def slider_tick(rng):
    """One notch of a dial."""
    return mix((0, 0, clack(rng, 1500, 0.025)), (0, -9, ring(rng, 0.04, 500, 1100, 4)))


def main():
    """Writes the interface sounds."""
    write("interface/click", click, -26)
    write("interface/toggle", toggle, -25)
    write("interface/slider_tick", slider_tick, -34)


if __name__ == "__main__":
    main()
