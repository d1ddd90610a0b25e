"""The drowned: a swollen, heavy body that came up out of the lake, with one arm drawn out longer than the other."""

from modelling.creatures.making import make_creature
from models.monsters.drowned._body import sculpt_body
from models.monsters.drowned._clips import CLIPS
from models.monsters.drowned._head import sculpt_head
from models.monsters.drowned._hide import make_hide
from models.monsters.drowned._skeleton import BONES
from models.monsters.drowned._trimmings import make_trimmings

SEED = 11
VOXEL = 0.0028
BOUNDS = ((-0.85, -0.5, -0.03), (0.85, 0.36, 1.85))

make_creature("drowned", SEED, BOUNDS, VOXEL, sculptors=[sculpt_body, sculpt_head], make_hide=make_hide,
              make_trimmings=make_trimmings, bones=BONES, clip_set=CLIPS)
