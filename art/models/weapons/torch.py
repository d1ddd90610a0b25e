"""A dented army torch of olive aluminium, with a rubber switch boot on top and a ribbed grip."""

from modelling import export, scene
from modelling.first_person import armature, motions
from modelling.first_person.holds import around_shaft, hanging
from modelling.first_person.motions import at
from modelling.first_person.rig import Rig
from models.weapons import _finishes as finishes
from models.weapons._gun import STILL
from models.weapons._icons import save_icon
from models.weapons._stock import rod, rounded, turned
from models.weapons._workbench import Workbench, lay_down

SEED = 51
OLIVE, RUBBER, GLASS = 0x4B5239, 0x222524, 0xC9CFB8
BODY, HEAD = 13.5, 22
SWITCH = (0, 6, BODY + 1.5)
PIVOTS = {"Trigger": SWITCH, "Muzzle": (0, 74, 0)}
STANCE = {"Place": (110, 330, -120), "Angle": (3, -3, 4), "Left": "rest", "Right": "grip"}
PRESS_SECONDS = 0.35


def shell():
    """The anodised body, rubbed bright on its edges."""
    return finishes.metal(OLIVE, worn=0x9A9C92, rust=0.25)


def build_body(bench):
    """The tube, the flared head with its lens, the tail cap and the lanyard loop."""
    bench.add(shell(), turned([(-112, 0), (-112, 12), (-110, 15), (-96, 15), (-95, BODY), (22, BODY), (44, HEAD - 1),
                               (62, HEAD - 1), (63, HEAD + 1.5), (72, HEAD + 1.5), (73, HEAD - 3), (73, 0)], sides=28),
              bevel=0.6)
    bench.add(finishes.matte(RUBBER, dirt=0.4), *(turned([(y, BODY), (y + 1, BODY + 1.3), (y + 5, BODY + 1.3),
                                                          (y + 6, BODY)], sides=24) for y in range(-88, -28, 9)))
    bench.detail(finishes.bright(), turned([(72.2, HEAD - 3.5), (72.6, HEAD - 7), (72.8, 0)], sides=28))
    bench.detail(finishes.matte(GLASS, dirt=0.15), turned([(72.9, HEAD - 8), (73.3, 0)], sides=28))
    bench.add(finishes.metal(0x6A6A62, rust=0.6), rod([(0, -113, 3), (0, -118, 6), (0, -121, 0), (0, -118, -6),
                                                       (0, -113, -3)], 1.3, 6))
    bench.add(shell(), rounded((BODY + 0.8, -20, 0), (2.2, 48, 9), 1, segments=1))
    bench.part("Trigger")
    bench.add(finishes.matte(RUBBER, dirt=0.3), rounded(SWITCH, (10, 15, 4), 2))


def make_rig(bench):
    """The right fist closes round the tube behind the switch, thumb on the boot; the left hand hangs."""
    grip = around_shaft("Right", "Item", (0, -40, 0), BODY, (-90, 0, 0), thumb=(-4, -46, 16))
    bench.fit(grip)
    return Rig({"grip": grip, "rest": hanging("Left")}, PIVOTS)


def make_clips(rig):
    """Wield, Unwield and Idle, and `Use`: the thumb pushes the boot in, and it clicks at 0.1 s."""
    pressed = {"TriggerMove": (0, 0, -1.6), "RightThumb": (4, 10, 12)}
    released = {"TriggerMove": STILL, "RightThumb": STILL}
    press = {0: released | at(STILL, STILL), 0.1: pressed | at((0, -3, -2), (-1.5, 0, 0)),
             0.18: pressed | at((0, -2, -1), (-1, 0, 0)), 0.3: released | at(STILL, STILL)}
    return [*motions.carrying(rig, STANCE, 0.5), motions.keyed(rig, "Use", PRESS_SECONDS, STANCE, press)]


def main():
    """Builds, animates and exports the torch, in the hand and on the ground."""
    scene.reset(SEED)
    bench = Workbench()
    build_body(bench)
    rig = make_rig(bench)
    held = bench.held_mesh("Torch")
    save_icon("torch", held, azimuth=-62, elevation=24, lean=-30)
    armature.save("weapons/torch", armature.assemble(rig, [held], make_clips(rig)))
    scene.remove(held)
    export.save_model("items/torch", [lay_down(bench.loose_mesh("TorchWorld", 512), (0, 90, 0))],
                      export_animations=False)


main()
