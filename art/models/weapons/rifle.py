"""An assault rifle of pressed steel, with a slotted heat shield, a ring sight and a curved, taped magazine."""

import numpy as np

from modelling import scene
from modelling.first_person import motions
from modelling.first_person.holds import Hold
from modelling.first_person.motions import at
from modelling.first_person.rig import Rig
from models.weapons import _cartridges as cartridges
from models.weapons import _finishes as finishes
from models.weapons._gun import LEFT_SIDE, STILL, finger_off_trigger, firing_hold, save_gun
from models.weapons._stock import bar, block, carved, hoop, lettering, pin, rod, slab, strap, turned, without
from models.weapons._workbench import Workbench

SEED = 22
BORE, SIGHT_LINE = 36, 90
BOLT_BACK = (0, -85, 0)
PIVOTS = {"Slide": (0, 170, 50), "Magazine": (0, 156, 6), "Trigger": (0, 44, 10), "Lever": (-18, -4, 20),
          "Bullet1": (0, 98, 22), "Muzzle": (0, 592, BORE), "CasingEjection": (20, 120, 48),
          "MagazineEjection": (0, 140, -70)}
HIP = {"Place": (108, 270, -138), "Angle": (1, -3, 4), "Left": "support", "Right": "grip"}
AIMED = HIP | {"Place": (0, 175, -SIGHT_LINE), "Angle": STILL}


def build_receiver(bench):
    """The pressed body with its ribbed cover, the grip and the trigger guard."""
    paint = finishes.metal(0x41463F)
    lower = slab([(-66, 14), (-66, 42), (204, 42), (204, 10), (170, 6), (164, -6), (92, -12), (86, 4), (-40, 4)], 34)
    bench.add(paint, lower, bevel=2)
    cover = without(bar([(18, 40), (18, 56), (15, 63.5), (8, 68)], -64, 200), block((-18, 128, 50), (10, 112, 7)),
                    block((18, 122, 50), (12, 66, 15)), slab([(-70, 46), (-63, 52), (-48, 70), (-70, 70)], 50))
    bench.add(finishes.blued(), cover, *(bar([(18.9, 41), (18.9, 56.4), (15.7, 64.3), (8.3, 69)], y, y + 6)
                                         for y in (8, 30, 52)), bevel=0.7)
    bench.add(finishes.bright(), block((0, -64, 50), (11, 8, 8)), bevel=1.2)
    bench.add(paint, strap([(84, 2), (84, -17), (77, -25), (46, -26), (32, -23), (20, -19)], 2.6, 13),
              slab([(86, -8), (91, -8), (90, -34), (85, -36)], 12), bevel=0.6)
    bench.add(finishes.wood(0x2A130C, 0x57291A, chequered=True),
              carved([((-38, 6), (30, 6), 27), ((-24, -8), (24, -8), 27), ((-27, -22), (20, -22), 29),
                      ((-39, -50), (13, -50), 31), ((-48, -80), (4, -80), 30), ((-52, -98), (4, -102), 31)]))
    bench.detail(paint, slab([(100, 12), (158, 14), (158, 26), (100, 26)], 35.8), block((0, 70, 35), (35.6, 240, 3)),
                 bevel=0.8)
    rivets = ((-54, 20), (-54, 30), (-34, 12), (74, 12), (178, 16), (192, 18), (192, 28), (98, -3), (156, 2))
    bench.detail(finishes.bright(), *(pin(y, z, 17.9, 2.3) for y, z in rivets), bevel=0.7)
    bench.detail(finishes.matte(0xC9C2A8), lettering("30  3  1  0", (-17, 12, 29.5), 6, LEFT_SIDE),
                 lettering("VK-58  7714", (-17, 58, 22), 7, LEFT_SIDE))
    bench.detail(finishes.hollow(), block((0, 128, 50), (26.4, 110, 6)))
    bench.screw(44, 11, 17)


def build_front(bench):
    """The handguard, heat shield, barrel and muzzle brake."""
    guard = carved([((y, low), (y, 48), width) for y, low, width in (
        (204, 8, 38), (214, 4, 45), (240, 9, 44), (300, 12, 43), (345, 14, 41), (362, 17, 36))], 3.4)
    bench.add(finishes.wood(), guard)
    slots = (block((side * 16, y, 56), (12, 17, 6)) for side in (-1, 1) for y in range(226, 350, 28))
    bench.add(finishes.metal(0x41463F), without(bar([(17, 44), (16.5, 60), (12, 66), (6, 68)], 199, 360), *slots))
    bench.detail(finishes.hollow(), block((0, 282, 56), (20.4, 136, 6)))
    bench.add(finishes.blued(), bar([(9, 13), (18.5, 22), (19, 48), (17.5, 61), (8, 69.5)], 358, 369),
              slab([(424, 24), (446, 24), (446, 46), (432, 65), (424, 65)], 19), bevel=1.2)
    bench.add(finishes.blued(), turned([(365, 10), (400, 9), (540, 8)], z=BORE), turned([(365, 7), (426, 7)], z=57),
              turned([(540, 9), (544, 12), (584, 12), (592, 9.5)], z=BORE), rod([(0, 365, 20), (0, 520, 20)], 2.6, 6))
    bench.detail(finishes.hollow(), turned([(588, 5), (592.3, 5)], z=BORE),
                 *(block((0, y, BORE), (24.2, 6, 8)) for y in (554, 565, 576)))
    bench.add(finishes.matte(0x6A6650), carved([((y, 12), (y, 68.8), 43.5) for y in (326, 342)], 4))
    bench.screw(222, 28, 22.2, 3.2)


