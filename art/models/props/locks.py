"""Things that keep something shut, and what the player sees of them close up: a strongbox with a combination lock,
the lock that a pick works on, a gaming machine that takes tokens, and a note to read."""

from math import cos, radians, sin

import numpy as np
from mathutils import Matrix, Vector

from modelling import export, scene
from models.weapons import _finishes as finishes
from models.weapons._stock import block, disc, hoop, lettering, moved, rod, rounded, turned, without
from models.weapons._workbench import Workbench, lay_down

SEED = 43
PAPER, INK, RED, BONE = 0xCFC6A8, 0x1E1A17, 0x8E2016, 0xD8D0B8
ARMY, ENAMEL, CHROME = 0x3D4A3C, 0x5A2119, 0x8C8E8E
FLAT, UPRIGHT = (0, 0, 0), (90, 0, 0)
DIGITS = 10


def strongbox_body(bench):
    """A riveted army strongbox, open at the top, with a plate of four number wheels on the front."""
    paint = finishes.metal(ARMY, worn=0x8A8C84, rust=0.9)
    bench.add(paint, without(block((0, 0, 160), (560, 380, 300)), block((0, 0, 190), (530, 350, 300))), bevel=3)
    bench.add(paint, *(block((x, y, 6), (70, 60, 12)) for x in (-230, 230) for y in (-150, 150)), bevel=2)
    bench.add(finishes.blued(), block((0, -193, 180), (220, 8, 90)), bevel=2)
    for index in range(4):
        x = -75 + 50 * index
        bench.add(finishes.hollow(), block((x, -197, 180), (34, 2, 46)))
        bench.add(finishes.bright(), moved(turned([(-14, 19), (14, 19)], sides=16), (x, -186, 180), (0, 0, 90)))
        bench.detail(finishes.matte(BONE, dirt=0.4), lettering(str(index), (x, -197.5, 204), 9, UPRIGHT))
    for side in (-1, 1):
        bench.add(finishes.blued(), rod([(side * 280, -70, 230), (side * 305, -60, 215), (side * 305, 60, 215),
                                         (side * 280, 70, 230)], 8, 6))
        bench.add(paint, *(disc((side * 281, y, z), 6, 4) for y in (-160, 160) for z in (40, 280)))
    bench.add(finishes.blued(), *(block((x, 192, 300), (60, 10, 24)) for x in (-180, 180)), bevel=1.5)
    bench.detail(finishes.matte(BONE, dirt=0.9), lettering("No 7", (170, -190.5, 90), 36, UPRIGHT))


def strongbox_lid(bench):
    """The lid, with its hinge along the back edge at the origin."""
    paint = finishes.metal(ARMY, worn=0x8A8C84, rust=0.9)
    bench.add(paint, block((0, -195, 14), (576, 396, 28)), bevel=3)
    bench.add(paint, without(block((0, -195, -6), (576, 396, 20)), block((0, -195, -8), (540, 360, 20))), bevel=2)
    bench.add(finishes.blued(), moved(turned([(-40, 9), (40, 9)], sides=10), (-180, 0, 0), (0, 0, 90)),
              moved(turned([(-40, 9), (40, 9)], sides=10), (180, 0, 0), (0, 0, 90)))
    bench.add(finishes.blued(), block((0, -392, 0), (120, 10, 40)), bevel=1.5)
    bench.detail(finishes.matte(BONE, dirt=0.8), lettering("HANDLE WITH CARE", (0, -210, 28), 40, FLAT))


def slot_machine(bench):
    """A tired gaming machine from a workers' club: enamelled cabinet, chrome trim, three reels and a lever."""
    enamel, chrome = finishes.metal(ENAMEL, worn=0xA09080, rust=0.8), finishes.metal(CHROME, rust=0.4)
    bench.add(enamel, block((0, 0, 450), (600, 520, 900)), bevel=6)
    bench.add(enamel, without(block((0, 30, 1250), (580, 440, 700)), block((0, -100, 1290), (440, 240, 230))), bevel=6)
    bench.add(chrome, block((0, -262, 905), (620, 40, 30)), block((0, 30, 1610), (600, 460, 24)), bevel=4)
    bench.add(finishes.hollow(), block((0, 15, 1290), (440, 6, 230)))
    for index, mark in enumerate("757"):
        x = -140 + 140 * index
        bench.add(finishes.matte(PAPER, dirt=0.6), moved(turned([(-55, 120), (55, 120)], sides=18), (x, -42, 1290),
                                                          (0, 0, 90)))
        bench.detail(finishes.matte(RED if mark == "7" else INK, dirt=0.3),
                     lettering(mark, (x, -163, 1290), 110, UPRIGHT))
    bench.add(chrome, without(block((0, -192, 1290), (480, 14, 270)), block((0, -192, 1290), (440, 20, 230))),
              bevel=2)
    bench.add(finishes.brass(), block((150, -192, 1000), (80, 12, 110)), bevel=3)
    bench.add(finishes.hollow(), block((150, -199, 1010), (8, 4, 60)))
    bench.add(chrome, without(block((0, -250, 150), (320, 120, 130)), block((0, -270, 170), (290, 120, 110))),
              bevel=3)
    bench.add(finishes.hollow(), block((0, -230, 230), (300, 60, 40)))
    bench.add(chrome, turned([(-10, 70), (30, 70), (40, 50)], x=330, z=1000, sides=14))
    bench.add(chrome, rod([(340, 0, 1000), (345, 0, 1200), (350, 0, 1420)], 14, 8))
    bench.add(finishes.matte(RED, dirt=0.4), moved(rounded((0, 0, 0), (70, 70, 70), 30, segments=3),
                                                   (352, 0, 1450)))
    bench.add(finishes.matte(0xB8A060, dirt=0.5), block((0, -195, 1540), (500, 6, 90)))
    bench.detail(finishes.matte(INK, dirt=0.3), lettering("LOTTO", (0, -199, 1540), 70, UPRIGHT))
    bench.detail(finishes.matte(BONE, dirt=0.7), lettering("1 TOKEN", (150, -199, 1080), 22, UPRIGHT))


