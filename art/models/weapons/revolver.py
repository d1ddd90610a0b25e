"""An old six-shot service revolver, its bluing rusted brown, whose cylinder swings out to the left on a crane."""

import numpy as np

from modelling import export, meshes, scene
from modelling.creatures.shapes import turn
from modelling.first_person import armature, motions
from modelling.first_person.hands import mm
from modelling.first_person.holds import Hold
from modelling.first_person.motions import at
from modelling.first_person.rig import Rig
from models.weapons import _cartridges as cartridges
from models.weapons import _finishes as finishes
from models.weapons._gun import LEFT_SIDE, RIGHT_SIDE, STILL, finger_off_trigger, firing_hold, save_gun
from models.weapons._stock import bar, block, carved, lettering, moved, pin, rod, slab, strap, turned, without
from models.weapons._workbench import Workbench

SEED = 25
BORE, SIGHT_LINE = 40, 56
CHAMBER_OFFSET = 11.3  # From the cylinder's axis to the middle of each chamber.
AXIS = BORE - CHAMBER_OFFSET  # The top chamber lines up with the barrel.
CYLINDER_RADIUS, CYLINDER_REAR, CYLINDER_FRONT = 18.5, 27, 67
CHAMBERS = [(CHAMBER_OFFSET * np.sin(a), AXIS + CHAMBER_OFFSET * np.cos(a)) for a in np.radians(np.arange(0, 360, 60))]
HINGE = np.array([-8.5, CYLINDER_FRONT, 9.5])  # The crane turns about a line along the barrel through here.
SWING = (0, -96, 0)  # Out to the left, as far as the crane goes.
COCKED = (42, 0, 0)
THUMB_ON_HAMMER = {"RightThumb": (10, 22, 26)}
PIVOTS = {"Slide": (0, CYLINDER_REAR, AXIS), "Lever": tuple(HINGE), "Trigger": (0, 44, 10), "Hammer": (0, -22, 24),
          "Muzzle": (0, 198, BORE), "CasingEjection": (0, CYLINDER_REAR, AXIS),
          "MagazineEjection": (0, CYLINDER_REAR, AXIS),
          **{f"Bullet{number}": (x, CYLINDER_REAR + 0.4, z) for number, (x, z) in enumerate(CHAMBERS, 1)}}
# The hammer rests cocked: the thumb draws it back after every shot.
HIP = {"Place": (98, 345, -100), "Angle": (1, -1, 8), "Left": "support", "Right": "grip", "HammerTurn": COCKED}
AIMED = HIP | {"Place": (0, 330, -SIGHT_LINE), "Angle": STILL}


def cylinder_out(share):
    """Keys that swing the cylinder and its crane a share of the way out."""
    angle = np.multiply(SWING, share)
    centre = np.array(PIVOTS["Slide"], float)
    return {"SlideMove": HINGE + turn(*angle) @ (centre - HINGE) - centre, "SlideTurn": angle, "LeverTurn": angle}


