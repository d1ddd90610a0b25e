"""A street lamp on a leaning wooden pole."""

from mathutils import Vector

from modelling import meshes, scene
from modelling.builder import UP, Builder
from modelling.structure import CONCRETE, STEEL, WOOD, Structure, glowing_glass

HEIGHT = 5.4
LEAN = Vector((0.09, -0.07, 1))
BULB = Vector((0.42, -1.6, 4.4))
SHADE = ((0.04, 0.34), (0.07, 0.33), (0.17, 0.11), (0.29, 0.08), (0.33, 0.03))  # Heights above the bulb, and radii.
INSULATOR = ((0, 0.012), (0.1, 0.012), (0.11, 0.045), (0.19, 0.035), (0.21, 0.01))
GLOBE = ((-0.17, 0.005), (-0.14, 0.07), (-0.06, 0.11), (0.05, 0.1))


def on_pole(height, x=0.0, y=0.0):
    """Returns a point beside the pole's axis."""
    return LEAN * height + Vector((x, y, 0))


def pole(post):
    """Adds the pole, strapped to a concrete stub."""
    post.rod(WOOD, [on_pole(height) for height in (-0.4, 0.8, 2.5, 4, HEIGHT)], (0.13, 0.125, 0.11, 0.1, 0.085), 8)
    post.beam(CONCRETE, on_pole(-0.4, 0.2), on_pole(1.5, 0.2), (0.18, 0.16), (0, 1, 0), splintered=0.08)
    for height in (0.5, 1.2):
        post.beam(STEEL, on_pole(height, 0.08), on_pole(height + 0.05, 0.08), (0.44, 0.27), (0, 1, 0), 0.7)
    post.collide_beam(on_pole(-0.4, 0.07), on_pole(HEIGHT, 0.07), (0.36, 0.24), (0, 1, 0))


def cross_arm(post):
    """Adds the arm with its insulators and the ends of the snapped wires."""
    left, right = on_pole(5.12, -0.65, 0.12), on_pole(4.98, 0.65, 0.12)
    post.beam(WOOD, left, right, (0.08, 0.09))
    for share, wire in ((0.06, 2.1), (0.28, 0), (0.94, 1.2)):
        foot = left.lerp(right, share)
        post.rod(CONCRETE, [foot + UP * rise for rise, _ in INSULATOR], [radius for _, radius in INSULATOR])
        if wire:
            sweep = ((0, 0.16), (0.2, 0.05), (0.3, -0.3 * wire), (0.22, -0.7 * wire), (0.35, -wire))
            post.rod(STEEL, [foot + Vector((out * 0.3, out, rise)) for out, rise in sweep], [0.009] * 5, 3, 0.4)


def lamp(post):
    """Adds the swan neck and the shade; returns the glass, as an object of its own so that it can be put out."""
    neck = (on_pole(4.3), on_pole(4.75, 0, -0.45), BULB + Vector((0, 0.35, 0.56)), BULB + Vector((0, 0.08, 0.5)),
            BULB + UP * 0.3)
    post.rod(STEEL, neck, [0.025] * len(neck))
    post.rod(STEEL, (on_pole(4.9), neck[2]), (0.01, 0.01), 3)
    post.rod(STEEL, [BULB + UP * rise for rise, _ in SHADE], [radius for _, radius in SHADE], 12)
    glass = Builder()
    rings = meshes.rings_along([BULB + UP * rise for rise, _ in GLOBE], [radius for _, radius in GLOBE], 8)
    glass.skin(glowing_glass(), rings, (0, 1), 1)
    return glass.finish("Glass")


def build():
    """Builds and exports the lamp post."""
    post = Structure()
    pole(post)
    cross_arm(post)
    extras = [lamp(post), scene.add("Light", location=BULB - UP * 0.3)]
    post.save("props/lamp_post", "Post", extras, occlusion_distance=0.3, views=((60, 0), (-30, -10)))


scene.reset(1)
build()
