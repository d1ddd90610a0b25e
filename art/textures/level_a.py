"""The maps of Lesnoy, the land of Level_A: its heights, its paint, and where things grow.

Places are x and z in metres, as in data/scenes/level_a/, with the origin at the middle of the land. The places, ways
and water come from the level's plan. The ground is level at a height of 0 in every clearing, along every way and
round every door and radiation point, so that what stands there need not know the terrain. Standing water has its
surface at -0.35, and the hollows below that are its beds. The land runs on for 40 m past each edge of the plan,
behind the bog, the ridge, the lake and the river, so that nobody looks over the end of the world.
"""

import numpy as np
from scipy import ndimage

from locations import output_path
from painting import noise, pictures
from painting.land import distance_to, places, write_heights
from plans.level_a_plan import DOORS, LAKE, PATHS, POND, RADIATION, RIVER, ROADS, STREAM, ZONES

CORNER = np.array([-240.0, -240.0])
WIDTH = 480.0
LOWEST, HEIGHT_RANGE = -5.0, 40.0  # The terrain's lowest corner stands at LOWEST.
HEIGHT_SAMPLES, MAP_SAMPLES = 513, 1024
WATER = -0.35

# The radius of level ground round each zone's centre, in the plan's order, and the burial ground's fenced field.
ZONE_RADII = {"Cordon": 30, "Woodsman's Yard": 25, "Old Culvert": 22, "The Lookout": 25, "Black Pool": 25,
              "Lesnoy": 50, "Exchange Hill": 30, "Fuel Depot": 35, "The Jetty": 25}
FIELD = ((54, 4), (118, 66))
FIELD_MARGIN, WAY_HALF_WIDTH, SPOT_RADIUS = 6.0, 6.0, 10.0
EASE = 1.5  # Level ground reaches this far past its edge, so that no triangle on the edge leans.

# The water's outlines, carried on past the plan's edges: the lake round the north-west, the river's far bank, the bog.
LAKE_OUTLINE = [(-240, 232), (-170, 226), (-100, 214), (-44, 206), (-40, 200), *LAKE[1:7], (240, 90), (240, 240),
                (-240, 240)]
RIVER_OUTLINE = [(170, 100), *RIVER[1:6], (196, -240), (212, -240), (214, -150), (208, -60), (212, 20), (206, 96)]
BOG_EDGE = [(-240, -178), (-200, -176), (-140, -186), (-60, -178), (20, -190), (100, -182), (200, -188),
            (240, -186)]
RIDGE_FOOT = [(-200, -240), (-194, -176), (-182, -120), (-188, -40), (-178, 40), (-186, 120), (-170, 200),
              (-176, 240)]
# The dry gully runs from beside the burial ground's south-east corner to the river, far enough from the depot's level
# ground for a bank on that side too. It deepens over its first HEAD metres, so that whoever climbs down can walk out.
GULLY = [(112, -8), (104, -22), (112, -42), (134, -52), (160, -54), (186, -48)]
HEAD = 14.0
QUARRY = (-82.0, 16.0, -14.0)
# A wooded islet out in the lake, beyond the unseen walls, that shows as a dark shape in the fog from the jetty.
ISLET, ISLET_RADIUS = (78.0, 176.0), 17.0  # Its middle along the ridge (z), its half-width, and how far it cuts into the ridge.


def polygon_mask(points, outline):
    """Tells which points lie inside a closed outline."""
    x, z = points[..., 0], points[..., 1]
    inside = np.zeros(x.shape, bool)
    for (x0, z0), (x1, z1) in zip(outline, outline[1:] + outline[:1]):
        crosses = (z0 > z) != (z1 > z)
        with np.errstate(divide="ignore", invalid="ignore"):
            at = x0 + (z - z0) * (x1 - x0) / (z1 - z0)
        inside ^= crosses & (x < at)
    return inside


