"""The player: a man in heavy clothes and a gas mask."""

from functools import partial

import numpy as np

from synthesis.output import write
from synthesis.signals import blend, clock, contour, mix, saturate, vary
from synthesis.sources import burst, clack, creak, crunch, noise, ring, rustle, swish, thud
from synthesis.voice import Throat, breathe, through_mask, utter

STRAINED = Throat(jitter=0.035, rasp=0.4, breath=-9)
FAILING = Throat(size=1.04, jitter=0.09, rasp=0.85, breath=-4)
HURT_VOWELS = ("@a@", "ea@", "ao@u")
BREATH_COUNT = 7
RINGING_TONES = ((0, 3520), (-9, 3524), (-16, 5310))  # Decibels and hertz.


def inhale(rng, seconds):
    """Air dragged through the filter, which whistles a little, after the tick of the inlet valve."""
    shape = (0, 0.6, 1, 0.9, 0)
    return mix((0, -14, clack(rng, 900, 0.02)), (0, -3, through_mask(breathe(rng, seconds, "ue", shape))),
               (0, 0, swish(rng, seconds, (1300, 2100, 2300), 2, shape)),
               (0, -15, swish(rng, seconds, (2500, 2900, 2800), 25, shape)))


def exhale(rng, seconds):
    """Air let go through the rubber outlet valve, which flutters and then slaps shut."""
    flutter = 1 + 0.3 * np.sin(2 * np.pi * vary(rng, 42) * clock(seconds))
    return mix((0, 0, through_mask(breathe(rng, seconds, "a@o")) * flutter),
               (seconds * 0.85, -20, burst(rng, 0.03, 300, 1400)))


def grunt(rng, seconds, pitch, vowels):
    """A cry forced out at once, which sinks and runs out into breath."""
    pitches = vary(rng, pitch) * np.array((0.9, 1.15, 1.05, 0.85, 0.62))
    cry = utter(rng, seconds, pitches, vowels, (0, 1, 0.9, 0.8, 0.55, 0.35, 0.12, 0), STRAINED)
    return mix((0, 0, through_mask(saturate(cry, 1.6))), (seconds * 0.55, -12, exhale(rng, 0.35)))


def kit(rng, seconds):
    """Clothes, with a buckle knocking somewhere among them."""
    return mix((0, 0, rustle(rng, seconds)), (vary(rng, seconds / 2, 0.4), -11, ring(rng, 0.1, 2200, 6500, 6)))


def hurt(rng, vowels):
    """A cry of pain."""
    return grunt(rng, vary(rng, 0.38, 0.2), 165, vowels)


def fall_damage(rng):
    """A hard landing that cracks something and knocks the wind out."""
    return mix((0, 0, thud(rng, 0.35, 65)), (0.015, -2, crunch(rng, 0.1, 260, 700, 5000)), (0.02, -12, kit(rng, 0.35)),
               (0.06, -2, grunt(rng, 0.42, 140, "o@u")), (0.75, -16, inhale(rng, 0.45)))


def heavy_breathing(rng):
    """Panting that slows and quietens."""
    layers = []
    start = 0
    for recovery in np.linspace(0, 1, BREATH_COUNT):
        half = vary(rng, 0.42 + 0.35 * recovery, 0.07)
        groan = through_mask(utter(rng, half * 0.6, (125, 95), "a@", (0, 1, 0.3, 0), FAILING))
        layers += [(start, -5 - 8 * recovery, inhale(rng, half)),
                   (start + half, -8 * recovery, exhale(rng, half * 1.2)),
                   (start + half, -9 - 22 * recovery, groan)]
        start += half * 2.25
    return mix(*layers)


def jump(rng):
    """A short effort."""
    return mix((0, 0, grunt(rng, 0.16, 125, "u@")), (0, -9, kit(rng, 0.3)))


def crouch(rng):
    """Cloth folding and boots creaking as the weight settles."""
    return mix((0, 0, kit(rng, 0.4)), (0.14, -10, creak(rng, 0.2, (110, 50), (600, 1300))),
               (0.25, -7, thud(rng, 0.15, 85, 0.02)))


def stand_up(rng):
    """Cloth pulled straight, and a breath."""
    return mix((0, -10, creak(rng, 0.18, (50, 120), (650, 1400))), (0.03, 0, kit(rng, 0.45)),
               (0.1, -11, inhale(rng, 0.35)))


def ear_ringing(rng):
    """Close tones that beat against each other, over the rush of blood."""
    seconds = 6
    tones = [(level, np.sin(2 * np.pi * pitch * clock(seconds))) for level, pitch in RINGING_TONES]
    ringing = blend(*tones, (-13, noise(rng, seconds, 3300, 3800)), (-2, noise(rng, seconds, 40, 190)))
    return ringing * contour(seconds, (1, 0.9, 0.55, 0.25, 0.08, 0)) * np.minimum(clock(seconds) / 0.08, 1)


def death(rng):
    """A cry that breaks, a fall, one caught breath and the last one out."""
    cry = utter(rng, 1.1, (170, 215, 190, 150, 110, 70), "eaa@o", (0, 1, 0.9, 0.8, 0.6, 0.4, 0.2, 0), STRAINED)
    rattle = utter(rng, 1.3, (70, 45, 24), "@ou", (0, 1, 0.6, 0.25, 0), FAILING)
    return mix((0, 0, through_mask(saturate(cry, 2))), (0.75, -13, kit(rng, 0.6)), (0.95, -5, thud(rng, 0.3, 75)),
               (1.2, -2, thud(rng, 0.45, 58)), (1.5, -15, inhale(rng, 0.25)), (1.85, -12, through_mask(rattle)),
               (1.85, -17, exhale(rng, 1.5)))


def item_drop(rng):
    """Something pulled from a pocket and tossed down."""
    return mix((0, -9, rustle(rng, 0.18)), (0.13, 0, thud(rng, 0.16, 115)), (0.13, -6, clack(rng, vary(rng, 420, 0.2))),
               (0.14, -12, crunch(rng, 0.16, 900, 700, 5000)), (vary(rng, 0.26), -13, clack(rng, 560)))


def main():
    """Writes the player's sounds."""
    for number, vowels in enumerate(HURT_VOWELS, 1):
        write(f"player/hurt_{number}", partial(hurt, vowels=vowels), -15)
    write("player/fall_damage", fall_damage, -14, variants=2)
    write("player/heavy_breathing", heavy_breathing, -20)
    write("player/jump", jump, -22, variants=2)
    write("player/crouch", crouch, -28)
    write("player/stand_up", stand_up, -28)
    write("player/ear_ringing", ear_ringing, -22)
    write("player/death", death, -13)
    write("player/item_drop", item_drop, -22, variants=2)


if __name__ == "__main__":
    main()
