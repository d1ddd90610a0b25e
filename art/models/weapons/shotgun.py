"""A forester's side-by-side shotgun that breaks open, with outside hammers and a stock mended with wire."""

import numpy as np

from modelling import scene
from modelling.creatures.shapes import turn
from modelling.first_person import motions
from modelling.first_person.holds import Hold
from modelling.first_person.motions import at
from modelling.first_person.rig import Rig
from models.weapons import _cartridges as cartridges
from models.weapons import _finishes as finishes
from models.weapons._gun import STILL, save_gun
from models.weapons._stock import bar, block, carved, hoop, lettering, moved, rod, slab, strap, turned
from models.weapons._workbench import Workbench

SEED = 23
BORE, BORE_X = 38, 12.2
BEAD = (0, 588, 57)
BREECH, MUZZLE = 84, 600
BREAK_DEGREES = 36
SHELLS = {"Bullet1": -BORE_X, "Bullet2": BORE_X}
HAMMERS = {"Hammer": 17, "Spare": -17}
PIVOTS = {"Slide": (0, 136, 14), "Trigger": (0, 44, 8), "Lever": (0, 62, 52), "Muzzle": (0, MUZZLE, BORE),
          "CasingEjection": (0, BREECH, BORE), "MagazineEjection": (0, BREECH, BORE),
          **{bone: (x, BREECH - 0.5, BORE) for bone, x in SHELLS.items()},
          **{bone: (x, 44, 28) for bone, x in HAMMERS.items()}}
HIP = {"Place": (104, 275, -118), "Angle": (1.5, -2, 4.5), "Left": "support", "Right": "grip"}
# The eye rides a little above the rib, so that the barrels are seen running up to the bead.
RIB_PITCH = 1.8
AIMED = HIP | {"Place": (0, 765, 0) - turn(RIB_PITCH) @ BEAD, "Angle": (RIB_PITCH, 0, 0)}
OPENED = at((-30, 20, 12), (16, -16, 17), SlideTurn=(-BREAK_DEGREES, 0, 0), LeverTurn=(0, 0, 35),
            RightIndex=(-12, -30, -20))


def build_action(bench):
    """The engraved steel body with its two fences, the lock plates and the trigger guard."""
    steel = finishes.metal(0x6C6A64, worn=0xB5B3AA)
    body = [(50, 4), (50, 44), (62, 50), (83, 51), (83, 25.5), (140, 25.5), (146, 18), (144, 9), (134, 4)]
    bench.add(steel, slab(body, 40), bevel=2.6)
    bench.add(steel, *(turned([(62, 4), (66, 9), (73, 12.4), (83, 13.2)], x, BORE, 14) for x in SHELLS.values()))
    plate = [(54, 8), (54, 36), (30, 33), (8, 24), (2, 17), (6, 11), (28, 8)]
    bench.add(steel, slab(plate, 38.5), strap([(54, 45), (30, 40), (6, 31.5), (-14, 22)], 3, 11), bevel=1)
    guard = [(74, 5), (80, -8), (76, -21), (62, -27), (44, -27), (30, -21), (21, -12)]
    bench.add(finishes.blued(), strap(guard, 2.6, 11), bevel=0.6)
    turns = np.linspace(0, 4 * np.pi, 22)
    for y, z, size, x in ((72, 15, 8, 20), (92, 15, 7, 20), (110, 15, 7, 20), (26, 20, 8, 19.25)):
        scroll = [(y + size * (1 - a / 14) * np.cos(a), z + size * (1 - a / 14) * np.sin(a)) for a in turns]
        bench.detail(finishes.metal(0x2A2622), strap(scroll, 0.8, 2 * x + 0.3))
    bench.detail(finishes.hollow(), *(turned([(80, 1.6), (83.3, 1.6)], x, BORE) for x in SHELLS.values()),
                 block((0, 112, 25.4), (9, 44, 0.6)))
    bench.screw(134, 14, 20, 5)
    bench.screw(11, 17, 19.25)


