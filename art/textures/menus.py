"""The title, and the small pictures of the menus, at two pixels to a canvas unit."""

import numpy as np
from scipy import interpolate, ndimage

from painting.canvas import Canvas, arc
from painting.noise import fractal, smoothstep, warp
from painting.pictures import mix, rgb, save

WHITE = rgb(0xFFFFFF)
BONE = rgb(0xE6DFCB)
BLOOD = rgb(0x9A1D15)
TITLE = (1080, 460)

# A stroke is its widths and the points that it passes: x in letter widths, y from the top (0) to the foot (1).
FANG = (0.25, 1.15, 1, 0.9, 0.8, 0.55, 0)
SLASH = (0.2, 0.8, 0.7, 0.5, 0)
BOW = (0.1, 0.8, 1.1, 0.9, 0.5, 0.1)
LETTERS = {
    "H": (1, [(FANG, (0.08, -0.1), (0.1, 1.3)), (FANG, (0.92, 0), (0.88, 1.15)), (SLASH, (-0.2, 0.56), (1.2, 0.46))]),
    "O": (1.05, [(BOW, (0.62, 0), (0.16, 0.16), (0.06, 0.5), (0.2, 0.86), (0.58, 1.06)),
                 (BOW, (0.4, -0.01), (0.84, 0.17), (0.94, 0.5), (0.8, 0.86), (0.44, 1.04))]),
    "L": (0.74, [(FANG, (0.12, -0.02), (0.14, 1.22)), (SLASH, (-0.1, 0.93), (1.2, 0.96))]),
    "W": (1.5, [(FANG, (0, -0.04), (0.3, 1.22)), (SLASH, (0.52, 0.2), (0.26, 1.05)),
                (SLASH, (0.48, 0.2), (0.74, 1.05)), (FANG, (1, -0.04), (0.7, 1.22))]),
    "G": (1.05, [(BOW, (0.98, 0.16), (0.6, 0.02), (0.16, 0.2), (0.07, 0.55), (0.3, 0.92), (0.9, 0.9)),
                 (FANG, (0.88, 0.5), (0.88, 1.22)), (SLASH, (1.1, 0.54), (0.36, 0.58))]),
    "R": (1, [(FANG, (0.1, -0.03), (0.12, 1.18)), (FANG, (0.32, 0.48), (1.04, 1.2)),
              (BOW, (-0.1, 0.05), (0.62, 0.06), (0.9, 0.27), (0.62, 0.49), (0.05, 0.56))]),
    "I": (0.3, [(FANG, (0.5, -0.04), (0.5, 1.25))]),
    "N": (1, [(FANG, (0.08, -0.02), (0.08, 1.15)), (SLASH, (0.04, 0), (0.96, 1.08)),
              (FANG, (0.92, -0.14), (0.9, 1.36))]),
}


def smile(x):
    """Returns how far the mouth sags at a column of the title: 0 at its corners and 1 in the middle."""
    return 1 - (2 * x / TITLE[0] - 1) ** 2


def curve_through(points, steps=28):
    spline, _ = interpolate.splprep(np.transpose(points), k=min(3, len(points) - 1), s=0)
    return np.transpose(interpolate.splev(np.linspace(0, 1, steps), spline))


def lettering(rng, word):
    """Returns the coverage of a word whose letters hang like the upper teeth of a grin."""
    canvas = Canvas(*TITLE)
    margin, gap, weight = 50, 0.3, 21
    unit = (TITLE[0] - 2 * margin) / (sum(LETTERS[letter][0] + gap for letter in word) - gap)
    left = margin
    for letter in word:
        width, strokes = LETTERS[letter]
        for widths, *points in strokes:
            path = curve_through(np.array(points) + rng.normal(0, 0.012, (len(points), 2)))
            x = left + path[:, 0] * width * unit
            y = 50 + 22 * smile(x) + path[:, 1] * (130 + 70 * smile(x))
            canvas.stroke(np.column_stack((x, y)), np.array(widths) * weight, WHITE)
        left += (width + gap) * unit
    return canvas.layers()[1]


def lower_jaw(rng):
    """Returns the coverage of a torn lip, with teeth standing on it and drips hanging from it."""
    canvas = Canvas(*TITLE)

    def lip(x):
        return 250 + 135 * smile(x)

    across = np.linspace(24, TITLE[0] - 24, 60)
    canvas.stroke(np.column_stack((across, lip(across))), (0, 8, 14, 16, 14, 8, 0), WHITE)
    for x in np.linspace(110, TITLE[0] - 110, 27) + rng.normal(0, 4, 27):
        tooth = arc((x, lip(x)), (0.5 - x / TITLE[0]) * 0.6 + rng.normal(0, 0.07), rng.uniform(30, 62) * smile(x) + 10)
        canvas.stroke(tooth, np.array([1, 0.65, 0.35, 0]) * (12 + 12 * smile(x)), WHITE)
    for x in rng.uniform(180, TITLE[0] - 180, 9):
        canvas.stroke(arc((x, lip(x)), np.pi, rng.uniform(20, 62), steps=12), (9, 3, 2.5, 2.5, 3, 6, 1), WHITE)
    return canvas.layers()[1]


def title(rng):
    def noise(features, falloff, stretch=(1, 1)):
        return fractal(rng, TITLE[0], features, falloff, stretch)[: TITLE[1]]

    def roughened(coverage):
        return warp(coverage, noise(50, 0.9) * 1.1, noise(50, 0.9) * 1.6)

    letters, jaw = roughened(lettering(rng, "HOLLOWGRIN")), roughened(lower_jaw(rng))
    y, x = np.indices(letters.shape)
    grain = noise(90, 0.6, (1, 7))
    bone = BONE * (0.74 + 0.24 * ndimage.gaussian_filter(letters, 3) + grain * 0.05)[..., None]
    soaked = smoothstep(-16, 26, y - (172 + 86 * smile(x)) + grain * 9)
    colour = mix(BLOOD * (1 + grain * 0.1)[..., None], bone, (1 - soaked) * np.minimum(letters * 4, 1))

    paint = np.maximum(letters, jaw) * smoothstep(-2.9, -2.1, grain)
    shadow = np.minimum(ndimage.gaussian_filter(paint, 9) * 1.5, 0.75)
    alpha = paint + (1 - paint) * shadow
    return np.dstack((colour * (paint / np.maximum(alpha, 1e-4))[..., None], alpha))


def white(alpha):
    return np.dstack((np.ones((*alpha.shape, 3)), alpha))


def shade(_):
    """Thickens from nothing at the left edge."""
    return white(np.tile(smoothstep(0, 0.75, np.linspace(0, 1, 256)), (4, 1)))


def scratch(rng):
    """A claw mark to stand under an entry of a menu."""
    canvas = Canvas(480, 16)
    path = np.linspace((2, 8), (478, 8), 24) + rng.normal(0, 0.45, (24, 2))
    canvas.stroke(path, (0, 2, 3.5, 2.5, 4, 2, 0), WHITE)
    return white(canvas.layers()[1])


def arrow(_):
    canvas = Canvas(48, 48)
    for end in ((14, 5), (14, 43)):
        canvas.stroke(np.linspace((37, 24), end, 4), (6, 7, 2), WHITE)
    return white(canvas.layers()[1])


for seed, paint in enumerate((title, shade, scratch, arrow)):
    save(f"menus/{paint.__name__}.png", paint(np.random.default_rng(seed)))
