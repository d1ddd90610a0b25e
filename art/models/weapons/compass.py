"""A brass pocket compass with its lid standing open, carried flat on the palm. Its card turns on the `Slide` bone."""

from modelling import export, scene
from modelling.first_person import armature, motions
from modelling.first_person.holds import Hold, hanging
from modelling.first_person.rig import Rig
from models.weapons import _finishes as finishes
from models.weapons._gun import STILL
from models.weapons._icons import save_icon
from models.weapons._stock import block, disc, lettering, moved, rod, turned, without
from models.weapons._workbench import Workbench, lay_down

SEED = 61
PAPER, RED, INK = 0xD8CDAE, 0x9A2419, 0x1E1C18
RADIUS, DEPTH = 28, 11
FLOOR = DEPTH - 3  # The bottom of the cup, inside.
CARD = (0, 0, FLOOR + 0.8)
PIVOTS = {"Slide": CARD}
STANCE = {"Place": (30, 280, -100), "Angle": (48, 0, -4), "Left": "rest", "Right": "palm"}
UPRIGHT = (90, 0, 0)  # Stands a flat piece from the lathe on its edge, facing the player.


def brass():
    """Old brass, dark in the hollows."""
    return finishes.metal(0x9C7A3C, worn=0xD9B868, rust=0.3)


def build_case(bench):
    """The cup, the bezel with its glass, the dial's ring of marks, the open lid and the bow."""
    bench.add(brass(), without(disc((0, 0, DEPTH / 2), RADIUS, DEPTH, 40), disc((0, 0, FLOOR + 3), RADIUS - 2.5, 6, 40)),
              bevel=0.8)
    bench.add(brass(), without(disc((0, 0, DEPTH + 0.6), RADIUS + 0.8, 2.2, 40),
                               disc((0, 0, DEPTH + 0.6), RADIUS - 3, 4, 40)), bevel=0.4)
    bench.add(finishes.matte(PAPER, dirt=0.55), disc((0, 0, FLOOR + 0.3), RADIUS - 2.6, 0.6, 40))
    marks = [moved(block((0, RADIUS - 5, FLOOR + 0.7), (0.8, 3.5, 0.3)), STILL, (0, 0, angle))
             for angle in range(0, 360, 15)]
    bench.detail(finishes.matte(INK, dirt=0.1), *marks)
    hinge = (0, RADIUS + 1.5, DEPTH)
    lid = without(disc((0, 0, 0), RADIUS + 0.5, 4, 40), disc((0, 0, 1.2), RADIUS - 2, 3, 40))
    bench.add(brass(), moved(lid, (0, RADIUS + 3, DEPTH + RADIUS), (95, 0, 0)), bevel=0.5)
    bench.add(brass(), rod([(-6, hinge[1] - 1, hinge[2]), (6, hinge[1] - 1, hinge[2])], 1.8, 8))
    bench.add(brass(), turned([(-RADIUS - 5, 3.5), (-RADIUS, 3.5)], z=DEPTH / 2),
              rod([(-5, -RADIUS - 5, DEPTH / 2), (-7, -RADIUS - 11, DEPTH / 2), (0, -RADIUS - 15, DEPTH / 2),
                   (7, -RADIUS - 11, DEPTH / 2), (5, -RADIUS - 5, DEPTH / 2)], 1.4, 8))


def build_card(bench):
    """The needle over its card, north in red, and the four letters, all turning together."""
    bench.part("Slide")
    x, y, z = CARD
    bench.add(finishes.matte(PAPER, dirt=0.35), disc((x, y, z + 0.25), RADIUS - 7, 0.5, 36))
    bench.add(finishes.matte(RED, dirt=0.2), needle(z + 1.2, 1))
    bench.add(finishes.metal(0x2A2C2C, rust=0.2), needle(z + 1.2, -1))
    bench.add(brass(), disc((x, y, z + 2), 1.8, 1.2, 12))
    for letter, angle in (("N", 0), ("E", -90), ("S", 180), ("W", 90)):
        bench.detail(finishes.matte(RED if letter == "N" else INK),
                     moved(lettering(letter, (0, 14, z + 0.6), 6, STILL), STILL, (0, 0, angle)))


def needle(z, side):
    """One half of the needle: a flat lozenge from the pivot towards +Y for north, or -Y."""
    return moved(block((0, side * 8, z), (3, 16, 0.8)), STILL, (0, 0, 0))


def make_rig(bench):
    """The compass lies on the open right palm, steadied by the thumb; the left hand hangs."""
    palm = Hold("Right", "Item", (-14, 4, -4), (-0.6, 0.8, 0), (0, 0, -1),
                tips={"Thumb": (RADIUS - 4, -RADIUS + 6, DEPTH + 1)})
    bench.fit(palm)
    return Rig({"palm": palm, "rest": hanging("Left")}, PIVOTS)


def main():
    """Builds, animates and exports the compass, in the hand and on the ground."""
    scene.reset(SEED)
    bench = Workbench()
    build_case(bench)
    build_card(bench)
    rig = make_rig(bench)
    held = bench.held_mesh("Compass")
    save_icon("compass", held, azimuth=-20, elevation=55, exposure=-0.8)
    armature.save("weapons/compass", armature.assemble(rig, [held], motions.carrying(rig, STANCE, 0.6)))
    scene.remove(held)
    export.save_model("items/compass", [lay_down(bench.loose_mesh("CompassWorld", 512))], export_animations=False)


main()
