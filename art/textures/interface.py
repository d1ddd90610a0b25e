"""The widget kit, at two pixels to a canvas unit, and the picture of the advert placard.

Whatever is white here is coloured by the image or the control that shows it.
"""

import numpy as np
from scipy import ndimage

from painting.canvas import Canvas, arc, point_along
from painting.noise import smoothstep
from painting.pictures import gradient, mix, resized, rgb, save
from painting.plates import BONE, WHITE, centred_grid, circle, inside, noise, plate, rim, stack, wear

BLOOD = rgb(0x8A1C16)
PLACARD = (1890, 810)


def panel(rng):
    """Grimy dark glass in a hairline frame with reinforced corners."""
    size = 512
    x, y = centred_grid(size, size)
    depth = plate(size, size, 18, inset=16)
    grime = noise(rng, depth.shape, 4, 1.3) * 0.3 + noise(rng, depth.shape, 30, 0.8, (1, 6)) * 0.16
    glass = gradient(grime + y / size * 1.6 + smoothstep(0, 40, depth) - 0.8, (0x030506, 0x0A1012, 0x172124))
    corners = inside(np.minimum(abs(x), abs(y)) - (size / 2 - 62))
    frame = np.maximum(rim(depth, 2) * 0.3, rim(depth, 4) * corners * 0.85) * wear(rng, depth.shape)
    shadow = smoothstep(-16, 2, depth) ** 2 * 0.45
    return stack((np.zeros(3), shadow), (glass, inside(depth) * 0.86), (BONE, frame))


def face(rng):
    """A brushed plate, lit from above."""
    depth = plate(384, 128, 12)
    _, y = centred_grid(384, 128)
    light = 0.8 + y / 128 * 0.3 + noise(rng, depth.shape, 20, 0.7, (5, 1)) * 0.035
    return stack((WHITE * light[..., None], inside(depth)))


def frame(rng):
    depth = plate(384, 128, 12)
    return stack((WHITE, rim(depth, 2.5) * wear(rng, depth.shape)))


def bar(_):
    return stack((WHITE, inside(plate(32, 16, 3, inset=1))))


def knob(rng):
    """A sliver of bone with two grooves."""
    depth = plate(56, 88, 8, inset=8)
    x, y = centred_grid(56, 88)
    grooves = inside(1.2 - abs(abs(x) - 5)) * inside(16 - abs(y))
    light = (0.9 + y / 88 * 0.2 + noise(rng, depth.shape, 8) * 0.025) * (0.7 + 0.3 * smoothstep(0, 4, depth))
    bone = BONE * (light * (1 - grooves * 0.6))[..., None]
    return stack((np.zeros(3), smoothstep(-8, 2, depth) * 0.6), (bone, inside(depth)))


def disc(_):
    return stack((WHITE, inside(circle(192))))


def ring(rng):
    return stack((WHITE, rim(circle(192), 9) * wear(rng, (192, 192))))


def brushed(rng, *strokes):
    """Paints an icon from (start, end) strokes."""
    canvas = Canvas(96, 96)
    for start, end in strokes:
        path = np.linspace(start, end, 9) + rng.normal(0, 0.35, (9, 2))
        canvas.stroke(path, (7, 11, 10, 8, 4), WHITE)
    return stack((WHITE, ndimage.gaussian_filter(canvas.layers()[1], 0.5)))


def close(rng):
    return brushed(rng, ((16, 16), (82, 82)), ((80, 14), (14, 82)))


def tick(rng):
    return brushed(rng, ((13, 48), (41, 80)), ((36, 80), (86, 14)))