def distance_to_polyline(points, line, with_along=False):
    """Returns the metres from each point to a line of straight segments, and if asked the metres along the line to
    the nearest place on it."""
    best = np.full(points.shape[:2], np.inf)
    best_along = np.zeros(points.shape[:2])
    covered = 0.0
    for start, end in zip(np.asarray(line[:-1], float), np.asarray(line[1:], float)):
        along = end - start
        t = np.clip(((points - start) @ along) / (along @ along), 0, 1)
        distance = np.linalg.norm(points - start - t[..., None] * along, axis=2)
        nearer = distance < best
        best = np.where(nearer, distance, best)
        best_along = np.where(nearer, covered + t * np.linalg.norm(along), best_along)
        covered += np.linalg.norm(along)
    return (best, best_along) if with_along else best


def signed_inside(points, outline):
    """Returns the metres inside an outline, negative outside it, as far as the map's pixels tell."""
    mask = polygon_mask(points, outline)
    metres = WIDTH / (points.shape[0] - 1)
    return (ndimage.distance_transform_edt(mask) - ndimage.distance_transform_edt(~mask)) * metres


def distance_to_ways(points):
    """Returns the metres to the centre line of the nearest road or path."""
    return np.minimum.reduce([distance_to_polyline(points, way) for way in ROADS + PATHS])


def distance_to_level(points):
    """Returns the metres to the edge of the nearest level ground, negative on it."""
    zones = [distance_to(points, (x, z)) - ZONE_RADII[name] for name, x, z, _ in ZONES if name in ZONE_RADII]
    (left, bottom), (right, top) = FIELD
    outside = np.maximum(np.maximum(left - points[..., 0], points[..., 0] - right),
                         np.maximum(bottom - points[..., 1], points[..., 1] - top))
    spots = [distance_to(points, (x, z)) - SPOT_RADIUS for *_, x, z in DOORS]
    spots += [distance_to(points, (x, z)) - SPOT_RADIUS for x, z, *_ in RADIATION]
    return np.minimum.reduce([*zones, outside - FIELD_MARGIN, distance_to_ways(points) - WAY_HALF_WIDTH, *spots])


class Land:
    """The shapes that both the heights and the paint are made from, at one map's resolution."""

    def __init__(self, samples):
        self.samples = samples
        self.points = places(CORNER, WIDTH, samples)
        self.level = distance_to_level(self.points)
        self.ways = distance_to_ways(self.points)
        self.roads = np.minimum.reduce([distance_to_polyline(self.points, road) for road in ROADS])
        self.lake = signed_inside(self.points, LAKE_OUTLINE)
        self.river = signed_inside(self.points, RIVER_OUTLINE)
        self.pond = signed_inside(self.points, POND)
        self.bog = self.points[..., 1] < np.interp(self.points[..., 0], *zip(*BOG_EDGE))
        self.bog_depth = np.interp(self.points[..., 0], *zip(*BOG_EDGE)) - self.points[..., 1]
        self.ridge = np.interp(self.points[..., 1], *zip(*[(z, x) for x, z in RIDGE_FOOT])) - self.points[..., 0]
        self.quarry = np.exp(-((self.points[..., 1] - QUARRY[0]) / QUARRY[1]) ** 4)
        self.ridge += self.quarry * QUARRY[2]  # Metres into the ridge, past its foot.
        self.stream = distance_to_polyline(self.points, STREAM)
        self.gully, self.gully_along = distance_to_polyline(self.points, GULLY, with_along=True)
        self.shore = np.maximum.reduce([self.lake, self.river, self.pond])  # Metres into open water.
        self.islet = distance_to(self.points, ISLET)


