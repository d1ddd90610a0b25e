"""The crawler: something the size of a large dog that was once a person, and now goes on all fours, blind."""

from modelling import export, scene
from modelling.creatures import clips, dressing, rigging
from modelling.creatures.clay import Clay
from modelling.creatures.posing import Biped
from models.monsters.crawler._body import sculpt_body
from models.monsters.crawler._clips import CLIPS
from models.monsters.crawler._head import sculpt_head
from models.monsters.crawler._hide import make_hide
from models.monsters.crawler._skeleton import BONES
from models.monsters.crawler._trimmings import make_trimmings

SEED = 11
VOXEL = 0.002


def main():
    """Sculpts, dresses, rigs, animates and exports the crawler."""
    scene.reset(SEED)
    clay = Clay((-0.5, -0.78, -0.03), (0.5, 0.66, 0.72), VOXEL)
    sculpt_body(clay)
    sculpt_head(clay)
    body = dressing.dress("CrawlerBody", clay, make_hide(clay), make_trimmings(clay, SEED))
    armature = rigging.make_armature("Crawler", BONES, body)
    for clip in CLIPS:
        clips.write_clip(armature, Biped(BONES), clip)
    # Resampling would add a position and a scale track that never change to every bone.
    export.save_model("monsters/crawler", [armature, body], export_force_sampling=False)


main()
