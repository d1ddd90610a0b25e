"""Flat signs, drawn on a square from -1 to 1 with y up."""

import numpy as np
from PIL import Image, ImageDraw

OVERSAMPLING = 4


def sweep(radius, start=0, end=360, centre=(0, 0)):
    """Returns points along a circle, between angles in degrees counter-clockwise from the right."""
    angles = np.radians(np.linspace(start, end, 48))
    return np.column_stack((np.cos(angles), np.sin(angles))) * radius + centre


def turned(points, degrees):
    cos, sin = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    return np.asarray(points) @ [[cos, sin], [-sin, cos]]


def box(left, bottom, right, top):
    return np.array([(left, bottom), (right, bottom), (right, top), (left, top)])


class Stencil:
    """Collects shapes. One drawn with `paint=False` takes paint away."""

    def __init__(self, size):
        self._image = Image.new("L", (size * OVERSAMPLING,) * 2)
        self._pen = ImageDraw.Draw(self._image)

    def fill(self, points, paint=True):
        pixels = (np.asarray(points) * (1, -1) + 1) * self._image.width / 2
        self._pen.polygon(pixels.ravel().tolist(), fill=255 * paint)

    def dot(self, centre, radius, paint=True):
        self.fill(sweep(radius, centre=centre), paint)

    def line(self, points, width, paint=True):
        points = np.asarray(points, float)
        for start, end in zip(points, points[1:]):
            across = turned(end - start, 90) / np.linalg.norm(end - start) * width / 2
            self.fill((start + across, end + across, end - across, start - across), paint)
        for point in points:
            self.dot(point, width / 2, paint)

    def coverage(self):
        return np.asarray(self._image.reduce(OVERSAMPLING)) / 255