def heights(land, rng):
    """Hummocks and low hills between the level ground, the ridge in the west, and the beds of the water."""
    n = land.samples
    wild = noise.smoothstep(EASE, EASE + 14, land.level)
    hills = np.maximum(0, 2.2 + 2.6 * noise.fractal(rng, n, 6, 2.4))
    hummocks = 0.9 * np.maximum(0, noise.fractal(rng, n, 40, 1.6) + 0.4)
    bumps = 0.12 * noise.fractal(rng, n, 140, 1.2)
    ground = wild * (hills + hummocks) + noise.smoothstep(EASE, EASE + 3, land.level) * np.maximum(bumps, -0.05)

    # The ridge: scree at its foot, then the grey cliffs, then a broken top. The old quarry bites into it, with a
    # floor of scree and sheer walls.
    crest = 17 + 9 * (noise.fractal(rng, n, 5, 2.2) * 0.5 + 0.5) + 2 * noise.fractal(rng, n, 30, 1.4)
    scree = (5 - 3 * land.quarry) * noise.smoothstep(-4, 8, land.ridge)
    sheer = 4 - 2.5 * land.quarry  # Metres over which the cliff rises.
    cliff = (crest - 5) * noise.smoothstep(8, 8 + sheer, land.ridge + 1.5 * noise.fractal(rng, n, 50, 1.4))
    ground = np.maximum(ground, scree + cliff)

    # The gully: steep banks on both sides, and a stream along its floor.
    head = noise.smoothstep(0, HEAD, land.gully_along)
    bank = 5.5 * head * noise.smoothstep(30, 8, land.gully) * noise.smoothstep(EASE, EASE + 6, land.level)
    ground = np.maximum(ground, bank * noise.smoothstep(3, 8, land.gully))
    floor = noise.smoothstep(EASE, EASE + 1, land.level) * noise.smoothstep(5.5, 3.5, land.gully) * head
    ground = ground * (1 - floor) + (WATER - 0.3) * floor

    # Land slopes down to the water's edge, the bog lies low and wet, and the beds fall away from the shore.
    near_water = noise.smoothstep(0, 16, -land.shore)
    ground *= near_water
    bog = noise.smoothstep(-6, 6, land.bog_depth)
    # Black water lies between the tussocks, in long pools that run along the bog.
    pools = noise.smoothstep(-0.3, 0.5, noise.fractal(rng, n, 24, 1.6, (1, 3)))
    tussocks = 0.2 + 0.35 * hummocks - 0.9 * pools
    ground = ground * (1 - bog) + bog * tussocks * noise.smoothstep(EASE, EASE + 4, land.level)

    lake = WATER - 0.25 - 0.1 * noise.smoothstep(2, 8, land.lake) - 3.5 * noise.smoothstep(9, 12, land.lake)
    islet = 4 * noise.smoothstep(ISLET_RADIUS + 4, ISLET_RADIUS - 8, land.islet + 3 * noise.fractal(rng, n, 40, 1.5))
    lake = np.maximum(lake, islet - 3.8)
    ground = np.where(land.lake > 0, np.minimum(ground, lake), ground)
    river = WATER - 0.6 - 1.4 * noise.smoothstep(0, 3, land.river)
    ground = np.where(land.river > 0, np.minimum(ground, river), ground)
    pond = WATER - 0.25 - 1.6 * noise.smoothstep(1, 9, land.pond)
    ground = np.where(land.pond > 0, np.minimum(ground, pond), ground)

    # The stream under the culvert runs in a narrow bed, which the ways cross on level ground.
    stream = noise.smoothstep(2.2, 1.0, land.stream) * noise.smoothstep(4, 5, land.ways)
    ground = ground * (1 - stream) + (WATER - 0.25) * stream
    wet = (land.shore > 0) | (stream > 0)
    return np.where((land.level <= EASE) & ~wet, 0.0, ground)


