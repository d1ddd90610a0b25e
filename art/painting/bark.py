"""Tiling bark, with the trunk running up the picture. Each painter returns the colour and the height in pixels."""

import numpy as np

from painting.noise import cells, fractal, smoothstep, warp
from painting.pictures import gradient, mix, rgb


def plated(rng, size, plates, elongation, colours):
    """Bark split into plates by dark furrows, and stained with algae and lichen."""
    shifts = [fractal(rng, size, 14, 1.4) * size / 170 for _ in "xy"]
    _, border, plate = (warp(field, *shifts) for field in cells(rng, size, plates, (1, elongation)))
    _, _, scale = (warp(field, *shifts) for field in cells(rng, size, plates * 9, (1, 2)))
    ridge = smoothstep(-0.08, 0.4, border)
    fibre = fractal(rng, size, 70, 0.7, (1, 4))
    colour = gradient(plate + scale * 1.4 - 1.2 + fibre * 0.6, colours) * (0.42 + 0.58 * ridge)[..., None]
    colour = mix(colour, rgb(0x3F4B2C), smoothstep(0.2, 1.8, fractal(rng, size, 4, 0.8, (1, 2))) * 0.7)
    colour = mix(colour, rgb(0x8A947E), smoothstep(1.5, 2.1, fractal(rng, size, 12, 0.6)) * ridge * 0.7)
    return colour, ridge * 5 + scale * 1.6 + fibre * 0.4


def birch(rng, size):
    """Dirty white paper, with dark dashes and black scars."""
    paper = fractal(rng, size, 10, 0.8, (3, 1))
    colour = gradient(paper, (0x6F7266, 0xA3A496, 0xC0BFB2))
    dashes = smoothstep(1.2, 1.8, fractal(rng, size, 90, 3, (7, 1)))
    scars = smoothstep(0.75, 1.05, fractal(rng, size, 11, 1.3, (2, 1)) + fractal(rng, size, 80, 1, (1, 4)) * 0.25)
    colour = mix(colour, rgb(0x4F5A3C), smoothstep(0, 2, fractal(rng, size, 4, 1, (1, 4))) * 0.6)
    colour = mix(colour, gradient(fractal(rng, size, 60), (0x1A1917, 0x3A3630)), np.maximum(dashes * 0.8, scars))
    return colour, paper * 0.5 - scars * 3
