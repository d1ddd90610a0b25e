"""Armatures, and the weights that bind a mesh to one."""

import bpy
import numpy as np

from modelling import scene
from modelling.creatures.shapes import MIRROR

WEIGHTS_PER_VERTEX = 4
LEAST_WEIGHT = 0.02


def positions(obj):
    """The mesh's vertices as an array."""
    points = np.empty(len(obj.data.vertices) * 3)
    obj.data.vertices.foreach_get("co", points)
    return points.reshape(-1, 3)


def set_positions(obj, points):
    """Moves the mesh's vertices."""
    obj.data.vertices.foreach_set("co", points.ravel())
    obj.data.update()


def relax(obj, values, rounds):
    """Blurs one row of values for each vertex along the mesh's edges."""
    edges = np.array([edge.vertices for edge in obj.data.edges])
    own, other = np.concatenate([edges, edges[:, ::-1]]).T
    neighbours = np.maximum(np.bincount(own, minlength=len(values)), 1)[:, None]
    for _ in range(rounds):
        sums = np.zeros_like(values)
        np.add.at(sums, own, values[other])
        values = (values + sums / neighbours) / 2
    return values


def both_sides(bones):
    """Adds the right twin of every left bone to rows of (name, parent, start, end)."""
    twins = [(name.replace("Left", "Right"), parent.replace("Left", "Right"), start * MIRROR, end * MIRROR)
             for name, parent, start, end in bones if name.endswith("Left")]
    return bones + twins


def make_armature(name, bones, mesh):
    """Makes an armature from the bones of the middle and left side, and hangs the weighted mesh on it."""
    armature = scene.add(name, bpy.data.armatures.new(name))
    scene.select(armature)
    bpy.ops.object.mode_set(mode="EDIT")
    for bone_name, parent, start, end in both_sides(bones):
        bone = armature.data.edit_bones.new(bone_name)
        bone.head, bone.tail = start, end
        bone.parent = armature.data.edit_bones[parent] if parent else None
    bpy.ops.object.mode_set(mode="OBJECT")
    mesh.parent = armature
    mesh.modifiers.new("Armature", "ARMATURE").object = armature
    return armature


def bind_rigidly(obj, bone):
    """Makes the whole mesh follow one bone."""
    obj.vertex_groups.new(name=bone).add(range(len(obj.data.vertices)), 1.0, "REPLACE")


def bind_to_clay(obj, clay, softness):
    """Makes each vertex follow the bones whose shapes lie nearest, blending over about `softness` metres."""
    distances = clay.bone_distances(positions(obj))
    table = np.array(list(distances.values())).T
    weights = np.exp((table.min(axis=1, keepdims=True) - table) / np.reshape(softness, (-1, 1)))
    weights = relax(obj, weights / weights.sum(axis=1, keepdims=True), 1)
    groups = [obj.vertex_groups.new(name=bone) for bone in distances]
    for vertex, row in enumerate(weights):
        kept = [bone for bone in np.argsort(row)[-WEIGHTS_PER_VERTEX:] if row[bone] > LEAST_WEIGHT]
        for bone in kept:
            groups[bone].add([vertex], row[bone] / row[kept].sum(), "REPLACE")
