"""The maps of the clearing behind the menu: its heights, its paint, and where things grow.

Places are x and z in metres, as in data/scenes/menu/. The camera stands at the origin and looks along +z.
"""

import numpy as np

from locations import output_path
from painting import noise, pictures
from painting.land import distance_to, distance_to_way, places, write_heights

CORNER = np.array([-48.0, -32.0])
WIDTH, HEIGHT_RANGE = 96.0, 12.0
FLOOR = 2.0  # The level ground of the clearing, above the terrain's lowest possible point.
HEIGHT_SAMPLES, MAP_SAMPLES = 129, 384

HUT, PROWL = (-7.2, 15.5), (1.5, 12.6)
PROWL_RADIUS = 3.5
TRACK = [(1.5, -8), (0.4, 0), (-0.9, 5), (-1.2, 10), (-0.6, 17), (-1.5, 25), (-5, 38), (-4, 60)]
FOOTPATH = [(-1.0, 7), (-2.2, 9), (-3.6, 10.6), (-5.2, 12)]


def heights(rng):
    """Banks rise round a floor that is level wherever something stands or walks."""
    points = places(CORNER, WIDTH, HEIGHT_SAMPLES)
    track = distance_to_way(points, TRACK)
    from_level = np.minimum(distance_to(points, HUT) - 5, distance_to(points, PROWL) - PROWL_RADIUS - 0.5)
    wildness = noise.smoothstep(0, 12, np.minimum(from_level, track - 3))
    banks = wildness * (1.6 + 0.7 * noise.fractal(rng, HEIGHT_SAMPLES, 5, 2.5))
    bumps = noise.smoothstep(0, 3, from_level) * 0.06 * noise.fractal(rng, HEIGHT_SAMPLES, 24, 1.5)
    return FLOOR + banks + bumps - 0.08 * noise.smoothstep(1.4, 0.4, track)


def mud(rng, points):
    """The trodden ground: the track, and the way to the hut's door."""
    ragged = 0.2 * noise.fractal(rng, MAP_SAMPLES, 50)
    ways = np.minimum(distance_to_way(points, TRACK), distance_to_way(points, FOOTPATH) + 0.35)
    return noise.smoothstep(1.5, 0.6, ways + ragged)


def woodland(points):
    """1 under the trees and 0 in the clearing."""
    from_open = np.minimum.reduce([distance_to(points, (-1, 5)) - 9.5, distance_to(points, HUT) - 6,
                                   distance_to(points, PROWL) - PROWL_RADIUS - 2, distance_to_way(points, TRACK) - 3])
    return noise.smoothstep(0, 1.5, from_open)


def main():
    """Writes the three maps."""
    rng = np.random.default_rng(31)
    write_heights("terrain/clearing/heights.png", heights(rng) / HEIGHT_RANGE)

    points = places(CORNER, WIDTH, MAP_SAMPLES)
    trodden, trees = mud(rng, points), woodland(points)
    patches = noise.fractal(rng, MAP_SAMPLES, 22, 1.5)
    grass = (1 - trodden) * noise.smoothstep(-1.2, 0.2, patches - 1.5 * trees)
    rock = (1 - trodden) * (1 - grass) * noise.smoothstep(0.9, 1.6, noise.fractal(rng, MAP_SAMPLES, 18, 1.5))
    pictures.write(output_path("terrain/clearing/paint.png"), np.dstack((grass, trodden, rock)))

    free = (trodden < 0.3) * noise.smoothstep(3.6, 4.2, distance_to(points, HUT))
    ferns = free * noise.smoothstep(2.0, 3.5, distance_to_way(points, TRACK)) * np.maximum(trees, 1 - grass)
    pictures.write(output_path("terrain/clearing/growth.png"), np.dstack((trees, free * grass, ferns)))


main()
