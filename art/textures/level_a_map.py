"""The map that the player carries: an old survey sheet of Lesnoy, drawn from the terrain's own heights, paint and
growth, with the roads and paths inked over them.

The sheet shows the land from -200 to 200 m both ways; the terrain's pictures run 40 m further on each side.
"""

import numpy as np
from PIL import Image, ImageDraw

from locations import output_path
from painting import noise, pictures
from plans.level_a_plan import PATHS, ROADS

SIZE = 1024
TERRAIN_WIDTH, SHEET_WIDTH = 480.0, 400.0
LOWEST, HEIGHT_RANGE = -5.0, 40.0  # Metres, as in the terrain's data.
CONTOUR_STEP, WATER_LEVEL = 2.0, -0.35
GRID_SQUARES = 8
PAPER, STAIN, INK = (pictures.rgb(code) for code in (0xC2B796, 0x857650, 0x3A2F22))
WOODS, WATER, CONTOUR, ROCK = (pictures.rgb(code) for code in (0x7F8A66, 0x62797A, 0x7A5A36, 0x6B6458))


def terrain_map(name, white=255):
    """Returns one of the terrain's pictures, cut to the sheet's square and at its size, within 0..1."""
    image = Image.open(output_path(f"terrain/level_a/{name}.png"))
    margin = image.width * (TERRAIN_WIDTH - SHEET_WIDTH) / 2 / TERRAIN_WIDTH
    box = (margin, margin, image.width - margin, image.height - margin)
    pixels = np.asarray(image, dtype=np.float32) / white
    channels = np.atleast_3d(pixels).transpose(2, 0, 1)
    return [np.asarray(Image.fromarray(each).resize((SIZE, SIZE), Image.BICUBIC, box=box)) for each in channels]


def lines(field, step, width):
    """Returns lines about `width` pixels wide wherever a field passes halfway between two multiples of `step`."""
    slope = np.hypot(*np.gradient(field)) + 1e-6
    return noise.smoothstep(width, width / 3, np.abs(field % step - step / 2) / slope)


def to_sheet(x, z):
    """Maps metres to the sheet's pixels, with north up."""
    return (x / SHEET_WIDTH + 0.5) * SIZE, (0.5 - z / SHEET_WIDTH) * SIZE


def ways():
    """Returns the ink of the roads, drawn double, and of the paths, dashed."""
    image = Image.new("L", (SIZE, SIZE))
    draw = ImageDraw.Draw(image)
    for road in ROADS:
        draw.line([to_sheet(*point) for point in road], fill=255, width=9, joint="curve")
        draw.line([to_sheet(*point) for point in road], fill=0, width=4, joint="curve")
    for path in PATHS:
        for (x0, z0), (x1, z1) in zip(path, path[1:]):
            steps = max(1, int(np.hypot(x1 - x0, z1 - z0) / 3))
            for step in range(0, steps, 2):
                a, b = step / steps, (step + 1) / steps
                draw.line([to_sheet(x0 + (x1 - x0) * a, z0 + (z1 - z0) * a),
                           to_sheet(x0 + (x1 - x0) * b, z0 + (z1 - z0) * b)], fill=255, width=3)
    return np.asarray(image, dtype=np.float32) / 255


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
    height = noise.blur(terrain_map("heights", 0xFFFF)[0] * HEIGHT_RANGE + LOWEST, 2)
    rock, trees = terrain_map("paint")[2], terrain_map("growth")[0]
    water = noise.smoothstep(WATER_LEVEL + 0.05, WATER_LEVEL - 0.05, height)
    tree_marks = noise.smoothstep(0.2, 0.12, noise.cells(rng, SIZE, 6000)[0])
    x, y = noise.grid(SIZE)
    grid = np.maximum(*(lines(axis + 0.5 / GRID_SQUARES, 1 / GRID_SQUARES, 1) for axis in (x, y)))
    hatching = noise.smoothstep(0.3, 0.7, np.sin((x + y) * SIZE * 0.9) * 0.5 + 0.5)

    sheet = paper(rng)
    layers = ((WOODS, 0.55 * trees), (INK, 0.3 * tree_marks * trees), (ROCK, 0.5 * rock * hatching),
              (CONTOUR, 0.5 * lines(height, CONTOUR_STEP, 1.2) * (1 - water)),
              (WATER, 0.85 * water), (INK, 0.8 * ways()), (INK, 0.25 * grid))
    for colour, amount in layers:
        sheet = pictures.mix(sheet, colour, np.clip(amount, 0, 1))
    pictures.save("maps/level_a.jpg", sheet)


main()
