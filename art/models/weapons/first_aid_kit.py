"""A chipped tin case with a white cross on green. It is opened for the injector that lies among its dressings."""

from modelling import export, scene
from modelling.first_person import armature, motions
from modelling.first_person.holds import LOOSE, Hold, around_shaft
from modelling.first_person.motions import at
from modelling.first_person.rig import Rig
from models.weapons import _finishes as finishes
from models.weapons._gun import STILL
from models.weapons._icons import save_icon
from models.weapons._stock import block, disc, lettering, moved, rod, rounded, turned, without
from models.weapons._workbench import Workbench, lay_down

SEED = 41
PAPER, RED, GREEN, RUBBER, ORANGE = 0xD2C9AE, 0x9A2419, 0x2F6B3C, 0x26292A, 0xC4561D
ACROSS = (0, 0, -90)  # Turns a piece from the lathe to run from left to right.
INJECTOR, INJECTOR_RADIUS = (22, -40, 50), 11
PIVOTS = {"Slide": (0, 82, 48), "Spare": INJECTOR, "Bullet1": (-50, -40, 50)}
STANCE = {"Place": (-25, 470, -165), "Angle": (24, 0, -6), "Left": "case", "Right": "lid"}
USE_SECONDS = 2.8


def enamel():
    """The paint of the tin."""
    return finishes.metal(0xB9B49E, worn=0x55524A, rust=0.85)


def build_case(bench):
    """The tin with its handle, and the lid with its latches."""
    bench.add(enamel(), without(rounded((0, 0, 26), (230, 160, 52), 10), block((0, 0, 50), (212, 142, 70))))
    bench.add(finishes.matte(RUBBER), rod([(-42, -78, 30), (-38, -98, 22), (-24, -103, 20), (24, -103, 20),
                                           (38, -98, 22), (42, -78, 30)], 5.5, 6))
    bench.part("Slide")
    bench.add(enamel(), without(rounded((0, 0, 60), (236, 166, 32), 10), block((0, 0, 40), (218, 148, 56))))
    bench.add(finishes.bright(), *(block((x, -84, 44), (22, 7, 30)) for x in (-78, 78)), bevel=1)
    bench.detail(finishes.matte(GREEN), disc((0, 14, 76), 52, 0.4, 32))
    bench.detail(finishes.matte(PAPER, dirt=0.3), block((0, 14, 76), (72, 23, 0.9)), block((0, 14, 76), (23, 72, 1.0)))
    bench.detail(finishes.matte(RED), lettering("FIRST AID", (0, -56, 76.1), 27, STILL),
                 lettering("1  PULL CAP\n2  STRIKE THIGH\n3  HOLD", (0, 0, 67.8), 22, (180, 0, 0)))


def build_contents(bench):
    """Dressings, a phial, and the injector with its cap."""
    bench.part("Magazine")
    gauze = finishes.matte(PAPER, dirt=0.45)
    bench.add(gauze, *(turned([(2, 17), (5, 20), (63, 20), (66, 17)], x, 36) for x in (-82, -40)),
              rounded((0, -36, 27), (204, 62, 22), 6))
    bench.add(finishes.matte(0x8A7A55), rounded((22, 33, 33), (72, 64, 34), 5, (0, 0, 4)))
    bench.detail(finishes.matte(GREEN), block((22, 33, 50), (34, 11, 0.5)), block((22, 33, 50), (11, 34, 0.6)))
    bench.add(finishes.metal(0x4A2410, rust=0), turned([(0, 16), (42, 16), (50, 8), (56, 8)], 83, 34))
    bench.add(finishes.matte(RUBBER), turned([(54, 10), (67, 10)], 83, 34))

    def injector_piece(*profile):
        return moved(turned(profile), INJECTOR, ACROSS)

    bench.part("Spare")
    bench.add(finishes.matte(ORANGE, dirt=0.3), injector_piece((-66, 7), (-62, INJECTOR_RADIUS), (54, INJECTOR_RADIUS)))
    bench.add(finishes.matte(RUBBER), injector_piece((54, 12), (68, 12), (80, 5)))
    bench.part("Bullet1")
    bench.add(finishes.matte(GREEN, dirt=0.2), injector_piece((-82, 9), (-79, 12), (-62, 12)))


