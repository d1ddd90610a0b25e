"""Unwrapping a weighted creature. The flesh of each bone is cut into two shells, which pack tightly and lie flat."""

import bmesh
import bpy
import numpy as np
from bpy_extras.mesh_utils import mesh_linked_uv_islands

from modelling import scene
from modelling.creatures.rigging import positions, relax, set_positions

SMOOTHING_ROUNDS = 8
RELAXING_ROUNDS = 60
ISLAND_MARGIN = 0.004
# Favours a cut between front and back, so that no seam runs down the face or the breastbone.
FACING_BIAS = (1.0, 1.5, 1.0)


def unwrap(body, vertex_scales):
    """Lays the mesh out in one texture square, enlarging each island by the mean scale of its vertices."""
    _mark_seams(body, _chart_of_faces(body))
    scene.select(body)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.unwrap(method="ANGLE_BASED")
    bpy.ops.uv.select_all(action="SELECT")
    bpy.ops.uv.minimize_stretch(iterations=RELAXING_ROUNDS)
    bpy.ops.uv.average_islands_scale()
    bpy.ops.object.mode_set(mode="OBJECT")
    _enlarge_islands(body.data, vertex_scales)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.uv.pack_islands(margin=ISLAND_MARGIN)
    bpy.ops.object.mode_set(mode="OBJECT")


def _smoothed_face_normals(body):
    points = positions(body)
    set_positions(body, relax(body, points, SMOOTHING_ROUNDS))
    normals = np.array([face.normal for face in body.data.polygons])
    set_positions(body, points)
    return normals


def _chart_of_faces(body):
    """A number for each face, from its main bone and the side of that bone that it looks to."""
    weights = np.zeros((len(body.data.vertices), len(body.vertex_groups)))
    for vertex in body.data.vertices:
        for entry in vertex.groups:
            weights[vertex.index, entry.group] = entry.weight
    bones = np.array([weights[list(face.vertices)].sum(axis=0).argmax() for face in body.data.polygons])
    normals = _smoothed_face_normals(body)
    charts = bones * 2
    for bone in np.unique(bones):
        own = normals[bones == bone]
        broad_side = np.linalg.svd(own * FACING_BIAS, full_matrices=False)[2][0]
        charts[bones == bone] += own @ broad_side > 0
    return charts


def _mark_seams(body, charts):
    shape = bmesh.new()
    shape.from_mesh(body.data)
    for face in shape.faces:
        # A face that juts into another chart joins it, which straightens the seams.
        around = [charts[other.index] for edge in face.edges for other in edge.link_faces if other is not face]
        charts[face.index] = np.bincount([*around, charts[face.index]]).argmax()
    for edge in shape.edges:
        edge.seam = len({charts[face.index] for face in edge.link_faces}) > 1
    shape.to_mesh(body.data)
    shape.free()


def _enlarge_islands(mesh, vertex_scales):
    for island in mesh_linked_uv_islands(mesh):
        loops = [loop for face in island for loop in mesh.polygons[face].loop_indices]
        scale = np.mean([vertex_scales[mesh.loops[loop].vertex_index] for loop in loops])
        for loop in loops:
            mesh.uv_layers.active.data[loop].uv *= scale
