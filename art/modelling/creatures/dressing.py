"""From sculpted clay and its trimmings to one light, weighted mesh with one baked material."""

from dataclasses import dataclass
from typing import Callable, Optional

import bmesh
import bpy
import numpy as np
from scipy import ndimage

from modelling import baking, materials, meshes, scene
from modelling.creatures import charts, rigging
from modelling.creatures.pigment import Coat, distance_to, noise
from modelling.creatures.rigging import positions, set_positions
from modelling.creatures.shapes import SIDES, ramp, unit
from painting import pictures

TEXTURE_SIZE = 1024
GLOW_SHRINK = 2
ATTENTION_TEXELS = 0.6
TRIMMING_TEXELS = 0.8
# While baking, the skin, the hard trimmings and the cloth stand this far apart, so that none is baked on to another.
LAYER_SPACING = 8.0
SKIN, HARD, CLOTH = range(3)
CLOTH_SOFTNESS = 0.017
CLOTH_THICKNESS = 0.002


@dataclass
class Trimming:
    """A mesh set on the skin: a tooth, an eye, a rag."""

    mesh: bpy.types.Object
    paint: Callable  # From points to their colours.
    bone: Optional[str] = None  # Without a bone it is cloth: two-sided, and carried by the flesh nearby.
    glow: Optional[Callable] = None  # From points to the light they give.


@dataclass
class Hide:
    """How the clay's surface is turned into skin. The functions take an array of points."""

    triangles: int
    paint: Callable  # Colours.
    glow: Optional[Callable]  # Emitted colours.
    relief: Callable  # Metres by which wrinkles and sores stand out.
    attention: Callable  # 1 where players look closely, falling to 0: it draws triangles and texels.
    softness: Callable  # Metres over which one bone hands over to the next.
    roughness: float


def spike(bone, path, radii, colours, sides=4):
    """A horn along a path, open at its buried root and pointed at its end."""
    rings = meshes.rings_along(path, (*radii, 0), sides)[:-1]
    vertices = [point for ring in rings for point in ring] + [path[-1]]
    faces = []
    for first in range(0, len(rings) * sides, sides):
        for side in range(sides):
            low = [first + side, first + (side + 1) % sides]
            is_last = first + sides == len(vertices) - 1
            faces.append(low + ([first + sides] if is_last else [low[1] + sides, low[0] + sides]))

    def paint(points):
        along = np.linalg.norm(points - path[0], axis=1) / np.linalg.norm(path[-1] - path[0])
        along += 0.08 * noise(points, 110, 1, octaves=1)
        return Coat(points, colours[0]).glaze(colours[1], ramp(along, 0.15, 0.45)).glaze(
            colours[2], ramp(along, 0.4, 0.9)).colours

    return Trimming(meshes.from_faces("Spike", vertices, faces), paint, bone)


def claw_path(joints, length, hook, curl, lift=0.45, sink=0.0):
    """The root, middle and tip of a claw of `length` that grows on from a digit's last two joints.

    The root lies a little back inside the digit. The middle lies `lift` of the length along, drawn by `sink` of the
    length towards the direction `hook`, and the tip a whole length along, bent by `curl` of it towards `hook`.
    """
    along = unit(joints[-1] - joints[-2]) * length
    return joints[-1] + np.array([-0.15 * along, lift * along + hook * length * sink, along + hook * length * curl])


def spine_spurs(clay, random, vertebrae, colours, *, sunk, length, tallest, jitter, lean, sweep, radii, bow=0.0):
    """A spur from each of the vertebrae, its root sunk by `sunk` into the clay, swept by `sweep` (back, up).

    A spur is `length[0]` long and up to `length[1]` longer where it is tallest: about the coordinate `place` on the
    `axis`, within `reach` of it, for `tallest` = (axis, place, reach). Each length is then multiplied by a number in
    the range `jitter`. `lean` is how far each one wanders to the side, and `bow` how far its middle is swept already,
    as a share of its length.
    """
    axis, place, reach = tallest
    for bone, centre, outward in vertebrae:
        root = clay.surface_point(centre, outward, -sunk)
        grown = (length[0] + length[1] * np.exp(-((centre[axis] - place) / reach) ** 2)) * random.uniform(*jitter)
        swept = np.array([random.normal(0, lean), *sweep])
        path = [root, root + outward * grown / 2 + swept * grown * bow, root + (outward + swept) * grown]
        yield spike(bone, path, radii, colours, sides=5)


