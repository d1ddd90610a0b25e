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
RIG = Rig({"right": Hold("Right", "Item", (170, 20, 0), (-0.25, 1, 0.45), (0.8, 0, 0.7), angles=LOOSE),
           "left": Hold("Left", "Item", (-175, 40, -8), (0.25, 1, 0.4), (-0.8, 0, 0.7), angles=LOOSE)})
STANCE = {"Place": (0, 390, -138), "Left": "left", "Right": "right"}


def save_pair(name, limb, hide, with_clips):
    """Dresses the limb and exports it with its mirror image, which shares its pictures."""
    right = dressing.dress("RightArm", limb, hide, [])
    right.data.materials[0].name = name.capitalize() + "Arms"
    set_positions(right, positions(right) + REST_WRIST)
    clips = motions.carrying(RIG, STANCE, 0.5) if with_clips else []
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