def build_sights(bench):
    """A ring between guards at the back, and a post in a hood at the front."""
    steel = finishes.metal(0x2B2D30)
    bench.add(steel, slab([(-40, 66), (-36, 74), (-4, 74), (2, 66)], 24),
              *(slab([(-34, 73), (-29, 88), (-20, 88), (-8, 73)], 2.4, x) for x in (-11, 11)),
              slab([(502, 16), (524, 16), (524, 48), (518, 79), (508, 79), (502, 48)], 13), bevel=0.7)
    bench.add(steel, hoop(-26, -23.5, 4.6, 6.2, SIGHT_LINE, sides=20), block((0, -24.7, 79), (5, 2.4, 10.4)),
              hoop(506, 520, 11.5, 13.2, SIGHT_LINE, sides=14), rod([(10, -14, 72), (17, -14, 72)], 5, 10))
    bench.add(finishes.luminous(), block((0, 513, SIGHT_LINE - 2), (2.8, 3, 4)))
    bench.add(steel, block((0, 513, SIGHT_LINE - 8), (3.2, 3.4, 8)))


def build_stock(bench):
    """A folding frame of tube, wrapped in cloth where the cheek rests."""
    bench.add(finishes.blued(), slab([(-84, 16), (-84, 42), (-66, 46), (-66, 12)], 28), bevel=2)
    bench.add(finishes.blued(), rod([(0, -80, 33), (0, -290, 27)], 8, 10), rod([(0, -80, 22), (0, -290, -58)], 6))
    bench.add(finishes.matte(0x4E4C3A), rod([(0, -120, 32), (0, -230, 28.7)], 10.5, 10))
    bench.add(finishes.matte(0x232323), slab([(-286, 40), (-302, 38), (-298, -15), (-304, -72), (-286, -70)], 32),
              bevel=4)


def magazine_outline(start, end, margin=0.0):
    """The side view of the magazine's curve between two shares of its length."""
    angles = np.radians(np.linspace(start * 36, end * 36, 2 + int((end - start) * 5)))

    def arc(radius):
        return [(400 - radius * np.cos(angle), 16 - radius * np.sin(angle)) for angle in angles]

    return arc(304 + margin) + arc(244 - margin)[::-1]


def build_moving_parts(bench):
    """The bolt with its handle on the left, the trigger, the selector and the magazine."""
    bench.part("Slide")
    bench.add(finishes.bright(), block((8, 122, 50), (14, 68, 14)), bevel=1)
    bench.add(finishes.bright(), rod([(-10, 174, 50), (-32, 174, 53)], 3.2))
    bench.add(finishes.blued(), rod([(-30, 174, 52.7), (-46, 174, 55)], 6, 10), bevel=1.6)
    bench.part("Trigger")
    bench.add(finishes.bright(), strap([(45, 7), (43, -2), (43.5, -9), (46, -15), (50, -19)], 3.5, 7), bevel=0.7)
    bench.part("Lever")
    bench.add(finishes.bright(), slab([(-10, 16), (-10, 24), (-2, 26), (20, 21), (20, 15), (-2, 14)], 4, -19), bevel=1)
    bench.part("Magazine")
    resin = finishes.metal(0x6B3A1E, worn=0xA9784C, rust=0.3)
    bench.add(resin, slab(magazine_outline(0, 1), 24), bevel=2.2)
    bench.add(finishes.blued(), slab(magazine_outline(0.98, 1.02, 2), 27), bevel=1)
    bench.detail(resin, *(slab(magazine_outline(0.2, 0.94, -inset), width) for inset, width in ((10, 25), (24, 25.9))),
                 bevel=0.4)
    bench.detail(finishes.matte(0x2F4A63), slab(magazine_outline(0.62, 0.78, 0.3), 26.05))
    bench.part("Bullet1")
    cartridges.metallic(bench, cartridges.RIFLE_CASE, cartridges.RIFLE_BULLET, (0, 98, 20))


