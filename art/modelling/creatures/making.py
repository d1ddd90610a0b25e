"""The one sequence that turns a monster's parts into a rigged, animated model in data/."""

from modelling import export, scene
from modelling.creatures import clips, dressing, rigging
from modelling.creatures.clay import Clay
from modelling.creatures.posing import Biped
from modelling.preview import AROUND


def make_creature(name, seed, bounds, voxel, *, sculptors, make_hide, make_trimmings, bones, clip_set, views=AROUND):
    """Sculpts, dresses, rigs, animates and exports a monster as data/models/monsters/<name>.glb.

    The monster's own steps come as functions: `sculptors` are given the clay in turn, `make_hide` makes its hide from
    the clay and `make_trimmings` its trimmings from the clay and the seed. `name` is the file's lower-case name; the
    body and the armature take its capitalised form.
    """
    scene.reset(seed)
    clay = Clay(*bounds, voxel)
    for sculpt in sculptors:
        sculpt(clay)
    title = name.capitalize()
    body = dressing.dress(f"{title}Body", clay, make_hide(clay), make_trimmings(clay, seed))
    armature = rigging.make_armature(title, bones, body)
    for clip in clip_set:
        clips.write_clip(armature, Biped(bones), clip)
    # Resampling would add a position and a scale track that never change to every bone.
    export.save_model(f"monsters/{name}", [armature, body], views, export_force_sampling=False)
