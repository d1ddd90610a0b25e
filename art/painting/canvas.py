"""Brush strokes: needles, leaves, blades and twigs."""

import itertools
import math

import numpy as np
from PIL import Image, ImageDraw

OVERSAMPLING = 2


def heading(angle):
    """Returns the unit step for an angle in radians: 0 is up the picture, and positive turns right."""
    return np.array([math.sin(angle), -math.cos(angle)])


def arc(start, angle, length, bend=0.0, steps=5):
    """Returns the points of a path that sets off at `angle` and turns by `bend` over its length."""
    strides = [heading(angle + bend * (step + 0.5) / steps) * length / steps for step in range(steps)]
    return np.cumsum([np.asarray(start, float), *strides], axis=0)


def point_along(path, share):
    """Returns the point and the angle of a path at a share of its length."""
    index = min(int(share * (len(path) - 1)), len(path) - 2)
    stride = path[index + 1] - path[index]
    return path[index] + stride * (share * (len(path) - 1) - index), math.atan2(stride[0], -stride[1])


def shade(rng, palette, spread=0.15):
    """Picks a colour from an array of them and varies its brightness."""
    return palette[rng.integers(len(palette))] * (1 + rng.uniform(-spread, spread))


class Canvas:
    """A clear sheet, measured in pixels, that records the colour and the height of what is drawn on it."""

    def __init__(self, width, height, tiles=False):
        self.size = np.array([width, height])
        self._colour = Image.new("RGBA", tuple(self.size * OVERSAMPLING))
        self._height = Image.new("L", self._colour.size)
        self._pens = ImageDraw.Draw(self._colour), ImageDraw.Draw(self._height)
        self._tiles = tiles

    def polygon(self, points, colour, height=1.0):
        """Fills an outline; on a tiling sheet, what leaves one edge comes in at the other."""
        points = np.asarray(points)
        inks = (*(int(min(channel, 1) * 255) for channel in colour), 255), int(min(height, 1) * 255)
        wraps = self._tiles and ((points < 0).any() or (points > self.size).any())
        for shift in itertools.product((-1, 0, 1) if wraps else (0,), repeat=2):
            outline = ((points + self.size * shift) * OVERSAMPLING).ravel().tolist()
            for pen, ink in zip(self._pens, inks):
                pen.polygon(outline, fill=ink)

    def stroke(self, path, widths, colour, height=1.0):
        """Draws a path whose width passes through `widths` from end to end."""
        along = np.gradient(path, axis=0)
        across = along[:, ::-1] * (1, -1) / np.linalg.norm(along, axis=1, keepdims=True)
        half = np.interp(np.linspace(0, 1, len(path)), np.linspace(0, 1, len(widths)), widths)[:, None] / 2
        self.polygon(np.vstack((path + across * half, (path - across * half)[::-1])), colour, height)

    def leaf(self, start, angle, length, width, colour, height=1.0):
        """Draws a pointed leaf with a darker midrib."""
        path = arc(start, angle, length, 0.4, steps=6)
        self.stroke(path, np.array([0.1, 0.75, 1, 0.85, 0.45, 0]) * width, colour, height)
        self.stroke(path, (width * 0.08, 0), colour * 0.7, height * 0.85)

    def layers(self):
        """Returns the colour, the coverage and the height as arrays."""
        colour = np.asarray(self._colour.reduce(OVERSAMPLING)) / 255
        return colour[..., :3], colour[..., 3], np.asarray(self._height.reduce(OVERSAMPLING)) / 255
