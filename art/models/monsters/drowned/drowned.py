"""The drowned: a swollen, heavy body that came up out of the lake, with one arm drawn out longer than the other."""

from modelling import export, scene
from modelling.creatures import clips, dressing, rigging
from modelling.creatures.clay import Clay
from modelling.creatures.posing import Biped
from models.monsters.drowned._body import sculpt_body
from models.monsters.drowned._clips import CLIPS
from models.monsters.drowned._head import sculpt_head
from models.monsters.drowned._hide import make_hide
from models.monsters.drowned._skeleton import BONES
from models.monsters.drowned._trimmings import make_trimmings

SEED = 11
VOXEL = 0.0028


def main():
    """Sculpts, dresses, rigs, animates and exports the drowned."""
    scene.reset(SEED)
    clay = Clay((-0.85, -0.5, -0.03), (0.85, 0.36, 1.85), VOXEL)
    sculpt_body(clay)
    sculpt_head(clay)
    body = dressing.dress("DrownedBody", clay, make_hide(clay), make_trimmings(clay, SEED))
    armature = rigging.make_armature("Drowned", BONES, body)
    for clip in CLIPS:
        clips.write_clip(armature, Biped(BONES), clip)
    # Resampling would add a position and a scale track that never change to every bone.
    export.save_model("monsters/drowned", [armature, body], export_force_sampling=False)


main()
