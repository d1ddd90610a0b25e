"""The crossbow: its string let go and drawn, the bolt laid in the groove, and the bolt striking and quivering."""

from functools import partial

import numpy as np

from sounds.surfaces import SURFACES
from synthesis.filters import band_pass, low_pass, resonate
from synthesis.output import write
from synthesis.signals import clock, contour, cycles, decay, mix, saturate, unit_peak, vary
from synthesis.sources import burst, clack, creak, crunch, noise, ring, rustle, swish, thud
from synthesis.space import reverberate

STEEL = 720  # The lowest ring of the prod and the nut.


def thrum(rng, seconds, pitch, wobble=0.0):
    """A plucked cord: a few harmonics that die fast, through the wooden body, with a buzz where it slaps."""
    time = clock(seconds)
    base = vary(rng, pitch, 0.05)
    pitch = base * (1 + wobble * np.exp(-time * 30))
    tone = sum(np.sin(2 * np.pi * cycles(pitch * harmonic) + rng.uniform(0, 6)) * np.exp(-time * (9 + 6 * harmonic))
               / harmonic for harmonic in range(1, 7))
    body = resonate(tone, vary(rng, 240), 3) + 0.6 * resonate(tone, vary(rng, 520), 4)
    buzz = noise(rng, seconds, base * 6, base * 30) * np.abs(np.sin(np.pi * cycles(pitch))) ** 6
    return unit_peak(saturate(body, 1.8)) * decay(seconds, 0.001) + 0.25 * buzz * np.exp(-time * 12)


def release(rng):
    """The nut lets go with a clack, the string slaps forward and the limbs shudder; the air takes the rest."""
    slap = mix((0, 0, burst(rng, 0.03, 400, 7000, 0.0002)), (0, -3, thud(rng, 0.1, 95, 0.0005)))
    report = mix((0, -4, clack(rng, vary(rng, STEEL), 0.06)), (0.004, 0, slap), (0.005, -2, thrum(rng, 0.5, 92, 0.2)),
                 (0.006, -12, ring(rng, 0.45, 260, 1900, 10)), (0.01, -14, swish(rng, 0.16, (2600, 900), 1.6)))
    return mix((0, 0, report), (0.02, -20, reverberate(rng, report, 1.4, 0)))


def dry_fire(rng):
    """The trigger lifts the nut on an empty string."""
    return mix((0, -10, clack(rng, 1600, 0.02)), (0.025, 0, clack(rng, STEEL * 1.3, 0.07)),
               (0.03, -18, ring(rng, 0.2, 1800, 4200, 4)))


def wield(rng):
    """Swung off the shoulder and taken in both hands; the prod hums once."""
    return mix((0, -4, rustle(rng, 0.45)), (0.3, -2, thud(rng, 0.12, 130)), (0.32, -8, clack(rng, STEEL, 0.05)),
               (0.33, -16, thrum(rng, 0.3, 92)))


def aim(rng):
    """The stock comes to the cheek."""
    return mix((0, 0, rustle(rng, 0.26)), (0.15, -5, thud(rng, 0.1, 110, 0.01)),
               (0.16, -14, creak(rng, 0.08, (300, 200), (900, 1700))))


def string_drawn(rng):
    """The cord creaks back against the prod, and the nut catches it with a click at 0.55 s."""
    seconds = 0.55
    strain = creak(rng, seconds, (40, 110, 170, 90), (180, 420, 1100, 2300)) * contour(seconds, (0.2, 0.7, 1, 1))
    rub = crunch(rng, seconds, 900, 900, 5000, (0, 0.5, 0.8, 1, 0.6, 0))
    return mix((0, 0, strain), (0, -8, rub), (0.02, -14, swish(rng, 0.4, (500, 1400), 1.2)),
               (seconds, 2, clack(rng, vary(rng, STEEL * 1.6), 0.08)), (seconds + 0.004, -10, thrum(rng, 0.2, 180)))


def bolt_laid(rng):
    """Wood slid along the groove, then the nock pushed against the string."""
    slide = band_pass(crunch(rng, 0.22, 1500, 600, 6000, (0, 0.6, 1, 0.8, 0)), 700, 4500)
    tick = mix((0, 0, clack(rng, vary(rng, 1100), 0.04)), (0.002, -6, thud(rng, 0.06, 300, 0.001)))
    return mix((0, -6, swish(rng, 0.18, (1800, 2800), 1.4)), (0.05, 0, slide), (0.26, 2, tick),
               (0.27, -18, thrum(rng, 0.12, 180)))


def twang(rng):
    """A stuck shaft quivering: a wooden buzz that wavers and dies in under a second."""
    seconds = vary(rng, 0.8)
    time = clock(seconds)
    pitch = vary(rng, 62) * (1 + 0.08 * np.exp(-time * 6))
    swing = np.sin(2 * np.pi * cycles(pitch))
    rattle = noise(rng, seconds, 250, 3200) * np.maximum(swing, 0) ** 8
    body = resonate(swing + 0.4 * rattle, vary(rng, 330), 3) + resonate(rattle, vary(rng, 1400), 5)
    return low_pass(unit_peak(body), 5000) * decay(seconds, 0.003)


def strike(rng, surface):
    """The point punches in, the shaft is stopped dead and quivers, and what it struck gives a little."""
    name, force, shiver = surface
    material = SURFACES[name]
    return mix((0, 0, material.contact(rng, force)), (0, -5, burst(rng, 0.025, 1200, 9000, 0.0002)),
               (0, -3, thud(rng, 0.09, 160)), (0.01, shiver, twang(rng)), (vary(rng, 0.12), -16, material.debris(rng)))


# The surface, how hard it answers, and how loud the shaft's quiver is on it.
STRIKES = {"wood": ("wood", 1.0, -8), "flesh": ("flesh", 0.9, -24), "soil": ("soil", 0.8, -14)}


def main():
    """Writes every sound of the crossbow and its bolts."""
    write("weapons/crossbow_shot", release, -13, variants=3)
    write("weapons/crossbow_dry_fire", dry_fire, -25)
    write("weapons/crossbow_wield", wield, -24)
    write("weapons/crossbow_aim", aim, -29)
    write("weapons/crossbow_string_drawn", string_drawn, -20)
    write("weapons/crossbow_bolt_laid", bolt_laid, -23)
    write("weapons/bolt_twang", twang, -22, variants=2)
    for name, surface in STRIKES.items():
        write(f"surfaces/{name}_bolt", partial(strike, surface=surface), -16, variants=2)


if __name__ == "__main__":
    main()
