"""The scene and its objects."""

import random

import bpy
import numpy as np

FRAMES_PER_SECOND = 30

np.bool = bool  # Blender's glTF add-on still uses this alias, which numpy has dropped.


def reset(seed=0):
    """Empties the scene, seeds `random` and chooses Cycles."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    random.seed(seed)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.render.fps = FRAMES_PER_SECOND
    scene.cycles.use_denoising = False
    scene.view_settings.view_transform = "Standard"
    scene.world = bpy.data.worlds.new("World")


def add(name, data=None, location=(0, 0, 0)):
    """Adds an object to the scene; without data it is an empty that marks a place."""
    obj = bpy.data.objects.new(name, data)
    obj.location = location
    bpy.context.scene.collection.objects.link(obj)
    return obj


def select(*objects):
    """Selects these objects alone, with the last one active."""
    bpy.context.view_layer.update()
    for obj in bpy.context.scene.objects:
        obj.select_set(obj in objects)
    bpy.context.view_layer.objects.active = objects[-1]


def duplicate(obj, name):
    """Returns a copy of an object with a mesh of its own."""
    copy = add(name, obj.data.copy())
    copy.data.name = name
    copy.matrix_basis = obj.matrix_basis
    return copy


def remove(*objects):
    """Deletes objects."""
    for obj in objects:
        bpy.data.objects.remove(obj)