def draw_dead_tree(canvas, rng, x, girth):
    height = PLACARD[1]
    trunk = arc((x, height + 20), rng.normal(0, 0.04), height * 1.15, rng.normal(0, 0.08), steps=12)
    canvas.stroke(trunk, np.array([1.5, 1, 0.9, 0.8, 0.7, 0.55]) * girth, WHITE)
    for _ in range(16):
        side = rng.choice((-1, 1))
        start, _ = point_along(trunk, rng.uniform(0.25, 1))
        bough = arc(start, side * rng.uniform(0.9, 1.7), girth * rng.uniform(2, 6), side * rng.normal(0.2, 0.5))
        canvas.stroke(bough, (girth * 0.16, 0.5), WHITE)
        for _ in range(3):
            fork, angle = point_along(bough, rng.uniform(0.3, 0.9))
            canvas.stroke(arc(fork, angle + rng.normal(0, 0.7), girth * 1.4, 0.4), (girth * 0.06, 0.3), WHITE)


def tree_rank(rng, count, girth, clearing):
    """Returns the silhouettes of trees on both sides of a clearing, whose width is a share of the picture's."""
    canvas = Canvas(*PLACARD)
    for index, share in enumerate(np.linspace(clearing, 1, count) + rng.normal(0, 0.02, count)):
        draw_dead_tree(canvas, rng, PLACARD[0] / 2 * (1 + share * (-1) ** index), girth * rng.uniform(0.7, 1.3))
    return canvas.layers()[1]


def grin(rng):
    """Returns two rows of long teeth along a smile, under two narrow eyes."""
    canvas = Canvas(*PLACARD)
    middle = PLACARD[0] / 2
    for row, count in ((1, 24), (-1, 23)):
        for along in np.linspace(-1, 1, count) * (count - 1) / 23:
            gape = 42 * (1 - along**2) + 5
            root = (middle + 235 * np.sin(along * 1.25), 440 - 125 * along**2 - row * gape)
            angle = (np.pi if row > 0 else 0) - along * 0.3 + rng.normal(0, 0.06)
            tooth = arc(root, angle, gape * rng.uniform(0.9, 1.45) + 6, rng.normal(0, 0.15))
            widths = np.array([0.5, 1, 0.8, 0.5, 0]) * (17 - 9 * along**2)
            canvas.stroke(tooth, widths, BONE * rng.uniform(0.6, 1) * (1 - 0.45 * along**2))
    for side in (-1, 1):
        canvas.stroke(arc((middle + side * 62, 238), side * 1.45, 74, -side * 0.7), (0, 13, 17, 11, 0), BONE)
    return canvas.layers()[:2]


def placard(rng):
    """Something grinning out of the dark between dead trees."""
    x, y = centred_grid(*PLACARD)
    mist = resized(noise(rng, (203, 473), 6, 1.5, (3, 1))[..., None], PLACARD)[..., 0]
    fog = gradient(1.9 - np.hypot(x / 430, (y - 90) / 260) + mist * 0.25, (0x070B0D, 0x1C2E31, 0x4E6B69))
    picture = fog
    for count, girth, clearing, darkness in ((36, 11, 0.05, 0.25), (18, 22, 0.3, 0.55), (8, 52, 0.5, 0.92)):
        rank = ndimage.gaussian_filter(tree_rank(rng, count, girth, clearing), 2 - darkness * 1.4)
        picture = mix(picture, rgb(0x030506), rank * darkness)
        picture = mix(picture, fog, smoothstep(0, -400, y + mist * 60) * 0.4)

    head = smoothstep(1.35, 0.75, np.hypot(x / 290, (y - 70) / 290) + mist * 0.06)
    picture = mix(picture, rgb(0x020303), np.maximum(head * 0.95, smoothstep(-120, -400, y) * 0.8))
    teeth, coverage = grin(rng)
    picture = mix(picture, BLOOD, ndimage.gaussian_filter(coverage, 16) * 1.1)
    picture = mix(picture, teeth * wear(rng, x.shape)[..., None], coverage)
    return picture + rng.normal(0, 0.006, x.shape)[..., None]


for seed, paint in enumerate((panel, face, frame, bar, knob, disc, ring, close, tick)):
    save(f"ui/{paint.__name__}.png", paint(np.random.default_rng(seed)))
save("ui/placard.jpg", placard(np.random.default_rng(20)))
