"""The gaunt: a starved, stooping, long-armed thing that was once a man."""

from modelling import export, scene
from modelling.creatures import clips, dressing, rigging
from modelling.creatures.clay import Clay
from modelling.creatures.posing import Biped
from models.monsters.gaunt._body import sculpt_body
from models.monsters.gaunt._clips import CLIPS
from models.monsters.gaunt._head import sculpt_head
from models.monsters.gaunt._hide import make_hide
from models.monsters.gaunt._skeleton import BONES
from models.monsters.gaunt._trimmings import make_trimmings

SEED = 7
VOXEL = 0.0025


def main():
    """Sculpts, dresses, rigs, animates and exports the gaunt."""
    scene.reset(SEED)
    clay = Clay((-0.9, -0.52, -0.03), (0.9, 0.24, 2.1), VOXEL)
    sculpt_body(clay)
    sculpt_head(clay)
    body = dressing.dress("GauntBody", clay, make_hide(clay), make_trimmings(clay, SEED))
    armature = rigging.make_armature("Gaunt", BONES, body)
    for clip in CLIPS:
        clips.write_clip(armature, Biped(BONES), clip)
    # Resampling would add a position and a scale track that never change to every bone.
    export.save_model("monsters/gaunt", [armature, body], export_force_sampling=False)


main()
