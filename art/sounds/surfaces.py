"""Feet, bullets and blades on each kind of surface.

A surface is described by how it answers one contact, of a force from 0 to 1, and by the debris that it throws.
Every action is composed from those two.
"""

from dataclasses import dataclass
from functools import partial
from typing import Callable

from synthesis.filters import low_pass
from synthesis.output import write
from synthesis.signals import contour, mix, saturate, vary
from synthesis.sources import bubbles, burst, creak, crunch, ring, rustle, squelch, swish, thud
from synthesis.space import reverberate


def soil_contact(rng, force):
    """Damp earth with grit in it."""
    return mix((0, 0, thud(rng, 0.16 + 0.1 * force, 80, 0.006)), (0, -5, burst(rng, 0.16, 200, 1100, 0.008)),
               (0, -5 + 3 * force, crunch(rng, vary(rng, 0.2), 1300, 500, 5500)), (0.03, -19, squelch(rng, 0.14)))


def grass_contact(rng, force):
    """Stalks and dead leaves over soft ground."""
    return mix((0.012, -7, thud(rng, 0.15 + 0.1 * force, 75, 0.01)),
               (0, -1, crunch(rng, vary(rng, 0.3), 3200, 1200, 9000)), (0.03, -8, crunch(rng, 0.2, 90, 800, 4000)),
               (0, -10, swish(rng, 0.25, (1500, 3200, 2200), 0.9)))


def wood_contact(rng, force):
    """Old boards over a hollow."""
    return mix((0, 0, ring(rng, 0.2 + 0.1 * force, vary(rng, 170), 1900, 18)), (0, -5, thud(rng, 0.15, 95)),
               (0, -11 + 6 * force, burst(rng, 0.04, 700, 5000)),
               (0.04, rng.uniform(-30, -16), creak(rng, 0.2, (50, 130, 80), (480, 900, 1600))))


def concrete_contact(rng, force):
    """A dead slab under a film of sand."""
    return mix((0, 0, burst(rng, 0.06, 350, 2800 + 3000 * force)), (0, -6, thud(rng, 0.09, 120)),
               (0, -8, ring(rng, 0.05, 600, 2600)), (0.004, -12, crunch(rng, 0.13, 1500, 1800, 9000)))


def metal_contact(rng, force):
    """A loose, rusty sheet."""
    return mix((0, 0, ring(rng, 0.55 + 0.6 * force, vary(rng, 190), 4200 + 3000 * force, 44)),
               (0, -5, thud(rng, 0.2, 95)), (0, -8, burst(rng, 0.03, 900, 8000)),
               (vary(rng, 0.04, 0.3), -13, ring(rng, 0.2, 700, 5000, 20)))


def water_contact(rng, force):
    """Ankle-deep water: a slap, a slosh and the air that they carry under."""
    seconds = 0.35 + 0.25 * force
    return mix((0, -8 + 6 * force, burst(rng, 0.09, 500, 6000, 0.004)),
               (0, -4, swish(rng, seconds, (400, 1300, 700), 2)), (0.01, -3, crunch(rng, seconds, 2500, 1200, 9000)),
               (0.015, -4, bubbles(rng, 0.2, 6, 220, 600)), (0.03, -4, bubbles(rng, seconds, 70, 650, 4200)))


def flesh_contact(rng, force):
    """Meat, with bone not far below."""
    return mix((0, 0, thud(rng, 0.18, 90, 0.004)), (0, -10 + 9 * force, burst(rng, 0.06, 500, 3200)),
               (0.012, -3, squelch(rng, vary(rng, 0.22 + 0.1 * force))))


def crumbs(rng, low, high):
    """Dry fragments pattering down."""
    return crunch(rng, vary(rng, 0.55), 170, low, high)


def drips(rng, low, high):
    """Drops falling back."""
    return bubbles(rng, vary(rng, 0.6), 35, low, high)


@dataclass(frozen=True)
class Surface:
    """How a material sounds."""

    contact: Callable
    debris: Callable
    hardness: float  # From 0 to 1: how much it makes a bullet crack and a blade ring.
    level: float  # Decibels added to the loudness of every action.


