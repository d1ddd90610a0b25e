"""A workshop flamethrower: a fuel tank slung under a valve body, a gas bottle at its side, a hose, a caged wand with
a sooty nozzle, and a pilot burner under the muzzle."""

import numpy as np

from modelling import scene
from modelling.first_person import motions
from modelling.first_person.holds import Hold
from modelling.first_person.motions import TRIGGER_PULLED, TRIGGER_RELEASED, at
from modelling.first_person.rig import Rig
from models.weapons import _finishes as finishes
from models.weapons._icons import save_icon
from models.weapons._gun import LEFT_SIDE, STILL, finger_off_trigger, firing_hold, save_gun
from models.weapons._stock import block, carved, disc, hoop, lettering, pin, rod, slab, strap, turned
from models.weapons._workbench import Workbench

SEED = 24
BORE = 34
TANK_Z, TANK_RADIUS = -58, 44
BOTTLE_X, BOTTLE_Z = -46, 26
NOZZLE = 700
PIVOTS = {"Magazine": (0, 170, TANK_Z), "Trigger": (0, 44, 10), "Lever": (0, 150, 60), "Muzzle": (0, NOZZLE, BORE),
          "CasingEjection": (0, NOZZLE, BORE), "MagazineEjection": (0, 170, TANK_Z - TANK_RADIUS)}
HIP = {"Place": (165, 330, -185), "Angle": (3, -4, 6), "Left": "support", "Right": "grip"}
# Brought up and in, to look along the wand.
AIMED = HIP | {"Place": (40, 250, -110), "Angle": (1, -1, 1)}


def soot():
    """Burnt black, with a brown crust where the fuel has cooked."""
    return finishes.metal(0x141210, worn=0x3A2A1C, rust=0.9)


def build_body(bench):
    """The valve body, the grip, the trigger guard and the knob of the main valve."""
    paint = finishes.metal(0x4A4B36, worn=0x9A9C8E, rust=1.0)
    body = [(-70, 10), (-70, 44), (-56, 52), (212, 52), (212, 14), (170, 8), (92, 8), (86, 4), (-40, 4)]
    bench.add(paint, slab(body, 38), bevel=2.4)
    bench.add(paint, strap([(84, 2), (84, -17), (77, -25), (46, -26), (32, -23), (20, -19)], 2.6, 13), bevel=0.6)
    bench.add(finishes.matte(0x1E1C1A, dirt=0.7),
              carved([((-38, 6), (30, 6), 28), ((-24, -8), (24, -8), 28), ((-27, -22), (20, -22), 30),
                      ((-39, -50), (13, -50), 32), ((-48, -80), (4, -80), 31), ((-52, -98), (4, -102), 32)]))
    for y in range(-40, 8, 9):
        bench.detail(finishes.matte(0x121110, dirt=0.3), block((0, y * 0.45 - 10, y * 1.6 - 14), (32.4, 2, 4)))
    brass = finishes.brass()
    bench.add(brass, turned([(110, 18), (150, 18), (154, 14)], z=BORE, sides=16), bevel=1)
    bench.add(brass, rod([(0, 150, 50), (0, 150, 64)], 6, 10))
    rivets = ((-54, 22), (-54, 36), (-30, 14), (74, 14), (190, 20), (190, 40), (120, 14))
    bench.detail(finishes.bright(), *(pin(y, z, 19.9, 2.4) for y, z in rivets), bevel=0.7)
    bench.detail(finishes.matte(0xC9C2A8), lettering("P-12  0 4 7", (-19.2, 60, 30), 7, LEFT_SIDE))
    bench.screw(44, 12, 19)


