"""Meshes put together face by face, with texture coordinates, normals and vertex colours given by hand."""

import math

import numpy as np
from mathutils import Vector
from mathutils.bvhtree import BVHTree
from mathutils.geometry import normal as polygon_normal

from modelling import meshes

WHITE = (1.0, 1.0, 1.0)
UP = Vector((0, 0, 1))
OCCLUSION_RAYS = 64
RAY_CLEARANCE = 0.012


def grey(level):
    """Returns a neutral tint."""
    return (level, level, level)


def hemisphere(count):
    """Returns directions about +Z, spread evenly and weighted by their cosine."""
    golden_angle = math.pi * (3 - math.sqrt(5))
    spreads = [(math.sqrt((index + 0.5) / count), index * golden_angle) for index in range(count)]
    return [Vector((lean * math.cos(turn), lean * math.sin(turn), math.sqrt(1 - lean ** 2))) for lean, turn in spreads]


class Builder:
    """Collects faces. Corners that agree in place, normal and tint share a vertex."""

    def __init__(self):
        self._indices = {}
        self._points, self._normals, self._tints = [], [], []
        self._faces, self._uvs, self._materials = [], [], []

    def face(self, material, points, uvs, tint=WHITE, normals=None):
        """Adds an anticlockwise face, flat unless normals are given. `tint` is a colour, or a function of a point."""
        points = [Vector(point) for point in points]
        normals = normals or [polygon_normal(points)] * len(points)
        self._faces.append([self._vertex(point, normal, tint(point) if callable(tint) else tint)
                            for point, normal in zip(points, normals)])
        self._uvs.extend(uvs)
        self._materials.append(material)

    def sheet(self, material, rows, uvs, tint=WHITE, normals=None):
        """Adds a grid. Seen from the front, each row runs to the right and the rows go upward."""
        for row in range(len(rows) - 1):
            for column in range(len(rows[0]) - 1):
                corners = ((row, column), (row, column + 1), (row + 1, column + 1), (row + 1, column))
                points, face_uvs, face_normals = ([grid[r][c] for r, c in corners] if grid else None
                                                  for grid in (rows, uvs, normals))
                self.face(material, points, face_uvs, tint, face_normals)

    def skin(self, material, rings, u_range, tile_length, tint=WHITE, v_start=0.0):
        """Skins anticlockwise rings smoothly. The picture wraps round once and repeats each `tile_length` metres."""
        centres = [sum(ring, Vector()) / len(ring) for ring in rings]
        lengths = np.cumsum([0] + [(upper - lower).length for lower, upper in zip(centres, centres[1:])])
        rows = [[*ring, ring[0]] for ring in rings]
        uvs = [[(u, v_start + length / tile_length) for u in np.linspace(*u_range, len(rows[0]))] for length in lengths]
        normals = [[point - centre for point in row] for row, centre in zip(rows, centres)]
        self.sheet(material, rows, uvs, tint, normals)

    def occlude(self, distance, strength=0.62):
        """Darkens each vertex by how much of the mesh, and of the ground, lies within `distance` metres of it."""
        ground = [Vector((x, y, 0)) * 100 for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
        obstacles = BVHTree.FromPolygons(self._points + ground,
                                         self._faces + [list(range(len(self._points), len(self._points) + 4))])
        rays = hemisphere(OCCLUSION_RAYS)
        for index, origin in self._ray_origins().items():
            turn = UP.rotation_difference(self._normals[index])
            hits = [obstacles.ray_cast(origin, turn @ ray, distance)[3] for ray in rays]
            closeness = sum(1 - (hit / distance) ** 2 for hit in hits if hit is not None) / len(rays)
            self._tints[index] = self._tints[index] * (1 - strength * closeness)

    def finish(self, name):
        """Returns the object."""
        obj = meshes.shade_smooth(meshes.from_faces(name, self._points, self._faces))
        mesh = obj.data
        slots = list(dict.fromkeys(self._materials))
        for material in slots:
            mesh.materials.append(material)
        mesh.polygons.foreach_set("material_index", [slots.index(material) for material in self._materials])
        mesh.uv_layers.new().data.foreach_set("uv", np.ravel(self._uvs))
        colours = mesh.color_attributes.new("Tint", "FLOAT_COLOR", "POINT")
        colours.data.foreach_set("color", np.clip([(*tint, 1) for tint in self._tints], 0, 1).ravel())
        mesh.color_attributes.active_color = colours
        mesh.color_attributes.render_color_index = 0
        mesh.use_auto_smooth = True
        mesh.normals_split_custom_set_from_vertices(self._normals)
        return obj

    def _vertex(self, point, normal, tint):
        normal = Vector(normal).normalized()
        key = tuple(round(value, 4) for value in (*point, *normal, *tint))
        if key not in self._indices:
            self._indices[key] = len(self._points)
            self._points.append(point)
            self._normals.append(normal)
            self._tints.append(Vector(tint))
        return self._indices[key]

    def _ray_origins(self):
        """A corner is often buried in the next timber, so its rays start a little way into its faces."""
        inward = {}
        for face in self._faces:
            centre = sum((self._points[index] for index in face), Vector()) / len(face)
            for index in face:
                inward.setdefault(index, []).append((centre - self._points[index]) * 0.3)
        return {index: self._points[index] + sum(steps, Vector()) / len(steps) + self._normals[index] * RAY_CLEARANCE
                for index, steps in inward.items()}
