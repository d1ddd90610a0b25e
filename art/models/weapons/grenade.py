"""A fragmentation grenade: a chipped olive egg with a yellow band, a steel fuse, its spoon and the pull ring."""

import numpy as np

from modelling import export, scene
from modelling.first_person import armature, motions
from modelling.first_person.holds import around_shaft, hanging
from modelling.first_person.motions import at
from modelling.first_person.rig import Rig
from models.weapons import _finishes as finishes
from models.weapons._icons import save_icon
from models.weapons._stock import moved, rod, strap, turned
from models.weapons._workbench import Workbench, lay_down

SEED = 53
OLIVE, YELLOW = 0x4B5232, 0xB8912A
UPRIGHT = (90, 0, 0)  # Stands a piece from the lathe on its end.
BODY_RADIUS = 31
FUSE_TOP = 60
RING_CENTRE = (20, -4, 50)
PIVOTS = {"Lever": (0, -8, FUSE_TOP - 4)}
STANCE = {"Place": (140, 300, -125), "Angle": (14, -16, 6), "Left": "rest", "Right": "grip"}
THROW_SECONDS = 1.2
RELEASE = 0.9  # The item leaves the hand, and the model is hidden, at this moment of both throws.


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
    bench.add(spoon, moved(strap([(-6, FUSE_TOP - 1), (-13, FUSE_TOP - 3), (-24, 47), (-32, 33), (-35, 16), (-34, 0),
                                  (-31, -14)], 1.8, 15), (0, 0, 0)), bevel=0.3)
    angles = np.linspace(0, 2 * np.pi, 25)
    ring = [(RING_CENTRE[0] + 11 * np.cos(a), RING_CENTRE[1], RING_CENTRE[2] + 11 * np.sin(a)) for a in angles]
    bench.add(finishes.bright(), rod(ring, 1.3, 6), rod([(9, -4, 53), (RING_CENTRE[0] - 11, -4, 50)], 1.0, 6))


def make_rig(bench):
    """The right fist closes on the body with the spoon in the palm; the left hand waits below the view."""
    grip = around_shaft("Right", "Item", (0, 0, -4), BODY_RADIUS, (0, 0, 200), thumb=(-8, -36, 36))
    bench.fit(grip)
    return Rig({"grip": grip, "rest": hanging("Left")}, PIVOTS, {})


def make_throws(rig):
    """The long throw goes back over the shoulder and whips forward; the short one lobs from below."""
    over = {0.12: at((20, -20, 30), (10, 0, 4)), 0.45: at((90, -190, 230), (55, -10, 25)),
            0.62: at((100, -230, 260), (62, -12, 28)), 0.8: at((30, 120, 120), (-5, 5, 5)),
            RELEASE: at((-30, 320, -20), (-45, 8, -10)), THROW_SECONDS: at((-80, 160, -420), (-70, 10, -20))}
    under = {0.15: at((0, -30, -60), (-8, 0, 0)), 0.55: at((20, -90, -220), (-30, 4, 0)),
             0.78: at((0, 120, -60), (10, 0, -4)), RELEASE: at((-10, 260, 10), (28, 0, -6)),
             THROW_SECONDS: at((-20, 180, -380), (-20, 0, -10))}
    return [motions.keyed(rig, "LongThrow", THROW_SECONDS, STANCE, over),
            motions.keyed(rig, "ShortThrow", THROW_SECONDS, STANCE, under)]


def main():
    """Builds, animates and exports the grenade, in the hand and on the ground, with its icon."""
    scene.reset(SEED)
    bench = Workbench()
    build_body(bench)
    build_lever(bench)
    rig = make_rig(bench)
    held = bench.held_mesh("Grenade")
    save_icon("grenade", held, azimuth=30, elevation=18, lean=-8, exposure=-0.5)
    clips = motions.carrying(rig, STANCE, 0.5) + make_throws(rig)
    armature.save("weapons/grenade", armature.assemble(rig, [held], clips))
    scene.remove(held)
    export.save_model("items/grenade", [lay_down(bench.loose_mesh("GrenadeWorld", 512), (0, 90, 0))],
                      export_animations=False)


main()
