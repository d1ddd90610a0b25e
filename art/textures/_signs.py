"""The signs that the touch controls and the heads-up display share."""

import numpy as np

from painting.stencil import box, sweep, turned


def cartridge(sign, scale, tilt):
    nose = [(0.105 * np.cos(angle), 0.28 + 0.36 * np.sin(angle) ** 2) for angle in np.linspace(0, np.pi, 25)]
    case = [(-0.16, -0.48), (0.16, -0.48), (0.15, 0.08), (0.11, 0.17), (0.11, 0.245), (-0.11, 0.245), (-0.11, 0.17),
            (-0.15, 0.08)]
    for part in (nose, case, box(-0.17, -0.59, 0.17, -0.52)):
        sign.fill(turned(part, tilt) * scale)


def reload(sign):
    cartridge(sign, 0.58, 0)
    for half in (0, 180):
        sign.line(turned(sweep(0.56, 115, 235), half), 0.08)
        sign.fill(turned([(-0.41, 0), (-0.71, 0), (-0.53, -0.25)], half + 53))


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
