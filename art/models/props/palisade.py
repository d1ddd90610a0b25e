"""The pieces of a board fence that can be knocked down: a panel, and the post that outlasts it."""

from random import uniform

from modelling import export, scene
from modelling.structure import WOOD, Structure

FRONT = (0, -1, 0)
BOARDS = (-0.24, -0.08, 0.08, 0.24)
HEIGHT = 1.9


def panel():
    """Four boards along X, on two battens and a brace. Its template gives it a box to collide as."""
    prop = Structure()
    for x in BOARDS:
        prop.beam(WOOD, (x, 0, uniform(0, 0.06)), (x + uniform(-0.015, 0.015), 0, HEIGHT - uniform(0, 0.14)),
                  (uniform(0.125, 0.15), 0.025), FRONT, splintered=0.14)
    for left, right in ((0.4, 0.42), (1.42, 1.39), (0.48, 1.33)):
        prop.beam(WOOD, (-0.31, -0.028, left), (0.31, -0.028, right), (0.08, 0.03), FRONT, 0.75)
    prop.occlude(0.25)
    export.save_model("props/palisade_panel", [prop.finish("Panel")])


def post():
    """A log driven into the ground."""
    prop = Structure()
    prop.log((0, 0, -0.4), (0.02, 0, HEIGHT + 0.2), 0.09)
    prop.collide_box((-0.09, -0.09, -0.4), (0.09, 0.09, HEIGHT + 0.2))
    prop.save("props/palisade_post", "Post", occlusion_distance=0.3)


for seed, build in enumerate((panel, post)):
    scene.reset(seed)
    build()
