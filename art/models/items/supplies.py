"""The things to carry that are never held in the hands, with their icons, and the box that they come out of."""

from math import cos, radians, sin

import numpy as np

from modelling import export, meshes, scene
from modelling.first_person.hands import mm
from models.weapons import _finishes as finishes
from models.weapons._icons import save_icon
from models.weapons._stock import block, disc, hoop, lettering, moved, rod, rounded, strap, turned, without
from models.weapons._workbench import Workbench, lay_down

SEED = 31
ICON_EXPOSURE = -1.3
PAPER, INK, RED = 0xD2C9AE, 0x1E1A17, 0x9A2419
HAZARD, MUSTARD, RUBBER, WEBBING = 0xD1A521, 0x8F7B2E, 0x26292A, 0x3B3D2A
FLAT, UPRIGHT = (0, 0, 0), (90, 0, 0)


def trefoil(centre, radius):
    """The pieces of a radiation sign, face up."""
    pieces = [disc(centre, radius * 0.18, 0.3)]
    for first in (0, 120, 240):
        angles = [radians(first + step) for step in range(0, 61, 15)]
        blade = [(reach * cos(angle), reach * sin(angle))
                 for reach, sweep in ((radius, angles), (radius * 0.3, angles[::-1])) for angle in sweep]
        pieces.append(moved(meshes.loft("Blade", [mm(*((x, y, z) for x, y in blade)) for z in (-0.15, 0.15)]), centre))
    return pieces


def antiradin(bench):
    """A carton with a foil strip of capsules half drawn out."""
    bench.add(finishes.matte(PAPER, dirt=0.55), block((0, 0, 15), (130, 78, 30)), bevel=0.8)
    bench.add(finishes.metal(0xA9ACAB, rust=0.1), block((90, 0, 14), (52, 64, 2)))
    for x in (79, 101):
        bench.add(finishes.matte(0xC4561D, dirt=0.2),
                  *(rounded((x, y, 18), (11, 23, 10), 4.4) for y in (-15, 15)))
    bench.detail(finishes.matte(HAZARD), block((0, 13, 15), (130.3, 44, 30.3)))
    bench.detail(finishes.matte(INK, dirt=0.2), *trefoil((-36, 13, 30.3), 18),
                 lettering("ANTIRADIN", (0, -24, 30), 21, FLAT), lettering("No 2", (24, 13, 30.2), 24, FLAT),
                 lettering("10 x 0.2 g", (0, -39, 15), 15, UPRIGHT))


def protective_suit(bench):
    """Rubberised cloth folded three times and strapped, with the hood's eyepieces and filter on top."""
    cloth = finishes.matte(MUSTARD, dirt=0.75)
    for layer, (shift, twist) in enumerate(((0, 0), (5, 2.5), (-3, -2))):
        fold = rounded((shift, 0, 19 + 31 * layer), (360 - 12 * layer, 270, 40), 18, (0, 0, twist), segments=3)
        bench.add(cloth, fold)
    around = [(-137, 6), (-141, 50), (-136, 92), (-118, 103), (118, 103), (136, 92), (141, 50), (137, 6)]
    for x in (-122, 122):
        bench.add(finishes.matte(WEBBING), strap(around, 4, 26, x))
        bench.add(finishes.bright(), block((x, -70, 106), (33, 22, 5)), bevel=1)
    bench.add(finishes.matte(RUBBER), rounded((0, 35, 106), (160, 140, 40), 19, segments=3))
    for x in (-37, 37):
        bench.add(finishes.bright(), disc((x, 55, 127), 29, 8, 12))
        bench.detail(finishes.matte(0x1C3433, dirt=0.2), disc((x, 55, 131), 23, 0.6))
    bench.add(finishes.metal(0x4F5C35), turned([(-62, 24), (-58, 31), (-24, 31), (-18, 17), (0, 17)], z=126))
    bench.detail(finishes.matte(INK), *trefoil((-68, -84, 101.2), 26), lettering("L-1", (64, -86, 101.1), 40, FLAT))


