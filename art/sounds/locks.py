"""Doors, lids and the two kinds of lock: hinges, latches, a pick working pins, and number wheels."""

from synthesis.filters import band_pass, high_pass
from synthesis.output import write
from synthesis.signals import mix, saturate, vary
from synthesis.sources import burst, clack, creak, crunch, grains, noise, ring, thud
from synthesis.space import reverberate


def door_creak(rng):
    """A plank door dragged open on dry hinges, ending against its stop."""
    groan = creak(rng, 1.1, (vary(rng, 30), vary(rng, 75), vary(rng, 45)), (vary(rng, 380), 760, 1350))
    return reverberate(rng, mix((0, 0, clack(rng, 260)), (0.04, -3, groan), (1.1, -6, thud(rng, 0.2, 90))), 0.7, -18)


def door_shut(rng):
    """The door swung to, and the latch dropping."""
    groan = creak(rng, 0.6, (vary(rng, 60), 35), (420, 900))
    return reverberate(rng, mix((0, -6, groan), (0.55, 0, thud(rng, 0.3, 80)), (0.58, -4, clack(rng, 700))), 0.8, -16)


def latch(rng):
    """A bolt drawn back inside a lock."""
    return mix((0, 0, clack(rng, vary(rng, 900))), (0.05, -5, crunch(rng, 0.12, 1500, 900, 6000)),
               (0.16, -2, clack(rng, vary(rng, 1300))))


def locked(rng):
    """A locked door rattled against its bolt."""
    knocks = [(0.09 * index + rng.uniform(0, 0.02), rng.uniform(-6, 0), clack(rng, vary(rng, 300), 0.12))
              for index in range(3)]
    return reverberate(rng, mix(*knocks, (0, -8, thud(rng, 0.25, 70))), 0.5, -18)


def pick_scrape(rng):
    """Steel dragged over the pins."""
    return band_pass(mix((0, 0, grains(rng, 0.25, 900, 2500, 9000)), (0, -9, noise(rng, 0.25, 3000, 8000))), 1800, 9000)


def pin_click(rng):
    """One pin lifting and dropping back."""
    return high_pass(clack(rng, vary(rng, 2400, 0.2), 0.05), 900)


def pick_limit(rng):
    """The plug stopping against a pin that is not set, with a strain of steel."""
    return mix((0, 0, clack(rng, 1100, 0.1)), (0.02, -8, ring(rng, 0.3, 2200, 9000, 10)))


def pick_breaks(rng):
    """A pick snapping, and its tip tinkling inside."""
    snap = saturate(mix((0, 0, burst(rng, 0.03, 2000, 14000)), (0, -4, ring(rng, 0.2, 3100, 11000, 14))), 2)
    tinkle = [(0.06 + 0.05 * index, -6 - 3 * index, clack(rng, vary(rng, 4200), 0.04)) for index in range(3)]
    return mix((0, 0, snap), *tinkle)


def lock_opens(rng):
    """The plug turning through, and the bolt thrown back hard."""
    turn = crunch(rng, 0.25, 1200, 700, 5000)
    return reverberate(rng, mix((0, -4, turn), (0.22, 0, clack(rng, 600, 0.12)), (0.24, -5, thud(rng, 0.2, 140))),
                       0.5, -20)


def roller_click(rng):
    """A number wheel stepping on by one."""
    return high_pass(clack(rng, vary(rng, 1800, 0.15), 0.04), 700)


def roller_seated(rng):
    """A number wheel dropping into its notch."""
    return mix((0, 0, clack(rng, 900, 0.08)), (0.01, -6, thud(rng, 0.08, 220)))


def lid_opens(rng):
    """A steel lid heaved up on stiff hinges."""
    groan = creak(rng, 0.8, (vary(rng, 50), 110, 70), (600, 1300, 2100))
    return reverberate(rng, mix((0, 0, clack(rng, 500)), (0.03, -4, groan)), 0.5, -18)


def lid_shuts(rng):
    """The lid let fall."""
    return reverberate(rng, mix((0, 0, thud(rng, 0.3, 110)), (0, -2, ring(rng, 0.5, 240, 3200, 18))), 0.6, -16)


def slot_machine(rng):
    """A token dropping in, the lever pulled, and the reels whirring down to three stops."""
    whirr = crunch(rng, 1.4, 1800, 500, 4000, (0, 1, 1, 0.8, 0.5, 0.3, 0))
    stops = [(0.9 + 0.25 * index, -2, clack(rng, vary(rng, 500), 0.1)) for index in range(3)]
    coin = mix((0, 0, clack(rng, 2600, 0.05)), (0.07, -6, clack(rng, 2000, 0.05)))
    return reverberate(rng, mix((0, 0, coin), (0.25, -5, creak(rng, 0.3, (90, 40), (500, 1100))),
                                (0.45, -8, whirr), *stops), 0.6, -20)


def main():
    """Writes them all; the frequent ones in several variants."""
    write("world/door_creak", door_creak, -18, variants=2)
    write("world/door_shut", door_shut, -18)
    write("world/latch", latch, -20)
    write("world/locked", locked, -20)
    write("world/lid_opens", lid_opens, -18)
    write("world/lid_shuts", lid_shuts, -18)
    write("world/slot_machine", slot_machine, -20)
    write("interface/pick_scrape", pick_scrape, -26)
    write("interface/pin_click", pin_click, -24, variants=3)
    write("interface/pick_limit", pick_limit, -20)
    write("interface/pick_breaks", pick_breaks, -18)
    write("interface/lock_opens", lock_opens, -18)
    write("interface/roller_click", roller_click, -24, variants=3)
    write("interface/roller_seated", roller_seated, -20)


if __name__ == "__main__":
    main()
