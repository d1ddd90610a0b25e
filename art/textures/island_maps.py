"""The maps of the island in Deaf Lake: its heights, its paint, and where things grow.

Places are x and z in metres from the island's middle. The island is about 80 m by 60 m; the crew's camp lies north
of the middle, and the raft lands on the south shore. The camp, the landing and the path between them are level, at
a height of 0; the shore runs down under the lake's surface, 0.35 m below that.
"""

import numpy as np

from locations import output_path
from painting import noise, pictures
from painting.land import distance_to, distance_to_way, places, write_heights

CORNER = np.array([-64.0, -64.0])
WIDTH, HEIGHT_RANGE, LOWEST = 128.0, 8.0, -3.0
HEIGHT_SAMPLES, MAP_SAMPLES = 129, 256
HALF_AXES = np.array([40.0, 30.0])
CAMP, LANDING = (0, 8), (5, -21)
PATH = [(5, -21), (6, -27), (3, -13), (-1, -5), (0, 4)]
LEVEL = ((CAMP, 13), (LANDING, 4))


def shore_measure(points):
    """Returns 1 on the island's outline, less inside it and more out in the lake."""
    angle = np.arctan2(points[..., 1], points[..., 0])
    wobble = 0.05 * np.sin(3 * angle + 1) + 0.03 * np.sin(7 * angle + 2) + 0.015 * np.sin(13 * angle)
    return np.linalg.norm(points / HALF_AXES, axis=2) + wobble


def level_distance(points):
    """Returns the metres to the edge of the level ground, negative on it."""
    glades = np.minimum.reduce([distance_to(points, centre) - radius for centre, radius in LEVEL])
    return np.minimum(glades, distance_to_way(points, PATH) - 2.5)


def heights(rng):
    """Hummocks and a low knoll behind the camp, falling away under the water at the shore."""
    points = places(CORNER, WIDTH, HEIGHT_SAMPLES)
    shore = shore_measure(points)
    land = noise.smoothstep(0, 8, level_distance(points)) * (0.6 + 0.5 * noise.fractal(rng, HEIGHT_SAMPLES, 9, 2))
    knoll = 2.6 * np.exp(-((points[..., 0] + 14) ** 2 + (points[..., 1] - 20) ** 2) / 90)
    inland = noise.smoothstep(0.92, 0.7, shore)
    ground = inland * (np.maximum(land, 0) + knoll * noise.smoothstep(0, 4, level_distance(points)))
    under = 0.9 * noise.smoothstep(0.86, 1.0, shore) + 1.4 * noise.smoothstep(1.0, 1.3, shore)
    return ground - under - LOWEST


def main():
    """Writes the maps."""
    rng = np.random.default_rng(131)
    write_heights("terrain/island/heights.png", heights(rng) / HEIGHT_RANGE)

    points = places(CORNER, WIDTH, MAP_SAMPLES)
    shore = shore_measure(points)
    way = distance_to_way(points, PATH)
    ragged = 0.15 * noise.fractal(rng, MAP_SAMPLES, 40)
    mud = np.maximum(noise.smoothstep(2.2, 1.0, way + ragged * 4), noise.smoothstep(0.86, 0.95, shore + ragged * 0.3))
    mud = np.maximum(mud, noise.smoothstep(3.0, 1.0, distance_to(points, CAMP) + ragged * 6))
    open_ground = noise.smoothstep(0, 3, level_distance(points))
    grass = (1 - mud) * noise.smoothstep(-0.8, 0.4, noise.fractal(rng, MAP_SAMPLES, 20, 1.5) + 0.6 * (1 - open_ground))
    rock = (1 - mud) * (1 - grass) * noise.smoothstep(1.0, 1.5, noise.fractal(rng, MAP_SAMPLES, 18, 1.5))
    pictures.write(output_path("terrain/island/paint.png"), np.dstack((grass, mud, rock)))

    dry = noise.smoothstep(0.85, 0.75, shore)
    trees = dry * noise.smoothstep(1, 5, level_distance(points)) * noise.smoothstep(3, 6, way)
    ferns = dry * noise.smoothstep(0.5, 2.5, level_distance(points)) * noise.smoothstep(2, 3.5, way)
    pictures.write(output_path("terrain/island/growth.png"), np.dstack((trees, dry * grass * (mud < 0.5), ferns)))
    reeds = noise.smoothstep(0.84, 0.92, shore) * noise.smoothstep(1.06, 0.98, shore) * noise.smoothstep(4, 7, way)
    reeds *= noise.smoothstep(-0.3, 0.3, noise.fractal(rng, MAP_SAMPLES, 12, 1.5))
    pictures.write(output_path("terrain/island/reeds.png"), np.dstack((reeds, reeds, reeds)))


main()
