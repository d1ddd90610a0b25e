"""The raw shapes that guns are made from, in millimetres, with X to the right, Y along the barrel and Z up."""

import bpy
import numpy as np

from modelling import meshes, scene
from modelling.creatures.shapes import turn
from modelling.first_person.hands import MILLIMETRE, mm

MARKING_RISE = 0.12


def slab(outline, width, x=0.0):
    """A side view of (y, z) points, given a width."""
    return meshes.extruded_profile("Slab", mm(*outline), width * MILLIMETRE, x * MILLIMETRE)


def bar(half_section, start, end):
    """The right half of a cross-section, as (x, z) points from bottom to top, run along the barrel."""
    section = [*half_section, *((-x, z) for x, z in reversed(half_section))]
    return meshes.loft("Bar", [mm(*((x, y, z) for x, z in section)) for y in (start, end)])


def block(centre, size, rotation=(0, 0, 0)):
    """A box."""
    return meshes.box("Block", mm(*centre), mm(*size), rotation)


def rounded(centre, size, radius, rotation=(0, 0, 0), segments=2):
    """A box whose edges are round even in the light mesh."""
    return meshes.modify(block(centre, size, rotation), "BEVEL", width=radius * MILLIMETRE, segments=segments)


def disc(centre, radius, thickness, sides=20):
    """A round plate, lying flat."""
    return moved(turned([(-thickness / 2, radius), (thickness / 2, radius)], sides=sides), centre, (90, 0, 0))


def turned(profile, x=0.0, z=0.0, sides=12):
    """A piece from the lathe, along the barrel, from (y, radius) points."""
    angles = np.linspace(0, 2 * np.pi, sides, endpoint=False)
    return meshes.loft("Turned", [mm(*((x + radius * np.sin(a), y, z + radius * np.cos(a)) for a in angles))
                                  for y, radius in profile])


def hoop(start, end, inner_radius, outer_radius, z, sides):
    """A short, open tube along the barrel."""
    return without(turned([(start, outer_radius), (end, outer_radius)], z=z, sides=sides),
                   turned([(start - 1, inner_radius), (end + 1, inner_radius)], z=z, sides=sides))


def rod(points, radius, sides=8):
    """A round bar through points."""
    return meshes.tube("Rod", mm(*points), [radius * MILLIMETRE] * len(points), sides)


def pin(y, z, half_length, radius, sides=10):
    """A pin right across the gun."""
    return rod([(-half_length, y, z), (half_length, y, z)], radius, sides)


def strap(path, thickness, width, x=0.0):
    """A bent strip, such as a trigger guard, along (y, z) points."""
    path = np.array(path, float)
    tangents = np.gradient(path, axis=0)
    normals = tangents[:, ::-1] * (1, -1) / np.linalg.norm(tangents, axis=1, keepdims=True) * thickness / 2
    return slab([*(path + normals), *(path - normals)[::-1]], width, x)


def carved(stations, squareness=3.0, sides=14):
    """A rounded piece, such as a grip or a stock, through stations of ((y, z), (y, z), width) that span it."""
    angles = np.linspace(0, 2 * np.pi, sides, endpoint=False)
    across, along = (np.sign(wave) * np.abs(wave) ** (2 / squareness) for wave in (np.sin(angles), np.cos(angles)))
    rings = []
    for first, second, width in stations:
        side_view = (np.add(first, second) + np.outer(along, np.subtract(second, first))) / 2
        rings.append(np.column_stack([across * width / 2, side_view]) * MILLIMETRE)
    return meshes.loft("Carved", rings)


def without(shape, *cutters):
    """The shape with others cut out of it."""
    for cutter in cutters:
        meshes.cut(shape, cutter)
    return shape


def moved(shape, shift, rotation=(0, 0, 0)):
    """The shape turned about the origin and then shifted."""
    shape.data.transform(meshes.placement(mm(*shift), rotation))
    return shape


def lettering(text, centre, height, rotation):
    """Flat letters on a surface. With no rotation they lie face up and read along X."""
    curve = bpy.data.curves.new("Lettering", "FONT")
    curve.body, curve.size, curve.offset = text, height * MILLIMETRE, height * MILLIMETRE * 0.012
    curve.align_x = curve.align_y = "CENTER"
    letters = scene.add("Lettering", curve)
    scene.select(letters)
    bpy.ops.object.convert(target="MESH")
    return moved(bpy.context.object, centre + turn(*rotation)[:, 2] * MARKING_RISE, rotation)
