"""Painting a dense mesh vertex by vertex. Colours are written as 0xRRGGBB and kept linear."""

import numpy as np
from scipy import ndimage

from modelling.creatures.shapes import ramp
from modelling.materials import linear

LATTICE = 32


def noise(points, frequency, seed, octaves=3):
    """Solid noise with a mean of 0 and a deviation of about 1; `frequency`, per metre, may differ by axis."""
    lattice = np.random.default_rng(seed).normal(size=(LATTICE,) * 3)
    layers = (ndimage.map_coordinates(lattice, (points * frequency * 2.1 ** octave + 7.3 * octave).T, mode="grid-wrap")
              * 0.55 ** octave for octave in range(octaves))
    return sum(layers)


def threads(points, frequency, seed, width):
    """1 along thin branching lines, where the noise crosses 0, falling to 0 where the noise has reached `width`."""
    return ramp(np.abs(noise(points, frequency, seed, octaves=2)), width, 0.02)


def distance_to(points, *places):
    """The distance from each point to the nearest of the places or of their mirror images."""
    folded = np.column_stack([np.abs(points[:, 0]), points[:, 1:]])
    return np.min([np.linalg.norm(folded - place, axis=1) for place in places], axis=0)


class Coat:
    """A colour for each point, built up in glazes."""

    def __init__(self, points, colour):
        self.colours = np.tile(linear(colour), (len(points), 1))

    def glaze(self, colour, amount):
        """Covers each point by its amount, from 0 to 1. Mixing is geometric, as with stains."""
        amount = np.clip(amount, 0, 1)[:, None]
        self.colours = self.colours ** (1 - amount) * np.array(linear(colour)) ** amount
        return self
