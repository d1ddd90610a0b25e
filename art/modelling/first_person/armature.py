"""Turning the rig, its meshes and its clips into a file."""

import bpy
import numpy as np
from mathutils import Matrix

from modelling import export, scene
from modelling.creatures.shapes import turn
from modelling.first_person.rig import PARTS

ABOUT_FACE = turn(yaw=180)
# Every bone rests upright, which exports with no rotation: its axes are then the model's own.
BONE_AXES = ABOUT_FACE.T @ turn(pitch=90)
BONE_LENGTH = 0.02
SHIFTING = {"Item", "UpperArmLeft", "UpperArmRight", *PARTS}
STILL = 1e-5


def face_front(mesh):
    """Turns a mesh laid out as the player sees it to face Blender's -Y, and returns it."""
    mesh.data.transform(Matrix(ABOUT_FACE).to_4x4())
    return mesh


def assemble(rig, skins, clips):
    """Returns an armature that carries the weighted meshes and has a track for each clip."""
    armature = scene.add("FirstPerson", bpy.data.armatures.new("FirstPerson"))
    scene.select(armature)
    bpy.ops.object.mode_set(mode="EDIT")
    for name, (parent, place) in rig.bones().items():
        bone = armature.data.edit_bones.new(_exported(name))
        bone.head = ABOUT_FACE @ place
        bone.tail = ABOUT_FACE @ place + (0, 0, BONE_LENGTH)
        bone.parent = armature.data.edit_bones[_exported(parent)] if parent else None
    bpy.ops.object.mode_set(mode="OBJECT")
    for skin in skins:
        for group in skin.vertex_groups:
            group.name = _exported(group.name)
        face_front(skin).parent = armature
        skin.modifiers.new("Armature", "ARMATURE").object = armature
    for clip in clips:
        _write_clip(armature, rig, clip)
    return armature


def save(name, armature):
    """Exports the armature with its meshes and clips as data/models/<name>.glb."""
    export.save_model(name, [armature, *armature.children], export_force_sampling=False)


def _exported(bone):
    """Node names are unique within a file, and "Item" is the mesh."""
    return "ItemRoot" if bone == "Item" else bone


def _write_clip(armature, rig, clip):
    frames = round(clip.seconds * scene.FRAMES_PER_SECOND)
    poses = [rig.solve(clip.pose_at(time)) for time in np.linspace(0, clip.seconds, frames + 1)]
    action = bpy.data.actions.new(clip.name)
    bones = rig.bones()
    for name, (parent, rest) in bones.items():
        parent = parent or name
        turns, shifts = [], []
        for placed in poses:
            (rotation, place), (parent_rotation, parent_place) = placed[name], placed[parent]
            turns.append(Matrix(BONE_AXES.T @ parent_rotation.T @ rotation @ BONE_AXES).to_quaternion())
            turns[-1].make_compatible(turns[max(len(turns) - 2, 0)].copy())
            shifts.append(BONE_AXES.T @ (parent_rotation.T @ (place - parent_place) - (rest - bones[parent][1])))
        _write_curves(action, _exported(name), "rotation_quaternion", np.array(turns))
        if name in SHIFTING:
            _write_curves(action, _exported(name), "location", np.array(shifts))
    track = armature.animation_data_create().nla_tracks.new()
    track.name = clip.name
    track.strips.new(clip.name, 0, action)


def _write_curves(action, bone, path, rows):
    frames = np.arange(len(rows)) if np.ptp(rows, axis=0).max() > STILL else np.array([0, len(rows) - 1])
    for index, values in enumerate(rows[frames].T):
        curve = action.fcurves.new(f'pose.bones["{bone}"].{path}', index=index, action_group=bone)
        curve.keyframe_points.add(len(frames))
        curve.keyframe_points.foreach_set("co", np.column_stack([frames, values]).ravel())
        for key in curve.keyframe_points:
            key.interpolation = "LINEAR"
