"""The touch controls: stencilled signs on discs of dark glass.

A sign is drawn on a square from -1 to 1, with y up, that just holds its disc.
"""

import numpy as np
from PIL import Image, ImageDraw

from painting.noise import smoothstep
from painting.pictures import gradient, rgb, save
from painting.plates import centred_grid, circle, inside, noise, rim, stack, wear

OVERSAMPLING = 4
PAINT = rgb(0xFFF9EA)
BUTTON = 208
LARGE_BUTTON = 328


def sweep(radius, start=0, end=360, centre=(0, 0)):
    """Returns points along a circle, between angles in degrees counter-clockwise from the right."""
    angles = np.radians(np.linspace(start, end, 48))
    return np.column_stack((np.cos(angles), np.sin(angles))) * radius + centre


def turned(points, degrees):
    cos, sin = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    return np.asarray(points) @ [[cos, sin], [-sin, cos]]


def box(left, bottom, right, top):
    return np.array([(left, bottom), (right, bottom), (right, top), (left, top)])


class Stencil:
    """Collects shapes. One drawn with `paint=False` takes paint away."""

    def __init__(self, size):
        self._image = Image.new("L", (size * OVERSAMPLING,) * 2)
        self._pen = ImageDraw.Draw(self._image)

    def fill(self, points, paint=True):
        pixels = (np.asarray(points) * (1, -1) + 1) * self._image.width / 2
        self._pen.polygon(pixels.ravel().tolist(), fill=255 * paint)

    def dot(self, centre, radius, paint=True):
        self.fill(sweep(radius, centre=centre), paint)

    def line(self, points, width, paint=True):
        points = np.asarray(points, float)
        for start, end in zip(points, points[1:]):
            across = turned(end - start, 90) / np.linalg.norm(end - start) * width / 2
            self.fill((start + across, end + across, end - across, start - across), paint)
        for point in points:
            self.dot(point, width / 2, paint)

    def coverage(self):
        return np.asarray(self._image.reduce(OVERSAMPLING)) / 255


def cartridge(sign, scale, tilt):
    nose = [(0.105 * np.cos(angle), 0.28 + 0.36 * np.sin(angle) ** 2) for angle in np.linspace(0, np.pi, 25)]
    case = [(-0.16, -0.48), (0.16, -0.48), (0.15, 0.08), (0.11, 0.17), (0.11, 0.245), (-0.11, 0.245), (-0.11, 0.17),
            (-0.15, 0.08)]
    for part in (nose, case, box(-0.17, -0.59, 0.17, -0.52)):
        sign.fill(turned(part, tilt) * scale)


def shot(sign):
    cartridge(sign, 1, -40)
    sign.line(sweep(0.82), 0.012)


def aim(sign):
    sign.line(sweep(0.42), 0.07)
    for quarter in range(4):
        sign.line(turned([(0, 0.25), (0, 0.62)], quarter * 90), 0.07)
    sign.dot((0, 0), 0.065)


def reload(sign):
    cartridge(sign, 0.58, 0)
    for half in (0, 180):
        sign.line(turned(sweep(0.56, 115, 235), half), 0.08)
        sign.fill(turned([(-0.41, 0), (-0.71, 0), (-0.53, -0.25)], half + 53))


def crouch(sign):
    sign.dot((0.17, 0.43), 0.135)
    sign.line([(0.03, 0.18), (-0.19, -0.15)], 0.24)
    sign.line([(-0.15, -0.17), (0.22, -0.16), (0.17, -0.5), (0.3, -0.5)], 0.13)
    sign.line([(-0.2, -0.18), (-0.1, -0.49), (-0.44, -0.49)], 0.14)
    sign.line([(0.06, 0.19), (0.24, 0.04), (0.45, 0.12)], 0.1)


def interact(sign):
    for root, tip in (((-0.14, 0), (-0.2, 0.44)), ((0.01, 0), (0, 0.54)), ((0.16, 0), (0.19, 0.46)),
                      ((0.28, -0.12), (0.37, 0.28))):
        sign.line((root, tip), 0.125)
    sign.line([(-0.1, -0.4), (-0.3, -0.2), (-0.45, -0.02)], 0.14)
    sign.fill([(-0.2, 0.03), (0.22, 0.03), (0.35, -0.06), (0.31, -0.35), (0.2, -0.56), (-0.1, -0.56), (-0.2, -0.3)])


def heal(sign):
    sign.fill(box(-0.46, -0.38, 0.46, 0.22))
    sign.line([*box(-0.46, -0.38, 0.46, 0.22), (-0.46, -0.38)], 0.12)
    sign.line([(-0.19, 0.26), (-0.17, 0.44), (0.17, 0.44), (0.19, 0.26)], 0.075)
    sign.fill(box(-0.075, -0.31, 0.075, 0.15), paint=False)
    sign.fill(box(-0.23, -0.155, 0.23, -0.005), paint=False)


def antirad(sign):
    for blade in (0, 120, 240):
        sign.fill([*sweep(0.58, blade, blade + 60), *sweep(0.17, blade + 60, blade)])
    sign.dot((0, 0), 0.105)


def chart(sign):
    for fold, lift in enumerate((0.06, -0.06, 0.06)):
        left = -0.5 + fold * 0.345
        sign.fill([(left, -0.38 - lift), (left + 0.31, -0.38 + lift), (left + 0.31, 0.38 + lift), (left, 0.38 - lift)])
    for step in ((-0.39, -0.24), (-0.29, -0.12), (-0.08, -0.08), (0.06, 0.01)):
        sign.dot(step, 0.042, paint=False)
    for tilt in (45, -45):
        sign.line(turned([(-0.1, 0), (0.1, 0)], tilt) + (0.345, 0.13), 0.055, paint=False)


def stick(sign):
    """Arrows round the rim. The doubled one ahead is where running begins."""
    for quarter in range(4):
        sign.line(turned([(-0.09, 0.77), (0, 0.85), (0.09, 0.77)], quarter * 90), 0.03)
    sign.line([(-0.09, 0.69), (0, 0.77), (0.09, 0.69)], 0.03)


def knob(sign):
    sign.dot((0, 0), 0.74)
    for groove in (0.25, 0.5):
        sign.line(sweep(groove), 0.05, paint=False)


def on_glass(rng, draw, size, darkness=1.0):
    sign = Stencil(size)
    draw(sign)
    depth = circle(size, inset=6)
    _, y = centred_grid(size, size)
    glass = gradient(noise(rng, depth.shape, 5, 1.2) * 0.4 + y / size * 2, (0x020304, 0x070B0D, 0x141D20))
    paint = np.maximum(sign.coverage(), rim(depth, 3.5) * 0.7) * np.clip(wear(rng, depth.shape) + 0.1, 0, 1)
    return stack((np.zeros(3), smoothstep(-6, 1, depth) * 0.3), (glass, inside(depth) * darkness), (PAINT, paint))


for seed, button in enumerate((aim, reload, crouch, interact, heal, antirad, chart, knob)):
    save(f"touch/{button.__name__}.png", on_glass(np.random.default_rng(seed), button, BUTTON))
save("touch/shot.png", on_glass(np.random.default_rng(20), shot, LARGE_BUTTON))
save("touch/stick.png", on_glass(np.random.default_rng(21), stick, 480, darkness=0.45))
