"""The terrain's layers. Each tile covers about 2.5 m of ground."""

import math

import numpy as np

from painting.canvas import Canvas, arc, shade
from painting.noise import blur, cells, fractal, smoothstep, warp
from painting.pictures import gradient, mix, palette, save_surface

SIZE = 512
NEEDLES = palette(0x6B5238, 0x54412E, 0x7A6446, 0x42362A)
LEAVES = palette(0x6E5A34, 0x5E422A, 0x4C4028, 0x7C6C44, 0x45362A)
STRAW = palette(0x7C7452, 0x6A6444, 0x8A8160, 0x575738, 0x4B5535)
MOSS = (0x252F1C, 0x3C4927, 0x5A6436)


def scatter(rng, count, clumping=0.0):
    """Returns places in the tile, drawn together into drifts by `clumping`, and an angle for each."""
    density = np.exp(fractal(rng, SIZE, 7, 2) * clumping).ravel()
    rows, columns = np.divmod(rng.choice(density.size, count, p=density / density.sum()), SIZE)
    return zip(np.column_stack((columns, rows)), rng.uniform(0, math.tau, count))


def lay_over(colour, height, canvas, thickness):
    """Lays a canvas of litter on the ground."""
    litter, coverage, relief = canvas.layers()
    return mix(colour, litter, coverage), height + relief * thickness


def add_pebbles(rng, colour, height, count, share):
    """Half buries a stone in a share of `count` cells."""
    shifts = [fractal(rng, SIZE, 40, 3) for _ in "xy"]
    distance, border, value = (warp(field, *shifts) for field in cells(rng, SIZE, count))
    radius = 0.18 + 0.3 * value / share
    dome = np.sqrt(np.clip(1 - (distance / radius) ** 2, 0, 1)) * smoothstep(0.05, 0.3, border) * (value < share)
    stone = gradient(value / share * 2 - 1 + fractal(rng, SIZE, 60) * 0.6, (0x45433C, 0x726F66))
    return mix(colour, stone, dome * 1.2), height + dome * 3.5


def forest_soil(rng):
    """Black earth and moss under fallen needles, leaves and twigs."""
    ground = fractal(rng, SIZE, 9)
    colour = gradient(ground * 0.5 + fractal(rng, SIZE, 90), (0x28221B, 0x3C3227, 0x4E4233))
    moss = smoothstep(0.4, 1.3, fractal(rng, SIZE, 5))
    colour = mix(colour, gradient(fractal(rng, SIZE, 100), MOSS), moss)
    canvas = Canvas(SIZE, SIZE, tiles=True)
    for place, angle in scatter(rng, 7000, 0.8):
        canvas.stroke(arc(place, angle, rng.uniform(8, 17), 0.3, 2), (0.7, 0.3), shade(rng, NEEDLES), 0.4)
    for place, angle in scatter(rng, 420, 0.7):
        length = rng.uniform(11, 21)
        canvas.leaf(place, angle, length, length * 0.58, shade(rng, LEAVES), rng.uniform(0.5, 0.9))
    for place, angle in scatter(rng, 26):
        twig = arc(place, angle, rng.uniform(30, 85), rng.normal(0, 0.5))
        canvas.stroke(twig, (2.8, 1.2), shade(rng, palette(0x5A5044, 0x40362C)))
        canvas.stroke(arc(twig[2], angle + 0.7, 18, 0.4), (1.6, 0.6), shade(rng, NEEDLES))
    return lay_over(colour, ground * 1.2 + moss * 2, canvas, 3.5)


def dead_grass(rng):
    """Tussocks of straw, flattened by rain."""
    ground = fractal(rng, SIZE, 8, 2)
    colour = gradient(fractal(rng, SIZE, 40), (0x26251A, 0x3A3A25))
    lie = fractal(rng, SIZE, 4, 4)
    canvas = Canvas(SIZE, SIZE, tiles=True)
    tussocks = list(scatter(rng, 1000, 0.25))
    for index, (place, _) in enumerate(tussocks):
        level = 0.3 + 0.7 * index / len(tussocks)
        straw = shade(rng, STRAW, 0.08) * (0.55 + 0.45 * level)
        for _ in range(13):
            blade = arc(place + rng.normal(0, 4, 2), lie[place[1], place[0]] * 1.3 + rng.normal(0, 0.55),
                        rng.uniform(16, 46), rng.normal(0, 0.8), 4)
            canvas.stroke(blade, (1.1, 0.9, 0.1), straw * rng.uniform(0.8, 1.2), level * rng.uniform(0.7, 1))
    return lay_over(colour, ground * 1.5, canvas, 4)


def mud_path(rng):
    """Trodden mud with grit, stones and standing water."""
    lumps = fractal(rng, SIZE, 5, 2.1)
    prints = smoothstep(0.15, 0.6, warp(cells(rng, SIZE, 110)[0], fractal(rng, SIZE, 14, 3) * 6, lumps * 5))
    level = lumps + prints * 0.9 - 0.6
    colour = gradient(level * 0.6 + fractal(rng, SIZE, 70, 0.6) * 0.55, (0x38312A, 0x4B4238, 0x5E5445))
    height = level * 3.6 + fractal(rng, SIZE, 60) * 0.3
    for count, share in ((3600, 0.1), (500, 0.09)):
        colour, height = add_pebbles(rng, colour, height, count, share)
    canvas = Canvas(SIZE, SIZE, tiles=True)
    for place, angle in scatter(rng, 260, 0.8):
        canvas.stroke(arc(place, angle, rng.uniform(8, 26), 0.6, 3), (0.8, 0.3), shade(rng, NEEDLES))
    colour, height = lay_over(colour, height, canvas, 0.8)
    water_level = np.quantile(height, 0.13)
    colour = mix(colour, palette(0x2F2D27)[0], smoothstep(water_level + 1.5, water_level - 1, height) * 0.8)
    return colour, np.maximum(height, water_level)


def mossy_rock(rng):
    """Fractured bedrock, with moss creeping out of the cracks."""
    shifts = [fractal(rng, SIZE, 6, 1.6) * 7 for _ in "xy"]
    _, border, slab = (warp(field, *shifts) for field in cells(rng, SIZE, 20, (2, 1)))
    _, _, flake = (warp(field, *shifts) for field in cells(rng, SIZE, 170, (2, 1)))
    crack = smoothstep(0.09, 0, border) * smoothstep(-1, 0.6, fractal(rng, SIZE, 5, 2))
    grain = fractal(rng, SIZE, 14, 0.7)
    colour = gradient(grain * 0.8 + slab + flake - 1, (0x3D403E, 0x585A56, 0x74746C))
    colour = mix(colour, palette(0x8C947E)[0], smoothstep(1.6, 2, fractal(rng, SIZE, 24)) * 0.7)
    tufts = fractal(rng, SIZE, 90)
    moss = smoothstep(0.5, 1.1, fractal(rng, SIZE, 5) + blur(crack, 8) * 3 + tufts * 0.25)
    colour = mix(colour * (1 - crack * 0.5)[..., None], gradient(tufts, MOSS), moss)
    return colour, blur(slab * 10 + flake * 4, 1.2) - crack * 5 + grain * 0.7 + moss * (2 + tufts * 0.5)


for seed, paint in enumerate((forest_soil, dead_grass, mud_path, mossy_rock)):
    save_surface(f"terrain/{paint.__name__}", *paint(np.random.default_rng(seed)), cavity=0.1)
