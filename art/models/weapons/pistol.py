"""A heavy service pistol with a faceted slide, an open hammer and chequered wooden grips."""

import numpy as np

from modelling import scene
from modelling.first_person import motions
from modelling.first_person.holds import Hold
from modelling.first_person.motions import at
from modelling.first_person.rig import Rig
from models.weapons import _cartridges as cartridges
from models.weapons import _finishes as finishes
from models.weapons._gun import LEFT_SIDE, RIGHT_SIDE, STILL, finger_off_trigger, firing_hold, save_gun
from models.weapons._stock import bar, block, carved, lettering, pin, rod, slab, strap, turned, without
from models.weapons._workbench import Workbench

SEED = 21
BORE, SIGHT_LINE = 37, 55
SLIDE_BACK = (0, -34, 0)
WELL = np.array([0, -0.27, -0.963])  # Down the grip.
PIVOTS = {"Slide": (0, 0, BORE), "Magazine": (0, -10, -45), "Trigger": (0, 44, 10), "Hammer": (0, -42, 22),
          "Lever": (-13, 44, 16), "Bullet1": (0, -9, 13), "Muzzle": (0, 156, BORE), "CasingEjection": (12, 36, 46),
          "MagazineEjection": (0, -10, -45)}
HIP = {"Place": (100, 345, -96), "Angle": (1, -1, 8), "Left": "support", "Right": "grip"}
AIMED = HIP | {"Place": (0, 320, -SIGHT_LINE), "Angle": STILL}


def build_frame(bench):
    """The frame, grips, barrel and trigger guard."""
    steel = finishes.metal(0x474A47)
    bench.add(steel, slab([(-58, 15), (-55, 19), (-44, 22), (136, 22), (136, 12), (130, 7), (82, 7), (76, 4), (30, 4),
                           (22, -4), (-24, -4), (-31, 6), (-41, 11)], 24), bevel=1.6)
    bench.add(steel, carved([((-29, 6), (29, 6), 23), ((-24, -8), (24, -8), 24), ((-27, -22), (20, -22), 24),
                             ((-39, -50), (13, -50), 24), ((-48, -76), (6, -76), 24), ((-50, -91), (5, -91), 25)], 4))
    bench.add(steel, strap([(76, 6), (78, -8), (78, -19), (72, -24), (46, -25), (32, -22), (20, -19)], 3.2, 10),
              bevel=0.7)
    panel = [(-19, 2), (-14, 6), (15, 6), (18, 1), (-1, -82), (-5, -86), (-39, -86), (-42, -80), (-32, -48), (-21, -20)]
    bench.add(finishes.wood(chequered=True), slab(panel, 31), bevel=3)
    bench.add(finishes.bright(), turned([(18, 8.5), (54, 8.5), (55, 7), (155, 7), (156, 6.2)], z=BORE, sides=14),
              turned([(120, 3.4), (151, 3.4)], z=25.5, sides=8), rod([(-14.5, 23, -11), (0, 23, -11)], 3.8))
    bench.add(finishes.blued(), slab([(-42, 14), (-24, 15), (-22, 20), (-38, 21), (-44, 19)], 30), bevel=0.9)
    bench.detail(finishes.hollow(), turned([(150, 4.6), (156.3, 4.6)], z=BORE),
                 *(block((0, y, 10), (24.3, 3.5, 5)) for y in (96, 106, 116)))
    bench.detail(finishes.matte(0xA3261B), pin(-18, 17, 12.2, 1.4))
    for y, z, half_width in ((-2, -6, 15.5), (-20, -74, 15.5), (66, 14, 12)):
        bench.screw(y, z, half_width)


