"""Tiling surfaces that buildings and props share. Grain and rain streaks run up the picture."""

import math

import numpy as np

from painting import bark
from painting.noise import blur, cells, fractal, grid, smoothstep, warp
from painting.pictures import gradient, mix, rgb, save_surface

SIZE = 512
RUST = (0x2F241E, 0x483226, 0x5C3F2C, 0x6E4F37)
ALGAE = rgb(0x414D30)
CORRUGATIONS = 12
BRICK_COURSES, BRICKS_TO_A_COURSE = 12, 4


def streaks(rng, features=22):
    """Where rain runs down, in 0..1."""
    return smoothstep(0, 2, fractal(rng, SIZE, features, 1, (1, 12)) + fractal(rng, SIZE, 3, 2) * 0.5)


def weathered_wood(rng):
    """Grey, split timber whose grain flows round its knots."""
    knot_distance = cells(rng, SIZE, 7, (1, 2))[0]
    bulge = np.exp(-(knot_distance / 0.16) ** 2)
    flow = fractal(rng, SIZE, 4, 4, (1, 2)) * 2.5 - np.gradient(blur(bulge, 4), axis=1) * 520
    grain = warp(fractal(rng, SIZE, 70, 0.6, (1, 22)), flow, 0)
    splits = smoothstep(1.6, 2.3, warp(fractal(rng, SIZE, 44, 2, (1, 26)), flow, 0))
    tone = grain * 0.6 + fractal(rng, SIZE, 7, 1, (1, 5)) * 0.7 + fractal(rng, SIZE, 120, 0) * 0.2
    colour = gradient(tone, (0x43382D, 0x6A5D4C, 0x867A69, 0x9E9788))
    colour = mix(colour, ALGAE, smoothstep(0.3, 2, fractal(rng, SIZE, 4, 0.7, (1, 2))) * 0.55)
    knots = smoothstep(0.085, 0.04, knot_distance) * (0.75 + 0.2 * np.sin(knot_distance * 300))
    return mix(colour, rgb(0x211A15), np.maximum(splits * 0.85, knots)), grain * 0.6 - splits * 3 + bulge * 2


def corroded(rng, coat_colours, survival):
    """Rust eating through a coat; the greater `survival`, the more of the coat is left."""
    pits = fractal(rng, SIZE, 60, 0.5)
    decay = fractal(rng, SIZE, 3, 1.05, (1, 1.8)) - survival
    rust = gradient(fractal(rng, SIZE, 5) * 0.8 + pits * 0.4, RUST)
    coat = gradient(fractal(rng, SIZE, 6, 0.8), coat_colours)
    coat = mix(coat, rgb(0x604934), np.maximum(streaks(rng) * 0.8, smoothstep(-0.9, 0.1, decay) * 0.65))
    bare = smoothstep(-0.08, 0.12, decay)
    return mix(coat, rust, bare), bare * (pits * 0.45 - 1)


def rusty_metal(rng):
    """Steel that has lost most of its green paint."""
    return corroded(rng, (0x46544C, 0x6B796B), -0.1)


def corrugated_iron(rng):
    """Galvanised roofing, rusted through."""
    colour, height = corroded(rng, (0x575C5C, 0x808480), -0.35)
    wave = np.sin(grid(SIZE)[0] * math.tau * CORRUGATIONS)
    return colour * (0.9 + 0.17 * wave)[..., None], height + wave * 6


def concrete(rng):
    """Stained, cracked concrete that has spalled down to its gravel."""
    sand = fractal(rng, SIZE, 110, 0.3)
    colour = gradient(fractal(rng, SIZE, 4, 0.8) * 0.8 + sand * 0.45, (0x585953, 0x77776F, 0x8E8D83))
    spalled = smoothstep(1.1, 1.35, fractal(rng, SIZE, 6))
    _, gap, stone = cells(rng, SIZE, 5000)
    colour = mix(colour, gradient(stone, (0x494741, 0x827E72), 0, 1), spalled * 0.8)
    border = warp(cells(rng, SIZE, 6)[1], fractal(rng, SIZE, 8, 1.3) * 6, fractal(rng, SIZE, 8, 1.3) * 6)
    cracks = smoothstep(0.016, 0.002, border) * smoothstep(-0.5, 0.5, fractal(rng, SIZE, 3, 2))
    pores = smoothstep(2.4, 2.9, fractal(rng, SIZE, 90, 3))
    colour = mix(colour, rgb(0x363833), streaks(rng) * 0.45 + cracks * 0.7)
    colour = mix(colour, ALGAE, smoothstep(0.6, 2, fractal(rng, SIZE, 4, 0.7) + blur(cracks, 6) * 9) * 0.7)
    return colour, sand * 0.22 + spalled * (gap * 2.5 - 2.5) - cracks * 2.5 - pores * 2


def old_brick(rng):
    """Sooty brickwork with patches of limewash."""
    x, y = grid(SIZE)
    course, rise = np.divmod(y * BRICK_COURSES, 1)
    column, run = np.divmod((x * BRICKS_TO_A_COURSE + course % 2 / 2) % BRICKS_TO_A_COURSE, 1)
    inset = SIZE * np.minimum((0.5 - abs(rise - 0.5)) / BRICK_COURSES, (0.5 - abs(run - 0.5)) / BRICKS_TO_A_COURSE)
    grit = fractal(rng, SIZE, 26, 0.7)
    face = smoothstep(2, 5, inset + grit * 1.1)
    firing = rng.normal(0, 0.9, (BRICK_COURSES, BRICKS_TO_A_COURSE))[course.astype(int), column.astype(int)]
    colour = mix(rgb(0x57544A), gradient(firing + grit * 0.5, (0x382C27, 0x5A4034, 0x705644)), face)
    lime = smoothstep(0.6, 0.9, fractal(rng, SIZE, 3, 0.9))
    colour = mix(mix(colour, gradient(grit, (0x7A786C, 0x9A978A)), lime * 0.8), rgb(0x22211E), streaks(rng, 9) * 0.6)
    return colour, face * (4 + firing * 0.6) + grit * 0.45 + lime


def mossy_bark(rng):
    """The deeply furrowed bark of dead wood."""
    return bark.plated(rng, SIZE, 130, 6, (0x3E352B, 0x5E5344, 0x7A7060))


def sacking(rng):
    """Coarse, creased and mildewed cloth."""
    x, y = grid(SIZE)
    weave = np.sin(x * math.tau * 80) * np.sin(y * math.tau * 80)
    colour = gradient(fractal(rng, SIZE, 5) + weave * 0.6, (0x4C4636, 0x6E6750, 0x817A62))
    colour = mix(colour, rgb(0x3A2019), smoothstep(0.2, 2, fractal(rng, SIZE, 2, 1.4)) * 0.8)
    return colour, weave * 0.4 - abs(fractal(rng, SIZE, 6, 4, (2.5, 1))) * 7


for seed, paint in enumerate((weathered_wood, rusty_metal, corrugated_iron, concrete, old_brick, mossy_bark, sacking)):
    save_surface(f"materials/{paint.__name__}", *paint(np.random.default_rng(seed)), cavity=0.06)
