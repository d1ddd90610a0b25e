"""A hunting crossbow: a walnut tiller with a rusted steel prod, a stirrup, a long trigger and a bolt in the groove.

The string is two halves that swing about the prod's tips, on `Slide` and `Spare`, so that drawn they meet at the nut
and loosed they lie straight across. The bolt rides on `Bullet1`, and the same bolt, alone, is what flies and sticks.
"""

import numpy as np

from modelling import scene
from modelling.first_person import motions
from modelling.first_person.holds import Hold
from modelling.first_person.motions import at
from modelling.first_person.rig import Rig
from models.weapons import _finishes as finishes
from models.weapons._icons import save_icon
from models.weapons._gun import LEFT_SIDE, STILL, finger_off_trigger, save_gun, save_loose
from models.weapons._stock import block, carved, lettering, moved, rod, slab, strap, turned, without
from models.weapons._workbench import Workbench

SEED = 27
GROOVE = 48  # Height of the bolt's axis.
SIGHT_LINE = 62
NUT = 172  # Where the drawn string is caught, and the bolt's nock rests.
PROD, SPAN, SWEEP = 418, 300, 40  # The prod's middle, its half span, and how far back its tips are swept.
TIP = PROD - SWEEP
BOLT_LENGTH = 380
LOOSED = np.degrees(np.arctan2(TIP - NUT, SPAN))  # How far each half of the string swings when it is let go.
HALVES = {"Slide": -1, "Spare": 1}
PIVOTS = {"Slide": (-SPAN, TIP, GROOVE), "Spare": (SPAN, TIP, GROOVE), "Trigger": (0, 44, 8),
          "Bullet1": (0, NUT, GROOVE), "Muzzle": (0, NUT + BOLT_LENGTH, GROOVE)}
HIP = {"Place": (96, 262, -124), "Angle": (1.5, -2.5, 5), "Left": "support", "Right": "grip"}
AIMED = HIP | {"Place": (0, 190, -SIGHT_LINE), "Angle": STILL}
STRING_LOOSE = {"SlideTurn": (0, 0, LOOSED), "SpareTurn": (0, 0, -LOOSED)}
STRING_DRAWN = {"SlideTurn": STILL, "SpareTurn": STILL}
BOLT_GONE = {"Bullet1Move": (0, -900, -40)}  # Behind the eye, where nothing is drawn.
BOLT_HOME = {"Bullet1Move": STILL, "Bullet1Drop": STILL, "Bullet1Turn": STILL}


def build_stock(bench):
    """Walnut from the butt to the prod, with a pistol grip and the groove along the top."""
    walnut = finishes.wood(0x2B170D, 0x6A4024)
    bench.add(walnut, carved([
        ((54, 2), (54, 46), 36), ((28, 1), (26, 40), 35), ((16, -10), (2, 31), 31), ((8, -26), (-22, 19), 30),
        ((-4, -44), (-42, 10), 31), ((-20, -64), (-58, 5), 33), ((-46, -70), (-70, 6), 33), ((-62, -52), (-84, 12), 32),
        ((-130, -64), (-130, 14), 36), ((-300, -112), (-292, 4), 40)], 2.6, 16))
    bench.add(finishes.matte(0x231A14), carved([((-300, -113), (-292, 5), 41), ((-314, -112), (-306, 4), 39)], 2.6, 16))
    tiller = carved([((50, 2), (50, 46), 36), ((140, 0), (140, 46), 34), ((300, 8), (300, 46), 34),
                     ((400, 16), (400, 46), 44), ((446, 20), (446, 44), 40)], 3.4, 16)
    bench.add(walnut, without(tiller, block((0, 250, GROOVE), (7, 420, 8))))
    bench.detail(finishes.bright(), lettering("No 2217", (-17.2, 250, 26), 6, LEFT_SIDE))


def build_prod(bench):
    """The steel bow across the front, lashed to the tiller by an iron bridle, and the stirrup ahead of it."""
    rusted = finishes.metal(0x4D4036, worn=0x8E8478, rust=1.0)
    for side in (-1, 1):
        path = [(PROD - SWEEP * (x / SPAN) ** 2, side * x) for x in np.linspace(0, SPAN, 9)]
        bench.add(rusted, moved(strap(path, 9, 20), (0, 0, GROOVE), (0, 90, 0)), bevel=1.2)
        bench.add(finishes.metal(0x3B3631, rust=0.9), turned([(TIP - 9, 5), (TIP + 9, 5)], side * SPAN, GROOVE, 10))
    iron = finishes.metal(0x3A3733, worn=0x77716A, rust=0.9)
    bench.add(iron, block((0, PROD - 2, 31), (50, 16, 36)), block((0, PROD + 14, 31), (50, 6, 44)), bevel=1.5)
    for x in (-21, 21):
        bench.detail(finishes.bright(), moved(turned([(-1, 3), (1.2, 3)], 0, 0, 10), (x, PROD - 2, 49.6), (90, 0, 0)))
    stirrup = [(-22, PROD + 16, 40), (-34, PROD + 60, 30), (-36, PROD + 100, 18), (-22, PROD + 118, 12),
               (22, PROD + 118, 12), (36, PROD + 100, 18), (34, PROD + 60, 30), (22, PROD + 16, 40)]
    bench.add(rusted, rod(stirrup, 4.2, 8))
    hemp = finishes.matte(0x6E5F45, dirt=0.7)
    for y in (376, 384, 392):
        bench.detail(hemp, carved([((y, 1 + (y - 376) * 0.12), (y, 46.6), 37), ((y + 4, 1.5 + (y - 376) * 0.12),
                                                                                 (y + 4, 46.6), 37)], 3.2, 12))


