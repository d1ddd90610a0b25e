"""The drowned: a deep moan pushed up through lungs full of water, and the slap of a heavy, sodden body."""

import numpy as np

from synthesis.filters import low_pass
from synthesis.output import write
from synthesis.signals import contour, gain, mix, saturate, vary, wander
from synthesis.sources import bubbles, burst, crunch, squelch, swish, thud
from synthesis.space import echo, reverberate
from synthesis.voice import Throat, breathe, utter

# A long, swollen throat, low and unsteady, with little air getting through the water.
MOAN = Throat(size=1.6, jitter=0.09, rasp=0.45, breath=-16)
BELLOW = Throat(size=1.35, jitter=0.12, rasp=0.85, breath=-12)


def gurgle(rng, seconds, density=60):
    """Water churning in the throat: low bubbles, breaking as the air forces through."""
    return mix((0, 0, bubbles(rng, seconds, int(density * seconds), 90, 700)),
               (0, -6, squelch(rng, seconds)), (0, -12, low_pass(crunch(rng, seconds, 300, 80, 1200), 900)))


def moan(rng, seconds, pitches, vowels, shape, throat=MOAN):
    """A voice that bubbles as it goes: the pitch is shaken by the water, and the water is heard under it."""
    pitches = vary(rng, 1, 0.1) * np.array([vary(rng, pitch, 0.06) for pitch in pitches])
    voice = utter(rng, seconds, pitches, vowels, shape, throat)
    drowned = saturate(voice * gain(4 * wander(rng, seconds, 18)), 2) * contour(seconds, shape)
    return mix((0, 0, low_pass(drowned, 2600)), (0, -5, gurgle(rng, seconds)),
               (0, -18, breathe(rng, seconds, vowels, shape, 1.4)))


def step(rng):
    """A broad, bare foot put down in its own puddle."""
    return mix((0, 0, thud(rng, 0.25, 55, 0.006)), (0.005, -4, squelch(rng, vary(rng, 0.22, 0.2))),
               (0.01, -10, burst(rng, 0.05, 300, 1800)), (0.03, -12, bubbles(rng, 0.15, 6, 250, 1200)))


def roar(rng):
    """A long low moan that rises and sinks again into gurgling; heard across the water."""
    seconds = vary(rng, 2.4, 0.15)
    vowels = rng.choice(("uoaou", "ooaau", "@oauo"))
    call = moan(rng, seconds, (70, 88, 104, 96, 80, 62), vowels, (0, 0.7, 1, 0.9, 0.7, 0.4, 0))
    sound = mix((0, 0, call), (seconds - 0.2, -6, gurgle(rng, 0.8)))
    return reverberate(rng, echo(rng, sound, -18), 2.2, -11)


def attack(rng):
    """A grunt that spits water, and a heavy arm coming through the air."""
    seconds = vary(rng, 0.7, 0.15)
    grunt = moan(rng, seconds, (95, 130, 110, 70), rng.choice(("@ao", "ao@", "oa@")), (0, 1, 0.9, 0.5, 0), BELLOW)
    blow = mix((0, 0, grunt), (0.2, -6, swish(rng, 0.35, (250, 900, 300), 2, (0, 0.4, 1, 0.2, 0))),
               (0.05, -8, squelch(rng, 0.25)))
    return reverberate(rng, blow, 1.0, -16)


def hit(rng):
    """A wet, choked grunt with water forced out."""
    seconds = vary(rng, 0.45, 0.2)
    grunt = moan(rng, seconds, (120, 150, 100, 75), rng.choice(("@o", "ou", "a@")), (0.4, 1, 0.6, 0.2, 0), BELLOW)
    return reverberate(rng, mix((0, -3, squelch(rng, 0.25)), (0.01, 0, grunt), (0.1, -6, gurgle(rng, 0.4))), 0.9, -16)


def detected(rng):
    """A gulp, and a moan that swells towards you."""
    seconds = vary(rng, 1.3, 0.1)
    swell = moan(rng, seconds, (64, 80, 110, 124, 100), "uoaa@", (0, 0.4, 0.8, 1, 0.7, 0))
    return reverberate(rng, mix((0, -4, gurgle(rng, 0.35, 90)), (0.3, 0, swell)), 1.8, -12)


def death(rng):
    """A moan that sinks into a long last gurgle, as if it were going under again."""
    last = moan(rng, 1.6, (96, 84, 70, 55, 44), "ao@u", (0.3, 1, 0.8, 0.5, 0.2, 0))
    sinking = mix((0, 0, last), (1.2, -3, gurgle(rng, 1.6, 45)), (2.2, -10, bubbles(rng, 1.0, 14, 80, 400)))
    return reverberate(rng, sinking, 1.6, -14)


def body_fall(rng):
    """A great sodden weight slapping down, and the water that runs out of it."""
    trunk = vary(rng, 0.18, 0.25)
    return mix((0, -5, thud(rng, 0.25, 70)), (0, -8, squelch(rng, 0.3)), (trunk, 0, thud(rng, 0.6, 42)),
               (trunk, -3, squelch(rng, 0.55)), (trunk, -8, burst(rng, 0.18, 150, 1400)),
               (trunk + 0.1, -10, bubbles(rng, 0.8, 20, 150, 900)))


def main():
    """Writes the drowned's sounds."""
    write("monsters/drowned_step", step, -21, variants=4)
    write("monsters/drowned_roar", roar, -11, variants=3)
    write("monsters/drowned_attack", attack, -12, variants=3)
    write("monsters/drowned_hit", hit, -13, variants=3)
    write("monsters/drowned_detected", detected, -12, variants=2)
    write("monsters/drowned_death", death, -12)
    write("monsters/drowned_body_fall", body_fall, -15, variants=2)


if __name__ == "__main__":
    main()
