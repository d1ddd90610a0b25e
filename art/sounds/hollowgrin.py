"""The Hollowgrin: a voice from a chest the size of a barrel, torn and wet, that carries for a kilometre through the
trees; and the weight of four metres of bone behind every step and fall."""

import numpy as np

from synthesis.filters import band_pass, low_pass, resonate
from synthesis.output import write
from synthesis.signals import contour, gain, mix, saturate, vary, wander
from synthesis.sources import bubbles, burst, clack, creak, crunch, grains, noise, squelch, swish, thud
from synthesis.space import echo, reverberate
from synthesis.voice import Throat, breathe, utter

BELLOW = Throat(size=3.1, jitter=0.14, rasp=0.95, breath=-9)
HOWL = Throat(size=1.7, jitter=0.05, rasp=0.55, breath=-11)
GROWL = Throat(size=2.6, jitter=0.25, rasp=1.0, breath=-7)
RATTLE = Throat(size=2.2, jitter=0.35, rasp=0.9, breath=-18)

# The registers of its cry: each one's character, share of the pitch and level.
REGISTERS = ((BELLOW, 1.0, 0), (HOWL, 3.4, -5), (GROWL, 0.5, -3))


def cry(rng, seconds, pitches, vowels, shape):
    """All the registers at once, through a throat that is half full of fluid."""
    pitches = vary(rng, 1, 0.1) * np.array([vary(rng, pitch, 0.06) for pitch in pitches])
    voices = mix(*[(0, level, utter(rng, seconds, pitches * share, vowels, shape, throat))
                   for throat, share, level in REGISTERS])
    torn = saturate(voices * gain(5 * wander(rng, seconds, 30)), 3) * contour(seconds, shape)
    chest = low_pass(torn, 180, 2)
    return mix((0, 0, torn), (0, -2, chest), (0, -12, crunch(rng, seconds, 300, 300, 5000, shape)),
               (0, -16, bubbles(rng, seconds, int(seconds * 25), 120, 700)))


def rattle(rng, seconds):
    """A croak so slow that each flap of the throat is heard, through a gargle."""
    return mix((0, 0, utter(rng, seconds, (26, 19, 11), "o@u", (0, 1, 0.8, 0.4, 0), RATTLE)),
               (0, -10, breathe(rng, seconds, "ou", size=2.4)), (0, -8, bubbles(rng, seconds, 40, 90, 600)))


def inhale(rng, seconds):
    """A long, wet breath drawn into a huge chest."""
    shape = (0, 0.35, 0.8, 1, 0)
    return mix((0, 0, breathe(rng, seconds, "oau", shape, 2.6)), (0, -12, bubbles(rng, seconds, 20, 150, 900)),
               (0, -9, utter(rng, seconds, (70, 85, 110), "ou", shape, RATTLE)))


def far_roar(rng):
    """A breath, a bellow that swells and cracks into a howl, and the gargle it dies in; the forest answers."""
    seconds = vary(rng, 2.8, 0.15)
    vowels = rng.choice(("ouaao@", "@oaaou", "uoaa@o"))
    pitches = np.array((48, 62, 74, 80, 76, 70, 58, 40)) * vary(rng, 1, 0.12)
    call = cry(rng, seconds, pitches, vowels, (0, 0.7, 1, 0.95, 1, 0.85, 0.6, 0.3, 0))
    voice = mix((0, -12, inhale(rng, 0.9)), (0.8, 0, call), (0.8 + seconds - 0.3, -8, rattle(rng, 1.2)))
    return reverberate(rng, echo(rng, voice, -9), 3.8, -6)


def near_growl(rng):
    """A low, wet grumbling close by, with the click of teeth and a snort."""
    seconds = vary(rng, 2.2, 0.2)
    pitches = np.array(rng.uniform(22, 58, 9))
    rumble = utter(rng, seconds, pitches, rng.choice(("@ou@o", "ou@uo", "u@o@u")), (0, 0.8, 1, 0.7, 0.9, 0.4, 0), GROWL)
    rumble = saturate(rumble * gain(4 * wander(rng, seconds, 12)), 2)
    snort = burst(rng, 0.35, 150, 1800, 0.03)
    teeth = [(vary(rng, at, 0.15), -13, clack(rng, 900, 0.05)) for at in (0.3, 0.9, 1.5)]
    return reverberate(rng, mix((0, 0, rumble), (0, -9, low_pass(rumble, 140)), (0, -15, bubbles(rng, seconds, 50, 80, 500)),
                                (0, -13, breathe(rng, seconds, "ou@", size=2.5)), (seconds - 0.2, -12, snort), *teeth),
                       1.4, -14)


def fallen_hit(rng):
    """A shriek torn out of it as it burns, and the spit of its hide in the flame."""
    seconds = vary(rng, 1.1, 0.2)
    pitches = np.array((90, 160, 170, 140, 80)) * vary(rng, 1, 0.15)
    shriek = cry(rng, seconds, pitches, rng.choice(("eaa@o", "iea@u")), (0.2, 1, 0.85, 0.55, 0.2, 0))
    sizzle = grains(rng, seconds + 0.6, 3000, 2000, 11000) * contour(seconds + 0.6, (0, 1, 0.8, 0.5, 0))
    pops = grains(rng, seconds + 0.6, 60, 300, 4000) * contour(seconds + 0.6, (0.3, 1, 0.6, 0))
    return reverberate(rng, mix((0, 0, shriek), (0, -12, sizzle), (0.05, -10, pops), (0, -8, squelch(rng, 0.4)),
                                (seconds * 0.8, -9, rattle(rng, 0.6))), 1.6, -12)


