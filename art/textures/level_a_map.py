"""The map that the player carries: an old survey sheet, drawn from the terrain's own heights, paint and growth."""

import numpy as np
from PIL import Image

from locations import output_path
from painting import noise, pictures

SIZE = 1024
HEIGHT_RANGE = 16.0  # Metres, as in the terrain's data.
CONTOUR_STEP, WATER_LEVEL = 0.8, 1.8
GRID_SQUARES = 8
PAPER, STAIN, INK = (pictures.rgb(code) for code in (0xC2B796, 0x857650, 0x3A2F22))
WOODS, WATER, CONTOUR = (pictures.rgb(code) for code in (0x7F8A66, 0x62797A, 0x7A5A36))


def terrain_map(name, white=255):
    """Returns one of the terrain's pictures at the size of the sheet, within 0..1."""
    pixels = np.asarray(Image.open(output_path(f"terrain/level_a/{name}.png")), dtype=np.float32) / white
    channels = np.atleast_3d(pixels).transpose(2, 0, 1)
    return [np.asarray(Image.fromarray(each).resize((SIZE, SIZE), Image.BICUBIC)) for each in channels]


def lines(field, step, width):
    """Returns lines about `width` pixels wide wherever a field passes halfway between two multiples of `step`."""
    slope = np.hypot(*np.gradient(field)) + 1e-6
    return noise.smoothstep(width, width / 3, np.abs(field % step - step / 2) / slope)


def paper(rng):
    """Damp, foxed paper, darker along its folds and edges."""
    x, y = noise.grid(SIZE)
    from_edge = np.minimum.reduce([x, y, 1 - x, 1 - y])
    from_fold = np.minimum(np.abs(x - 0.5), np.abs(y - 0.5))
    wear = noise.smoothstep(0.3, 2.4, noise.fractal(rng, SIZE, 4, 1.3)) * 0.6 + 0.05 * noise.fractal(rng, SIZE, 200)
    wear += 0.7 * noise.smoothstep(0.07, 0, from_edge) + 0.35 * noise.smoothstep(0.008, 0, from_fold)
    return pictures.mix(PAPER, STAIN, np.clip(wear, 0, 1))


def main():
    """Writes the sheet."""
    rng = np.random.default_rng(53)
    height = noise.blur(terrain_map("heights", 0xFFFF)[0] * HEIGHT_RANGE, 5)
    ways, trees = terrain_map("paint")[1], terrain_map("growth")[0]
    water = noise.smoothstep(WATER_LEVEL + 0.02, WATER_LEVEL - 0.02, height)
    tree_marks = noise.smoothstep(0.2, 0.12, noise.cells(rng, SIZE, 2400)[0])
    x, y = noise.grid(SIZE)
    grid = np.maximum(*(lines(axis + 0.5 / GRID_SQUARES, 1 / GRID_SQUARES, 1) for axis in (x, y)))

    sheet = paper(rng)
    layers = ((WOODS, 0.55 * trees), (INK, 0.3 * tree_marks * trees), (CONTOUR, 0.55 * lines(height, CONTOUR_STEP, 1.2)),
              (INK, 0.8 * lines(noise.blur(ways, 2), 1, 1.4) * noise.smoothstep(0.05, 0.2, ways) * (1 - water)),
              (WATER, 0.85 * water), (INK, 0.25 * grid))
    for colour, amount in layers:
        sheet = pictures.mix(sheet, colour, amount)
    pictures.save("maps/level_a.jpg", sheet)


main()
