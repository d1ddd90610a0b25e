"""The Hollowgrin: a four-metre husk of the poisoned forest, antlered, hunched and grinning, that no bullet kills."""

from modelling.creatures.making import make_creature
from models.monsters.hollowgrin._body import sculpt_body
from models.monsters.hollowgrin._clips import CLIPS
from models.monsters.hollowgrin._head import sculpt_head
from models.monsters.hollowgrin._hide import make_hide
from models.monsters.hollowgrin._skeleton import BONES
from models.monsters.hollowgrin._trimmings import make_trimmings

SEED = 41
VOXEL = 0.005
BOUNDS = ((-1.35, -1.2, -0.05), (1.35, 0.62, 3.9))
VIEWS = ((20, 8), (90, 8), (200, 15))

make_creature("hollowgrin", SEED, BOUNDS, VOXEL, sculptors=[sculpt_body, sculpt_head], make_hide=make_hide,
              make_trimmings=make_trimmings, bones=BONES, clip_set=CLIPS, views=VIEWS)