def build_lock(bench):
    """The nut that holds the string, the sights, the trigger and its guard."""
    steel = finishes.metal(0x4A4744, worn=0x9A958C, rust=0.8)
    bench.add(steel, without(block((0, NUT - 8, 44), (30, 22, 14)), block((0, NUT + 6, 52), (6, 20, 10))), bevel=1.2)
    bench.add(finishes.bright(), turned([(NUT - 3, 6), (NUT + 3, 6)], 0, 44, 14))
    rear = slab([(112, 44), (112, SIGHT_LINE + 8), (126, SIGHT_LINE + 8), (128, 44)], 14)
    bench.add(steel, without(rear, turned([(108, 2.6), (132, 2.6)], 0, SIGHT_LINE)), bevel=0.8)
    bench.add(steel, slab([(PROD + 4, 46), (PROD + 8, SIGHT_LINE), (PROD + 11, SIGHT_LINE), (PROD + 14, 46)], 3),
              bevel=0.3)
    bench.detail(finishes.luminous(), turned([(PROD + 7, 1.1), (PROD + 11, 1.1)], 0, SIGHT_LINE - 1.5))
    guard = [(92, 2), (94, -12), (86, -24), (64, -30), (40, -28), (24, -20), (18, -10)]
    bench.add(finishes.metal(0x35332F, rust=0.8), strap(guard, 2.8, 11), bevel=0.6)
    bench.part("Trigger")
    bench.add(finishes.bright(), strap([(52, 6), (48, -6), (49, -16), (54, -22), (60, -24)], 3.5, 7), bevel=0.7)


def build_string(bench):
    """Each half runs from a prod tip to the nut, with the serving thicker where the fingers take it."""
    waxed = finishes.matte(0xB7A680, dirt=0.6)
    for bone, side in HALVES.items():
        bench.part(bone)
        tip, nut = np.array([side * SPAN, TIP, GROOVE]), np.array([side * 4, NUT, GROOVE])
        serving = [tuple(nut + (tip - nut) * share) for share in (0.05, 0.3)]
        bench.add(waxed, rod([tuple(tip), tuple(nut)], 1.7, 6))
        bench.add(finishes.matte(0x4A3B2C, dirt=0.6), rod(serving, 2.3, 6))


def build_bolt(bench, nock, z=0.0):
    """A birch bolt with its nock at `nock`, three leather vanes and a forged point."""
    birch = finishes.wood(0x5C452C, 0x9C7C55, stretch=(1, 0.02, 1))
    bench.add(birch, turned([(nock, 3.2), (nock + 6, 4), (nock + BOLT_LENGTH - 32, 4)], 0, z, 10))
    vane = [(nock + 8, 3.5), (nock + 22, 9.5), (nock + 70, 9.5), (nock + 76, 3.5)]
    leather = finishes.matte(0x4C2A1C, dirt=0.6)
    for angle in (0, 120, 240):
        bench.add(leather, moved(slab(vane, 1.2), (0, 0, z), (0, angle, 0)))
    point = finishes.metal(0x4B4844, worn=0xA8A39A, rust=0.9)
    end = nock + BOLT_LENGTH
    bench.add(point, turned([(end - 34, 4.3), (end - 22, 5.2), (end - 14, 4.6), (end - 4, 1.6), (end, 0.4)], 0, z, 12),
              bevel=0.3)
    bench.detail(finishes.matte(0x2A1E16), turned([(nock + 80, 4.3), (nock + 86, 4.3)], 0, z, 10))


