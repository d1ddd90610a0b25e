"""The maps of the forest of Level_A: its heights, its paint, and where things grow.

Places are x and z in metres, as in data/scenes/level_a/. The player starts at the origin, looking along +z. The ground
is level, at a height of 0, in the glades and along the ways.
"""

import numpy as np

from locations import output_path
from painting import noise, pictures
from painting.land import distance_to, distance_to_way, places, write_heights

CORNER = np.array([-64.0, -40.0])
WIDTH, HEIGHT_RANGE = 128.0, 16.0
FLOOR = 2.0  # The level ground, above the terrain's lowest possible point.
HEIGHT_SAMPLES, MAP_SAMPLES = 129, 512
RIM_START, RIM_HEIGHT = 46.0, 8.0  # From the middle of the map, the land climbs to hide its edge.

START, HUT, TOWER, CULVERT, POND = (0, 0), (-9, 19), (15, 43), (14, 19), (-19, 44)
GLADES = ((START, 12), (HUT, 7), (TOWER, 9), (CULVERT, 6), (POND, 9.5))  # Each with its radius.
POND_RADIUS, POND_DEPTH = 7.0, 0.5

TRACK = [(4, -38), (2, -16), (0, 0), (0.5, 12), (0, 24), (2, 38), (-1, 54), (3, 70), (1, 86)]
FOOTPATHS = ([(0, 11), (-3, 13.5), (-6.5, 16.5)],
             [(1, 7), (8, 10), (13.5, 14), (14, 20), (14, 27), (11, 35), (11, 41), (2, 43)],
             [(1, 36), (-5, 41), (-10, 44), (-19, 44), (-28, 44), (-32, 36), (-24, 27), (-15, 22)])


def distance_to_glades(points):
    """Returns the metres to the edge of the nearest glade, negative inside it."""
    return np.minimum.reduce([distance_to(points, centre) - radius for centre, radius in GLADES])


def distance_to_ways(points):
    """Returns the metres to the middle of the track. A footpath is narrower, and so counts as further off."""
    footpaths = [distance_to_way(points, path) + 0.5 for path in FOOTPATHS]
    return np.minimum.reduce([distance_to_way(points, TRACK), *footpaths])


def heights(rng):
    """Hummocks between the ways, a hollow for the pond, and a rim round it all."""
    points = places(CORNER, WIDTH, HEIGHT_SAMPLES)
    from_level = np.minimum(distance_to_glades(points), distance_to_ways(points) - 2)
    hummocks = noise.smoothstep(0, 11, from_level) * (1.7 + 0.6 * noise.fractal(rng, HEIGHT_SAMPLES, 7, 2.5))
    bumps = noise.smoothstep(0, 3, from_level) * 0.06 * noise.fractal(rng, HEIGHT_SAMPLES, 30, 1.5)
    rim = RIM_HEIGHT * noise.smoothstep(RIM_START, WIDTH / 2 + 4, np.abs(points - CORNER - WIDTH / 2).max(axis=2))
    shore = distance_to(points, POND) + 0.5 * noise.fractal(rng, HEIGHT_SAMPLES, 16, 2)
    hollow = POND_DEPTH * noise.smoothstep(POND_RADIUS + 0.5, POND_RADIUS - 3, shore)
    return FLOOR + np.maximum(hummocks, 0) + bumps + rim - hollow


def main():
    """Writes the three maps."""
    rng = np.random.default_rng(47)
    write_heights("terrain/level_a/heights.png", heights(rng) / HEIGHT_RANGE)

    points = places(CORNER, WIDTH, MAP_SAMPLES)
    ways = distance_to_ways(points)
    ragged = 0.2 * noise.fractal(rng, MAP_SAMPLES, 64)
    mud = noise.smoothstep(1.6, 0.7, np.minimum(ways, distance_to(points, POND) - POND_RADIUS + 1.2) + ragged)
    trees = noise.smoothstep(0, 1.5, np.minimum(distance_to_glades(points), ways - 2.6))
    grass = (1 - mud) * noise.smoothstep(-1.2, 0.2, noise.fractal(rng, MAP_SAMPLES, 28, 1.5) - 1.5 * trees)
    rock = (1 - mud) * (1 - grass) * noise.smoothstep(0.9, 1.6, noise.fractal(rng, MAP_SAMPLES, 24, 1.5))
    pictures.write(output_path("terrain/level_a/paint.png"), np.dstack((grass, mud, rock)))

    from_walls = np.minimum(distance_to(points, HUT) - 3.6, distance_to(points, CULVERT) - 2)
    free = (mud < 0.3) * noise.smoothstep(0, 0.6, from_walls)
    ferns = free * noise.smoothstep(1.8, 3.2, ways) * np.maximum(trees, 1 - grass)
    pictures.write(output_path("terrain/level_a/growth.png"), np.dstack((trees, free * grass, ferns)))


main()