SURFACES = {
    "soil": Surface(soil_contact, partial(crumbs, low=400, high=3500), 0.15, -1),
    "grass": Surface(grass_contact, partial(crumbs, low=1200, high=7000), 0.1, -2),
    "wood": Surface(wood_contact, partial(crumbs, low=800, high=5000), 0.5, 0),
    "concrete": Surface(concrete_contact, partial(crumbs, low=1600, high=9000), 0.9, -1),
    "metal": Surface(metal_contact, partial(crumbs, low=3500, high=10000), 1, 1),
    "water": Surface(water_contact, partial(drips, low=900, high=4500), 0, 0),
    "flesh": Surface(flesh_contact, partial(squelch, seconds=0.4), 0.05, 1),
}


def step(rng, surface):
    """The heel, then the sole rolling down."""
    foot = mix((0, 0, surface.contact(rng, 0.1)), (vary(rng, 0.085, 0.25), -6, surface.contact(rng, 0)))
    return low_pass(foot, 6000, 1)


def run(rng, surface):
    """The whole boot at once, then a scuff as it pushes off."""
    return mix((0, 0, surface.contact(rng, 0.6)), (vary(rng, 0.03, 0.3), -5, surface.contact(rng, 0.3)),
               (0.07, -19, rustle(rng, 0.16)))


def land(rng, surface):
    """Both boots, the weight behind them and the kit that follows."""
    return mix((0, 0, surface.contact(rng, 1)), (0.04, -2, surface.contact(rng, 0.8)), (0, -2, thud(rng, 0.35, 60)),
               (0.05, -13, rustle(rng, 0.35)), (0.08, -18, surface.debris(rng)))


def bullet(rng, surface):
    """A crack and a spray of fragments. The hardest surfaces send the bullet whining away."""
    hit = mix((0, -5 + 7 * surface.hardness, burst(rng, 0.025, 1000, 12000)), (0, 0, surface.contact(rng, 1)))
    layers = [(0, 0, saturate(hit, 2)), (0.03, -11, surface.debris(rng))]
    if surface.hardness > 0.8:
        pitch = vary(rng, 4200, 0.25)
        whine = swish(rng, vary(rng, 0.45, 0.3), (pitch, pitch * 0.6, pitch * 0.45), 30, (0, 1, 0.5, 0.2, 0.07, 0))
        layers.append((0.015, rng.uniform(-22, -10), whine))
    return reverberate(rng, mix(*layers), 0.6, -17)


def blade_ring(rng, surface, seconds):
    """The layer in which the steel itself sings."""
    return 0, -34 + 27 * surface.hardness, ring(rng, seconds, 2600, 8500, 7)


def slash(rng, surface):
    """An edge that bites and is dragged across."""
    seconds = vary(rng, 0.24)
    pitch = 1800 + 2400 * surface.hardness
    drag = swish(rng, seconds, (pitch * 1.4, pitch, pitch * 0.6), 2.5, (0.6, 1, 0.4, 0))
    return mix((0, -2, surface.contact(rng, 0.5)), (0, -5, drag * contour(seconds, rng.uniform(0.3, 1, 24))),
               (0.02, -9, surface.debris(rng)), blade_ring(rng, surface, 0.4))


def stab(rng, surface):
    """A point driven in, stopped dead and tugged free."""
    return mix((0, 0, surface.contact(rng, 0.9)), (0, -4, thud(rng, 0.12, 140)),
               (0, -7, burst(rng, 0.05, 1800, 8000)), blade_ring(rng, surface, 0.18),
               (vary(rng, 0.2), -16, surface.debris(rng)))


# Each action's recipe, loudness and number of variants.
ACTIONS = {
    "step": (step, -24, 4),
    "run": (run, -20, 3),
    "land": (land, -16, 1),
    "bullet": (bullet, -16, 3),
    "slash": (slash, -18, 2),
    "stab": (stab, -17, 2),
}


def main():
    """Writes every action on every surface."""
    for name, surface in SURFACES.items():
        for action, (recipe, level, variants) in ACTIONS.items():
            write(f"surfaces/{name}_{action}", partial(recipe, surface=surface), level + surface.level, variants)


if __name__ == "__main__":
    main()