def build_wand(bench):
    """The wand through a leather-bound sleeve and a cage of hoops, out to the flared nozzle."""
    steel = finishes.metal(0x3C3E3C, worn=0x8E908A, rust=1.2)
    bench.add(steel, turned([(200, 15), (560, 13), (NOZZLE - 70, 13)], z=BORE, sides=16))
    sleeve = carved([((y, low), (y, 56), width) for y, low, width in (
        (212, 8, 40), (222, 4, 46), (260, 8, 46), (330, 12, 45), (380, 14, 43), (396, 18, 37))], 3.2)
    bench.add(finishes.matte(0x3B2A1E, dirt=0.8), sleeve)
    for y in (232, 300, 370):
        bench.detail(finishes.matte(0x1C1915, dirt=0.4), carved([((y, 4.6), (y, 56.6), 46.6), ((y + 6, 5), (y + 6, 56.5),
                                                                                                46.4)], 3.2))
    cage = [hoop(y, y + 5, 20, 23, BORE, 18) for y in range(420, NOZZLE - 80, 46)]
    ribs = [rod([(22 * np.sin(a), 410, BORE + 22 * np.cos(a)), (22 * np.sin(a), NOZZLE - 86, BORE + 22 * np.cos(a))],
                2.2, 6) for a in np.radians((30, 150, 270))]
    bench.add(steel, *cage, *ribs)
    nozzle = turned([(NOZZLE - 74, 14), (NOZZLE - 60, 17), (NOZZLE - 20, 19), (NOZZLE - 4, 24), (NOZZLE, 24),
                     (NOZZLE, 15), (NOZZLE - 10, 12)], z=BORE, sides=20)
    bench.add(soot(), nozzle, bevel=0.8)
    bench.detail(finishes.hollow(), turned([(NOZZLE - 6, 12.5), (NOZZLE + 0.3, 12.5)], z=BORE, sides=20))
    bench.add(finishes.bright(), hoop(NOZZLE - 70, NOZZLE - 62, 13, 18.5, BORE, 16))
    bench.screw(NOZZLE - 66, BORE, 18.6, 2.4)


def build_pilot(bench):
    """A thin gas line along the wand to a small burner cup with its ignition wire."""
    brass = finishes.brass()
    line = [(0, 180, 2), (0, 300, 0), (0, 420, 6), (0, NOZZLE - 60, 8), (0, NOZZLE - 18, 8)]
    bench.add(finishes.metal(0x7A5A36, worn=0xC8A070), rod(line, 3, 8))
    bench.add(soot(), turned([(NOZZLE - 22, 6), (NOZZLE - 12, 7), (NOZZLE - 2, 8.5), (NOZZLE, 8.5), (NOZZLE, 6.5),
                              (NOZZLE - 6, 5.5)], z=8, sides=12))
    bench.add(brass, strap([(NOZZLE - 40, 12), (NOZZLE - 40, 24)], 4, 6), strap([(NOZZLE - 120, 10),
                                                                               (NOZZLE - 120, 22)], 4, 6))
    bench.add(finishes.matte(0x8A2A1E, dirt=0.6), rod([(0, 160, 10), (6, 200, -2), (4, 320, 2)], 1.8, 6))


def build_bottle(bench):
    """The gas bottle on the left flank, with its gauge and the hose that runs round to the valve."""
    bottle = finishes.metal(0x6E2A1C, worn=0xB08A6A, rust=1.3)
    bench.add(bottle, turned([(-60, 4), (-56, 12), (-48, 16), (130, 16), (146, 12), (152, 6)], BOTTLE_X, BOTTLE_Z,
                             sides=18), bevel=0.5)
    bench.add(finishes.brass(), turned([(150, 6.5), (170, 6.5), (172, 8), (180, 8)], BOTTLE_X, BOTTLE_Z, 10))
    bench.add(finishes.bright(), *(turned([(y, 17.4), (y + 9, 17.4)], BOTTLE_X, BOTTLE_Z, 18) for y in (-10, 84)))
    bench.add(finishes.bright(), block((BOTTLE_X / 2, -6, BOTTLE_Z - 4), (-BOTTLE_X - 10, 6, 10)),
              block((BOTTLE_X / 2, 88, BOTTLE_Z - 4), (-BOTTLE_X - 10, 6, 10)))
    gauge = disc((BOTTLE_X, 110, BOTTLE_Z + 22), 11, 6)
    bench.add(finishes.brass(), gauge, rod([(BOTTLE_X, 110, BOTTLE_Z + 12), (BOTTLE_X, 110, BOTTLE_Z + 19)], 4))
    bench.detail(finishes.matte(0xD8D2BE, dirt=0.4), disc((BOTTLE_X, 110, BOTTLE_Z + 25.2), 9, 0.6))
    bench.detail(finishes.matte(0xA3261B, dirt=0.1), block((BOTTLE_X + 3, 112, BOTTLE_Z + 25.7), (1.2, 7, 0.4),
                                                           (0, 0, 35)))
    hose = [(BOTTLE_X, 180, BOTTLE_Z), (BOTTLE_X - 4, 205, BOTTLE_Z - 8), (BOTTLE_X + 4, 228, BOTTLE_Z - 18),
            (-20, 238, 4), (-6, 226, 12)]
    bench.add(finishes.matte(0x1A1A19, dirt=0.5), rod(hose, 6.5, 10))
    bench.add(finishes.brass(), rod(hose[:2], 8, 10), rod([(-14, 233, 8), hose[-1]], 8, 10))


