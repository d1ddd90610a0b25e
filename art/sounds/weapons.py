"""The pistol, the rifle and the break-action shotgun: their shots and the working of their parts."""

from dataclasses import dataclass
from functools import partial

import numpy as np

from synthesis.filters import high_pass
from synthesis.output import write
from synthesis.signals import clock, mix, saturate, vary
from synthesis.sources import burst, clack, creak, crunch, ring, rustle, swish, thud
from synthesis.space import echo, reverberate


@dataclass(frozen=True)
class Gun:
    """What sets one gun's sound apart."""

    action_pitch: float  # The lowest resonance of its steel, in hertz.
    boom_pitch: float  # Hertz.
    blast_seconds: float
    crack_level: float  # The snap of the bullet against the blast, in decibels.
    tail_seconds: float
    loudness: float
    self_loading: bool


PISTOL = Gun(950, 115, 0.2, -2, 2.0, -11, self_loading=True)
RIFLE = Gun(620, 85, 0.26, 2, 2.5, -9, self_loading=True)
SHOTGUN = Gun(480, 60, 0.46, -5, 3.2, -8, self_loading=False)


def latch(rng, pitch):
    """A heavy part driven home."""
    return saturate(mix((0, 0, clack(rng, vary(rng, pitch, 0.05), 0.13)), (0, -5, thud(rng, 0.09, pitch / 4))), 1.6)


def scrape(rng, seconds, start_pitch, end_pitch):
    """Steel sliding on steel."""
    shape = (0, 0.8, 1, 0.7, 0)
    return mix((0, 0, swish(rng, seconds, (start_pitch, end_pitch), 5, shape)),
               (0, -2, crunch(rng, seconds, 1600, 1500, 9000, shape)))


def shot(rng, gun):
    """The pressure wave, the roar of gas and the cycling action, then the forest's answer."""
    wave_time = clock(0.03) * gun.boom_pitch * 6
    pressure = (1 - wave_time) * np.exp(-wave_time)
    blast = mix((0, 0, pressure), (0, gun.crack_level, burst(rng, 0.045, 1800, 13000, 0.0001)),
                (0, 2, burst(rng, vary(rng, gun.blast_seconds * 1.3), 300, gun.boom_pitch * 10 + 1800)),
                (0, -6, ring(rng, gun.blast_seconds * 0.6, gun.boom_pitch * 3, 2200, 24)),
                (0.002, -3, thud(rng, gun.blast_seconds * 1.3, gun.boom_pitch)))
    report = saturate(blast, 4.5)
    # Left in, the boom would turn the tail to mud under rapid fire.
    forest = reverberate(rng, echo(rng, high_pass(report, 350), -9), gun.tail_seconds, 0)
    layers = [(0, 0, report), (0.025, -12, forest)]
    if gun.self_loading:
        layers.append((vary(rng, 0.06), -14, clack(rng, gun.action_pitch)))
    return mix(*layers)


def dry_fire(rng, gun):
    """The trigger's creep and the hammer falling on nothing."""
    return mix((0, -16, clack(rng, 1400, 0.02)), (0.03, 0, clack(rng, gun.action_pitch * 1.4, 0.07)),
               (0.03, -20, ring(rng, 0.22, 2400, 5000, 4)))


def wield(rng, gun):
    """Drawn across the clothes and caught in the hand."""
    return mix((0, -5, rustle(rng, 0.42)), (0.1, -14, scrape(rng, 0.16, 1200, 2200)), (0.32, -3, thud(rng, 0.1, 140)),
               (0.33, 0, clack(rng, gun.action_pitch)), (0.41, -10, clack(rng, gun.action_pitch * 1.7)))


def aim(rng, gun):
    """Raised to the eye."""
    return mix((0, 0, rustle(rng, 0.24)), (0.13, -7, clack(rng, gun.action_pitch * 1.2, 0.06)),
               (0.15, -7, thud(rng, 0.1, 120, 0.01)))


def magazine_out(rng, gun):
    """The catch pressed and the magazine drawn from its well."""
    pitch = gun.action_pitch
    return mix((0, 0, clack(rng, pitch * 1.5, 0.06)), (0.03, -7, scrape(rng, 0.17, pitch * 3, pitch * 1.8)),
               (0.18, -7, ring(rng, 0.14, pitch, 5000)), (0.2, -16, rustle(rng, 0.25)))


