"""A snapped stump and a fallen log."""

from random import uniform

from mathutils import Vector, noise

from modelling import meshes, scene
from modelling.builder import UP
from modelling.structure import BARK, WOOD, Structure, jitter
from models.forest._cards import direction

SIDES = 12
MOSS = Vector((0.62, 0.95, 0.42))
HEARTWOOD = Vector((0.55, 0.47, 0.34))


def mossy(point):
    """Tints bark green in patches."""
    return Vector((1, 1, 1)).lerp(MOSS, min(max(0.4 + 1.6 * noise.noise(point * 1.7), 0), 1))


def gnarled_rings(points, radii):
    """Returns the lumpy rings of a trunk."""
    return [[point + noise.noise_vector(point * 3) * 0.035 for point in ring]
            for ring in meshes.rings_along(points, radii, SIDES)]


def splinter(prop, rim, outward, length):
    """Closes a trunk's end with a crown of torn fibres round a rotten hollow."""
    centre = sum(rim, Vector()) / len(rim)
    tears = [uniform(0.25, 1) ** 2 for _ in rim]
    tips = [point.lerp(centre, 0.17) + outward * length * tear * (0.3 + 1.5 * side / len(rim))
            for side, (point, tear) in enumerate(zip(rim, tears))]
    hollow = [point.lerp(centre, 0.55) + outward * 0.02 for point in rim]
    for side in range(len(rim)):
        for lower, upper in ((rim, tips), (tips, hollow)):
            prop.flat(WOOD, (lower[side - 1], lower[side], upper[side]), HEARTWOOD, outward)
            prop.flat(WOOD, (lower[side - 1], upper[side], upper[side - 1]), HEARTWOOD, outward)
    prop.flat(WOOD, hollow, HEARTWOOD * 0.4)


def limb(prop, points, radii):
    """Adds a root or the stub of a branch."""
    prop.skin(BARK.material, meshes.rings_along(points, radii, 5), (0, 0.5), BARK.tile[1], mossy)


def stump(prop):
    """What the wind left standing, on its bared roots."""
    rings = gnarled_rings([UP * level for level in (-0.25, 0.1, 0.32, 0.62)], (0.52, 0.39, 0.32, 0.29))
    rings[-1] = [point + UP * uniform(-0.08, 0.08) for point in rings[-1]]
    prop.skin(BARK.material, rings, (0, 2), BARK.tile[1], mossy)
    splinter(prop, rings[-1], UP, 0.42)
    for azimuth in range(0, 360, 72):
        course = ((0.17, 0.34), (0.42, 0.1), (0.72, 0.02), (uniform(1, 1.25), -0.1))
        limb(prop, [direction(azimuth + uniform(-14, 14), 0) * reach + UP * level for reach, level in course],
             (0.13, 0.13, 0.08, 0.03))
    prop.collide(meshes.tube("Collider", (UP * -0.2, UP * 0.75), (0.45, 0.3), 7))


def fallen_log(prop):
    """A trunk lying along X, broken at both ends."""
    points = [Vector((x, 0.05 * x * x - 0.1, 0.22)) + jitter(0.03) for x in (-2.2, -1.3, -0.4, 0.5, 1.4, 2.2)]
    radii = (0.36, 0.31, 0.29, 0.28, 0.26, 0.24)
    rings = gnarled_rings(points, radii)
    prop.skin(BARK.material, rings, (0, 2), BARK.tile[1], mossy)
    splinter(prop, rings[-1], Vector((1, 0.2, 0)), 0.5)
    splinter(prop, rings[0][::-1], Vector((-1, 0.2, 0)), 0.35)
    for index, azimuth, pitch, length in ((1, 70, 50, 0.6), (3, -60, 55, 1.1), (4, 50, 35, 0.9), (2, -80, 15, 0.7)):
        knee = points[index] + direction(azimuth, pitch) * length * 0.65
        limb(prop, (points[index], knee, knee + direction(azimuth * 0.5, pitch) * length * 0.35), (0.09, 0.05, 0.004))
    prop.collide(meshes.tube("Collider", [points[index] for index in (0, 2, -1)], (0.34, 0.3, 0.26), 6))


for seed, build in enumerate((stump, fallen_log)):
    scene.reset(seed)
    structure = Structure()
    build(structure)
    structure.save(f"forest/{build.__name__}", "Near", occlusion_distance=0.35)
