"""Building meshes and working on them. Every shape is a new object with its transform applied."""

import math

import bmesh
import bpy
from mathutils import Euler, Matrix, Vector

from modelling import scene


def from_faces(name, vertices, faces):
    """Makes an object from points and lists of their indices."""
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata([tuple(vertex) for vertex in vertices], [], faces)
    return scene.add(name, mesh)


def from_bmesh(name, source):
    """Makes an object from a bmesh, which is freed, with its faces turned outward."""
    bmesh.ops.recalc_face_normals(source, faces=source.faces)
    mesh = bpy.data.meshes.new(name)
    source.to_mesh(mesh)
    source.free()
    return scene.add(name, mesh)


def placement(centre=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1)):
    """Returns a matrix; the rotation is in degrees about X, then Y, then Z."""
    return Matrix.LocRotScale(Vector(centre), Euler([math.radians(angle) for angle in rotation]), Vector(scale))


def box(name, centre, size, rotation=(0, 0, 0)):
    """Makes a box."""
    shape = bmesh.new()
    bmesh.ops.create_cube(shape, size=1, matrix=placement(centre, rotation, size))
    return from_bmesh(name, shape)


def ellipsoid(name, centre, radii, rotation=(0, 0, 0), subdivisions=3):
    """Makes an ellipsoid of even triangles."""
    shape = bmesh.new()
    bmesh.ops.create_icosphere(shape, subdivisions=subdivisions, radius=1, matrix=placement(centre, rotation, radii))
    return from_bmesh(name, shape)


def loft(name, rings):
    """Skins rings of equally many points and caps both ends."""
    shape = bmesh.new()
    rows = [[shape.verts.new(point) for point in ring] for ring in rings]
    for lower, upper in zip(rows, rows[1:]):
        for index in range(len(lower)):
            shape.faces.new((lower[index - 1], lower[index], upper[index], upper[index - 1]))
    shape.faces.new(rows[0])
    shape.faces.new(rows[-1])
    return from_bmesh(name, shape)


def rings_along(points, radii, sides):
    """Returns an anticlockwise ring round each point of a path, without twist from one to the next."""
    points = [Vector(point) for point in points]
    across = (points[1] - points[0]).orthogonal()
    angles = [math.tau * side / sides for side in range(sides)]
    rings = []
    for index, (point, radius) in enumerate(zip(points, radii)):
        along = (points[min(index + 1, len(points) - 1)] - points[max(index - 1, 0)]).normalized()
        across = (across - along * across.dot(along)).normalized()
        other = along.cross(across)
        rings.append([point + (across * math.cos(angle) + other * math.sin(angle)) * radius for angle in angles])
    return rings


def tube(name, points, radii, sides=12):
    """Makes a capped tube along a path, with one radius for each point."""
    return loft(name, rings_along(points, radii, sides))


def extruded_profile(name, outline, width, centre_x=0.0):
    """Extrudes a side view, given as (y, z) points, along X."""
    return loft(name, [[(centre_x + side * width / 2, y, z) for y, z in outline] for side in (-1, 1)])


def join(name, objects):
    """Merges objects into the first, which is renamed and returned."""
    scene.select(*reversed(objects))
    if len(objects) > 1:
        bpy.ops.object.join()
    objects[0].name = objects[0].data.name = name
    return objects[0]


def modify(obj, kind, **settings):
    """Applies a modifier, as in `modify(obj, "BEVEL", width=0.01)`, and returns the object."""
    modifier = obj.modifiers.new(kind, kind)
    for key, value in settings.items():
        setattr(modifier, key, value)
    scene.select(obj)
    bpy.ops.object.modifier_apply(modifier=modifier.name)
    return obj


def cut(obj, cutter):
    """Subtracts the cutter, which is deleted."""
    modify(obj, "BOOLEAN", operation="DIFFERENCE", object=cutter)
    scene.remove(cutter)
    return obj


def fuse(obj, voxel_size):
    """Melts overlapping shapes into one skin."""
    return modify(obj, "REMESH", mode="VOXEL", voxel_size=voxel_size, use_smooth_shade=True)


def triangle_count(obj):
    """Counts the triangles that the mesh will be drawn with."""
    return sum(len(polygon.vertices) - 2 for polygon in obj.data.polygons)


def decimate(obj, triangles):
    """Reduces a mesh to about this many triangles."""
    return modify(obj, "DECIMATE", ratio=min(1.0, triangles / triangle_count(obj)), use_collapse_triangulate=True)


def tidy(obj, distance=1e-5):
    """Welds, triangulates and drops the degenerate faces that booleans leave."""
    shape = bmesh.new()
    shape.from_mesh(obj.data)
    bmesh.ops.remove_doubles(shape, verts=shape.verts, dist=distance)
    bmesh.ops.triangulate(shape, faces=shape.faces)
    bmesh.ops.dissolve_degenerate(shape, edges=shape.edges, dist=distance)
    shape.to_mesh(obj.data)
    shape.free()
    return obj


def shade_smooth(obj, crease_degrees=180):
    """Shades smoothly across every edge flatter than the crease angle."""
    for polygon in obj.data.polygons:
        polygon.use_smooth = True
    obj.data.use_auto_smooth = crease_degrees < 180
    obj.data.auto_smooth_angle = math.radians(crease_degrees)
    return obj


def unwrap(*objects, margin=0.006, angle_degrees=66):
    """Lays the objects out together in one texture square."""
    scene.select(*objects)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=math.radians(angle_degrees), island_margin=margin)
    bpy.ops.object.mode_set(mode="OBJECT")
