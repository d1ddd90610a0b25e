"""The revolver: a heavy, open report, the hammer and the work of its swing-out cylinder."""

from functools import partial

from sounds.weapons import Gun, aim, casing_drop, latch, scrape, shot, wield
from synthesis.output import write
from synthesis.signals import mix, vary
from synthesis.sources import clack, creak, ring, rustle, swish

# The cylinder's gap spits gas sideways, so the blast is broader than the pistol's, and nothing cycles after it.
REVOLVER = Gun(780, 100, 0.24, -1, 2.3, -10, self_loading=False)


def hammer_cock(rng):
    """The hammer drawn back through the click of the cylinder's hand, then caught by the sear."""
    pitch = REVOLVER.action_pitch
    return mix((0, -14, scrape(rng, 0.07, pitch * 2.2, pitch * 3)), (0.05, -4, clack(rng, pitch * 2.1, 0.03)),
               (0.09, 0, clack(rng, pitch * 1.6, 0.05)), (0.09, -22, ring(rng, 0.18, 2600, 5200, 4)))


def dry_fire(rng):
    """A long trigger that turns the cylinder, and the hammer falling on a spent case."""
    pitch = REVOLVER.action_pitch
    return mix((0, -16, scrape(rng, 0.08, pitch * 2, pitch * 2.8)), (0.06, -9, clack(rng, pitch * 2.1, 0.03)),
               (0.1, 0, clack(rng, pitch * 1.3, 0.07)), (0.1, -18, ring(rng, 0.25, 1900, 4600, 5)))


def cylinder_open(rng):
    """The latch thumbed forward, and the cylinder rolling out on its crane to the stop."""
    pitch = REVOLVER.action_pitch
    return mix((0, -6, clack(rng, pitch * 1.8, 0.04)), (0.03, -14, creak(rng, 0.1, (300, 520), (1400, 2600, 3900))),
               (0.1, 0, latch(rng, pitch * 1.1)), (0.1, -12, ring(rng, 0.2, 640, 2100, 5)))


def eject(rng):
    """The ejector rod slapped, and six empty cases falling together and scattering."""
    drops = [(0.09 + vary(rng, 0.03, 0.6) * index / 3, -4 - index, casing_drop(rng)) for index in range(6)]
    return mix((0, 0, clack(rng, 1300, 0.05)), (0.01, -10, scrape(rng, 0.06, 2000, 3200)), *drops)


def rounds_in(rng):
    """Rounds let fall into their chambers, a few at a time, each seating with a tick of brass on steel."""
    ticks = [(0.02 + 0.07 * index + vary(rng, 0.01, 0.5), -2 - (index % 3) * 2, clack(rng, vary(rng, 2300), 0.03))
             for index in range(6)]
    return mix((0, -14, rustle(rng, 0.45)), *ticks, (0.1, -16, ring(rng, 0.3, 2800, 6200, 6)))


def cylinder_close(rng):
    """The cylinder flicked home: the crane's swing, the latch, and the cylinder spinning on to its stop."""
    pitch = REVOLVER.action_pitch
    return mix((0, -16, swish(rng, 0.08, (700, 1600))), (0.07, 0, latch(rng, pitch)),
               (0.085, -5, clack(rng, pitch * 2, 0.03)), (0.13, -10, clack(rng, pitch * 2.2, 0.02)),
               (0.07, -16, ring(rng, 0.35, 800, 3600, 7)))


def main():
    """Writes the revolver's sounds."""
    write("weapons/revolver_shot", partial(shot, gun=REVOLVER), REVOLVER.loudness, variants=3)
    write("weapons/revolver_wield", partial(wield, gun=REVOLVER), -24)
    write("weapons/revolver_aim", partial(aim, gun=REVOLVER), -29)
    write("weapons/revolver_hammer_cock", hammer_cock, -24)
    write("weapons/revolver_dry_fire", dry_fire, -25)
    write("weapons/revolver_cylinder_open", cylinder_open, -22)
    write("weapons/revolver_eject", eject, -24)
    write("weapons/revolver_rounds_in", rounds_in, -25)
    write("weapons/revolver_cylinder_close", cylinder_close, -20)


if __name__ == "__main__":
    main()