def build_tank(bench):
    """The fuel tank under the body, which comes away whole to be changed: riveted, dented, and rusted at its seams."""
    bench.part("Magazine")
    tank = finishes.metal(0x5A5E48, worn=0xA8A894, rust=1.4)
    y0, y1 = 100, 256
    ends = [(y0 + 16 * (1 - np.cos(a)), TANK_RADIUS * np.sin(a) ** 0.6) for a in np.linspace(0.05, np.pi / 2, 6)]
    profile = [*ends, *((y1 - (y - y0), r) for y, r in reversed(ends))]
    bench.add(tank, turned(profile, z=TANK_Z, sides=24), bevel=0.6)
    for y in (y0 + 22, y1 - 22):
        bench.add(tank, hoop(y, y + 4, TANK_RADIUS - 1, TANK_RADIUS + 1.6, TANK_Z, 24))
        bench.detail(finishes.bright(), *(
            rod([(0.99 * (TANK_RADIUS + 1.7) * np.sin(a), y + 2, TANK_Z + (TANK_RADIUS + 1.7) * np.cos(a)),
                 ((TANK_RADIUS + 2.4) * np.sin(a), y + 2, TANK_Z + (TANK_RADIUS + 2.4) * np.cos(a))], 1.6, 6)
            for a in np.radians(range(0, 360, 30))))
    bench.add(finishes.brass(), rod([(0, 240, TANK_Z + TANK_RADIUS - 4), (0, 240, 6)], 7, 12),
              turned([(228, 10), (252, 10)], z=TANK_Z + TANK_RADIUS + 2, sides=6))
    bench.add(finishes.bright(), strap([(140, TANK_Z + TANK_RADIUS - 2), (140, 6)], 5, 24),
              strap([(212, TANK_Z + TANK_RADIUS - 2), (212, 8)], 5, 24))
    bench.detail(finishes.matte(0xB8A35A, dirt=0.7), lettering("ГОРЮЧЕЕ", (-TANK_RADIUS - 0.4, 178, TANK_Z), 12,
                                                               LEFT_SIDE))
    bench.detail(finishes.matte(0x121110, dirt=0.1), *(
        block((0, y, TANK_Z - TANK_RADIUS + 1), (30, 10, 3)) for y in (150, 200)))
    bench.part("Trigger")
    bench.add(finishes.bright(), strap([(45, 7), (43, -2), (43.5, -9), (46, -15), (50, -19)], 3.5, 7), bevel=0.7)
    bench.part("Lever")
    bench.add(finishes.metal(0x8A2A1E, worn=0xC08060), slab([(-4, 62), (-4, 70), (40, 70), (46, 66), (40, 62)], 6),
              bevel=1)


def make_rig(bench):
    """The right hand on the grip, and the left under the sleeve or round the tank."""
    holds = {
        "grip": firing_hold(),
        "support": Hold("Left", "Item", (2, 320, -10), (0.68, 0.7, 0.16), (-0.15, 0.3, -1),
                        tips={"Thumb": (-33, 336, 42)}),
        "tank": Hold("Left", "Magazine", (-66, 190, -70), (0.12, 0.85, 0.5), (-1, 0.1, 0),
                     tips={"Thumb": (-40, 150, -20)}),
    }
    bench.fit(*holds.values())
    return Rig(holds, PIVOTS, {"MagazineEjection": "Magazine"})


