"""Particles, clouds and water. Those that the game tints are white or grey; alpha is never premultiplied."""

import numpy as np

from painting.canvas import Canvas, arc, shade
from painting.noise import blur, fractal, grid, smoothstep, warp
from painting.pictures import cut_out, gradient, mix, normal_map, palette, resized, rgb, save

SIZE = 128
SKY_SIZE = 512
X, Y = (axis * 2 - 1 for axis in grid(SIZE))
RADIUS = np.hypot(X, Y)
RIM_FADE = smoothstep(0.98, 0.8, RADIUS)


def white(alpha, brightness=1.0):
    """Returns a colourless picture with this alpha."""
    return np.dstack([np.ones_like(alpha) * brightness] * 3 + [alpha])


def bell(distance, width):
    """Falls smoothly from 1 at distance 0."""
    return np.exp(-(distance / width) ** 2)


def lit_from_above(height):
    """Returns a brightness that gives a lump its volume."""
    return np.clip(0.85 + np.gradient(height, axis=0) * 7, 0.45, 1.3)


def puff(rng):
    """A soft ball of dust or mist."""
    return white(bell(RADIUS, 0.52) * RIM_FADE * np.clip(0.85 + 0.13 * fractal(rng, SIZE, 4, 2), 0, 1))


def smoke(rng):
    """A billow with torn edges."""
    billows = fractal(rng, SIZE, 3, 2)
    density = smoothstep(0, 0.95, 0.9 - RADIUS + billows * 0.13) * RIM_FADE
    return white(density, np.clip(lit_from_above(blur(density + billows * 0.08, 2)), 0.6, 1))


def spark(_):
    """A white-hot streak, flying up the picture."""
    heat = bell(X, 0.05 + 0.09 * smoothstep(0.9, -0.5, Y)) * smoothstep(-0.9, -0.55, Y) * smoothstep(0.95, -0.4, Y)
    halo = bell(np.hypot(X, (Y + 0.35) * 0.6), 0.28) * 0.3 * RIM_FADE
    return np.dstack((gradient(heat, (0xFF6A18, 0xFFB648, 0xFFFBE8), 0, 1), np.clip(heat + halo, 0, 1)))


def rain_streak(_):
    """A falling drop, brightest at its lower end."""
    return resized(white(bell(X, 0.42) * smoothstep(-1, 0.7, Y) * smoothstep(1, 0.8, Y)), (16, SIZE))


def ripple(rng):
    """Rings spreading on water, seen from above."""
    rings = sum(bell(RADIUS - radius, 0.04) * strength for radius, strength in ((0.84, 1), (0.64, 0.5), (0.42, 0.2)))
    return white(rings * np.clip(0.8 + 0.18 * fractal(rng, SIZE, 3, 3), 0, 1))


def splash(rng):
    """A crown of water thrown up from the bottom edge, seen from the side."""
    canvas = Canvas(SIZE, SIZE)
    for lean in np.linspace(-1, 1, 15):
        jet = arc((SIZE / 2 + lean * 16, SIZE - 6), lean * 0.35, rng.uniform(35, 85), lean * 0.45, 7)
        canvas.stroke(jet[:6], (4.5, 1.6, 0.5), np.ones(3))
        canvas.stroke(np.linspace(jet[6], jet[7], 5), (0, 2.5, 3.5, 0), np.ones(3))
    return white(blur(canvas.layers()[1], 0.8) * (0.25 + 0.7 * smoothstep(0.95, 0.1, Y)))


def dirt_clod(rng):
    """A crumbling lump of earth."""
    lumps = fractal(rng, SIZE, 5, 1.7)
    body = 0.58 - RADIUS + lumps * 0.09
    crumbs = smoothstep(1.9, 2.2, fractal(rng, SIZE, 16, 5)) * RIM_FADE
    colour = gradient(fractal(rng, SIZE, 20), (0x33291F, 0x65543F))
    return cut_out(colour * lit_from_above(body)[..., None], np.maximum(smoothstep(0, 0.04, body), crumbs))


def wood_splinter(rng):
    """A sliver of torn fibres."""
    canvas = Canvas(SIZE, SIZE)
    for offset in rng.uniform(-9, 9, 26):
        length = rng.uniform(70, 112) - abs(offset) * 4
        fibre = arc((SIZE / 2 + offset, (SIZE + length) / 2 + offset), rng.normal(0, 0.05), length, 0.06)
        canvas.stroke(fibre, (0.3, 4, 3.5, 0.2), shade(rng, palette(0xA48C66, 0x836C4C, 0x5E4C38)))
    return cut_out(*canvas.layers()[:2])


def blood_drop(rng):
    """A wet gout with a spray round it."""
    body = 0.45 - np.hypot(X * (1.25 - Y * 0.7), (Y - 0.12) * 0.75) + fractal(rng, SIZE, 4, 4) * 0.035
    spray = smoothstep(1.9, 2.2, fractal(rng, SIZE, 11, 7)) * RIM_FADE
    colour = mix(gradient(body, (0x7A1210, 0x470808), 0, 0.3), rgb(0xC07068), bell(np.hypot(X + 0.14, Y - 0.1), 0.08))
    return np.dstack((colour, np.maximum(smoothstep(0, 0.04, body), spray)))


def lamp_glow(_):
    """The halo of a lamp in fog."""
    return white((0.6 * bell(RADIUS, 0.13) + 0.4 / (1 + (RADIUS / 0.35) ** 2)) * smoothstep(1, 0.3, RADIUS))


def muzzle_flash(rng):
    """The star of burning powder at a muzzle, seen down the bore: a white-hot core and ragged tongues of flame."""
    angle = np.arctan2(Y, X)
    tongues = sum(np.cos(angle * count + rng.uniform(0, 2 * np.pi)) * weight for count, weight in ((5, 0.5), (9, 0.3), (17, 0.2)))
    reach = 0.32 + 0.3 * np.clip(tongues, 0, 1) + 0.06 * fractal(rng, SIZE, 6, 3)
    flame = smoothstep(reach, reach * 0.35, RADIUS) * RIM_FADE
    core = bell(RADIUS, 0.16)
    heat = np.clip(flame * 0.7 + core, 0, 1)
    return np.dstack((gradient(heat, (0xC8401A, 0xFF9A30, 0xFFE9B0, 0xFFFFF4), 0, 1), np.clip(heat * 1.1, 0, 1)))


def clouds(rng):
    """A tiling overcast: grey for its brightness, alpha for its thickness."""
    shifts = [fractal(rng, SKY_SIZE, 10, 1.4) * 2.5 for _ in "xy"]
    mass = warp(fractal(rng, SKY_SIZE, 2.5, 1.25, (1.4, 1)), *shifts)
    relief = blur(mass - np.roll(mass, 7, axis=0), 2)
    return white(smoothstep(-1.9, 1.4, mass), np.clip(0.7 - mass * 0.12 + relief * 0.13, 0, 1))


PAINTERS = (puff, smoke, spark, rain_streak, ripple, splash, dirt_clod, wood_splinter, blood_drop, lamp_glow, clouds, muzzle_flash)
for seed, paint in enumerate(PAINTERS):
    save(f"effects/{paint.__name__}.png", paint(np.random.default_rng(seed)))
save("effects/water_normal.jpg", normal_map(fractal(np.random.default_rng(0), SKY_SIZE, 9, 2.6, (1.6, 1)), 2.4))
