"""Inventory icons, rendered from the models."""

import math
from pathlib import Path

import bpy
import numpy as np
from PIL import Image

from locations import output_path
from modelling import meshes, scene
from modelling.creatures.rigging import positions

SIZE = 256
OVERSAMPLING = 2
FILL = 0.94
# Turns and strengths of a key light and a rim light, against the camera: dark steel must read on dark glass.
LIGHTS = (((-35, -30, 0), 4.5), ((-80, 35, 0), 5.0))


def save_icon(name, mesh, azimuth, elevation, lean=0.0, exposure=0.0):
    """Renders the mesh alone into data/textures/icons/<name>.png. Angles are degrees; `lean` tilts the picture.

    The lights are set for dark steel; paler things need a negative `exposure`, in stops.
    """
    current = bpy.context.scene
    for obj in current.objects:
        obj.hide_render = obj is not mesh
    view = meshes.placement(rotation=(90 - elevation, 0, azimuth)) @ meshes.placement(rotation=(0, 0, lean))
    seen = positions(mesh) @ np.array(view.to_3x3())
    low, high = seen.min(axis=0), seen.max(axis=0)
    current.camera = scene.add("Camera", bpy.data.cameras.new("Camera"))
    current.camera.data.type = "ORTHO"
    current.camera.data.ortho_scale = max((high - low)[:2]) / FILL
    current.camera.matrix_basis = view @ meshes.placement((low + high) / 2 + (0, 0, 2))
    lamps = [_sun(view @ meshes.placement(rotation=rotation), strength) for rotation, strength in LIGHTS]
    current.world.color = (0.8, 0.85, 0.9)
    current.view_settings.exposure = exposure
    current.cycles.samples = 12
    current.render.film_transparent = True
    current.render.resolution_x = current.render.resolution_y = SIZE * OVERSAMPLING
    current.render.filepath = str(Path(bpy.app.tempdir) / "icon.png")
    bpy.ops.render.render(write_still=True)
    picture = Image.open(current.render.filepath).resize((SIZE, SIZE), Image.LANCZOS)
    picture.save(output_path(f"textures/icons/{name}.png"), optimize=True)
    current.view_settings.exposure = 0.0
    scene.remove(current.camera, *lamps)
    print(f"wrote textures/icons/{name}.png")


def _sun(matrix, strength):
    sun = scene.add("Sun", bpy.data.lights.new("Sun", "SUN"))
    sun.data.energy = strength
    sun.data.angle = math.radians(25)
    sun.matrix_basis = matrix
    return sun