def catched(rng):
    """It closes its hands on its prey: a snarl, the crush of a grip and jaws that meet through something."""
    snarl = cry(rng, 0.8, np.array((60, 95, 110, 70)) * vary(rng, 1, 0.1), "a@a", (0, 1, 0.9, 0.4, 0))
    grip = mix((0, 0, crunch(rng, 0.5, 1500, 400, 6000, (0, 1, 0.6, 0.2, 0))), (0, -3, squelch(rng, 0.45)))
    bite = mix((0, 0, clack(rng, 500, 0.08)), (0.01, -4, crunch(rng, 0.35, 2500, 800, 9000)),
               (0.02, -3, squelch(rng, 0.5)), (0.02, -6, thud(rng, 0.15, 110)))
    return reverberate(rng, mix((0, -2, snarl), (0.15, -4, grip), (vary(rng, 0.75, 0.1), 0, bite),
                                (0.9, -10, rattle(rng, 0.7))), 1.2, -16)


def fall(rng):
    """Knees, then the whole length of it on the earth, with branches and grit thrown up, and a groan."""
    trunk = vary(rng, 0.65, 0.12)
    skull = trunk + vary(rng, 0.3, 0.25)
    body = mix((0, -4, thud(rng, 0.4, 55)), (0.12, -6, thud(rng, 0.35, 62)), (0, -13, crunch(rng, 0.3, 400, 300, 4000)),
               (trunk, 0, thud(rng, 0.9, 34, 0.006)), (trunk, -4, burst(rng, 0.4, 60, 700, 0.004)),
               (trunk, -9, crunch(rng, 1.3, 1200, 500, 7000)), (trunk, -10, squelch(rng, 0.6)),
               (trunk + 0.1, -14, grains(rng, 1.4, 400, 1500, 9000) * contour(1.4, (1, 0.5, 0.2, 0))),
               (skull, -7, thud(rng, 0.3, 90)), (skull, -13, clack(rng, 280, 0.08)),
               (skull + 0.15, -8, utter(rng, 1.4, (40, 34, 22), "o@u", (0, 1, 0.6, 0.2, 0), GROWL)))
    return reverberate(rng, body, 1.8, -13)


def standup(rng):
    """The creak of long joints, earth sliding off its back and a groan that rises as it finds its height."""
    seconds = vary(rng, 2.2, 0.1)
    joints = mix((0.1, 0, creak(rng, 0.7, (18, 40, 9), (160, 420, 900))),
                 (vary(rng, 0.9, 0.1), -2, creak(rng, 0.6, (30, 12, 25), (130, 380, 1100))),
                 (vary(rng, 0.55, 0.2), -6, clack(rng, 240, 0.08)), (1.5, -6, clack(rng, 300, 0.07)))
    earth = mix((0, 0, crunch(rng, seconds, 900, 400, 7000, (0.2, 1, 0.7, 0.5, 0.2, 0))),
                (0.3, -6, grains(rng, 1.2, 300, 1200, 8000) * contour(1.2, (0, 1, 0.4, 0))))
    groan = cry(rng, seconds, (28, 34, 44, 56, 50), "u@oa@", (0, 0.5, 0.7, 1, 0.6, 0))
    push = mix((0, -14, thud(rng, 0.3, 48)), (1.1, -12, thud(rng, 0.35, 44)))
    return reverberate(rng, mix((0, -6, joints), (0, -10, earth), (0.2, 0, groan), (0, 0, push)), 1.5, -14)


def step(rng):
    """A clawed foot under a great weight: the blow carried by the ground, dead leaves, mud and a talon's click."""
    weight = thud(rng, 0.45, vary(rng, 38, 0.15), 0.006)
    earth = band_pass(noise(rng, 0.3, 50, 400), 50, 400) * contour(0.3, (0, 1, 0.3, 0))
    return mix((0, 0, weight), (0, -8, earth), (0.005, -9, resonate(burst(rng, 0.2, 80, 900), 95, 3)),
               (0.01, -9, crunch(rng, 0.35, 900, 700, 7000)), (0.02, -10, squelch(rng, 0.25)),
               (vary(rng, 0.06, 0.4), -14, clack(rng, 700, 0.03)),
               (vary(rng, 0.2, 0.3), -18, swish(rng, 0.25, (300, 900, 400), 1.5, (0, 0.6, 1, 0))))


def main():
    """Writes the Hollowgrin's sounds."""
    write("monsters/hollowgrin/far_roar", far_roar, -10, variants=4)
    write("monsters/hollowgrin/near_growl", near_growl, -13, variants=4)
    write("monsters/hollowgrin/fallen_hit", fallen_hit, -11, variants=4)
    write("monsters/hollowgrin/catched", catched, -11, variants=2)
    write("monsters/hollowgrin/fall", fall, -12, variants=2)
    write("monsters/hollowgrin/standup", standup, -14, variants=2)
    write("monsters/hollowgrin/step", step, -16, variants=5)


if __name__ == "__main__":
    main()