def tank_change():
    """The tank is unlatched at 0.45 s and let fall; a full one is swung up and locks at 1.75 s."""
    def tank(depth, rock, drop=STILL):
        return {"MagazineMove": (0, 0, -depth), "MagazineTurn": (rock, 0, 0), "MagazineDrop": drop}

    gun = {0.12: at((4, 0, -8), (-2, -4, 0)), 0.4: at((-10, 20, 50), (10, 24, 14)),
           0.55: at((-12, 24, 46), (9, 26, 15)), 0.75: at((-6, 20, 60), (13, 22, 13)),
           1.2: at((-4, 24, 56), (12, 28, 14)), 1.6: at((-8, 28, 64), (14, 32, 16)), 1.72: at((-8, 28, 64), (14, 33, 16)),
           1.82: at((-2, 22, 76), (18, 28, 15)), 2.0: at((-8, 24, 54), (11, 22, 12))}
    feed = {0.45: tank(0, 0), 0.55: tank(6, 6), 0.72: tank(60, 12, (-20, 0, -20)),
            0.98: tank(100, 4, (-100, -120, -380)), 1.15: tank(100, 0, (-80, -150, -400)),
            1.42: tank(50, 10, (-10, 0, -10)), 1.6: tank(8, 6), 1.7: tank(2, 3), 1.75: tank(0, 0)}
    hand = {0.1: {"Left": "support", "LeftMove": STILL}, 0.26: {"LeftMove": (-50, 0, -40)},
            0.45: {"Left": "tank", "LeftMove": STILL}, 1.85: {"Left": "tank", "LeftMove": STILL},
            2.05: {"LeftMove": (-50, 0, -30)}, 2.3: at((1, 3, -7), (-1.5, -2, 0), Left="support", LeftMove=STILL)}
    return motions.merged(gun, feed, hand)


def make_clips(rig):
    """All the flamethrower's clips. Its fire is held, so the shot is a short shudder that runs into the next one."""
    def shudder(scale):
        return {0.0: at((0, -3 * scale, 1 * scale), (0.5 * scale, 0.3, 0)) | TRIGGER_PULLED,
                0.05: at((0.6, -1.5 * scale, 0.4 * scale), (0.2 * scale, -0.2, 0.1)) | TRIGGER_PULLED,
                0.11: at((0, -3 * scale, 1 * scale), (0.5 * scale, 0.3, 0)) | TRIGGER_PULLED}

    flinch = {0.067: TRIGGER_PULLED | at((0, 2, -1), (-0.7, 0.4, 0)), 0.15: TRIGGER_PULLED, 0.3: TRIGGER_RELEASED}
    lever = {0: {"LeverTurn": STILL}, 0.35: {"LeverTurn": STILL}, 0.5: {"LeverTurn": (0, -40, 0)},
             0.62: {"LeverTurn": STILL}}
    return [*motions.carrying(rig, HIP, 0.8, lever),
            motions.keyed(rig, "AimIdle", 1.0, AIMED), motions.keyed(rig, "DryFire", 0.3, HIP, flinch),
            motions.keyed(rig, "Fire", 0.11, HIP, shudder(1)), motions.keyed(rig, "AimFire", 0.11, AIMED, shudder(0.6)),
            motions.keyed(rig, "Reload", 2.6, HIP, tank_change(), finger_off_trigger(0.2, 2.3))]


def main():
    """Builds, animates and exports the flamethrower."""
    scene.reset(SEED)
    bench = Workbench()
    for build in (build_body, build_wand, build_pilot, build_bottle, build_tank):
        build(bench)
    rig = make_rig(bench)
    fuel = bench.loose_mesh("FlamethrowerFuel", 256, {"Magazine"})
    save_icon("flamethrower_ammunition", fuel, azimuth=60, elevation=18, lean=-10)
    scene.remove(fuel)
    save_gun("flamethrower", bench, rig, make_clips(rig), icon_lean=30)


main()