def make_rig(bench):
    """The right hand round the wrist of the stock, the left under the fore-end, on the string or on a bolt."""
    hooked = {"Thumb": (-12, 15, 25, 25), "Index": (0, 35, 75, 45), "Middle": (0, 42, 80, 45), "Ring": (0, 60, 90, 50),
              "Little": (0, 70, 90, 50)}
    taken = np.array([-SPAN, TIP, GROOVE]) + 0.83 * np.array([SPAN, NUT - TIP, 0])  # Loosed, this is the middle.

    def near(*offset):
        return tuple(np.add(PIVOTS["Bullet1"], (0, 70, 0)) + offset)

    holds = {
        "grip": Hold("Right", "Item", (33, -10, -30), (0.1, 1, -0.16), (1, -0.1, 0.16),
                     tips={"Index": (3, 52, -10), "Thumb": (-22, -6, 14)}),
        "support": Hold("Left", "Item", (4, 300, -12), (0.68, 0.7, 0.16), (-0.15, 0.3, -1),
                        tips={"Thumb": (-34, 314, 32)}),
        "string": Hold("Left", "Slide", tuple(taken + (-34, -10, -14)), (0.35, 0.8, 0.45), (-0.9, 0.3, -0.3),
                       angles=hooked),
        "bolt": Hold("Left", "Bullet1", near(-60, 22, -16), (0.42, 0.62, 0.66), (-0.9, 0.35, 0.1),
                     tips={"Thumb": near(-4, -6, -4), "Index": near(-5, 20, 8), "Middle": near(-9, 24, -3)},
                     angles={"Ring": (0, 55, 85, 50), "Little": (0, 62, 85, 50)}),
    }
    bench.fit(*holds.values())
    return Rig(holds, PIVOTS, {})


def reloading():
    """The bow is tipped up, the left hand draws the string to the nut by 1.05 s, then fetches a bolt and lays it."""
    gun = {0.15: at((-4, -10, 18), (8, 6, 6)), 0.4: at((-20, -30, 60), (22, 14, 12)),
           0.7: at((-24, -40, 66), (24, 16, 12)), 1.05: at((-22, -36, 62), (23, 15, 12)),
           1.15: at((-20, -30, 56), (20, 14, 11)), 1.5: at((-10, -10, 30), (9, 8, 8)),
           1.85: at((-8, -6, 26), (8, 7, 7)), 1.95: at((-8, -4, 22), (7, 6, 6)), 2.3: at((0, 0, -2), (0, 0, 0))}
    string = {0: STRING_LOOSE, 0.5: STRING_LOOSE, 0.95: STRING_DRAWN}
    hand = {0.12: {"Left": "support", "LeftMove": (-40, -30, 40)},
            0.4: {"Left": "string", "LeftMove": (0, 20, 10)}, 0.5: {"Left": "string", "LeftMove": STILL},
            1.05: {"Left": "string", "LeftMove": STILL}, 1.2: {"Left": "string", "LeftMove": (-60, -60, -160)},
            1.3: {"Left": "bolt", "LeftMove": STILL}, 1.9: {"Left": "bolt", "LeftMove": STILL},
            2.05: {"Left": "bolt", "LeftMove": (-40, -30, -60)}, 2.3: {"Left": "support", "LeftMove": STILL}}
    bolt = {0: BOLT_GONE, 1.2: BOLT_GONE,
            1.22: {"Bullet1Move": STILL, "Bullet1Drop": (-160, -160, -420), "Bullet1Turn": (-20, 0, 30)},
            1.45: {"Bullet1Move": STILL, "Bullet1Drop": (-30, 10, -60), "Bullet1Turn": (-6, 0, 8)},
            1.6: {"Bullet1Move": (0, -40, 22), "Bullet1Drop": STILL, "Bullet1Turn": (-5, 0, 0)},
            1.75: BOLT_HOME | {"Bullet1Move": (0, -6, 4)}, 1.8: BOLT_HOME}
    return motions.merged(gun, string, hand, bolt)


def make_clips(rig):
    """All the crossbow's clips."""
    release = {0: STRING_DRAWN | BOLT_HOME, 0.033: STRING_LOOSE | {"Bullet1Move": (0, 260, 0)},
               0.034: STRING_LOOSE | BOLT_GONE, 0.45: STRING_LOOSE | BOLT_GONE}
    return [*motions.carrying(rig, HIP, 0.7), *motions.shooting(rig, HIP, AIMED, 0.45, 30, 5, release),
            motions.keyed(rig, "Reload", 2.5, HIP, reloading(), finger_off_trigger(0.1, 2.2))]


def main():
    """Builds, animates and exports the crossbow, and the bolt that it shoots."""
    scene.reset(SEED)
    bench = Workbench()
    build_stock(bench)
    build_prod(bench)
    build_lock(bench)
    build_string(bench)
    bench.part("Bullet1")
    build_bolt(bench, NUT, GROOVE)
    rig = make_rig(bench)
    save_gun("crossbow", bench, rig, make_clips(rig), icon_lean=10)
    loose = Workbench()
    build_bolt(loose, -BOLT_LENGTH / 2)
    bolt = loose.loose_mesh("CrossbowBolt", 256)
    save_icon("crossbow_ammunition", bolt, azimuth=60, elevation=20, lean=-30, exposure=-0.3)
    save_loose("crossbow_bolt", bolt)


main()