def paint(land, ground, rng):
    """Red is dead grass, green is mud and clay, blue is rock and scree; what is left is the forest's soil."""
    n = land.samples
    slope = np.degrees(np.arctan(np.hypot(*np.gradient(ground, WIDTH / (n - 1)))))
    ragged = 0.6 * noise.fractal(rng, n, 120, 1.2)
    # Mud on the ways, strongest in two ruts; mud and clay at every shore and on the bog.
    ruts = noise.smoothstep(0.7, 0.2, np.abs(land.ways - 0.8))
    mud = np.maximum(noise.smoothstep(2.2, 1.0, land.ways + ragged), ruts)
    mud = np.maximum(mud, noise.smoothstep(-3, 0.5, land.shore + ragged))
    mud = np.maximum(mud, noise.smoothstep(3, 1, land.stream + ragged))
    mud = np.maximum(mud, noise.smoothstep(-2, 4, land.bog_depth) * noise.smoothstep(0.2, -0.3, ground))
    rock = noise.smoothstep(30, 45, slope + 6 * noise.fractal(rng, n, 60, 1.3))
    rock = np.maximum(rock, noise.smoothstep(-6, 4, land.ridge + 3 * noise.fractal(rng, n, 40, 1.3)))
    rock *= 1 - mud
    clearing = noise.smoothstep(4, -6, land.level)
    grass = noise.smoothstep(-0.6, 0.6, noise.fractal(rng, n, 24, 1.5) + 1.2 * clearing - 0.3)
    grass = np.maximum(grass, noise.smoothstep(-2, 6, land.bog_depth) * 0.8)
    grass *= (1 - mud) * (1 - rock)
    return np.dstack((grass, mud, rock)), clearing


def growth(land, ground, mud, rock, clearing, rng):
    """Red is the forest, green the grass, blue the undergrowth."""
    n = land.samples
    dry = ((land.shore < -2.5) | (land.islet < ISLET_RADIUS)) & (ground > WATER + 0.2)
    thin = 0.35 + 0.65 * noise.smoothstep(-0.8, 0.6, noise.fractal(rng, n, 18, 1.4))
    trees = noise.smoothstep(-1, 2.5, land.level) * noise.smoothstep(4, 7, land.ways) * thin
    trees *= dry * (1 - 0.85 * noise.smoothstep(-16, -2, land.ridge)) * noise.smoothstep(5, 8, land.gully)
    trees *= 1 - 0.9 * noise.smoothstep(-2, 6, land.bog_depth)
    trees *= 1 - 0.8 * rock
    grass = dry * (1 - mud) * (1 - rock) * noise.smoothstep(-0.5, 0.8, noise.fractal(rng, n, 30, 1.5) + clearing)
    grass *= noise.smoothstep(3.2, 4.2, land.roads)  # Only moss grows through the asphalt.
    ferns = dry * (1 - mud) * noise.smoothstep(0, 3, land.level) * np.maximum(trees, 0.3)
    return np.dstack((trees, grass, ferns))


def wet_growth(land, ground, rng):
    """Red is the birches drowned in the bog, green the sedge and reeds of the shallows and the bog."""
    n = land.samples
    bog = noise.smoothstep(0, 8, land.bog_depth) * noise.smoothstep(2, 6, land.level)
    drowned = bog * noise.smoothstep(0.0, 1.2, noise.fractal(rng, n, 30, 1.3))
    still_water = np.maximum(land.lake, land.pond)
    shallows = noise.smoothstep(-3, 0, still_water) * noise.smoothstep(5, 2, still_water)
    clumps = noise.smoothstep(-0.4, 0.8, noise.fractal(rng, n, 50, 1.2))
    sedge = np.maximum(shallows, bog * 0.8) * clumps * noise.smoothstep(3.5, 5, land.ways)
    sedge *= ground < 0.6
    return np.dstack((drowned, sedge, np.zeros_like(sedge)))


def main():
    """Writes the three maps."""
    rng = np.random.default_rng(47)
    coarse = Land(HEIGHT_SAMPLES)
    ground = heights(coarse, rng)
    write_heights("terrain/level_a/heights.png", (ground - LOWEST) / HEIGHT_RANGE)

    fine = Land(MAP_SAMPLES)
    fine_ground = ndimage.zoom(ground, (MAP_SAMPLES - 1) / (HEIGHT_SAMPLES - 1), order=1)[:MAP_SAMPLES, :MAP_SAMPLES]
    painted, clearing = paint(fine, fine_ground, rng)
    pictures.write(output_path("terrain/level_a/paint.png"), painted)
    plants = growth(fine, fine_ground, painted[..., 1], painted[..., 2], clearing, rng)
    pictures.write(output_path("terrain/level_a/growth.png"), plants)
    pictures.write(output_path("terrain/level_a/wet_growth.png"), wet_growth(fine, fine_ground, rng))


main()