@dataclass
class Teeth:
    """How a row of teeth grows from each gum. Lengths are in the skull's own space, as the gums are."""

    count: int  # On the upper gum; the lower one has a tooth less.
    spread: float  # How far they reach towards the corners of the mouth, where `along` is 1.
    length: tuple  # In front, less at the corners by this much, and more on a fang by this much.
    length_jitter: tuple  # The range that each length is multiplied by.
    lean: float  # How far each tip wanders to the sides.
    radii: tuple  # At the root and half-way.
    radii_jitter: tuple
    fang_at: float = 0.3  # Where along the gum the fangs stand, and how wide their swelling is.
    fang_width: float = 0.1
    girth: tuple = (1.0, 0.0)  # The radii are multiplied by the first plus the second on a fang.
    missing: float = 0.0  # The chance that a tooth has fallen out.
    flare: tuple = (1, 1, 0)  # A tooth grows out from the gum along its root scaled by this, plus `splay`.
    splay: tuple = (0, 0.03, 0)
    stand_off: tuple = (0.002, 0.005, 0.003)  # How far out from the gum the root, the middle and the tip lie.
    bend: float = 0.58  # The share of its growth the tooth has at its middle.
    thrust: tuple = (0.0, 0.0)  # How far the tip is pushed outward, and by what share of the tooth's length more.
    scale: float = 1.0  # Of the radii.


def teeth(shape, random, on_head, on_jaw, upper_gum, lower_gum, colours):
    """Grows a row of teeth of this shape along each gum, the upper pointing down and the lower up."""
    for bone, place, gum, growth in (("Head", on_head, upper_gum, -1), ("Jaw", on_jaw, lower_gum, 1)):
        for along in np.linspace(-shape.spread, shape.spread, shape.count - (growth > 0)):
            if shape.missing and random.uniform() < shape.missing:
                continue
            fang = np.exp(-((abs(along) - shape.fang_at) / shape.fang_width) ** 2)
            front, taper, fang_length = shape.length
            length = (front - taper * abs(along) + fang_length * fang) * random.uniform(*shape.length_jitter)
            root = gum(along)
            outward = unit(root * shape.flare + shape.splay)
            thrust, thrust_by_length = shape.thrust
            grown = (np.array([*random.normal(0, shape.lean, 2), growth * length]) + outward * length * thrust_by_length
                     + outward * thrust)
            near, middle, far = shape.stand_off
            path = place(root + outward * near, root + outward * middle + grown * shape.bend,
                         root + outward * far + grown)
            girth, fang_girth = shape.girth
            radii = (np.array(shape.radii) * shape.scale * random.uniform(*shape.radii_jitter)
                     * (girth + fang_girth * fang))
            yield spike(bone, path, radii, colours)


def eyes(centre, radius, paint, light, glow_reach, sides=6):
    """A pair of eyeballs moved by the head, the left one at `centre`, that glow about their pupils.

    The glow is full within the second of the `glow_reach` radii of the pupil and fades out by the first.
    """

    def glow(points):
        from_pupil = distance_to(points, centre - (0, radius, 0))
        return np.outer(ramp(from_pupil, radius * glow_reach[0], radius * glow_reach[1]), materials.linear(light))

    for _, mirror in SIDES:
        ball = meshes.tube("Eye", [centre * mirror - (0, radius * y, 0) for y in (-0.8, 0.2, 0.85)],
                           radius * np.array((0.9, 1, 0.55)), sides=sides)
        yield Trimming(ball, paint, "Head", glow)


def glow_about(place, reach, full, light):
    """The light a hide gives near a place, such as an eye's socket: full within `full` and gone by `reach`."""
    return lambda points: np.outer(ramp(distance_to(points, place), reach, full), materials.linear(light))


def trunk_softness(trunk, trunk_reach, head, head_reach, least, most):
    """A hide's softness: `least` everywhere, and up to `most` more about the `trunk` points but not by the head.

    The extra softness is full within the inner of `trunk_reach` (outer, inner) of the trunk's points and gone beyond
    the outer; near the `head` point it fades out again, over `head_reach` (inner, outer).
    """

    def softness(points):
        on_trunk = ramp(distance_to(points, *trunk), *trunk_reach)
        return least + most * on_trunk * ramp(distance_to(points, head), *head_reach)

    return softness


