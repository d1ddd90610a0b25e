"""A fern, a dead bush and a tuft of grass, each a handful of cards."""

from random import uniform

import numpy as np
from mathutils import Vector

from modelling import baking, export, materials, scene
from modelling.builder import UP, Builder, grey
from models.forest._cards import ALPHA_CUTOFF, add_card, bent_spine, direction
from painting import foliage, pictures

HALVES = ((0, 0, 0.5, 1), (0.5, 0, 0.5, 1))
ATLAS_SIZE = (512, 512)


def cut_out_material(name, canvases, double_sided=True):
    """Returns a material that shows two canvases side by side."""
    atlas = np.hstack([pictures.cut_out(*canvas.layers()[:2]) for canvas in canvases])
    image = baking.embedded_image(name, pictures.resized(atlas, ATLAS_SIZE))
    material = materials.game_material(name, image, roughness=0.85, alpha="CLIP", double_sided=double_sided)
    material.alpha_threshold = ALPHA_CUTOFF
    return material


def dark_at_the_root(point):
    """Stands in for the shade in the heart of a plant."""
    return grey(min(0.45 + point.length, 1))


def fern(rng, builder):
    """Green fronds arching over a ring of withered ones."""
    material = cut_out_material("fern", (foliage.fern_frond(rng, pictures.palette(0x45582F, 0x526236)),
                                         foliage.fern_frond(rng, pictures.palette(0x6A5432, 0x5E5632))))
    for count, region, pitches in ((4, HALVES[1], (35, -12)), (7, HALVES[0], (63, 14))):
        for index in range(count):
            spine = bent_spine(Vector(), 360 * index / count + uniform(-18, 18),
                               [pitch + uniform(-12, 12) for pitch in pitches], uniform(0.85, 1.2))
            add_card(builder, material, region, spine, dark_at_the_root, roll=uniform(-18, 18), breadth=0.62)


def dead_bush(rng, builder):
    """A thicket of bare, lichened twigs."""
    material = cut_out_material("dead_bush", (foliage.bare_twigs(rng, 3), foliage.bare_twigs(rng, 2, lichen=0.3)))
    for index in range(7):
        pitch = uniform(58, 84)
        spine = bent_spine(Vector((0, 0, -0.05)), index * 137.5, (pitch, pitch - 18), uniform(1.2, 1.8))
        add_card(builder, material, HALVES[index % 2], spine, grey(1), roll=uniform(-40, 40))


def grass_tuft(rng, builder):
    """Three crossed cards. Each side is a face of its own, so that both are lit like the ground."""
    colours = (pictures.palette(0x857C58, 0x6E6846, 0x55603A), pictures.palette(0x5A643C, 0x7A7350, 0x4A5534))
    material = cut_out_material("grass_tuft", [foliage.grass_blades(rng, each) for each in colours], False)
    for index in range(3):
        across, lean = direction(index * 120, 0), direction(index * 120 + 90, 0)
        height = uniform(0.55, 0.7)
        left, _, width, _ = HALVES[index % 2]
        for facing in (1, -1):
            corners = [(x * facing, y) for x, y in ((-0.27, 0.01), (0.27, 0.01), (0.5, 0.99), (-0.5, 0.99))]
            points = [across * x * 0.9 + UP * (y * height - 0.03) + lean * (0.04 + y * 0.16) for x, y in corners]
            builder.face(material, points, [(left + width * (0.5 + x), y) for x, y in corners], dark_at_the_root,
                         [UP - lean * facing * 0.15] * 4)


for seed, grow in enumerate((fern, dead_bush, grass_tuft)):
    scene.reset(seed)
    plant = Builder()
    grow(np.random.default_rng(seed), plant)
    export.save_model(f"forest/{grow.__name__}", [plant.finish("Near")])
