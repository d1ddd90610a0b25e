"""Baking procedural materials and dense meshes into the pictures that a light mesh wears."""

from pathlib import Path

import bpy
import numpy as np
from scipy import ndimage

from modelling import materials, scene
from painting import pictures

MARGIN_PIXELS = 8
SURFACE_SAMPLES = 4


def embedded_image(name, pixels, is_colour=True):
    """Turns an array into a Blender image, which is exported as JPEG, or as PNG if it has alpha."""
    path = Path(bpy.app.tempdir) / f"{name}.{'png' if pixels.shape[2] == 4 else 'jpg'}"
    pictures.write(path, pixels)
    image = bpy.data.images.load(str(path))
    image.name = name
    image.colorspace_settings.name = "sRGB" if is_colour else "Non-Color"
    return image


def bake_pass(target, kind, size, samples=SURFACE_SAMPLES, dense=None, reach=0.05):
    """Bakes "DIFFUSE", "AO", "NORMAL" or "EMIT" over the target's unwrapping, and returns linear RGB.

    With `dense`, the surface is read from that object, which must lie within `reach` metres of the target.
    """
    image = bpy.data.images.new("Bake", size, size, float_buffer=True, is_data=True)
    if not any(target.data.materials):
        materials.assign(target, materials.Graph("Blank").material)
    trees = {material.node_tree for material in target.data.materials if material}
    for tree in trees:
        tree.nodes.active = tree.nodes.new("ShaderNodeTexImage")
        tree.nodes.active.image = image

    # A light mesh would otherwise cast shadows on the dense one that it wraps.
    target.visible_diffuse = target.visible_shadow = dense is None
    scene.select(*([dense, target] if dense else [target]))
    bpy.context.scene.cycles.samples = samples
    options = {"pass_filter": {"COLOR"}} if kind == "DIFFUSE" else {}
    bpy.ops.object.bake(type=kind, margin=MARGIN_PIXELS, use_selected_to_active=dense is not None,
                        cage_extrusion=reach, max_ray_distance=reach * 3, **options)
    target.visible_diffuse = target.visible_shadow = True

    pixels = np.empty(size * size * 4, np.float32)
    image.pixels.foreach_get(pixels)
    for tree in trees:
        tree.nodes.remove(tree.nodes.active)
    bpy.data.images.remove(image)
    return pixels.reshape(size, size, 4)[::-1, :, :3]


def bake_material(target, name, size=512, dense=None, reach=0.05, occlusion_distance=0.3, occlusion_strength=0.85,
                  occlusion_samples=12, **surface):
    """Bakes colour times occlusion, and normals, and dresses the unwrapped target in the result.

    Every object in the scene occludes. `surface` goes to `materials.game_material`. Returns the material.
    """
    bpy.context.scene.world.light_settings.distance = occlusion_distance
    colour = bake_pass(target, "DIFFUSE", size, dense=dense, reach=reach)
    normal = bake_pass(target, "NORMAL", size, dense=dense, reach=reach)
    occlusion = bake_pass(target, "AO", size, occlusion_samples, dense, reach)
    occlusion = ndimage.gaussian_filter(occlusion, (1, 1, 0))  # Stands in for a denoiser.
    shaded = pictures.to_srgb(colour * (1 - occlusion_strength * (1 - occlusion)))
    material = materials.game_material(name, embedded_image(f"{name}_colour", shaded),
                                       embedded_image(f"{name}_normal", normal, is_colour=False), **surface)
    materials.assign(target, material)
    return material
