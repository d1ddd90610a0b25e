"""Cartridges, lying along the barrel with their bases at the origin until `place` moves them."""

from models.weapons import _finishes as finishes
from models.weapons._stock import moved, turned

PISTOL_CASE = ((0, 4.9), (1.2, 4.9), (1.4, 4.1), (3, 4.9), (19, 4.7))
PISTOL_BULLET = ((19, 4.5), (24, 4), (27.5, 2.6), (29, 0.8))
RIFLE_CASE = ((0, 5.6), (1.4, 5.6), (1.6, 4.7), (3.4, 5.6), (30, 5.1), (33, 4.1), (39, 4.1))
RIFLE_BULLET = ((39, 3.9), (46, 3.4), (52, 1.9), (56, 0.4))
SHELL_HEAD = ((0, 10.8), (1.5, 10.8), (1.7, 9.8), (14, 9.8))
SHELL_HULL = ((14, 9.6), (62, 9.6), (64, 8.2))
SIDES = 10


def metallic(bench, case, bullet=None, place=(0, 0, 0), rotation=(0, 0, 0)):
    """Adds a brass cartridge or, without a bullet, its spent case."""
    def lathe(profile):
        return moved(turned(profile, sides=SIDES), place, rotation)

    bench.add(finishes.brass(), lathe(case))
    _prime(bench, lathe, case[0][1] * 0.42)
    if bullet:
        bench.add(finishes.metal(0x9A5B3A, worn=0xC98F68, rust=0.1), lathe(bullet))
    else:
        mouth, radius = case[-1]
        bench.detail(finishes.hollow(), lathe([(mouth - 1, radius - 0.5), (mouth + 0.2, radius - 0.5)]))


def shell(bench, place=(0, 0, 0), rotation=(0, 0, 0)):
    """Adds a shotgun shell with a red paper hull."""
    def lathe(profile):
        return moved(turned(profile, sides=SIDES), place, rotation)

    bench.add(finishes.brass(), lathe(SHELL_HEAD))
    bench.add(finishes.matte(0x8A231B), lathe(SHELL_HULL))
    _prime(bench, lathe, 3)
    bench.detail(finishes.matte(0x2A0D0A), lathe([(63, 6.5), (64.2, 6.5)]), lathe([(36, 9.75), (41, 9.75)]))


def _prime(bench, lathe, radius):
    bench.detail(finishes.hollow(), lathe([(-0.15, radius + 0.5), (1, radius + 0.5)]))
    bench.detail(finishes.bright(), lathe([(-0.35, radius), (1, radius)]))