def build_stock(bench):
    """Walnut with a half pistol grip; a split at the wrist is bound with copper wire."""
    bench.add(finishes.wood(), carved([
        ((54, 4), (54, 45), 38), ((28, 1), (26, 38), 36), ((16, -10), (2, 29), 32), ((8, -26), (-22, 17), 31),
        ((-4, -44), (-42, 8), 32), ((-20, -64), (-58, 3), 34), ((-46, -70), (-70, 4), 34), ((-62, -52), (-84, 10), 33),
        ((-130, -68), (-130, 11), 38), ((-310, -120), (-300, 0), 42)], 2.7, 16))
    bench.add(finishes.matte(0x2A211C), carved([((-310, -121), (-300, 1), 43), ((-324, -120), (-314, 0), 41)], 2.7, 16))
    bench.add(finishes.metal(0x8A5434, worn=0xC98F68), *(
        carved([((y + end, -56.5 + (y + 80) * 0.24), (y - 6 + end, 11.4), 36.5) for end in (0, 2.4)], 2.7, 16)
        for y in (-84, -88, -92)))


def build_barrels(bench):
    """The two barrels with the rib and bead between them, and the fore-end."""
    bench.part("Slide")
    for x in SHELLS.values():
        profile = [(BREECH + 30, 9.9), (BREECH, 9.9), (BREECH, 12.8), (150, 12.4), (260, 11.6), (MUZZLE, 11),
                   (MUZZLE, 9.4), (MUZZLE - 20, 9.4)]
        bench.add(finishes.blued(), turned(profile, x, BORE, 16))
        bench.detail(finishes.hollow(), turned([(MUZZLE - 21, 9.2), (MUZZLE - 19.5, 9.2)], x, BORE),
                     turned([(BREECH + 29.5, 9.7), (BREECH + 31, 9.7)], x, BORE))
        bench.detail(finishes.brass(), *(moved(hoop(y, y + 1, 12, 12.95, BORE, 16), (x, 0, 0)) for y in (90, 93)))
    bench.add(finishes.metal(0x2F3236), bar([(2, 30), (2, 44), (4.6, 48), (4.2, 52.5)], BREECH, MUZZLE - 1),
              block((0, 110, 21), (8, 40, 12)), bevel=0.5)
    bench.detail(finishes.hollow(), *(block((0, y, 52.4), (6, 1, 0.5)) for y in range(150, 580, 5)))
    bench.detail(finishes.bright(), lettering("12 x 70", (0, 116, 52.5), 6, (0, 0, -90)))
    bench.add(finishes.brass(), rod([(0, 588, 52), BEAD], 2.4))
    bench.add(finishes.wood(chequered=True), carved([((y, low), (y, 38), width) for y, low, width in (
        (152, 5, 46), (190, 4, 53), (290, 8, 52), (330, 13, 47), (346, 22, 34))], 3.2, 16))
    bench.add(finishes.bright(), carved([((y, 4.5), (y, 30), 44) for y in (145, 153)], 3.6, 12))
    bench.add(finishes.matte(0x3F4238), *(carved([((y, 25), (y, 53.2), 50) for y in (start, start + 17)], 3.4)
                                          for start in (410, 424)))


def build_moving_parts(bench):
    """The hammers, the opening lever, the triggers and a shell in each chamber."""
    spur = [(38, 24), (46, 21), (51, 28), (46, 38), (47, 45), (55, 48), (53, 54), (44, 53), (33, 60), (28, 59),
            (37, 48)]
    for bone, x in HAMMERS.items():
        bench.part(bone)
        bench.add(finishes.blued(), slab([(y, z - 4) for y, z in spur], 6, x * 1.25), bevel=1)
        bench.add(finishes.bright(), rod([(x, 44, 24), (x * 1.5, 44, 24)], 3.2))
    bench.part("Lever")
    bench.add(finishes.blued(), strap([(68, 51.5), (54, 49), (36, 44.5), (22, 41)], 3.4, 8), bevel=1)
    bench.add(finishes.blued(), rod([(0, 63, 48), (0, 63, 53)], 6.5, 12))
    bench.part("Trigger")
    bench.add(finishes.bright(), *(strap([(y, 6), (y - 2, -3), (y - 1, -11), (y + 5, -19)], 2.8, 6) for y in (42, 58)),
              bevel=0.6)
    for bone in SHELLS:
        bench.part(bone)
        cartridges.shell(bench, PIVOTS[bone])


def shell_hold(bone):
    """The left hand with a shell between its first fingers, and the thumb behind to press it home."""
    def near(*offset):
        return np.add(PIVOTS[bone], offset)

    return Hold("Left", bone, near(-66, 26, -14), (0.42, 0.62, 0.66), (-0.9, 0.35, 0.1),
                tips={"Thumb": near(-6, -8, -5), "Index": near(-10, 26, 15), "Middle": near(-17, 32, -3)},
                angles={"Ring": (0, 55, 85, 50), "Little": (0, 62, 85, 50)})