def lock_housing(bench):
    """The face of a door lock, seen close: an escutcheon plate round the barrel that the plug turns in."""
    bench.add(finishes.metal(0x6A5A3A, worn=0xC8B078, rust=0.6), rounded((0, 6, 0), (90, 12, 150), 10))
    bench.add(finishes.brass(), without(moved(turned([(-4, 22), (14, 22)], sides=28), (0, 0, 24)),
                                        moved(turned([(-8, 17.5), (20, 17.5)], sides=28), (0, 0, 24))))
    bench.add(finishes.bright(), *(moved(turned([(-2, 4), (1, 4)], sides=10), (0, 0, z)) for z in (-55, 60)))


def lock_plug(bench):
    """The plug that turns, with its keyway, centred on the origin and turning about Y."""
    bench.add(finishes.brass(), without(turned([(-2, 17), (12, 17)], sides=28),
                                        block((0, -4, 4), (3.5, 8, 22)), block((0, -4, -8), (8, 8, 6))))
    bench.detail(finishes.matte(INK, dirt=0.2), block((0, -2.2, 14.5), (1.6, 1, 3)))


def lock_pick_tool(bench):
    """A hook pick as the player holds it in a lock: its tip at the origin, the shaft running back along -Y."""
    steel = finishes.bright()
    bench.add(steel, rod([(0, 0, 2.6), (0, -1.5, 3.2), (0, -4, 1.2), (0, -8, 0), (0, -75, 0)], 0.9, 6))
    bench.add(finishes.matte(RED, dirt=0.7), rounded((0, -96, 0), (7, 46, 5), 2))
    bench.detail(finishes.matte(INK), *(block((0, y, 0), (7.3, 1.2, 5.3), (0, 0, 15)) for y in range(-116, -76, 8)))


def combination_roller(bench):
    """A number wheel, turning about Y, with 0 painted red. The digits go round clockwise seen from the front."""
    bench.add(finishes.metal(0x4A4C48, rust=0.5), turned([(-9, 27), (9, 27)], sides=DIGITS * 2), bevel=0.6)
    bench.add(finishes.bright(), turned([(-11, 28.5), (-9, 28.5)], sides=DIGITS * 2),
              turned([(9, 28.5), (11, 28.5)], sides=DIGITS * 2))
    for digit in range(DIGITS):
        angle = radians(36 * digit)
        outward, up = Vector((sin(angle), 0, -cos(angle))), Vector((cos(angle), 0, sin(angle)))
        facing = Matrix((up, Vector((0, -1, 0)), outward)).transposed().to_4x4()
        mark = lettering(str(digit), (0, 0, 0), 13, FLAT)
        mark.data.transform(Matrix.Translation(outward * 0.0273) @ facing)
        bench.detail(finishes.matte(RED if digit == 0 else BONE, dirt=0.2), mark)


def note(bench):
    """A sheet torn from a notebook, folded once and flattened again."""
    paper = finishes.matte(PAPER, dirt=0.9)
    bench.add(paper, moved(block((0, 0, 0), (148, 200, 0.6)), (-37, 0, 1), (0, -3, 0)),
              moved(block((0, 0, 0), (148, 200, 0.6)), (37, 0, 1), (0, 3, 0)))
    bench.detail(finishes.matte(0x3B4A6A, dirt=0.3), *(block((x, y, 1.9), (130, 0.6, 0.3))
                                                        for x in (-37, 37) for y in range(-80, 90, 12)))
    bench.detail(finishes.matte(INK, dirt=0.2), *(block((x + 10 * np.sin(y), y + 3, 2.0), (90 - (y % 5) * 8, 1.2, 0.3))
                                                   for x in (-37, 37) for y in range(-72, 80, 12)))


# The builder, the size of its pictures and whether it stands on its foot.
MODELS = ((strongbox_body, 512, True), (strongbox_lid, 512, False), (slot_machine, 1024, True),
          (lock_housing, 512, False), (lock_plug, 256, False), (lock_pick_tool, 256, False), (combination_roller, 512, False), (note, 512, True))


def main():
    scene.reset(SEED)
    for builder, pixels, stands in MODELS:
        bench = Workbench()
        builder(bench)
        mesh = bench.loose_mesh(builder.__name__.title().replace("_", ""), pixels)
        if stands:
            lay_down(mesh)
        export.save_model(f"props/{builder.__name__}", [mesh], export_animations=False)
        scene.remove(mesh, *(piece.shape for piece in bench.pieces))


main()
