"""Spent casings, and an opened box of cartridges for each gun."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

import numpy as np

from modelling import scene
from models.weapons import _cartridges as cartridges
from models.weapons import _finishes as finishes
from models.weapons._gun import save_loose
from models.weapons._icons import save_icon
from models.weapons._stock import block, lettering, moved, without
from models.weapons._workbench import Workbench

SEED = 24
CASING_PIXELS, BOX_PIXELS = 64, 256
LABEL, INK = 0xC9BFA0, 0x1E1A17
UPRIGHT = (90, 0, 0)
LABEL_TO_FRONT = (0, 0, 180)
WALL = 1.5


@dataclass
class Calibre:
    """One kind of ammunition. Sizes are millimetres."""

    gun: str
    title: str
    card: int  # The box's colour.
    size: tuple
    spacing: float  # Between the cartridges in the box.
    length: float  # Of one cartridge.
    live: Callable
    spent: Callable


def metallic(case, bullet):
    """The builders of a live cartridge and of its spent case."""
    return partial(cartridges.metallic, case=case, bullet=bullet), partial(cartridges.metallic, case=case)


CALIBRES = (
    Calibre("pistol", "9 mm", 0x3F5E70, (112, 56, 38), 13, 29,
            *metallic(cartridges.PISTOL_CASE, cartridges.PISTOL_BULLET)),
    Calibre("rifle", "7.62", 0x4F5C35, (140, 58, 56), 16, 56,
            *metallic(cartridges.RIFLE_CASE, cartridges.RIFLE_BULLET)),
    Calibre("shotgun", "12 x 70", 0x8A2C20, (128, 72, 62), 22, 64, cartridges.shell, cartridges.shell),
)


def build_box(bench, calibre):
    """A labelled card sleeve, with its tray pushed out to the left."""
    width, depth, height = calibre.size
    out = calibre.spacing * 2 + 4
    tray_centre = -(width + out) / 2
    bench.add(finishes.matte(calibre.card, dirt=0.7), block((0, 0, height / 2), calibre.size))
    tray = block((tray_centre, 0, height * 0.3), (out, depth - WALL, height * 0.6 - WALL))
    bench.add(finishes.matte(0x8F7A58), without(tray, block((tray_centre + WALL, 0, height / 2 + 3),
                                                            (out, depth - 3 * WALL, height))))
    rows = int((depth - 4) // calibre.spacing)
    for column in (-0.5, 0.5):
        for row in np.arange(rows) - (rows - 1) / 2:
            x, y = tray_centre + column * calibre.spacing + 1, row * calibre.spacing
            if calibre.live is cartridges.shell:
                calibre.live(bench, place=(x, y, calibre.length + 3), rotation=(-90, 0, 0))
            else:
                calibre.live(bench, place=(x, y, max(height + 6 - calibre.length, 3)), rotation=UPRIGHT)
    bench.detail(finishes.matte(LABEL), block((6, 0, height / 2), (width * 0.72, depth + 0.3, height * 0.66)),
                 block((6, 0, height), (width * 0.72, depth * 0.7, 0.3)))
    ink = finishes.matte(INK, dirt=0.3)
    for side in (0, 180):
        bench.detail(ink, moved(lettering(calibre.title, (0, -depth / 2 - 0.2, height / 2), height * 0.48, UPRIGHT),
                                (6, 0, 0), (0, 0, side)))
    bench.detail(ink, lettering(calibre.title, (6, depth * 0.08, height + 0.2), depth * 0.4, (0, 0, 0)),
                 lettering("LOT 14-86  KEEP DRY", (6, -depth * 0.22, height + 0.2), 7.5, (0, 0, 0)))


def main():
    """Exports each casing and box, and renders the box's icon."""
    scene.reset(SEED)
    for calibre in CALIBRES:
        name = calibre.gun.capitalize()
        bench = Workbench()
        calibre.spent(bench)
        save_loose(f"{calibre.gun}_casing", bench.loose_mesh(name + "Casing", CASING_PIXELS))
        bench = Workbench()
        build_box(bench, calibre)
        box = bench.loose_mesh(name + "Ammunition", BOX_PIXELS)
        save_icon(f"{calibre.gun}_ammunition", box, azimuth=-28, elevation=30)
        save_loose(f"{calibre.gun}_ammunition", box, LABEL_TO_FRONT)


main()