def make_rig(bench):
    """The right hand round the stock's wrist, and the left on the fore-end or on a shell."""
    holds = {
        "grip": Hold("Right", "Item", (33, -10, -30), (0.1, 1, -0.16), (1, -0.1, 0.16),
                     tips={"Index": (3, 52, -10), "Thumb": (-22, -6, 14)}),
        "support": Hold("Left", "Slide", (4, 268, -14), (0.68, 0.7, 0.16), (-0.15, 0.3, -1),
                        tips={"Thumb": (-36, 282, 28)}),
        **{bone: shell_hold(bone) for bone in SHELLS},
    }
    bench.fit(*holds.values())
    return Rig(holds, PIVOTS, dict.fromkeys([*SHELLS, "Muzzle", "CasingEjection", "MagazineEjection"], "Slide"))


def shell_at(bone, out, drop=STILL, tumble=STILL):
    """A key with a shell drawn `out` millimetres from its chamber."""
    return {bone + "Move": (0, -out, 0), bone + "Drop": drop, bone + "Turn": tumble}


def ejection(bone, start):
    """The spent shell springs out and tumbles past the right arm, out of sight."""
    return {start: shell_at(bone, 0), start + 0.07: shell_at(bone, 75),
            start + 0.14: shell_at(bone, 115, (90, 0, -10), (70, 0, 40)),
            start + 0.27: shell_at(bone, 115, (220, -40, -330), (170, 0, 60))}


def loading(bone, start):
    """The hand comes up from the pocket with a shell, and thumbs it home 0.44 s later."""
    return {start: shell_at(bone, 100, (-130, -50, -330), (40, 0, -20)) | {"Left": bone, "LeftMove": STILL},
            start + 0.22: shell_at(bone, 84, (-8, 0, 0), (6, 0, -8)), start + 0.3: shell_at(bone, 60) | OPENED,
            start + 0.44: shell_at(bone, 0), start + 0.47: at((-30, 28, 6), (14, -17, 17), Left=bone, LeftMove=STILL),
            start + 0.62: OPENED}


def make_clips(rig):
    """All the shotgun's clips. Between the three parts of a reload the gun stays open and the left hand is away."""
    away = {"Left": "support", "LeftMove": (-120, -170, -230)}
    opened = HIP | OPENED | away
    breaking = {0.14: at((-8, 14, 10), (3, -5, 5), LeverTurn=(0, 0, 35), SlideTurn=STILL, RightThumb=(-18, -12, 0)),
                0.22: at((-20, 16, 28), (15, -11, 12), SlideTurn=(-8, 0, 0)),
                0.35: OPENED | at((-30, 23, 2), (12, -17, 17), RightThumb=STILL),
                0.4: {"Left": "support", "LeftMove": STILL}, 0.6: OPENED | away}
    closing = {0.2: OPENED | at((-26, 20, 2), (10, -13, 14), Left="support", LeftMove=STILL),
               0.27: {"LeverTurn": (0, 0, 35)},
               0.33: at((-12, 22, 24), (10, -5, 7), SlideTurn=STILL, LeverTurn=STILL),
               0.4: at((-8, 12, 27), (11, -2, 5)), 0.62: at((1, -2, -6), (-1.5, 1.5, 0))}
    both = motions.merged(breaking, ejection("Bullet1", 0.38), ejection("Bullet2", 0.4), loading("Bullet1", 0.75),
                          {1.37: away}, loading("Bullet2", 1.45), {2.2: OPENED | away})
    hammer = {0: {"HammerTurn": (-28, 0, 0)}, 0.25: {"HammerTurn": (-28, 0, 0)}}
    return [*motions.carrying(rig, HIP, 0.7), *motions.shooting(rig, HIP, AIMED, 0.5, 62, 11, hammer),
            motions.keyed(rig, "ReloadStart", 0.6, HIP, breaking),
            motions.keyed(rig, "ReloadShell", 1.1, opened, ejection("Bullet1", 0), {0.27: away},
                          loading("Bullet1", 0.37)),
            motions.keyed(rig, "ReloadEnd", 0.8, HIP, {0: OPENED | away}, closing),
            motions.keyed(rig, "EmptyReload", 2.2, HIP, both)]


def main():
    """Builds, animates and exports the shotgun."""
    scene.reset(SEED)
    bench = Workbench()
    for build in (build_action, build_stock, build_barrels, build_moving_parts):
        build(bench)
    rig = make_rig(bench)
    save_gun("shotgun", bench, rig, make_clips(rig), icon_lean=38)


main()
