"""The boards of the finger posts where the ways part: white names on blue enamel that has flaked and rusted, one
board to a row of the picture, in the order of `BOARDS`."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from painting.pictures import rgb, save
from painting.plates import noise

FONT = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"
WIDTH, ROW = 512, 64
BOARDS = ("ДВОР ЛЕСНИКА", "ЛЕСНОЙ", "КОРДОН", "ДОЗОРНАЯ ВЫШКА", "ЧЁРНАЯ ЗАВОДЬ", "УЗЕЛ СВЯЗИ")
ENAMEL, LETTERS, RUST, BARE = 0x23466E, 0xE4E2D8, 0x5A3421, 0x8A8A84


def lettering():
    """Returns where the white paint is: each name, and a thin border round its board."""
    picture = Image.new("L", (WIDTH, ROW * len(BOARDS)), 0)
    draw = ImageDraw.Draw(picture)
    font = ImageFont.truetype(FONT, 40)
    for row, name in enumerate(BOARDS):
        top = row * ROW
        draw.rectangle([6, top + 6, WIDTH - 7, top + ROW - 7], outline=255, width=3)
        width = draw.textlength(name, font=font)
        draw.text(((WIDTH - width) / 2, top + ROW / 2), name, fill=255, font=font, anchor="lm")
    return np.asarray(picture, float) / 255


def road_signs(rng):
    """Paints the boards."""
    shape = (ROW * len(BOARDS), WIDTH)
    white = lettering()
    enamel = rgb(ENAMEL) * (0.85 + 0.15 * noise(rng, shape, 5, 0.5))[..., None]
    colour = enamel * (1 - white[..., None]) + rgb(LETTERS) * white[..., None]
    # Chips down to the metal, rust round them and streaks of it running down.
    chips = noise(rng, shape, 9, 0.75)
    flaked = (np.clip((chips - 0.74) * 10, 0, 1) * (1 - 0.7 * white))[..., None]
    rusted = np.clip((noise(rng, shape, 4, 0.6) - 0.3) * 3, 0, 1)
    streaks = np.clip(noise(rng, shape, 6, 0.5, stretch=(1, 0.1)) - 0.45, 0, 1)[..., None] * 0.8
    colour = colour * (1 - streaks) + rgb(RUST) * streaks
    metal = rgb(BARE) * (1 - rusted[..., None]) + rgb(RUST) * rusted[..., None]
    colour = colour * (1 - flaked) + metal * flaked
    return np.clip(colour * (0.9 + 0.1 * noise(rng, shape, 40, 0.6))[..., None], 0, 1)


def main():
    """Writes the boards."""
    save("props/road_signs.jpg", road_signs(np.random.default_rng(23)))


if __name__ == "__main__":
    main()
