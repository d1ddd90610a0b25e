"""Helpers for the maps of a terrain. Places are x and z in metres."""

import numpy as np
from PIL import Image
from scipy import interpolate, spatial

from locations import output_path


def places(corner, width, samples):
    """Returns x and z of each pixel of a square map, whose top row lies at the greatest z."""
    steps = np.linspace(0, width, samples)
    return np.dstack(np.meshgrid(steps, steps[::-1])) + corner


def distance_to(points, centre):
    """Returns the metres from each point to one place."""
    return np.linalg.norm(points - centre, axis=2)


def distance_to_way(points, way):
    """Returns the metres from each point to a smooth line through the places of `way`."""
    line = interpolate.CubicSpline(np.linspace(0, 1, len(way)), way)(np.linspace(0, 1, 1500))
    return spatial.cKDTree(line).query(points)[0]


def write_heights(name, levels):
    """Saves heights within 0..1 as a 16-bit picture under data/."""
    Image.fromarray(np.round(np.clip(levels, 0, 1) * 0xFFFF).astype(np.uint16)).save(output_path(name))