def lock_pick(bench):
    """A hook with a taped grip, across a tension wrench."""
    steel = finishes.bright()
    hook = [(-10, 0), (40, 0), (72, 0), (82, 2), (88, 7), (90, 14)]
    bench.add(steel, moved(strap(hook, 4.5, 2.5), (0, 0, 5), (0, 90, 0)))
    bench.add(finishes.matte(RED, dirt=0.7), rounded((0, -44, 5), (17, 84, 7), 3))
    bench.detail(finishes.matte(INK), *(block((0, y, 5), (17.3, 1.2, 7.3), (0, 0, 15)) for y in range(-76, -8, 11)))
    wrench = [(-72, -20), (-72, -3), (-69, 0), (0, 0), (64, 0), (67, 3), (67, 13)]
    bench.add(finishes.blued(), moved(strap(wrench, 6, 2.5), (4, 16, 1.2), (0, 90, 42)))


def coin(bench):
    """Brass tokens: a small pile, and one that has slid off it."""
    brass, tarnish = finishes.brass(), finishes.matte(0x4A3514, dirt=0.3)
    bench.add(brass, *(disc((x, y, 2.5 + 5 * level), 26, 4.6) for level, (x, y) in enumerate(((0, 0), (3, 2)))))
    for place, tilt in (((-1, 3, 12.5), (0, 0, 12)), ((38, -22, 7.5), (7, 13, -20))):
        bench.add(brass, moved(disc((0, 0, 0), 26, 4.6), place, tilt), bevel=0.6)
        stamp = (moved(hoop(2.2, 2.5, 21, 22.5, 0, 24), (0, 0, 0), UPRIGHT), lettering("5", (0, 0, 2.3), 40, FLAT))
        bench.detail(tarnish, *(moved(mark, place, tilt) for mark in stamp))


def key(bench):
    """An iron door key with a ring for a bow."""
    iron = finishes.metal(0x6B6258, rust=1.0)
    bow = [(21 * sin(angle), -62 + 18 * cos(angle), 0) for angle in np.linspace(0, 2 * np.pi, 15)]
    bench.add(iron, rod(bow, 4.2, 6),
              turned([(-46, 4), (-40, 7.5), (-35, 4.6), (-30, 6.5), (-26, 4.4), (66, 4.4), (70, 2.5)], sides=8),
              without(block((14, 48, 0), (24, 27, 4.5)), block((24, 43, 0), (16, 4.5, 9)),
                      block((26, 54, 0), (11, 4.5, 9))))


def item_box(bench):
    """An army chest of painted planks, with battens, steel corners and a stencil."""
    paint = finishes.matte(0x47523A, dirt=0.8)
    bench.add(paint, *(block((0, 0, 78 + 98 * row), (760, 420, 95)) for row in range(3)),
              *(block((0, y, 338), (780, 143, 28)) for y in (-147, 0, 147)), bevel=1.5)
    bench.add(finishes.wood(), *(block((x, 0, 182), (55, 452, 364)) for x in (-280, 280)), bevel=1.5)
    bench.add(finishes.blued(), block((0, -217, 305), (46, 14, 84)),
              *(block((x, y, 176), (44, 44, 286)) for x in (-362, 362) for y in (-192, 192)), bevel=1.5)
    for side in (-1, 1):
        bench.add(finishes.blued(), rod([(side * 378, -70, 250), (side * 398, -64, 205), (side * 398, 64, 205),
                                         (side * 378, 70, 250)], 7, 6))
    bench.detail(finishes.matte(PAPER, dirt=0.9), lettering("SUPPLY 14-86", (0, -210, 176), 66, UPRIGHT),
                 lettering("KEEP DRY", (0, 0, 352), 78, FLAT))


# The builder, the size of its pictures, and the azimuth and elevation of its icon.
SUPPLIES = ((antiradin, 256, -24, 48), (protective_suit, 512, -22, 48), (lock_pick, 128, 55, 80),
            (coin, 256, -10, 52), (key, 128, 48, 75))


def build(builder, pixels):
    """The baked mesh of one thing."""
    bench = Workbench()
    builder(bench)
    return bench.loose_mesh(builder.__name__.title().replace("_", ""), pixels)


def save(builder, mesh):
    """Writes the model, standing on its origin, and deletes the mesh."""
    export.save_model(f"items/{builder.__name__}", [lay_down(mesh)], export_animations=False)
    scene.remove(mesh)


def main():
    """Exports each thing, and renders the icons of those that can be carried."""
    scene.reset(SEED)
    for builder, pixels, azimuth, elevation in SUPPLIES:
        mesh = build(builder, pixels)
        save_icon(builder.__name__, mesh, azimuth, elevation, exposure=ICON_EXPOSURE)
        save(builder, mesh)
    save(item_box, build(item_box, 512))


main()
