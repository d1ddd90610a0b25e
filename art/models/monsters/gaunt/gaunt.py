"""The gaunt: a starved, stooping, long-armed thing that was once a man."""

from modelling.creatures.making import make_creature
from models.monsters.gaunt._body import sculpt_body
from models.monsters.gaunt._clips import CLIPS
from models.monsters.gaunt._head import sculpt_head
from models.monsters.gaunt._hide import make_hide
from models.monsters.gaunt._skeleton import BONES
from models.monsters.gaunt._trimmings import make_trimmings

SEED = 7
VOXEL = 0.0025
BOUNDS = ((-0.9, -0.52, -0.03), (0.9, 0.24, 2.1))

make_creature("gaunt", SEED, BOUNDS, VOXEL, sculptors=[sculpt_body, sculpt_head], make_hide=make_hide,
              make_trimmings=make_trimmings, bones=BONES, clip_set=CLIPS)
