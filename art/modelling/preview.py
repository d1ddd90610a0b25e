"""Quick renders, for judging a model by eye."""

import math
from pathlib import Path

import bpy
from mathutils import Vector
from PIL import Image

from locations import PREVIEWS
from modelling import meshes, scene

AROUND = ((30, 12), (140, 25))
SKY = (0.36, 0.44, 0.48, 1)
SAMPLES = 10
ORBIT_LENS, EYE_LENS = 50, 20
ORBIT_DISTANCE = 1.35  # In diagonals of the bounding box.


def render(name, views=AROUND, size=560):
    """Renders the scene as it stands into /tmp/art-previews/<name>.png, the views side by side.

    A view is (degrees round from the front, degrees above), which frames everything, or (eye, target) as points.
    """
    current = bpy.context.scene
    current.render.resolution_x = current.render.resolution_y = size
    current.render.filepath = str(Path(bpy.app.tempdir) / "view.png")
    current.cycles.samples = SAMPLES
    current.cycles.max_bounces = 2
    current.cycles.transparent_max_bounces = 32
    current.world.use_nodes = True
    current.world.node_tree.nodes["Background"].inputs["Color"].default_value = SKY
    sun = scene.add("Sun", bpy.data.lights.new("Sun", "SUN"))
    sun.data.energy = 2.5
    sun.matrix_basis = meshes.placement(rotation=(55, 0, -25))
    current.camera = scene.add("Camera", bpy.data.cameras.new("Camera"))
    current.camera.data.clip_start = 0.01

    sheet = Image.new("RGB", (size * len(views), size))
    for index, view in enumerate(views):
        _aim(current.camera, view)
        bpy.ops.render.render(write_still=True)
        sheet.paste(Image.open(current.render.filepath), (index * size, 0))
    scene.remove(sun, current.camera)
    PREVIEWS.mkdir(exist_ok=True)
    sheet.save(PREVIEWS / f"{name}.png")
    print(f"wrote {PREVIEWS / name}.png")


def render_file(path, views=AROUND):
    """Renders an exported model alone, so that the picture shows what the game will get."""
    present = {obj: obj.hide_render for obj in bpy.context.scene.objects}
    for obj in present:
        obj.hide_render = True
    bpy.ops.import_scene.gltf(filepath=str(path))
    imported = [obj for obj in bpy.context.scene.objects if obj not in present]
    for obj in imported:
        obj.hide_render = obj.name.startswith("Collision")
        if obj.name.startswith("Far"):
            obj.location.x += obj.dimensions.x * 1.1
    lamps = [_lamp_at(obj) for obj in imported if obj.name.startswith("Light")]
    render(path.stem, views)
    scene.remove(*imported, *lamps)
    for obj, hidden in present.items():
        obj.hide_render = hidden


def _lamp_at(marker):
    lamp = scene.add("Lamp", bpy.data.lights.new("Lamp", "POINT"), marker.matrix_world.translation)
    lamp.data.energy = 120
    lamp.data.color = (1, 0.7, 0.4)
    return lamp


def _aim(camera, view):
    orbits = not hasattr(view[0], "__len__")
    eye, target = _orbit(*view) if orbits else map(Vector, view)
    camera.data.lens = ORBIT_LENS if orbits else EYE_LENS
    camera.location = eye
    camera.rotation_euler = (target - eye).to_track_quat("-Z", "Y").to_euler()


def _orbit(azimuth, elevation):
    """Returns an eye and a target that frame every visible mesh."""
    bpy.context.view_layer.update()
    corners = [obj.matrix_world @ Vector(corner) for obj in bpy.context.scene.objects
               if obj.type == "MESH" and not obj.hide_render for corner in obj.bound_box]
    low, high = (Vector([pick(axis) for axis in zip(*corners)]) for pick in (min, max))
    azimuth, elevation = math.radians(azimuth), math.radians(elevation)
    direction = Vector((math.sin(azimuth), -math.cos(azimuth), math.tan(elevation))).normalized()
    centre = (low + high) / 2
    return centre + direction * (high - low).length * ORBIT_DISTANCE, centre
