"""Flat shapes with soft edges, and coats of worn paint: what the interface's pictures are built from."""

import numpy as np

from painting.noise import fractal
from painting.pictures import mix, rgb

WHITE = rgb(0xFFFFFF)
BONE = rgb(0xDDD6C3)


def centred_grid(width, height):
    """Returns x and y of every pixel's centre, from the middle of the picture, with y up."""
    return np.meshgrid(np.arange(width) + 0.5 - width / 2, height / 2 - 0.5 - np.arange(height))


def plate(width, height, chamfer, inset=2):
    """Returns each pixel's depth inside a rectangle with cut corners."""
    x, y = centred_grid(width, height)
    to_side, to_top = width / 2 - inset - abs(x), height / 2 - inset - abs(y)
    return np.minimum(np.minimum(to_side, to_top), (to_side + to_top - chamfer) / np.sqrt(2))


def circle(size, inset=2):
    """Returns each pixel's depth inside a circle."""
    return size / 2 - inset - np.hypot(*centred_grid(size, size))


def inside(depth):
    return np.clip(depth + 0.5, 0, 1)


def rim(depth, width):
    return inside(depth) - inside(depth - width)


def noise(rng, shape, features, falloff=1.0, stretch=(1, 1)):
    return fractal(rng, max(shape), features, falloff, stretch)[: shape[0], : shape[1]]


def wear(rng, shape):
    """Returns how much is left of old paint."""
    return np.clip(0.88 + 0.11 * noise(rng, shape, 14, 0.6), 0, 1)


def stack(*coats):
    """Lays (colour, opacity) coats over each other, the first at the bottom."""
    colour, alpha = np.zeros(3), 0
    for paint, opacity in coats:
        colour = mix(colour, paint, opacity)
        alpha = alpha + (1 - alpha) * opacity
    return np.dstack((colour / np.maximum(alpha, 1e-4)[..., None], alpha))