def make_rig(bench):
    """The left hand under the handguard, round the magazine or hooked on the bolt's handle."""
    hooked = {"Thumb": (-12, 15, 25, 25), "Index": (0, 35, 75, 45), "Middle": (0, 42, 80, 45), "Ring": (0, 60, 90, 50),
              "Little": (0, 70, 90, 50)}
    holds = {
        "grip": firing_hold(),
        "support": Hold("Left", "Item", (2, 290, -9), (0.68, 0.7, 0.16), (-0.15, 0.3, -1),
                        tips={"Thumb": (-31, 306, 36)}),
        "magazine": Hold("Left", "Magazine", (-30, 160, -74), (0.12, 0.9, 0.42), (-1, 0.1, 0),
                         tips={"Thumb": (-22, 112, -22)}),
        "bolt": Hold("Left", "Slide", (-66, 166, 34), (0.25, 0.85, 0.45), (-0.9, 0.3, -0.3), angles=hooked),
    }
    bench.fit(*holds.values())
    return Rig(holds, PIVOTS, {"Bullet1": "Magazine", "MagazineEjection": "Magazine"})


def magazine_change():
    """The magazine is rocked out at 0.5 s and let fall; a fresh one is hooked in and locks at 1.7 s."""
    def magazine(depth, rock, drop=STILL):
        return {"MagazineMove": (0, depth * 0.25, -depth), "MagazineTurn": (rock, 0, 0), "MagazineDrop": drop}

    gun = {0.12: at((3, 0, -7), (-2, -3, 0)), 0.42: at((-6, 30, 58), (13, 26, 14)),
           0.53: at((-8, 34, 55), (12, 28, 15)),
           0.66: at((-2, 28, 70), (17, 25, 13)), 1.05: at((0, 30, 62), (14, 30, 14)),
           1.5: at((-6, 36, 72), (17, 38, 18)), 1.63: at((-6, 36, 72), (17, 39, 18)),
           1.73: at((0, 28, 86), (21, 33, 17)), 1.88: at((-6, 30, 60), (13, 26, 13))}
    feed = {0.48: magazine(0, 0), 0.58: magazine(3, 16), 0.7: magazine(55, 22, (-15, 0, -10)),
            0.93: magazine(90, 5, (-90, -120, -340)), 1.1: magazine(90, 0, (-70, -150, -350)),
            1.38: magazine(48, 24, (-10, 0, -8)), 1.52: magazine(5, 19), 1.61: magazine(2, 16), 1.7: magazine(0, 0)}
    hand = {0.08: {"Left": "support", "LeftMove": STILL}, 0.24: {"LeftMove": (-38, 0, -25)},
            0.42: {"Left": "magazine", "LeftMove": STILL}, 1.8: {"Left": "magazine", "LeftMove": STILL}}
    return motions.merged(gun, feed, hand)


def make_clips(rig):
    """All the rifle's clips."""
    cycle = {0.033: {"SlideMove": BOLT_BACK}, 0.1: {"SlideMove": STILL}}
    regrip = {1.95: {"LeftMove": (-40, 0, -22)}, 2.15: at((1, 3, -7), (-1.5, -2, 0), Left="support", LeftMove=STILL)}
    rack = {1.95: {"LeftMove": (-35, 0, 0)},
            2.12: at((-4, 40, 24), (6, 16, 10), Left="bolt", LeftMove=STILL, SlideMove=STILL),
            2.3: at((-4, 24, 28), (9, 19, 12), Left="bolt", LeftMove=STILL, SlideMove=BOLT_BACK),
            2.34: {"SlideMove": BOLT_BACK, "LeftMove": (-8, -3, 0)},
            2.4: at((-2, 46, 16), (3, 12, 8), SlideMove=STILL, Left="bolt", LeftMove=(-40, -90, -12)),
            2.57: {"LeftMove": (-45, -35, -35)},
            2.76: at((1, 3, -7), (-1.5, -2, 0), Left="support", LeftMove=STILL)}
    flick = {0.15: at((-4, 6, 10), (2, 13, 4), RightThumb=(-22, -8, -5), LeverTurn=STILL),
             0.25: at((-4, 6, 7), (1.4, 15, 4), RightThumb=(10, 8, 4), LeverTurn=(-35, 0, 0)),
             0.42: at((0, 0, -2), (0, -1, 0))}
    return [*motions.carrying(rig, HIP, 0.7), *motions.shooting(rig, HIP, AIMED, 0.2, 24, 2.4, cycle),
            motions.keyed(rig, "FireMode", 0.6, HIP, flick),
            motions.keyed(rig, "Reload", 2.4, HIP, magazine_change(), regrip, finger_off_trigger(0.2, 2.1)),
            motions.keyed(rig, "EmptyReload", 3.0, HIP, magazine_change(), rack, finger_off_trigger(0.2, 2.7))]


def main():
    """Builds, animates and exports the rifle."""
    scene.reset(SEED)
    bench = Workbench()
    for build in (build_receiver, build_front, build_sights, build_stock, build_moving_parts):
        build(bench)
    rig = make_rig(bench)
    save_gun("rifle", bench, rig, make_clips(rig), icon_lean=35)


main()
