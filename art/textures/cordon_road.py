"""The cordon road's old asphalt: cracked, mossy in its cracks, its white middle line half gone, and crumbling at its
edges into the verge. The picture runs across the road from left to right and repeats along it every LENGTH metres.
"""

import numpy as np
from PIL import Image

from locations import output_path
from painting import noise, pictures

ACROSS, ALONG = 256, 1024
WIDTH, LENGTH = 5.5, 22.0  # Metres, as the road's model lays the picture out.
DASHES = 3  # White dashes in one repeat.
ASPHALT = (0x2C2C2A, 0x3B3B38, 0x4A4944, 0x5A5850)
MOSS, MUD, PAINT = (pictures.rgb(code) for code in (0x3E4A2A, 0x33291F, 0xB8B5A6))


def tiling(rng, features, falloff=1.0):
    """Noise of the road's proportions that repeats along it; the repeat across is cut off by the edges."""
    square = noise.fractal(rng, ALONG, features, falloff)
    return square[:, :: ALONG // ACROSS] if ACROSS < ALONG else square


def main():
    """Writes the picture, with its ragged edge in alpha, and its normal map."""
    rng = np.random.default_rng(71)
    across = (np.arange(ACROSS) + 0.5) / ACROSS
    along = (np.arange(ALONG) + 0.5) / ALONG
    u, v = np.meshgrid(across, along)

    grit = tiling(rng, 180, 0.2)
    tone = tiling(rng, 10, 1.2) * 0.7 + grit * 0.35
    colour = pictures.gradient(tone, ASPHALT)
    _, border, _ = noise.cells(rng, ALONG, 60, (ALONG / ACROSS * WIDTH / LENGTH, 1))
    border = border[:, :ACROSS]
    border = noise.warp(border, 3 * tiling(rng, 40, 1), 3 * tiling(rng, 40, 1))
    cracks = noise.smoothstep(0.035, 0.008, border) * noise.smoothstep(-0.8, 0.2, tiling(rng, 6, 1.5))
    edge_cracks = noise.smoothstep(0.1, 0.0, np.abs(u - 0.5) - 0.36 + 0.04 * tiling(rng, 30, 1))
    cracks = np.maximum(cracks, edge_cracks * noise.smoothstep(0.3, 0.9, tiling(rng, 40, 0.8)))
    holes = noise.smoothstep(1.4, 1.8, tiling(rng, 14, 1.4))

    line = (np.abs(u - 0.5) < 0.11 / WIDTH) * (np.modf(v * DASHES)[0] < 0.4)
    line = line * noise.smoothstep(-0.2, 0.6, tiling(rng, 12, 1.2) + 0.4 * grit)
    colour = pictures.mix(colour, PAINT, 0.75 * line * (1 - cracks))
    colour = pictures.mix(colour, pictures.rgb(0x1A1A19), 0.8 * cracks)
    colour = pictures.mix(colour, MOSS, np.clip(noise.blur(cracks, 1.5) * 1.4, 0, 0.7))
    colour = pictures.mix(colour, MUD, 0.9 * holes)

    verge = np.abs(u - 0.5) * 2  # 0 in the middle, 1 at the model's edges.
    ragged = verge + 0.07 * tiling(rng, 24, 1.0) + 0.05 * grit
    alpha = noise.smoothstep(0.93, 0.9, ragged)
    colour = pictures.mix(colour, MUD, noise.smoothstep(0.7, 0.92, ragged) * 0.6)
    height = grit * 0.6 - cracks * 4 - holes * 3 + tone * 0.5
    pictures.write(output_path("textures/ground/cordon_road.png"), np.dstack((colour, alpha)))
    # Written without the encoder's optimisation, which cannot take a picture this tall.
    normal = np.round(pictures.normal_map(height, 1.2) * 255).astype(np.uint8)
    Image.fromarray(normal).save(output_path("textures/ground/cordon_road_normal.jpg"), quality=90, subsampling=0)


main()
