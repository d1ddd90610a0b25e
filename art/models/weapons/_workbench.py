"""Putting a gun together from pieces, and baking it into the meshes that the game draws."""

import math
from dataclasses import dataclass

import bpy
from mathutils import Matrix, Vector
from mathutils.bvhtree import BVHTree

from modelling import baking, materials, meshes, scene
from modelling.creatures import rigging
from models.weapons import _finishes as finishes
from models.weapons._stock import block, pin

CREASE_DEGREES = 50
BEVEL_DEGREES = 40
# While baking, the moving parts lie this far apart, so that none keeps the shadow of another.
PART_SPACING = 0.2
HELD_REACH, LOOSE_REACH = 0.0011, 0.0025
LOOSE_TRIANGLES = 900
SURFACE = {"roughness": 0.42, "metallic": 0.25}


@dataclass
class Piece:
    """One solid of a model."""

    shape: bpy.types.Object
    bone: str
    bevel: float  # Millimetres.
    is_detail: bool


class Workbench:
    """The pieces of one model. Each goes on the bone last named with `part`."""

    def __init__(self):
        self.pieces = []
        self.bone = "Item"

    def part(self, bone):
        """Chooses the bone for the pieces that follow."""
        self.bone = bone

    def add(self, finish, *shapes, bevel=0.0):
        """Adds solids, with their edges chamfered by `bevel` millimetres."""
        self._keep(finish, shapes, bevel, is_detail=False)

    def detail(self, finish, *shapes, bevel=0.0):
        """Adds solids that stand less than a millimetre proud, and show only in the pictures."""
        self._keep(finish, shapes, bevel, is_detail=True)

    def screw(self, y, z, half_width, radius=2.6):
        """Adds a slotted screw head to both sides."""
        self.detail(finishes.hollow(), pin(y, z, half_width + 0.2, radius + 0.5, 14),
                    block((0, y, z), (2 * half_width + 1.3, radius * 1.9, 0.7), (y * 7, 0, 0)))
        self.detail(finishes.bright(), pin(y, z, half_width + 0.5, radius, 14), bevel=0.3)

    def fit(self, *holds):
        """Closes each hand on the model, and on the fingers of the first hand."""
        solids = [BVHTree.FromPolygons([vertex.co for vertex in piece.shape.data.vertices],
                                       [face.vertices for face in piece.shape.data.polygons])
                  for piece in _solids(self.pieces)]
        beads = []

        def clearance(point):
            gaps = [math.dist(point, centre) - radius for centre, radius in beads]
            return min(gaps + [solid.find_nearest(Vector(point))[3] for solid in solids])

        for hold in holds:
            hold.fit(clearance)
            beads = beads or hold.beads()

    def held_mesh(self, name):
        """The weighted mesh for the player's hands, in 1024 px pictures."""
        light = _shaded(_joined("Item", _solids(self.pieces), segments=1))
        return _baked(light, name, self.pieces, 1024, HELD_REACH)

    def loose_mesh(self, name, size=256, bones=None):
        """A light, rigid mesh of all the parts or of some, without chamfers."""
        pieces = [piece for piece in self.pieces if bones is None or piece.bone in bones]
        light = _shaded(meshes.decimate(_joined(name, _solids(pieces), segments=0), LOOSE_TRIANGLES))
        mesh = _baked(light, name, pieces, size, LOOSE_REACH)
        mesh.vertex_groups.clear()
        return mesh

    def _keep(self, finish, shapes, bevel, is_detail):
        for shape in shapes:
            shape.hide_render = True
            self.pieces.append(Piece(materials.assign(shape, finish), self.bone, bevel, is_detail))


def _solids(pieces):
    return [piece for piece in pieces if not piece.is_detail]


def _baked(light, material_name, pieces, size, reach):
    dense = _shaded(_joined("Dense", pieces, segments=2))
    meshes.unwrap(light, margin=2.5 / size, angle_degrees=58)
    materials.assign(light, materials.Graph("Blank").material)
    bones = list(dict.fromkeys(piece.bone for piece in pieces))
    for mesh in (light, dense):
        _spread(mesh, bones, PART_SPACING)
    baking.bake_material(light, material_name, size, dense, reach, occlusion_distance=0.02, occlusion_strength=0.8,
                         occlusion_samples=8, **SURFACE)
    _spread(light, bones, -PART_SPACING)
    scene.remove(dense)
    return light


def _joined(name, pieces, segments):
    copies = []
    for piece in pieces:
        copy = scene.duplicate(piece.shape, "Piece")
        if piece.bevel and segments:
            meshes.modify(copy, "BEVEL", width=piece.bevel / 1000, segments=segments,
                          angle_limit=math.radians(BEVEL_DEGREES))
        rigging.bind_rigidly(copy, piece.bone)
        copies.append(copy)
    return meshes.join(name, copies)


def _shaded(mesh):
    """Keeps broad faces flat and lets the chamfers take the curve."""
    meshes.shade_smooth(mesh, CREASE_DEGREES)
    meshes.modify(mesh, "WEIGHTED_NORMAL", keep_sharp=True, weight=80)
    return meshes.modify(mesh, "TRIANGULATE", keep_custom_normals=True)


def _spread(mesh, bones, spacing):
    for vertex in mesh.data.vertices:
        vertex.co.x += bones.index(mesh.vertex_groups[vertex.groups[0].group].name) * spacing


def lay_down(mesh, rotation=(0, 0, 0)):
    """Turns a loose mesh, and stands it on the origin."""
    mesh.data.transform(meshes.placement(rotation=rotation))
    points = rigging.positions(mesh)
    low, high = points.min(axis=0), points.max(axis=0)
    mesh.data.transform(Matrix.Translation((*-(low + high)[:2] / 2, -low[2])))
    return mesh
