"""Making a pair of arms from the right one, with the clips of empty hands."""

import bmesh

from modelling import scene
from modelling.creatures import dressing
from modelling.creatures.rigging import positions, set_positions
from modelling.creatures.shapes import MIRROR
from modelling.first_person import armature, motions
from modelling.first_person.holds import LOOSE, Hold
from modelling.first_person.rig import REST_WRIST, Rig

TRIANGLES = 2600
FIST = {"Thumb": (-20, 30, 40, 30), "Index": (0, 88, 100, 62), "Middle": (0, 88, 100, 62),
        "Ring": (0, 88, 100, 62), "Little": (0, 88, 100, 62)}
RIG = Rig({"right": Hold("Right", "Item", (170, 20, 0), (-0.25, 1, 0.45), (0.8, 0, 0.7), angles=LOOSE),
           "left": Hold("Left", "Item", (-175, 40, -8), (0.25, 1, 0.4), (-0.8, 0, 0.7), angles=LOOSE),
           "right fist": Hold("Right", "Item", (120, 0, 10), (-0.1, 0.5, 1), (0.3, -1, 0.2), angles=FIST),
           "left fist": Hold("Left", "Item", (-140, 40, 0), (0.1, 0.5, 1), (-0.3, -1, 0.2), angles=FIST)})
STANCE = {"Place": (0, 390, -138), "Left": "left", "Right": "right"}
GUARD = {"Place": (0, 390, -120), "Left": "left fist", "Right": "right fist"}
JAB_SECONDS = 0.6


def fists(rig):
    """The bare hands' clips: raised into a guard, held there, a jab with either fist, lowered and left out of sight."""
    lowered = motions.at((30, -120, -320), (-34, 22, 14))
    rise = {0: lowered, 0.2: motions.at((0, 6, 8), (3, 0, 0)), 0.3: motions.at((0, 0, 0), (0, 0, 0))}
    drop = {0.1: motions.at((0, -6, 6), (2, 0, 0)), 0.4: lowered}

    def jab(side, across):
        hand = side + "Move"
        return {0: {hand: (0, 0, 0)}, 0.12: {hand: (-across * 0.2, -30, -10)}, 0.38: {hand: (-across * 0.6, 290, 15)},
                0.45: {hand: (-across * 0.5, 260, 10)}, JAB_SECONDS: {hand: (0, 0, 0)}}

    return [motions.keyed(rig, "Raise", 0.3, GUARD, rise), motions.keyed(rig, "Lower", 0.4, GUARD, drop),
            motions.keyed(rig, "Guard", 2.0, GUARD, {0: {}, 2.0: {}}),
            motions.keyed(rig, "Hidden", 1.0, GUARD, {0: lowered, 1.0: lowered}),
            motions.keyed(rig, "Punch", JAB_SECONDS, GUARD, jab("Right", 70), {0.38: motions.at((0, 10, 0), (0, 0, 6))}),
            motions.keyed(rig, "Punch2", JAB_SECONDS, GUARD, jab("Left", -70), {0.38: motions.at((0, 10, 0), (0, 0, -6))})]


def save_pair(name, limb, hide, with_clips):
    """Dresses the limb and exports it with its mirror image, which shares its pictures."""
    right = dressing.dress("RightArm", limb, hide, [])
    right.data.materials[0].name = name.capitalize() + "Arms"
    set_positions(right, positions(right) + REST_WRIST)
    clips = [*motions.carrying(RIG, STANCE, 0.5), *fists(RIG)] if with_clips else []
    armature.save(f"arms/{name}", armature.assemble(RIG, [_mirrored(right), right], clips))


def _mirrored(right):
    left = scene.duplicate(right, "LeftArm")
    set_positions(left, positions(left) * MIRROR)
    shape = bmesh.new()
    shape.from_mesh(left.data)
    bmesh.ops.reverse_faces(shape, faces=shape.faces)
    shape.to_mesh(left.data)
    shape.free()
    for group in left.vertex_groups:
        group.name = group.name.replace("Right", "Left")
    return left