def build_frame(bench):
    """The frame round the cylinder's window, the barrel with its shroud and sights, the guard and the grips."""
    steel = finishes.metal(0x3E3B36, worn=0x9C9A93, rust=0.95)
    outline = [(-36, 6), (-40, 18), (-36, 34), (-27, 46), (-12, 54), (8, 56), (80, 56), (83, 51), (83, 16), (78, 8),
               (72, 4), (30, 4), (22, -4), (-24, -4), (-31, 2)]
    # Above the cylinder only a narrow strap is left, with a groove along it for the rear sight.
    shoulders = (block((side * 14, 48, 53), (14, 70, 10)) for side in (-1, 1))
    frame = without(slab(outline, 24), block((0, 47, 29), (40, CYLINDER_FRONT - CYLINDER_REAR + 1.5, 38.6)),
                    block((0, -21, 42), (7.5, 26, 40)), *shoulders)
    bench.add(steel, frame, bevel=1.4)
    bench.add(steel, bar([(7, 47.5), (7, 53), (5, 55.6), (2, 56)], 13, 83), bevel=0.4)
    bench.add(steel, without(bar([(7, 47.5), (7, 53), (5, 55.6), (2, 56)], -12, 14), block((0, 0, 57), (3.6, 40, 6))),
              bevel=0.4)
    bench.add(steel, strap([(76, 6), (78, -8), (78, -19), (72, -24), (46, -25), (32, -22), (20, -19)], 3.2, 10),
              bevel=0.7)
    bench.add(steel, carved([((-33, 6), (25, 6), 24), ((-30, -8), (20, -8), 25), ((-33, -24), (14, -24), 25),
                             ((-44, -52), (6, -52), 25), ((-52, -80), (0, -80), 25), ((-52, -90), (-2, -90), 24)], 4))
    barrel = [(79, 9.5), (100, 9.5), (104, 8.6), (196, 8.6), (198, 7.6), (198, 4.6), (190, 4.6)]
    bench.add(finishes.metal(0x35332F, worn=0x8F8C84, rust=0.8), turned(barrel, z=BORE, sides=16),
              bar([(3, 44), (3.4, 49), (2.2, 50)], 83, 196), slab([(80, 34), (80, 21), (148, 21), (156, 28),
                                                                 (156, 34)], 12), bevel=0.6)
    bench.add(finishes.metal(0x2B2926), slab([(184, 48), (187, SIGHT_LINE), (194, SIGHT_LINE), (196, 48)], 3.2),
              bevel=0.3)
    bench.detail(finishes.hollow(), turned([(190, 4.7), (198.4, 4.7)], z=BORE), block((0, 150, 21.1), (4.4, 8, 0.5)))
    panel = [(-23, 4), (-19, 7), (15, 7), (19, 2), (-1, -82), (-6, -87), (-43, -87), (-46, -80), (-35, -46), (-25, -18)]
    bench.add(finishes.wood(dark=0x24140C, light=0x5E3A22, chequered=True), slab(panel, 30.5), bevel=3)
    bench.add(finishes.metal(0x4A4640, rust=0.6), slab([(-53, -86), (0, -86), (2, -94), (-52, -94)], 26),
              bevel=1.2)
    bench.detail(finishes.bright(), lettering("MOD 1895   No 11706", (-15.2, 120, BORE), 5, LEFT_SIDE),
                 lettering("9 mm", (15.2, 62, 14), 5, RIGHT_SIDE), block((-15.2, 76, 32), (1.4, 7, 4)))
    bench.add(finishes.bright(), rod([(0, -48, -92), (0, -48, -100)], 2.6), turned([(-1, 4), (3, 4)], 0, -97))
    for y, z, half_width in ((-4, -8, 15.5), (-22, -70, 15.5), (60, 2, 15.2), (-8, 42, 15.2)):
        bench.screw(y, z, half_width)


def build_cylinder(bench):
    """The fluted cylinder with its six chambers and ratchet, the ejector rod, and the crane that carries them."""
    bench.part("Slide")
    body = turned([(CYLINDER_REAR, CYLINDER_RADIUS - 1.2), (CYLINDER_REAR + 1.5, CYLINDER_RADIUS),
                   (CYLINDER_FRONT - 1.5, CYLINDER_RADIUS), (CYLINDER_FRONT, CYLINDER_RADIUS - 1.5)], z=AXIS, sides=30)
    flutes = [moved(turned([(CYLINDER_REAR + 9, 3.4), (CYLINDER_FRONT - 7, 3.4)], sides=10),
                    (20.5 * np.sin(a), 0, AXIS + 20.5 * np.cos(a))) for a in np.radians(np.arange(30, 360, 60))]
    chambers = [turned([(CYLINDER_REAR - 1, 5.05), (CYLINDER_FRONT + 1, 5.05)], x, z, 14) for x, z in CHAMBERS]
    stops = [block((18 * np.sin(a), CYLINDER_REAR + 13, AXIS + 18 * np.cos(a)), (2.2, 5, 2.2), (0, np.degrees(a), 0))
             for a in np.radians(np.arange(0, 360, 60))]
    bench.add(finishes.metal(0x3A3732, worn=0xA19E96, rust=0.9), without(body, *flutes, *chambers, *stops), bevel=0.5)
    bench.add(finishes.bright(), without(turned([(CYLINDER_REAR - 1.6, 7.5), (CYLINDER_REAR + 0.2, 7.5)], z=AXIS,
                                                sides=6),
                                         *(turned([(CYLINDER_REAR - 2, 5.05), (CYLINDER_REAR + 1, 5.05)], x, z, 14)
                                           for x, z in CHAMBERS)))
    bench.add(finishes.bright(), rod([(0, CYLINDER_FRONT, AXIS), (0, 146, AXIS)], 2.6, 10),
              turned([(146, 4), (152, 4), (153, 3.2)], z=AXIS, sides=12))
    bench.detail(finishes.hollow(), *(turned([(CYLINDER_FRONT - 0.4, 4.3), (CYLINDER_FRONT + 0.2, 4.3)], x, z, 14)
                                      for x, z in CHAMBERS))
    bench.part("Lever")
    arm = [(HINGE[0], HINGE[2]), (-2, AXIS - 4), (2, AXIS + 1), (5, AXIS - 6), (-4, HINGE[2] - 4)]
    hinge_pin = rod([tuple(HINGE), tuple(HINGE + (0, 14, 0))], 3.2, 10)
    bench.add(finishes.metal(0x3E3B36, rust=0.8), crane_plate(arm), hinge_pin, bevel=0.5)


