"""Noise that tiles. `rng` is a numpy generator."""

import numpy as np
from scipy import ndimage, spatial


def fractal(rng, size, features=4, falloff=1.0, stretch=(1, 1)):
    """Returns noise with mean 0 and deviation 1, whose largest shapes repeat about `features` times across.

    A greater falloff is smoother. `stretch` lengthens the shapes along (x, y).
    """
    frequencies = np.fft.fftfreq(size, 1 / size)
    radius = np.hypot(frequencies[None, :] * stretch[0], frequencies[:, None] * stretch[1]) / features
    gain = (1 - np.exp(-radius ** 2 * 2)) / (1 + radius ** 2) ** (falloff / 2 + 0.25)
    field = np.fft.ifft2(np.fft.fft2(rng.standard_normal((size, size))) * gain).real
    return field / field.std()


def cells(rng, size, count, stretch=(1, 1)):
    """Scatters cells; returns the distance to the centre, that to the border (both in cell widths) and a value each."""
    extent = 1 / np.array(stretch, float)
    tree = spatial.cKDTree(rng.random((count, 2)) * extent, boxsize=extent)
    distances, nearest = tree.query(np.dstack(grid(size)) * extent, k=2)
    distances *= np.sqrt(count / extent.prod())
    return distances[..., 0], distances[..., 1] - distances[..., 0], rng.random(count)[nearest[..., 0]]


def grid(size):
    """Returns x and y of every pixel's centre, in 0..1 from the top left."""
    steps = (np.arange(size) + 0.5) / size
    return np.meshgrid(steps, steps)


def warp(field, shift_x, shift_y):
    """Displaces a grey field by so many pixels, wrapping round."""
    rows, columns = np.indices(field.shape)
    return ndimage.map_coordinates(field, (rows + shift_y, columns + shift_x), order=1, mode="grid-wrap")


def blur(field, pixels):
    """Blurs a grey field, wrapping round."""
    return ndimage.gaussian_filter(field, pixels, mode="wrap")


def smoothstep(low, high, value):
    """Rises smoothly from 0 at `low` to 1 at `high`, which may be the smaller."""
    amount = np.clip((value - low) / (high - low), 0, 1)
    return amount * amount * (3 - 2 * amount)