def build_slide(bench):
    """The slide with its port, serrations and three-dot sights."""
    bench.part("Slide")
    body = bar([(13, 22.4), (13, 40), (10.6, 46.4), (5.5, 49.5)], -44, 152)
    without(body, block((9, 36, 48), (24, 36, 19)), slab([(-50, 30), (-43.9, 34), (-40, 52), (-50, 52)], 40),
            slab([(137, 20), (153, 29), (160, 20)], 40), block((0, -45, 34), (8, 10, 28)),
            *(block((side * 14.6, 122, 36), (6, 70, 30), (0, 0, side * 1.2)) for side in (-1, 1)),
            *(block((side * 13.4, y, 34), (3, 2.4, 18), (-10, 0, 0)) for side in (-1, 1) for y in range(-33, -2, 6)))
    bench.add(finishes.blued(), body, bevel=0.55)
    rear = slab([(-37, 48), (-36, SIGHT_LINE), (-31, SIGHT_LINE), (-22, 48)], 18)
    bench.add(finishes.metal(0x26282B), without(rear, block((0, -30, 56), (5.2, 30, 9.4))),
              slab([(136, 49), (137, SIGHT_LINE), (141, SIGHT_LINE), (148, 49)], 3.8), bevel=0.35)
    bench.detail(finishes.luminous(), *(turned([(y, 1.25), (y + 2, 1.25)], x, z)
                                        for x, y, z in ((-5.6, -36.7, 52.6), (5.6, -36.7, 52.6), (0, 136.2, 53.2))))
    bench.detail(finishes.hollow(), *(block((x, 96, 49.4), (0.6, 76, 0.5)) for x in (-3, -1, 1, 3)))
    bench.detail(finishes.bright(), lettering("OSA-9   No 40417", (-13, 44, 30), 6, LEFT_SIDE),
                 lettering("9 mm", (13, 66, 30), 6, RIGHT_SIDE), block((12.6, 8, 40), (1.6, 18, 3)))


def build_small_parts(bench):
    """The trigger, hammer, slide catch and magazine."""
    bench.part("Trigger")
    bench.add(finishes.bright(), strap([(45, 7), (43, -2), (43.5, -9), (46, -15), (50, -19)], 3.5, 7), bevel=0.7)
    bench.part("Hammer")
    spur = slab([(-40, 19), (-39, 27), (-46, 36), (-52, 41), (-58, 40), (-60, 35), (-56, 30), (-49, 27), (-46, 19)], 7)
    bench.add(finishes.blued(), without(spur, pin(-54, 35.5, 6, 2.4, 8)), bevel=0.6)
    bench.part("Lever")
    bench.add(finishes.blued(), slab([(48, 13), (48, 19), (24, 21), (14, 21), (14, 15), (26, 14)], 3.4, -13.4),
              bevel=0.8)
    bench.part("Magazine")
    bench.add(finishes.metal(0x55585A), slab([(-13, 9), (21, 9), (-5, -92), (-41, -92)], 17),
              slab([(-50, -91.5), (6, -91.5), (9, -95), (7, -99), (-49, -99)], 25), bevel=1.3)
    bench.detail(finishes.hollow(), *(pin(2 + z * 0.27, z, 8.7, 1.7) for z in range(-80, 0, 12)))
    bench.part("Bullet1")
    cartridges.metallic(bench, cartridges.PISTOL_CASE, cartridges.PISTOL_BULLET, PIVOTS["Bullet1"])


def make_rig(bench):
    """Both hands on the grip, and the left under the magazine or over the slide."""
    holds = {
        "grip": firing_hold(),
        "support": Hold("Left", "Item", (-37, 20, -50), (0.12, 1, -0.12), (-1, 0.1, -0.12),
                        tips={"Thumb": (-22, 44, 4)}),
        "magazine": Hold("Left", "Magazine", (4, 4, -120), (0.55, 0.8, 0.2), (-0.3, 0.2, -1),
                         tips={"Thumb": (-21, -8, -62)},
                         angles={"Index": (0, 40, 50, 25), "Middle": (0, 34, 48, 25), "Ring": (0, 36, 50, 25),
                                 "Little": (0, 40, 50, 25)}),
        "slide": Hold("Left", "Slide", (-16, 14, 76), (0.85, 0.2, 0.5), (-0.55, 0, 1), tips={"Thumb": (-22, -42, 40)}),
    }
    bench.fit(*holds.values())
    return Rig(holds, PIVOTS, {"Bullet1": "Magazine", "MagazineEjection": "Magazine"})


