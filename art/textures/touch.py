"""The touch controls: stencilled signs on discs of dark glass.

A sign is drawn on a square from -1 to 1, with y up, that just holds its disc.
"""

import numpy as np

from painting.noise import smoothstep
from painting.pictures import gradient, rgb, save
from painting.plates import centred_grid, circle, inside, noise, rim, stack, wear
from painting.stencil import Stencil, box, sweep, turned
from textures._signs import antirad, cartridge, heal, reload

PAINT = rgb(0xFFF9EA)
BUTTON = 208
LARGE_BUTTON = 328


def shot(sign):
    cartridge(sign, 1, -40)
    sign.line(sweep(0.82), 0.012)


def aim(sign):
    sign.line(sweep(0.42), 0.07)
    for quarter in range(4):
        sign.line(turned([(0, 0.25), (0, 0.62)], quarter * 90), 0.07)
    sign.dot((0, 0), 0.065)


def crouch(sign):
    sign.dot((0.17, 0.43), 0.135)
    sign.line([(0.03, 0.18), (-0.19, -0.15)], 0.24)
    sign.line([(-0.15, -0.17), (0.22, -0.16), (0.17, -0.5), (0.3, -0.5)], 0.13)
    sign.line([(-0.2, -0.18), (-0.1, -0.49), (-0.44, -0.49)], 0.14)
    sign.line([(0.06, 0.19), (0.24, 0.04), (0.45, 0.12)], 0.1)


def interact(sign):
    for root, tip in (((-0.14, 0), (-0.2, 0.44)), ((0.01, 0), (0, 0.54)), ((0.16, 0), (0.19, 0.46)),
                      ((0.28, -0.12), (0.37, 0.28))):
        sign.line((root, tip), 0.125)
    sign.line([(-0.1, -0.4), (-0.3, -0.2), (-0.45, -0.02)], 0.14)
    sign.fill([(-0.2, 0.03), (0.22, 0.03), (0.35, -0.06), (0.31, -0.35), (0.2, -0.56), (-0.1, -0.56), (-0.2, -0.3)])


def chart(sign):
    for fold, lift in enumerate((0.06, -0.06, 0.06)):
        left = -0.5 + fold * 0.345
        sign.fill([(left, -0.38 - lift), (left + 0.31, -0.38 + lift), (left + 0.31, 0.38 + lift), (left, 0.38 - lift)])
    for step in ((-0.39, -0.24), (-0.29, -0.12), (-0.08, -0.08), (0.06, 0.01)):
        sign.dot(step, 0.042, paint=False)
    for tilt in (45, -45):
        sign.line(turned([(-0.1, 0), (0.1, 0)], tilt) + (0.345, 0.13), 0.055, paint=False)


def pause(sign):
    for left in (-0.29, 0.09):
        sign.fill(box(left, -0.38, left + 0.2, 0.38))


def bag(sign):
    """A rucksack from the front: a carrying loop, a flap with its buckle, and a pocket."""
    sign.line(sweep(0.13, 0, 180, centre=(0, 0.4)), 0.07)
    sign.fill([(-0.36, -0.52), (0.36, -0.52), (0.4, -0.4), (0.38, 0.22), (0.24, 0.38), (-0.24, 0.38),
               (-0.38, 0.22), (-0.4, -0.4)])
    sign.line([(-0.34, 0.14), (0, 0.04), (0.34, 0.14)], 0.045, paint=False)
    sign.fill(box(-0.05, -0.06, 0.05, 0.08), paint=False)
    sign.fill(box(-0.22, -0.42, 0.22, -0.18), paint=False)
    sign.fill(box(-0.17, -0.37, 0.17, -0.23))


def switch(sign):
    """The next weapon in the holster: two arrowheads running on to a bar."""
    for left in (-0.39, -0.05):
        sign.fill([(left, -0.3), (left + 0.3, 0), (left, 0.3)])
    sign.fill(box(0.29, -0.3, 0.39, 0.3))


def stick(sign):
    """Arrows round the rim. The doubled one ahead is where running begins."""
    for quarter in range(4):
        sign.line(turned([(-0.09, 0.77), (0, 0.85), (0.09, 0.77)], quarter * 90), 0.03)
    sign.line([(-0.09, 0.69), (0, 0.77), (0.09, 0.69)], 0.03)


def knob(sign):
    sign.dot((0, 0), 0.74)
    for groove in (0.25, 0.5):
        sign.line(sweep(groove), 0.05, paint=False)


def on_glass(rng, draw, size, darkness=1.0):
    sign = Stencil(size)
    draw(sign)
    depth = circle(size, inset=6)
    _, y = centred_grid(size, size)
    glass = gradient(noise(rng, depth.shape, 5, 1.2) * 0.4 + y / size * 2, (0x020304, 0x070B0D, 0x141D20))
    paint = np.maximum(sign.coverage(), rim(depth, 3.5) * 0.7) * np.clip(wear(rng, depth.shape) + 0.1, 0, 1)
    return stack((np.zeros(3), smoothstep(-6, 1, depth) * 0.3), (glass, inside(depth) * darkness), (PAINT, paint))


for seed, button in enumerate((aim, reload, crouch, interact, heal, antirad, chart, knob, pause)):
    save(f"touch/{button.__name__}.png", on_glass(np.random.default_rng(seed), button, BUTTON))
save("touch/shot.png", on_glass(np.random.default_rng(20), shot, LARGE_BUTTON))
save("touch/stick.png", on_glass(np.random.default_rng(21), stick, 480, darkness=0.45))
save("touch/bag.png", on_glass(np.random.default_rng(22), bag, BUTTON))
save("touch/switch.png", on_glass(np.random.default_rng(23), switch, BUTTON))