def make_rig(bench):
    """The left hand carries the tin; the right lifts the lid and takes the injector."""
    case = Hold("Left", "Item", (-130, 0, 2), (0.15, 0.8, -0.45), (-1, 0, -0.25), tips={"Thumb": (-122, -22, 50)})
    bench.fit(case)
    holds = {"case": case,
             "lid": Hold("Right", "Slide", (138, -50, 62), (-0.3, 1, 0.1), (0.9, 0.2, 0.5), angles=LOOSE),
             "injector": around_shaft("Right", "Spare", INJECTOR, INJECTOR_RADIUS, (0, -90, 0), thumb=(-4, -14, 56))}
    return Rig(holds, PIVOTS, {"Bullet1": "Spare"})


def make_use(rig):
    """The lid opens at 0.5 s, the cap flies off at 1.55 s, and the needle goes into the thigh at 2.05 s."""
    def injector(move, turn, drop=STILL):
        return {"SpareMove": move, "SpareTurn": turn, "SpareDrop": drop}

    def cap(drop, tumble):
        return {"Bullet1Drop": drop, "Bullet1Turn": tumble}

    away = at((-90, -60, -300), (-30, -14, 8))
    case = {0: at((0, -60, -230), (-30, 10, 6)), 0.35: at((0, 6, 8), (3, -2, 0)), 0.6: at((0, 0, 4), (-2, 0, 0)),
            1.0: at((-6, 0, -6), (6, 2, 0)), 1.45: at((-85, 20, -25), (0, -4, 0)),
            1.95: at((-90, 20, -20), (0, -4, 0)), 2.1: at((-96, 10, -42), (-4, -8, 2)),
            2.35: at((-92, 14, -36), (-2, -6, 2)), USE_SECONDS: away}
    lid = {time: {"SlideTurn": (-angle, 0, 0)}
           for time, angle in ((0.42, 0), (0.58, 35), (0.76, 112), (0.86, 102), (USE_SECONDS, 104))}
    hand = {0.58: {"Right": "lid", "RightMove": STILL}, 0.8: {"Right": "injector", "RightMove": (25, -30, 45)},
            0.98: {"RightMove": STILL}, USE_SECONDS: {"Right": "injector"}}
    upright, raised = (0, 84, 14), (170, -20, 70)
    needle = {1.03: injector(STILL, STILL), 1.2: injector((40, -15, 60), (0, 30, 0)), 1.45: injector(raised, upright),
              1.65: injector(raised, upright, (0, 0, 6)), 1.87: injector(raised, (0, 92, 14), (15, 10, 70)),
              2.05: injector(raised, (0, 70, 14), (20, -110, -330)),
              USE_SECONDS: injector(raised, (0, 70, 14), (20, -110, -330))}
    flick = {1.53: cap(STILL, STILL), 1.65: cap((-45, 30, 50), (80, -90, 0)), 1.77: cap((-90, 60, -20), (160, -170, 0)),
             1.95: cap((-140, 90, -480), (260, -260, 0)), USE_SECONDS: cap((-140, 90, -480), (260, -260, 0))}
    thumb = {1.45: {"RightThumb": STILL}, 1.57: {"RightThumb": (-14, -25, -30)}, 1.8: {"RightThumb": STILL}}
    return motions.keyed(rig, "Use", USE_SECONDS, STANCE, case, lid, hand, needle, flick, thumb)


def main():
    """Builds, animates and exports the kit, in the hands and on the ground."""
    scene.reset(SEED)
    bench = Workbench()
    build_case(bench)
    build_contents(bench)
    rig = make_rig(bench)
    held = bench.held_mesh("FirstAidKit")
    save_icon("first_aid_kit", held, azimuth=-24, elevation=46, exposure=-1.3)
    armature.save("weapons/first_aid_kit", armature.assemble(rig, [held], [make_use(rig)]))
    scene.remove(held)
    shut = lay_down(bench.loose_mesh("FirstAidKitWorld", 512, {"Item", "Slide"}))
    export.save_model("items/first_aid_kit", [shut], export_animations=False)


main()
