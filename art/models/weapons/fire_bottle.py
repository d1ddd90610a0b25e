"""A bottle of spirit with a rag stuffed into its neck: brown glass, a torn label, and the rag knotted round the top."""

import numpy as np

from modelling import scene
from models.weapons import _finishes as finishes
from models.weapons._stock import moved, turned
from models.weapons._throwing import make_rig, save_throwable
from models.weapons._workbench import Workbench

SEED = 59
GLASS, LABEL, RAG = 0x3A2410, 0xB9AE8A, 0x8E8268
UPRIGHT = (90, 0, 0)
BODY_RADIUS = 33
NECK_TOP = 120


def upright(*profile, sides=24):
    """A turned piece standing on the bottle's axis."""
    return moved(turned(profile, sides=sides), (0, 0, 0), UPRIGHT)


def build_bottle(bench):
    """The glass with its shoulders and lip, and what is left of the label."""
    glass = finishes.metal(GLASS, worn=0x6B4A22, rust=0.0)
    bench.add(glass, upright((-60, 24), (-58, 31), (-54, BODY_RADIUS), (30, BODY_RADIUS), (44, 29), (56, 19), (66, 12),
                             (104, 11), (108, 12.5), (114, 12.5), (116, 11)), bevel=0.8)
    bench.detail(finishes.matte(LABEL, dirt=0.8), moved(turned([(-30, BODY_RADIUS + 0.3), (14, BODY_RADIUS + 0.3)],
                                                               sides=24), (0, 0, 0), (90, 0, 40)))


def build_rag(bench):
    """A twist of cloth out of the neck, lumpy where it is knotted and thin where it hangs loose."""
    rng = np.random.default_rng(SEED)
    cloth = finishes.matte(RAG, dirt=0.9)
    stations = np.linspace(100, 168, 9)
    radii = [10.5, 11.5, 14, 15.5, 12, 9, 8, 7, 4]
    profile = [(height, radius * rng.uniform(0.9, 1.1)) for height, radius in zip(stations, radii)]
    bench.add(cloth, upright(*profile, sides=9))


def main():
    """Builds, animates and exports the bottle, in the hand and on the ground, with its icon."""
    scene.reset(SEED)
    bench = Workbench()
    build_bottle(bench)
    build_rag(bench)
    rig = make_rig(bench, (0, 0, -10), BODY_RADIUS, {}, thumb=(-8, -38, 30))
    save_throwable("fire_bottle", bench, rig, icon_azimuth=30, icon_exposure=-0.3)


main()
