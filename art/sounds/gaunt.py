"""The gaunt: a starved thing that was once a person, with a torn voice and fluid in its chest."""

import numpy as np

from synthesis.output import write
from synthesis.signals import contour, gain, mix, saturate, vary, wander
from synthesis.sources import bubbles, burst, clack, crunch, squelch, swish, thud
from synthesis.space import echo, reverberate
from synthesis.voice import Throat, breathe, utter

SHRIEK = Throat(size=0.86, jitter=0.055, rasp=0.55, breath=-8)
HUMAN = Throat(size=1.0, jitter=0.07, rasp=0.75, breath=-6)
GROWL = Throat(size=1.45, jitter=0.16, rasp=1.0, breath=-7)
RATTLE = Throat(size=1.1, jitter=0.3, rasp=0.8, breath=-22)

# Three voices at clashing pitches come from the one throat: each one's character, share of the pitch and level.
REGISTERS = ((SHRIEK, 1.0, 0), (HUMAN, 0.47, -2), (GROWL, 0.16, 1))


def scream(rng, seconds, pitches, vowels, shape):
    """All the registers at once, broken up by the gargling of fluid."""
    pitches = vary(rng, 1, 0.15) * np.array([vary(rng, pitch, 0.08) for pitch in pitches])
    voices = mix(*[(0, level, utter(rng, seconds, pitches * share, vowels, 1, throat))
                   for throat, share, level in REGISTERS])
    torn = saturate(voices * gain(6 * wander(rng, seconds, 55)), 3) * contour(seconds, shape)
    return mix((0, 0, torn), (0, -9, crunch(rng, seconds, 420, 900, 7000, shape)),
               (0, -15, breathe(rng, seconds, vowels, shape, 0.6)))


def rattle(rng, seconds):
    """A croak so slow that each flap of the throat is heard."""
    return mix((0, 0, utter(rng, seconds, (42, 27, 14), "a@o", (0, 1, 0.8, 0.4, 0), RATTLE)),
               (0, -11, breathe(rng, seconds, "ao", size=1.2)), (0, -10, bubbles(rng, seconds, 30, 250, 1300)))


def gasp(rng, seconds):
    """A wheezing breath drawn in."""
    shape = (0, 0.3, 0.7, 1, 0)
    return mix((0, 0, breathe(rng, seconds, "@ei", shape, 0.85)),
               (0, -5, utter(rng, seconds, (520, 640, 900), "ei", shape, SHRIEK)))


def step(rng):
    """A bare, bony foot, its claws and the click of a dry joint."""
    return mix((0, 0, thud(rng, 0.2, 72, 0.004)), (0, -6, burst(rng, 0.06, 400, 2400)),
               (0.015, -5, squelch(rng, 0.18)), (0.04, -7, crunch(rng, 0.22, 700, 900, 6000)),
               (vary(rng, 0.12, 0.4), -15, clack(rng, 800, 0.025)))


def roar(rng):
    """A gasp, a long scream that carries through the trees, and the rattle that it collapses into."""
    seconds = vary(rng, 1.9, 0.2)
    vowels = rng.choice(("@aaeao", "oaeaa@", "eiaaou"))
    cry = scream(rng, seconds, (260, 520, 590, 540, 570, 430, 220), vowels, (0, 0.9, 1, 0.85, 0.9, 0.7, 0.35, 0))
    call = mix((0, -14, gasp(rng, 0.4)), (0.38, 0, cry), (seconds + 0.1, -9, rattle(rng, 0.9)))
    return reverberate(rng, echo(rng, call, -20), 1.8, -12)


def attack(rng):
    """A snarl, the sweep of an arm and teeth meeting."""
    seconds = vary(rng, 0.6, 0.15)
    snarl = scream(rng, seconds, (300, 520, 440, 240), rng.choice(("ea@", "@ae", "iao")), (0, 1, 0.9, 0.8, 0.4, 0))
    lunge = mix((0, 0, snarl), (0.15, -7, swish(rng, 0.3, (400, 1900, 600), 2, (0, 0.3, 1, 0.2, 0))),
                (seconds - 0.06, -5, clack(rng, 650, 0.04)), (seconds - 0.06, -12, squelch(rng, 0.2)))
    return reverberate(rng, lunge, 0.9, -16)


def hit(rng):
    """A yelp, choked off."""
    seconds = vary(rng, 0.4, 0.2)
    yelp = scream(rng, seconds, (620, 760, 480, 280), rng.choice(("ie@", "ea@")), (0.3, 1, 0.8, 0.45, 0.2, 0))
    return reverberate(rng, mix((0, -6, squelch(rng, 0.2)), (0.01, 0, yelp), (seconds * 0.7, -11, rattle(rng, 0.35))),
                       0.9, -16)


def detected(rng):
    """A sharp gasp, a clicking croak and a shriek that climbs."""
    shriek = scream(rng, vary(rng, 0.9), (200, 380, 720, 840, 640), "o@aei", (0, 0.5, 0.9, 1, 0.8, 0))
    alarm = mix((0, -8, gasp(rng, 0.25)), (0.2, -4, rattle(rng, 0.55)), (vary(rng, 0.55), 0, shriek))
    return reverberate(rng, alarm, 1.6, -12)


def death(rng):
    """A shriek that sinks until only a person's moan is left, and drowns."""
    shriek = scream(rng, 1.4, (560, 740, 560, 380, 210), "eaa@o", (0.2, 1, 0.9, 0.6, 0.7, 0.3, 0))
    moan = utter(rng, 1.1, (170, 150, 115, 75), "aou", (0, 1, 0.7, 0.3, 0), HUMAN)
    dying = mix((0, 0, shriek), (1.1, -8, moan), (1.7, -9, rattle(rng, 1.4)), (1.6, -15, squelch(rng, 0.8)))
    return reverberate(rng, dying, 1.4, -14)


def body_fall(rng):
    """Knees, trunk and skull, with too little flesh to soften them."""
    trunk = vary(rng, 0.2, 0.25)
    skull = trunk + vary(rng, 0.15, 0.3)
    return mix((0, -6, thud(rng, 0.2, 95)), (0, -12, crunch(rng, 0.1, 200, 700, 4000)), (trunk, 0, thud(rng, 0.45, 60)),
               (trunk, -5, burst(rng, 0.14, 200, 1800)), (trunk, -8, squelch(rng, 0.35)),
               (trunk, -12, crunch(rng, 0.55, 1500, 700, 6000)), (skull, -8, thud(rng, 0.12, 150)),
               (skull, -14, clack(rng, 450, 0.04)))


def main():
    """Writes the gaunt's sounds."""
    write("monsters/gaunt_step", step, -20, variants=4)
    write("monsters/gaunt_roar", roar, -11, variants=3)
    write("monsters/gaunt_attack", attack, -12, variants=3)
    write("monsters/gaunt_hit", hit, -13, variants=3)
    write("monsters/gaunt_detected", detected, -12, variants=2)
    write("monsters/gaunt_death", death, -12)
    write("monsters/gaunt_body_fall", body_fall, -16, variants=2)


if __name__ == "__main__":
    main()