def magazine_change():
    """The gun is tipped, the magazine falls at 0.3 s, and a fresh one is slapped home at 1.2 s."""
    def magazine(depth, drop=STILL, tumble=STILL):
        return {"MagazineMove": WELL * depth, "MagazineDrop": drop, "MagazineTurn": tumble}

    gun = {0.1: at((3, 0, -5), (-2, -3, 0)), 0.3: at((-8, 10, 58), (16, 14, 14)), 0.4: at((-10, 12, 50), (14, 12, 15)),
           0.8: at((-4, 20, 84), (25, 36, 24)), 1.13: at((-6, 20, 80), (24, 38, 25)),
           1.23: at((2, 22, 97), (30, 34, 23)), 1.37: at((-10, 18, 66), (18, 24, 18))}
    feed = {0.27: magazine(0), 0.4: magazine(90), 0.57: magazine(130, (0, -30, -330), (-30, 20, 0)),
            0.7: magazine(130, (-70, -70, -300), (-10, 25, 0)), 0.93: magazine(122, (-6, 0, -12), (-4, 6, 0)),
            1.02: magazine(92), 1.12: magazine(40), 1.2: magazine(0)}
    hand = {0.07: {"Left": "support", "LeftMove": STILL}, 0.25: {"Left": "support", "LeftMove": (-60, -40, -90)},
            0.42: {"Left": "support", "LeftMove": (-90, -80, -280)}, 0.62: {"Left": "magazine", "LeftMove": STILL},
            1.27: {"Left": "magazine", "LeftMove": STILL}}
    thumb = {0.15: {"RightThumb": STILL}, 0.27: {"RightThumb": (6, 18, 25)}, 0.45: {"RightThumb": STILL}}
    return motions.merged(gun, feed, hand, thumb)


def make_clips(rig):
    """All the pistol's clips."""
    cycle = {0.033: {"SlideMove": SLIDE_BACK, "HammerTurn": (35, 0, 0)}, 0: {"HammerTurn": (-35, 0, 0)},
             0.1: {"SlideMove": STILL, "HammerTurn": STILL}}
    regrip = {1.42: {"LeftMove": (-32, 0, -14)}, 1.6: at((1, 3, -5), (-2, -2, 0), Left="support", LeftMove=STILL)}
    locked_open = {time: {"SlideMove": SLIDE_BACK, "HammerTurn": (35, 0, 0)} for time in (0, 1.62)}
    rack = {1.45: {"LeftMove": (-85, -10, 30)},
            1.6: at((-14, 10, 14), (8, -16, 16), Left="slide", LeftMove=STILL),
            1.73: at((-14, 4, 16), (11, -19, 16), Left="slide", LeftMove=STILL, SlideMove=(0, -43, 0),
                     HammerTurn=(40, 0, 0)),
            1.8: at((-12, 28, 8), (2, -12, 12), SlideMove=STILL, HammerTurn=STILL),
            1.87: {"Left": "slide", "LeftMove": (-50, -45, 5)}, 2.02: {"LeftMove": (-75, -15, -20)},
            2.17: at((1, 2, -5), (-2, 1, 0), Left="support", LeftMove=STILL)}
    join = {0: {"LeftMove": (-90, -30, -60)}, 0.2: {"LeftMove": (-45, -15, -35)}, 0.4: {"LeftMove": STILL}}
    return [*motions.carrying(rig, HIP, 0.6, join), *motions.shooting(rig, HIP, AIMED, 0.3, 34, 12, cycle),
            motions.keyed(rig, "Reload", 1.8, HIP, magazine_change(), regrip, finger_off_trigger(0.15, 1.5)),
            motions.keyed(rig, "EmptyReload", 2.4, HIP, magazine_change(), locked_open, rack,
                          finger_off_trigger(0.15, 2.1))]


def main():
    """Builds, animates and exports the pistol."""
    scene.reset(SEED)
    bench = Workbench()
    build_frame(bench)
    build_slide(bench)
    build_small_parts(bench)
    rig = make_rig(bench)
    save_gun("pistol", bench, rig, make_clips(rig), icon_lean=12)


main()