def crane_plate(outline):
    """A plate across the gun just ahead of the cylinder, from (x, z) points seen from behind."""
    front, back = (mm(*((x, y, z) for x, z in outline)) for y in (CYLINDER_FRONT + 13, CYLINDER_FRONT + 1))
    return meshes.loft("Crane", [front, back])


def build_small_parts(bench):
    """The hammer with its chequered spur for the thumb, and the trigger."""
    bench.part("Hammer")
    spur = slab([(-16, 20), (-14, 38), (-20, 44), (-30, 52), (-40, 55), (-44, 51), (-38, 44), (-31, 36), (-28, 20)],
                6.6)
    bench.add(finishes.metal(0x2D2B28, worn=0xB5B3AA, rust=0.5),
              without(spur, *(block((0, -36 - i * 2.4, 52 - i * 1.8), (8, 0.9, 3), (-40, 0, 0)) for i in range(4))),
              bevel=0.6)
    bench.add(finishes.bright(), pin(-22, 24, 4, 2.4))
    bench.part("Trigger")
    bench.add(finishes.bright(), strap([(45, 7), (43, -2), (43.5, -9), (46, -15), (51, -19)], 3.6, 7), bevel=0.7)


def save_cartridge():
    """The cartridge that the gun shows in each chamber, with its base at the origin and its nose ahead."""
    bench = Workbench()
    cartridges.metallic(bench, cartridges.PISTOL_CASE, cartridges.PISTOL_BULLET)
    mesh = bench.loose_mesh("RevolverCartridge", 64)
    export.save_model("weapons/revolver_cartridge", [armature.face_front(mesh)], export_animations=False)
    scene.remove(mesh)


def make_rig(bench):
    """The right hand on the grip; the left wraps it, or cradles the cylinder and thumbs the ejector rod."""
    holds = {
        "grip": firing_hold(),
        "support": Hold("Left", "Item", (-37, 20, -50), (0.12, 1, -0.12), (-1, 0.1, -0.12),
                        tips={"Thumb": (-22, 44, 4)}),
        "cylinder": Hold("Left", "Slide", (-30, 60, AXIS - 38), (0.35, 0.45, 0.82), (-0.9, 0.1, -0.35),
                         tips={"Thumb": (-4, 150, AXIS + 2), "Index": (-14, 64, AXIS + 18)}),
    }
    bench.fit(*holds.values())
    carried = {f"Bullet{number}": "Slide" for number in range(1, 7)}
    return Rig(holds, PIVOTS, carried)


