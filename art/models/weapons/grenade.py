"""A fragmentation grenade: a chipped olive egg with a yellow band, a steel fuse, its spoon and the pull ring."""

import numpy as np

from modelling import scene
from models.weapons import _finishes as finishes
from models.weapons._stock import moved, rod, strap, turned
from models.weapons._throwing import make_rig, save_throwable
from models.weapons._workbench import Workbench

SEED = 53
OLIVE, YELLOW = 0x4B5232, 0xB8912A
UPRIGHT = (90, 0, 0)  # Stands a piece from the lathe on its end.
BODY_RADIUS = 31
FUSE_TOP = 60
RING_CENTRE = (20, -4, 50)
PIVOTS = {"Lever": (0, -8, FUSE_TOP - 4)}


def upright(*profile):
    """A turned piece standing on the grenade's axis."""
    return moved(turned(profile, sides=24), (0, 0, 0), UPRIGHT)


def build_body(bench):
    """The cast body, its band and the fuse screwed into its top."""
    paint = finishes.metal(OLIVE, worn=0x5E5A4C, rust=0.8)
    bench.add(paint, upright((-44, 6), (-42, 14), (-36, 23), (-24, 29.5), (-8, BODY_RADIUS), (10, 30.5), (24, 26),
                             (33, 19), (38, 13), (40, 9)), bevel=0.6)
    # Raised ribs give the cast iron its grip.
    for height in (-26, -12, 2, 16):
        bench.detail(paint, upright((height - 1.5, 29.6 + 1.5 * np.cos(height / 30)), (height + 1.5, 30.2)))
    bench.detail(finishes.matte(YELLOW, dirt=0.5), upright((26, 25.2), (30, 22.4)))
    steel = finishes.metal(0x5B5D58, rust=0.6)
    bench.add(steel, upright((38, 10.5), (48, 10.5), (50, 9), (FUSE_TOP, 9), (FUSE_TOP + 1, 7)), bevel=0.4)


def build_lever(bench):
    """The spoon that runs down the side towards the palm, and the ring through the fuse."""
    bench.part("Lever")
    spoon = finishes.metal(0x6A6C64, rust=0.5)
    bench.add(spoon, strap([(-6, FUSE_TOP - 1), (-13, FUSE_TOP - 3), (-24, 47), (-32, 33), (-35, 16), (-34, 0),
                            (-31, -14)], 1.8, 15), bevel=0.3)
    angles = np.linspace(0, 2 * np.pi, 25)
    ring = [(RING_CENTRE[0] + 11 * np.cos(a), RING_CENTRE[1], RING_CENTRE[2] + 11 * np.sin(a)) for a in angles]
    bench.add(finishes.bright(), rod(ring, 1.3, 6), rod([(9, -4, 53), (RING_CENTRE[0] - 11, -4, 50)], 1.0, 6))


def main():
    """Builds, animates and exports the grenade, in the hand and on the ground, with its icon."""
    scene.reset(SEED)
    bench = Workbench()
    build_body(bench)
    build_lever(bench)
    rig = make_rig(bench, (0, 0, -4), BODY_RADIUS, PIVOTS, thumb=(-8, -36, 36))
    save_throwable("grenade", bench, rig, icon_azimuth=30, icon_exposure=-0.5)


main()
