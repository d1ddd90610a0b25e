"""A child's wax-crayon drawing, pinned up in the shelter: the house, the sun, and the family in their masks."""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from locations import output_path

WIDTH, HEIGHT = 384, 288
PAPER = (214, 204, 176)
CRAYONS = {"red": (178, 48, 40), "blue": (52, 78, 150), "green": (70, 122, 56), "yellow": (222, 178, 40),
           "black": (40, 36, 34), "brown": (116, 78, 46)}


def crayon(draw, rng, points, colour, width=4):
    """Draws a shaky line several times over, as a child presses a crayon back and forth."""
    for _ in range(3):
        shaky = [(x + rng.normal(0, 1.2), y + rng.normal(0, 1.2)) for x, y in points]
        shade = tuple(int(channel * rng.uniform(0.85, 1.05)) for channel in colour)
        draw.line(shaky, fill=shade, width=int(width * rng.uniform(0.6, 1.0)), joint="curve")


def circle(centre, radius, steps=24, squash=1.0):
    """Returns the points round a wobbly circle."""
    return [(centre[0] + math.cos(turn) * radius, centre[1] + math.sin(turn) * radius * squash)
            for turn in np.linspace(0, math.tau * 1.05, steps)]


def figure(draw, rng, foot, height, colour):
    """A stick person whose round face is a gas mask: two big eyes and a filter for a nose."""
    x, y = foot
    head = (x, y - height)
    crayon(draw, rng, circle(head, height * 0.2), CRAYONS["black"], 3)
    for side in (-1, 1):
        crayon(draw, rng, circle((x + side * height * 0.08, y - height * 1.03), height * 0.05, 10), CRAYONS["black"], 3)
    crayon(draw, rng, [(x, y - height * 0.92), (x, y - height * 0.8)], CRAYONS["black"], 4)
    body = [(x - height * 0.18, y - height * 0.25), (x, y - height * 0.8), (x + height * 0.18, y - height * 0.25),
            (x - height * 0.18, y - height * 0.25)]
    crayon(draw, rng, body, colour, 5)
    for side in (-1, 1):
        crayon(draw, rng, [(x + side * 0.06 * height, y - height * 0.25), (x + side * 0.1 * height, y)], colour, 4)
        crayon(draw, rng, [(x, y - height * 0.65), (x + side * height * 0.3, y - height * 0.45)], colour, 4)


def main():
    rng = np.random.default_rng(12)
    picture = Image.new("RGB", (WIDTH, HEIGHT), PAPER)
    draw = ImageDraw.Draw(picture)
    for _ in range(900):  # The paper's fibres and smudges.
        x, y = rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT)
        grey = int(rng.uniform(180, 214))
        draw.point((x, y), fill=(grey, grey - 6, grey - 28))
    crayon(draw, rng, [(0, 232), (90, 228), (200, 236), (384, 230)], CRAYONS["green"], 6)
    for x in range(8, WIDTH, 14):
        crayon(draw, rng, [(x, 240), (x + 3, 226)], CRAYONS["green"], 2)
    crayon(draw, rng, circle((320, 52), 26), CRAYONS["yellow"], 5)
    for turn in np.linspace(0, math.tau, 9)[:-1]:
        crayon(draw, rng, [(320 + math.cos(turn) * 34, 52 + math.sin(turn) * 34),
                           (320 + math.cos(turn) * 50, 52 + math.sin(turn) * 50)], CRAYONS["yellow"], 3)
    house = [(40, 230), (40, 140), (130, 140), (130, 230), (40, 230)]
    crayon(draw, rng, house, CRAYONS["brown"], 5)
    crayon(draw, rng, [(30, 142), (85, 90), (140, 142)], CRAYONS["red"], 6)
    crayon(draw, rng, [(62, 170), (84, 170), (84, 192), (62, 192), (62, 170)], CRAYONS["blue"], 4)
    crayon(draw, rng, [(100, 230), (100, 196), (118, 196), (118, 230)], CRAYONS["black"], 4)
    for rise in range(4):
        crayon(draw, rng, circle((112 + rise * 10, 76 - rise * 16), 7 + rise * 2, 12), CRAYONS["black"], 2)
    crayon(draw, rng, [(112, 106), (112, 82)], CRAYONS["brown"], 6)
    for foot, height, colour in (((190, 232), 92, CRAYONS["blue"]), ((240, 232), 84, CRAYONS["red"]),
                                 ((282, 232), 54, CRAYONS["yellow"])):
        figure(draw, rng, foot, height, colour)
    picture = picture.filter(ImageFilter.SMOOTH)
    picture.save(output_path("textures/props/child_drawing.jpg"), quality=88)


main()