def dress(name, clay, hide, trimmings):
    """Returns the finished mesh, ready for `rigging.make_armature`."""
    light, dense = [_light_skin(clay, hide)], [_dense_skin(clay, hide)]
    for trimming in trimmings:
        dense.append(_dense_trimming(trimming))
        if trimming.bone:
            rigging.bind_rigidly(trimming.mesh, trimming.bone)
        else:
            rigging.bind_to_clay(trimming.mesh, clay, CLOTH_SOFTNESS)
        light.append(trimming.mesh)
        for obj in (light[-1], dense[-1]):
            set_positions(obj, positions(obj) + _layer_offsets(HARD if trimming.bone else CLOTH))
    body = meshes.shade_smooth(meshes.join(name, light))
    meshes.modify(body, "TRIANGULATE")
    source = meshes.shade_smooth(meshes.join("Dense", dense))
    layers = np.round(positions(body)[:, 0] / LAYER_SPACING)
    points = positions(body) - _layer_offsets(layers)
    charts.unwrap(body, np.where(layers == SKIN, 1 + ATTENTION_TEXELS * hide.attention(points), TRIMMING_TEXELS))
    _bake(body, source, hide, reach=clay.voxel * 5)
    scene.remove(source)
    set_positions(body, points)
    _line_cloth(body, layers == CLOTH)
    return body


def _layer_offsets(layers):
    return np.multiply.outer(layers, (LAYER_SPACING, 0, 0))


def _light_skin(clay, hide):
    vertices, quads = clay.skin(stride=2)
    skin = meshes.tidy(meshes.from_faces("Skin", vertices, quads.tolist()))
    meshes.decimate(skin, hide.triangles * 8)
    # The weights also charge for long edges, which keeps enough rings on the limbs for them to bend.
    group = skin.vertex_groups.new(name="Expendable")
    for vertex, attention in enumerate(hide.attention(positions(skin))):
        group.add([vertex], 0.95 - 0.85 * attention, "REPLACE")
    meshes.modify(skin, "DECIMATE", ratio=hide.triangles / meshes.triangle_count(skin), vertex_group=group.name,
                  vertex_group_factor=0.0015, use_collapse_triangulate=True)
    skin.vertex_groups.clear()
    skin.data.validate()
    rigging.bind_to_clay(skin, clay, hide.softness(positions(skin)))
    return skin


def _dense_skin(clay, hide):
    points, quads = clay.skin()
    skin = meshes.from_faces("DenseSkin", points, quads.tolist())
    normals = np.empty(points.size)
    skin.data.vertices.foreach_get("normal", normals)
    set_positions(skin, points + normals.reshape(-1, 3) * hide.relief(points)[:, None])
    _store_colours(skin, hide.paint(points), hide.glow(points) if hide.glow else np.zeros_like(points))
    return skin


def _dense_trimming(trimming):
    dense = scene.duplicate(trimming.mesh, "DenseTrimming")
    levels = 2 if trimming.bone else 4
    meshes.modify(dense, "SUBSURF", subdivision_type="SIMPLE", levels=levels)
    points = positions(dense)
    _store_colours(dense, trimming.paint(points), trimming.glow(points) if trimming.glow else np.zeros_like(points))
    return dense


def _store_colours(obj, paint, glow):
    for name, colours in (("Paint", paint), ("Glow", glow)):
        attribute = obj.data.attributes.new(name, "FLOAT_COLOR", "POINT")
        attribute.data.foreach_set("color", np.column_stack([colours, np.ones(len(colours))]).ravel())


def _bake(body, source, hide, reach):
    graph = materials.Graph("Flesh")
    graph.feed(graph.surface.inputs["Emission"], graph.node("Attribute", attribute_name="Glow").outputs["Color"])
    paint = graph.node("Attribute", attribute_name="Paint").outputs["Color"]
    materials.assign(source, graph.finish(paint, graph.noise(170, detail=1), depth=0.0009))
    emission = _bake_glow(body, source, reach) if hide.glow else None
    baking.bake_material(body, body.name, TEXTURE_SIZE, source, reach, occlusion_distance=0.12, occlusion_samples=16,
                         roughness=hide.roughness, emission=emission)


def _bake_glow(body, source, reach):
    glow = baking.bake_pass(body, "EMIT", TEXTURE_SIZE, samples=1, dense=source, reach=reach)
    glow = ndimage.uniform_filter(glow, (GLOW_SHRINK, GLOW_SHRINK, 0))[1::GLOW_SHRINK, 1::GLOW_SHRINK]
    return baking.embedded_image(f"{body.name}_glow", pictures.to_srgb(glow))


def _line_cloth(body, is_cloth):
    """Gives cloth a back face, which is cheaper than drawing the whole creature from both sides."""
    shape = bmesh.new()
    shape.from_mesh(body.data)
    cloth = [face for face in shape.faces if is_cloth[face.verts[0].index]]
    lining = bmesh.ops.duplicate(shape, geom=cloth)["geom"]
    shape.normal_update()
    for vertex in (item for item in lining if isinstance(item, bmesh.types.BMVert)):
        vertex.co -= vertex.normal * CLOTH_THICKNESS
    bmesh.ops.reverse_faces(shape, faces=[item for item in lining if isinstance(item, bmesh.types.BMFace)])
    shape.to_mesh(body.data)
    shape.free()