def magazine_in(rng, gun):
    """The magazine finds the well, slides up and is slapped home."""
    pitch = gun.action_pitch
    return mix((0, -10, clack(rng, pitch * 1.2)), (0.03, -11, scrape(rng, 0.13, pitch * 1.8, pitch * 3.2)),
               (0.16, 0, latch(rng, pitch * 0.8)), (0.185, -6, clack(rng, pitch * 1.7)))


def chamber(rng, gun):
    """The slide or bolt pulled against its spring and let fly."""
    pitch = gun.action_pitch
    return mix((0, -10, clack(rng, pitch * 1.4)), (0.01, -9, scrape(rng, 0.12, pitch * 2, pitch * 4)),
               (0.12, -4, clack(rng, pitch * 1.15)), (0.12, -22, ring(rng, 0.3, 1800, 4200, 5)),
               (0.25, -10, scrape(rng, 0.05, pitch * 4, pitch * 2)), (0.29, 0, latch(rng, pitch)))


def break_open(rng):
    """The lever, the hinge, the barrels reaching their stop and the spent shells popping out."""
    return mix((0, -5, clack(rng, 1000)), (0.05, -13, creak(rng, 0.17, (160, 420), (1100, 2300, 3600))),
               (0.2, 0, latch(rng, SHOTGUN.action_pitch)), (0.27, -9, ring(rng, 0.13, 380, 1150, 3)),
               (0.27, -14, scrape(rng, 0.08, 1800, 900)))


def shell_in(rng):
    """A shell pushed down the hollow of a barrel until its rim seats."""
    return mix((0, -10, clack(rng, vary(rng, 1200), 0.04)), (0.015, -9, scrape(rng, 0.11, 800, 1500)),
               (0.12, 0, ring(rng, 0.13, vary(rng, 330), 1000, 3)), (0.12, -3, clack(rng, 850, 0.05)))


def snap_shut(rng):
    """The barrels flicked up and locked."""
    return mix((0, -17, swish(rng, 0.1, (500, 1400))), (0.07, 0, latch(rng, SHOTGUN.action_pitch * 0.9)),
               (0.09, -4, clack(rng, 1100)), (0.07, -15, ring(rng, 0.4, 700, 3800, 8)))


def fire_mode(rng):
    """A stiff selector moved one notch."""
    return mix((0, -10, clack(rng, 1400, 0.03)), (0.005, -15, scrape(rng, 0.05, 2500, 3300)),
               (0.055, 0, clack(rng, 900, 0.07)))


def casing_drop(rng):
    """A spent case that lands, and bounces ever sooner and softer."""
    pitch = vary(rng, 3400)
    bounces = ((0, 0), (0.11, -6), (0.18, -11), (0.22, -17))
    return mix(*((vary(rng, time), level, ring(rng, 0.09, pitch, pitch * 2.6, 4)) for time, level in bounces))


def main():
    """Writes the sounds of all three guns."""
    for name, gun in (("pistol", PISTOL), ("rifle", RIFLE), ("shotgun", SHOTGUN)):
        write(f"weapons/{name}_shot", partial(shot, gun=gun), gun.loudness, variants=3)
        write(f"weapons/{name}_dry_fire", partial(dry_fire, gun=gun), -25)
        write(f"weapons/{name}_wield", partial(wield, gun=gun), -24)
        write(f"weapons/{name}_aim", partial(aim, gun=gun), -29)
        if gun.self_loading:
            write(f"weapons/{name}_magazine_out", partial(magazine_out, gun=gun), -23)
            write(f"weapons/{name}_magazine_in", partial(magazine_in, gun=gun), -21)
    write("weapons/pistol_slide", partial(chamber, gun=PISTOL), -20)
    write("weapons/rifle_bolt", partial(chamber, gun=RIFLE), -19)
    write("weapons/shotgun_break_open", break_open, -21)
    write("weapons/shotgun_shell_in", shell_in, -23, variants=2)
    write("weapons/shotgun_snap_shut", snap_shut, -19)
    write("weapons/casing_drop", casing_drop, -30, variants=3)
    write("weapons/fire_mode", fire_mode, -26)


if __name__ == "__main__":
    main()