def reloading():
    """The cylinder swings out at 0.3 s, the empties are punched out at 0.74 s, the left hand brings rounds from the
    pocket and drops them in at 1.44 s, and a flick of the wrist closes the gun at 1.8 s."""
    # Rolled onto its right side, so that the open cylinder faces the eye: muzzle up to eject, then level to load.
    gun = {0.1: at((4, 0, -4), (-2, 4, 0)), 0.3: at((-30, -20, 20), (15, 35, 12)),
           0.42: at((-40, -30, 28), (20, 45, 15)), 0.6: at((-45, -40, 40), (35, 40, 15)),
           0.72: at((-45, -42, 44), (40, 40, 15)), 0.8: at((-44, -38, 38), (32, 42, 15)),
           1.0: at((-45, -30, 30), (12, 42, 15)), 1.4: at((-46, -32, 28), (8, 44, 15)),
           1.52: at((-44, -30, 30), (10, 42, 15)), 1.72: at((-30, -12, 22), (4, 36, 10)),
           1.82: at((-10, 0, 20), (6, 10, 4)), 1.95: at((-2, 6, 14), (6, 2, 3)), 2.25: at((1, 2, -4), (-1.5, 1, 0))}
    crane = {0.28: cylinder_out(0), 0.4: cylinder_out(1.04), 0.46: cylinder_out(1), 1.74: cylinder_out(1),
             1.84: cylinder_out(0)}
    hand = {0.08: {"Left": "support", "LeftMove": STILL}, 0.22: {"Left": "cylinder", "LeftMove": (10, -20, -30)},
            0.4: {"Left": "cylinder", "LeftMove": STILL}, 0.62: {"LeftMove": STILL},
            0.72: {"Left": "cylinder", "LeftMove": (0, 0, -6)}, 0.8: {"Left": "cylinder", "LeftMove": STILL},
            0.92: {"LeftMove": (-90, -110, -200)}, 1.12: {"LeftMove": (-160, -160, -260)},
            1.3: {"LeftMove": (-30, -40, -50)}, 1.45: {"Left": "cylinder", "LeftMove": (0, 0, -4)},
            1.58: {"Left": "cylinder", "LeftMove": STILL}, 1.72: {"Left": "cylinder", "LeftMove": STILL},
            1.86: {"LeftMove": (-30, -40, -50)}, 2.05: {"Left": "support", "LeftMove": (-20, -10, -10)},
            2.3: {"Left": "support", "LeftMove": STILL}}
    return motions.merged(gun, crane, hand)


def recocking(fall, end):
    """The hammer falls at `fall`, and the thumb rides up to it and draws it back by `end`."""
    span = end - fall
    return {fall: {"HammerTurn": COCKED, "RightThumb": STILL}, fall + 0.02: {"HammerTurn": STILL},
            fall + span * 0.45: THUMB_ON_HAMMER | {"HammerTurn": STILL},
            fall + span * 0.85: THUMB_ON_HAMMER | {"HammerTurn": COCKED},
            end: {"RightThumb": STILL, "HammerTurn": COCKED}}


def make_clips(rig):
    """All the revolver's clips. Each shot drops the hammer, and the thumb has cocked it again by 0.36 s."""
    shots = [clip for clip in motions.shooting(rig, HIP, AIMED, 0.45, 30, 10, recocking(0, 0.42))
             if clip.name != "DryFire"]
    flinch = {0.03: motions.TRIGGER_PULLED | at((0, 2, -1), (-0.8, 0.4, 0)), 0.12: motions.TRIGGER_PULLED,
              0.2: motions.TRIGGER_RELEASED}
    join = {0: {"LeftMove": (-90, -30, -60)}, 0.2: {"LeftMove": (-45, -15, -35)}, 0.4: {"LeftMove": STILL}}
    cock = {0: {"HammerTurn": STILL}, 0.3: {"HammerTurn": STILL}, 0.36: THUMB_ON_HAMMER | {"HammerTurn": STILL},
            0.46: THUMB_ON_HAMMER | {"HammerTurn": COCKED}, 0.56: {"RightThumb": STILL}}
    # The hammer is let down before the cylinder opens, and cocked again once it is shut.
    decock = {0.02: {"HammerTurn": COCKED}, 0.1: THUMB_ON_HAMMER | {"HammerTurn": COCKED},
              0.2: THUMB_ON_HAMMER | {"HammerTurn": STILL}, 0.24: {"RightThumb": STILL},
              1.95: {"HammerTurn": STILL, "RightThumb": STILL}, 2.02: THUMB_ON_HAMMER | {"HammerTurn": STILL},
              2.1: THUMB_ON_HAMMER | {"HammerTurn": COCKED}, 2.2: {"RightThumb": STILL, "HammerTurn": COCKED}}
    return [*motions.carrying(rig, HIP, 0.6, join, cock), *shots,
            motions.keyed(rig, "DryFire", 0.3, HIP, flinch, recocking(0.03, 0.3)),
            motions.keyed(rig, "Reload", 2.4, HIP, reloading(), decock, finger_off_trigger(0.12, 2.1))]


def main():
    """Builds, animates and exports the revolver and the cartridge in its chambers."""
    scene.reset(SEED)
    save_cartridge()
    bench = Workbench()
    build_frame(bench)
    build_cylinder(bench)
    build_small_parts(bench)
    rig = make_rig(bench)
    save_gun("revolver", bench, rig, make_clips(rig), icon_lean=12)


main()
