"""The crawler: a dry, clicking thing with no breath to spare, whose claws ring on concrete."""

import numpy as np

from synthesis.output import write
from synthesis.signals import contour, gain, mix, saturate, vary, wander
from synthesis.sources import burst, clack, crunch, grains, noise, swish, thud
from synthesis.space import echo, reverberate
from synthesis.voice import Throat, breathe, utter

# A small, dry throat that rasps more than it sounds.
CROAK = Throat(size=0.72, jitter=0.2, rasp=0.95, breath=-4)
WHINE = Throat(size=0.64, jitter=0.08, rasp=0.5, breath=-9)


def clicks(rng, seconds, rate, pitch):
    """A run of clicks from the back of the throat, faster and slower by turns."""
    layers, at = [], 0.0
    while at < seconds:
        layers.append((at, rng.uniform(-7, 0), clack(rng, vary(rng, pitch, 0.18), 0.03)))
        at += vary(rng, 1 / rate, 0.45)
    return mix(*layers)


def hiss(rng, seconds, shape=(0, 1, 0.8, 0.5, 0)):
    """Air forced out through bared teeth."""
    rush = noise(rng, seconds, 2200, 9000) * contour(seconds, shape) * gain(3 * wander(rng, seconds, 30))
    return mix((0, 0, rush), (0, -8, breathe(rng, seconds, "ie", shape, 0.7)))


def step(rng):
    """A hand or a foot put down fast: the pad, and claws that tick and scrape on hard ground."""
    length = vary(rng, 0.09, 0.3)
    scrape = grains(rng, length, 900, 2500, 11000) * contour(length, (0, 1, 0.4, 0))
    return mix((0, 0, thud(rng, 0.08, 120, 0.002)), (0.004, -3, clack(rng, vary(rng, 1400, 0.2), 0.03)),
               (vary(rng, 0.02, 0.5), -6, clack(rng, vary(rng, 1900, 0.2), 0.025)), (0.01, -10, scrape))


def roar(rng):
    """A long rattle of clicks that swells into a hiss and a croak: its call, heard between the trees."""
    seconds = vary(rng, 1.3, 0.2)
    croak = utter(rng, seconds * 0.6, (150, 210, 180, 120), rng.choice(("a@o", "@ae", "ea@")), (0, 1, 0.8, 0.3, 0),
                  CROAK)
    call = mix((0, 0, clicks(rng, 0.7, vary(rng, 18, 0.2), 1100)), (0.5, -3, hiss(rng, seconds)),
               (0.65, -4, saturate(croak, 2)))
    return reverberate(rng, echo(rng, call, -22), 1.4, -14)


def attack(rng):
    """A snapping hiss and a flurry of claws."""
    seconds = vary(rng, 0.45, 0.2)
    lunge = mix((0, 0, hiss(rng, seconds, (0, 1, 0.6, 0))),
                (0.05, -4, saturate(utter(rng, 0.3, (260, 380, 300), "ia", (0, 1, 0.5, 0), WHINE), 3)),
                (0.12, -6, swish(rng, 0.22, (600, 2600, 900), 2, (0, 0.4, 1, 0))),
                (seconds - 0.08, -2, clack(rng, 900, 0.04)), (seconds - 0.04, -5, clack(rng, 1300, 0.03)))
    return reverberate(rng, lunge, 0.7, -18)


def hit(rng):
    """A squeal cut short, and a burst of clicks."""
    seconds = vary(rng, 0.3, 0.2)
    squeal = utter(rng, seconds, (700, 980, 640, 400), rng.choice(("ie", "ei", "i@")), (0.3, 1, 0.6, 0), WHINE)
    return reverberate(rng, mix((0, 0, saturate(squeal, 3)), (seconds * 0.6, -5, clicks(rng, 0.25, 30, 1500))),
                       0.7, -18)


def detected(rng):
    """It freezes with a sharp click, then hisses and chatters."""
    alarm = mix((0, 0, clack(rng, 1000, 0.04)), (0.12, 0, clack(rng, 1300, 0.04)),
                (0.3, -2, hiss(rng, vary(rng, 0.7, 0.15), (0, 1, 0.9, 0.3, 0))),
                (0.4, -3, clicks(rng, 0.55, vary(rng, 24, 0.2), 1200)))
    return reverberate(rng, alarm, 1.2, -14)


def death(rng):
    """A thin squeal that breaks into slowing clicks and a last hiss."""
    squeal = utter(rng, 0.9, (820, 900, 600, 300), "iea@", (0.3, 1, 0.8, 0.4, 0), WHINE)
    dying = mix((0, 0, saturate(squeal, 2)), (0.7, -3, clicks(rng, 1.0, 9, 900)), (1.5, -6, hiss(rng, 0.8)))
    return reverberate(rng, dying, 1.2, -16)


def body_fall(rng):
    """A light body on the ground, and its limbs clattering after it."""
    limbs = [(vary(rng, at, 0.3), -8, clack(rng, vary(rng, 700, 0.3), 0.05)) for at in (0.08, 0.15, 0.24)]
    return mix((0, 0, thud(rng, 0.3, 90)), (0, -8, burst(rng, 0.1, 200, 2200)),
               (0.02, -12, crunch(rng, 0.4, 1500, 600, 6000)), *limbs)


def main():
    """Writes the crawler's sounds."""
    write("monsters/crawler_step", step, -22, variants=5)
    write("monsters/crawler_roar", roar, -12, variants=3)
    write("monsters/crawler_attack", attack, -13, variants=3)
    write("monsters/crawler_hit", hit, -14, variants=3)
    write("monsters/crawler_detected", detected, -12, variants=2)
    write("monsters/crawler_death", death, -13)
    write("monsters/crawler_body_fall", body_fall, -17, variants=2)


if __name__ == "__main__":
    main()
