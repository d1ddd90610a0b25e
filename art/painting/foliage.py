"""Branches and leaves for cut-out cards. Each grows from the middle of the bottom edge of its own canvas."""

import numpy as np

from painting.canvas import Canvas, arc, point_along, shade
from painting.pictures import palette, rgb

WIDTH, HEIGHT = 384, 512
ROOT = (WIDTH / 2, HEIGHT)
TWIG = rgb(0x3B3229)
LIVING_NEEDLES = palette(0x33472F, 0x3D5338, 0x2C3E2E, 0x4A5A38)
DYING_NEEDLES = palette(0x5E4A2E, 0x6B4F30, 0x4E4A2E, 0x414A2E)
LICHEN = palette(0x69735C, 0x556049)


def _needled_shoot(canvas, rng, path, colour, needle_length):
    """Draws a shoot bristling with needles, round a solid core that keeps it from fading with distance."""
    canvas.stroke(path, (needle_length * 0.45, needle_length * 0.5, 1), colour * 0.72)
    for share in np.linspace(0.05, 1, int(np.linalg.norm(path[-1] - path[0]) * 1.1) + 4):
        place, angle = point_along(path, share)
        needle = arc(place, angle + rng.uniform(-1.1, 1.1), needle_length * rng.uniform(0.7, 1.2), steps=1)
        canvas.stroke(needle, (1.7, 0.6), colour * rng.uniform(0.8, 1.15 + 0.25 * share))


def spruce_bough(rng, needles, fullness):
    """A feather of side shoots, widest in the middle; `fullness` is the share that still has needles."""
    canvas = Canvas(WIDTH, HEIGHT)
    spine = arc(ROOT, 0.04, HEIGHT * 0.96, -0.08, 8)
    for index, share in enumerate(np.linspace(0.07, 0.93, 36)):
        side = index % 2 * 2 - 1
        length = np.interp(share, (0, 0.33, 0.6, 1), (60, 225, 160, 20)) * rng.uniform(0.65, 1)
        branch = arc(point_along(spine, share)[0], side * rng.uniform(0.95, 1.25), length, -side * 0.4)
        canvas.stroke(branch, (3.5, 1.5), TWIG)
        shoots = [branch[1:]]
        for step, along in enumerate(np.arange(18, length - 12, 13) / length):
            place, angle = point_along(branch, along)
            shoots.append(arc(place, angle + (step % 2 * 2 - 1) * 0.7, rng.uniform(20, 44) * (1.2 - along / 2), 0, 2))
        has_needles = rng.random() < fullness
        for shoot in shoots:
            if has_needles:
                _needled_shoot(canvas, rng, shoot, shade(rng, needles), 8)
            else:
                canvas.stroke(shoot, (2.6, 1.2), TWIG * 1.2)
    canvas.stroke(spine, (9, 2), TWIG)
    _needled_shoot(canvas, rng, spine[5:], shade(rng, needles), 9)
    return canvas


def _fork(canvas, rng, path, width, depth):
    """Draws a crooked twig and those that spring from it; returns the outermost ones."""
    path[1:] += rng.normal(0, width * 0.35 + 0.8, path[1:].shape)
    canvas.stroke(path, (width, max(width * 0.4, 2.2)), TWIG * rng.uniform(0.9, 1.35))
    if depth == 0:
        return [path]
    length = np.linalg.norm(path[-1] - path[0])
    tips = [path[-2:]]
    first_side = rng.choice((-1, 1))
    for index, share in enumerate(np.linspace(0.22, 0.85, depth + 3)):
        place, angle = point_along(path, share)
        side = first_side * (-1) ** index
        twig = arc(place, angle + side * rng.uniform(0.55, 0.95), length * (0.56 - 0.36 * share), -side * 0.4)
        tips += _fork(canvas, rng, twig, max(width * (0.62 - 0.25 * share), 3.4), depth - 1)
    return tips


def pine_bough(rng):
    """A forked branch with a brush of long needles at each tip."""
    canvas = Canvas(WIDTH, HEIGHT)
    for tip in _fork(canvas, rng, arc(ROOT, 0, HEIGHT * 0.9, 0, 7), 10, 2):
        needles = DYING_NEEDLES if rng.random() < 0.2 else LIVING_NEEDLES
        for turn in (-1.7, -0.8, 0, 0.8, 1.7):
            place, angle = point_along(tip, 0.75)
            _needled_shoot(canvas, rng, arc(place, angle + turn, 34, 0, 2), shade(rng, needles), 19)
    return canvas


def bare_twigs(rng, depth, lichen=0.0):
    """Leafless twigs, a share of them bearded with lichen."""
    canvas = Canvas(WIDTH, HEIGHT)
    for tip in _fork(canvas, rng, arc(ROOT, -0.1, HEIGHT * 0.95, 0.2, 8), 13, depth):
        if rng.random() >= lichen:
            continue
        for _ in range(7):
            strand = arc(tip[0], np.sign(tip[0][0] - ROOT[0]) * rng.normal(1.3, 0.2), rng.uniform(14, 44), 0.3)
            canvas.stroke(strand, (2.4, 0.8), shade(rng, LICHEN))
    return canvas


def fern_frond(rng, colours):
    """A frond of toothed leaflets that brown at their tips."""
    canvas = Canvas(WIDTH, HEIGHT)
    spine = arc(ROOT, 0, HEIGHT * 0.99, 0, 8)
    for share in np.linspace(0.04, 0.97, 21) ** 0.8:
        for side in (-1, 1):
            length = np.interp(share, (0.05, 0.42, 1), (70, 180, 10)) * rng.uniform(0.8, 1)
            leaflet = arc(point_along(spine, share)[0], side * rng.uniform(1.3, 1.45), length, -side * 0.35)
            colour = shade(rng, colours, 0.1)
            for along in np.arange(0, length, 8) / length:
                place, angle = point_along(leaflet, along)
                withered = colour + (rgb(0x6B5230) - colour) * along ** 3
                for turn in (-1, 1):
                    canvas.leaf(place, angle + turn, (19 - 9 * share) * (1.1 - along * 0.8), 7, withered)
            canvas.stroke(leaflet, (4, 1.5), colour * 0.75)
    canvas.stroke(spine, (7, 2), rgb(0x4A4028))
    return canvas


def grass_blades(rng, colours):
    """A fan of limp blades, with a few seed heads above them."""
    canvas = Canvas(WIDTH, HEIGHT)
    for index in range(95):
        lean = rng.uniform(-1, 1)
        is_stalk = index % 16 == 0
        length = HEIGHT * (rng.uniform(0.8, 0.95) if is_stalk else rng.uniform(0.3, 0.85 - 0.3 * abs(lean)))
        bend = rng.normal(lean * 0.5, 0.4) * (0.3 if is_stalk else 1)
        blade = arc((ROOT[0] + lean * 85, HEIGHT + 4), lean * 0.14, length, bend, 9)
        colour = shade(rng, colours) * (0.65 + 0.35 * index / 95)
        canvas.stroke(blade, (4, 2.5) if is_stalk else (6, 5.5, 1), colour)
        for share in np.linspace(0.84, 0.98, 9) if is_stalk else ():
            place, angle = point_along(blade, share)
            canvas.leaf(place, angle + rng.normal(0, 0.4), 20, 5, colour * 1.15)
    return canvas
