"""A woodsman's axe: a rusty forged head with a bright-ground bit, wedged onto a hickory haft black with handling."""

from modelling import export, scene
from modelling.first_person import armature, motions
from modelling.first_person.holds import around_shaft, hanging
from modelling.first_person.motions import at
from modelling.first_person.rig import Rig
from models.weapons import _finishes as finishes
from models.weapons._icons import save_icon
from models.weapons._stock import block, carved, slab
from models.weapons._workbench import Workbench, lay_down

SEED = 71
GRIP = (0, 0, -200)
STANCE = {"Place": (190, 430, -60), "Angle": (18, -22, -8), "Left": "rest", "Right": "grip"}
SWING_SECONDS = 0.9
HEAD = 175  # The height of the eye of the head on the haft.


def build_haft(bench):
    """The haft, oval and swelling at the knob, with the wedge showing in the top of the eye."""
    stations = [((-16, -300), (16, -300), 20), ((-19, -288), (19, -288), 27), ((-15, -262), (15, -262), 22),
                ((-14, 0), (14, 0), 21), ((-13, HEAD - 20), (13, HEAD - 20), 19), ((-12, HEAD + 24), (12, HEAD + 24), 17),
                ((-10, HEAD + 28), (10, HEAD + 28), 14)]
    bench.add(finishes.wood(0x2A1A0E, 0x7A5A36, stretch=(1, 1, 0.05)), carved(stations, squareness=2.4))
    bench.detail(finishes.matte(0x4A4038), block((0, 0, HEAD + 28.2), (4, 22, 0.8)))


def build_head(bench):
    """The poll and the cheeks round the eye, the bit flaring to a bearded edge, and the ground strip along it."""
    iron = finishes.metal(0x3E3A36, worn=0x8C8880, rust=1.0)

    def profile(*points):
        return [(y, HEAD + z) for y, z in points]

    bench.add(iron, slab(profile((-40, 20), (-20, 24), (10, 24), (38, 20), (38, -20), (10, -24), (-20, -24),
                                 (-40, -20)), 32), bevel=3)
    bench.add(iron, slab(profile((30, 19), (60, 22), (85, 34), (103, 45), (108, 30), (111, 0), (108, -28),
                                 (101, -46), (88, -40), (62, -28), (30, -19)), 11), bevel=1.5)
    bench.add(finishes.bright(), slab(profile((101, 44), (105, 46), (113, 30), (117, 0), (114, -28), (106, -48),
                                              (99, -46), (107, -28), (110, 0), (107, 30)), 5), bevel=0.6)


def make_rig(bench):
    """The right fist near the knob, thumb round the haft; the left hand hangs."""
    grip = around_shaft("Right", "Item", GRIP, 16)
    bench.fit(grip)
    return Rig({"grip": grip, "rest": hanging("Left")}, {})


def make_clips(rig):
    """Wield, Unwield and Idle, and two chops that land at 0.4 s: one down from the right, one across from the left."""
    def chop(wind, strike, follow):
        return {0.12: at(*wind), 0.28: at(*wind), 0.4: at(*strike), 0.52: at(*follow), SWING_SECONDS: at((0, 0, 0),
                                                                                                       (0, 0, 0))}

    down = chop(((40, -60, 110), (55, 20, -15)), ((-90, 160, -60), (-60, -10, 25)), ((-130, 90, -220), (-85, -15, 35)))
    across = chop(((120, -40, 40), (15, 40, -55)), ((-80, 170, -30), (-10, -40, 60)),
                  ((-260, 60, -90), (-20, -55, 85)))
    return [*motions.carrying(rig, STANCE, 0.7), motions.keyed(rig, "Swing", SWING_SECONDS, STANCE, down),
            motions.keyed(rig, "Swing2", SWING_SECONDS, STANCE, across)]


def main():
    """Builds, animates and exports the axe, in the hand and on the ground."""
    scene.reset(SEED)
    bench = Workbench()
    build_haft(bench)
    build_head(bench)
    rig = make_rig(bench)
    held = bench.held_mesh("Axe")
    save_icon("axe", held, azimuth=90, elevation=10, lean=40, exposure=-0.5)
    armature.save("weapons/axe", armature.assemble(rig, [held], make_clips(rig)))
    scene.remove(held)
    export.save_model("items/axe", [lay_down(bench.loose_mesh("AxeWorld", 512), (0, 90, 0))], export_animations=False)


main()
