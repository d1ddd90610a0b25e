"""The crawler: something the size of a large dog that was once a person, and now goes on all fours, blind."""

from modelling.creatures.making import make_creature
from models.monsters.crawler._body import sculpt_body
from models.monsters.crawler._clips import CLIPS
from models.monsters.crawler._head import sculpt_head
from models.monsters.crawler._hide import make_hide
from models.monsters.crawler._skeleton import BONES
from models.monsters.crawler._trimmings import make_trimmings

SEED = 11
VOXEL = 0.002
BOUNDS = ((-0.5, -0.78, -0.03), (0.5, 0.66, 0.72))

make_creature("crawler", SEED, BOUNDS, VOXEL, sculptors=[sculpt_body, sculpt_head], make_hide=make_hide,
              make_trimmings=make_trimmings, bones=BONES, clip_set=CLIPS)
