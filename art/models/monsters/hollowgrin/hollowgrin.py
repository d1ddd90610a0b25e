"""The Hollowgrin: a four-metre husk of the poisoned forest, antlered, hunched and grinning, that no bullet kills."""

from modelling import export, scene
from modelling.creatures import clips, dressing, rigging
from modelling.creatures.clay import Clay
from modelling.creatures.posing import Biped
from models.monsters.hollowgrin._body import sculpt_body
from models.monsters.hollowgrin._clips import CLIPS
from models.monsters.hollowgrin._head import sculpt_head
from models.monsters.hollowgrin._hide import make_hide
from models.monsters.hollowgrin._skeleton import BONES
from models.monsters.hollowgrin._trimmings import make_trimmings

SEED = 41
VOXEL = 0.005
VIEWS = ((20, 8), (90, 8), (200, 15))


def main():
    """Sculpts, dresses, rigs, animates and exports the Hollowgrin."""
    scene.reset(SEED)
    clay = Clay((-1.35, -1.2, -0.05), (1.35, 0.62, 3.9), VOXEL)
    sculpt_body(clay)
    sculpt_head(clay)
    body = dressing.dress("HollowgrinBody", clay, make_hide(clay), make_trimmings(clay, SEED))
    armature = rigging.make_armature("Hollowgrin", BONES, body)
    for clip in CLIPS:
        clips.write_clip(armature, Biped(BONES), clip)
    # Resampling would add a position and a scale track that never change to every bone.
    export.save_model("monsters/hollowgrin", [armature, body], VIEWS, export_force_sampling=False)


main()
