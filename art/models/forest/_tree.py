"""What all trees share: the atlas, the trunk, and the distant version made from pictures of the near one."""

import random
from pathlib import Path

import bpy
import numpy as np
from mathutils import Vector
from PIL import Image

from modelling import baking, export, materials, meshes, scene
from modelling.builder import UP, WHITE, Builder
from models.forest._cards import ALPHA_CUTOFF, add_card
from painting import foliage, pictures

# The atlas: a strip of bark that tiles upward, then two cards above two views of the whole crown.
BARK_PIXELS = 256
BARK_U = (0.004, 0.246)
CARD_REGIONS = ((0.25, 0.5, 0.375, 0.5), (0.625, 0.5, 0.375, 0.5))
CROWN_REGIONS = ((0.25, 0.0, 0.375, 0.5), (0.625, 0.0, 0.375, 0.5))
CROWN_AXES = (Vector((1, 0, 0)), Vector((0, 1, 0)))
CROWN_BANDS = 12
BARK_TILE_LENGTH = 3.6
COLLISION_RINGS = 4
COLOUR_LEVELS = 85  # Fewer levels are not seen in bark or needles, and make a much smaller file.


class Tree:
    """A tree being grown round a trunk, which is a list of (point, radius)."""

    def __init__(self, name, bark, cards, trunk, bark_tint=WHITE):
        self.name = name
        self._trunk = trunk
        self._bark_tint = bark_tint
        self._crown = Builder()
        strip = np.dstack((np.tile(bark, (2, 1, 1))[:, ::2], np.ones((foliage.HEIGHT * 2, BARK_PIXELS))))
        cut_outs = np.hstack([pictures.cut_out(*card.layers()[:2]) for card in cards])
        self._atlas = np.hstack((strip, np.vstack((cut_outs, np.zeros_like(cut_outs)))))
        self._material = materials.game_material(name, baking.embedded_image("draft", self._atlas), roughness=0.9,
                                                 alpha="CLIP", double_sided=True)
        self._material.alpha_threshold = ALPHA_CUTOFF

    def trunk_at(self, height):
        """Returns the trunk's centre at a height."""
        points = np.array([point for point, _ in self._trunk])
        return Vector([np.interp(height, points[:, 2], axis) for axis in points.T])

    def add_limb(self, points, radii, sides):
        """Adds a branch of solid wood."""
        self._crown.skin(self._material, meshes.rings_along(points, radii, sides), BARK_U, BARK_TILE_LENGTH,
                         self._bark_tint, random.random())

    def add_card(self, picture, spine, tint, **shape):
        """Adds a card that shows the first or the second painted branch."""
        add_card(self._crown, self._material, CARD_REGIONS[picture], spine, tint, **shape)

    def save(self):
        """Exports the near and far meshes and a collision mesh for the foot of the trunk."""
        crown = self._crown.finish("Crown")
        plain_trunk = [(self._trunk[0][0], self._trunk[1][1]), *self._trunk[2:]]
        far = Builder()
        for axis, region in zip(CROWN_AXES, CROWN_REGIONS):
            self._add_crown_view(far, crown, axis, region)
        scene.remove(crown)
        self._add_trunk(far, plain_trunk, 4)
        self._add_trunk(self._crown, self._trunk, 8)
        atlas = np.round(self._atlas * COLOUR_LEVELS) / COLOUR_LEVELS
        self._material.node_tree.nodes["Image Texture"].image = baking.embedded_image(self.name, atlas)
        collision = meshes.tube("Collision", *zip(*plain_trunk[:COLLISION_RINGS]), 6)
        export.save_model(f"forest/{self.name}", [self._crown.finish("Near"), far.finish("Far"), collision],
                          views=((20, 0), ((-2, -5, 1.7), (0, 0, 4.5))))

    def _add_trunk(self, builder, trunk, sides):
        rings = meshes.rings_along(*zip(*trunk), sides)
        foot = trunk[0][0]
        rings[0] = [foot.lerp(point, 1.35 if side % 2 else 0.8) for side, point in enumerate(rings[0])]
        builder.skin(self._material, rings, BARK_U, BARK_TILE_LENGTH, self._bark_tint)

    def _add_crown_view(self, builder, crown, axis, region):
        """Photographs the crown into the atlas and adds an upright plane, trimmed to the outline, that shows it."""
        spans = np.array([(vertex.co.dot(axis), vertex.co.z) for vertex in crown.data.vertices])
        low, extent = spans.min(axis=0) - 0.1, np.ptp(spans, axis=0) + 0.2
        picture = _photograph(crown, axis, low, extent)
        left, bottom, width, height = region
        column = round(left * self._atlas.shape[1])
        self._atlas[foliage.HEIGHT:, column:column + foliage.WIDTH] = picture
        outline = _outline(picture[::-1, :, 3])
        rows = [[axis * (low[0] + x * extent[0]) + UP * (low[1] + y * extent[1]) for x, y in row] for row in outline]
        uvs = [[(left + x * width, bottom + y * height) for x, y in row] for row in outline]
        builder.sheet(self._material, rows, uvs)


def _outline(alpha):
    """Returns the left and right edge, in 0..1, at the border of each band of a picture whose first row is lowest."""
    bands = [np.flatnonzero(band.max(axis=0) > ALPHA_CUTOFF) / alpha.shape[1]
             for band in np.array_split(alpha, CROWN_BANDS)]
    borders = [np.concatenate([[0.5], *bands[max(index - 1, 0):index + 1]]) for index in range(CROWN_BANDS + 1)]
    return [((filled.min(), rise), (filled.max(), rise))
            for filled, rise in zip(borders, np.linspace(0.005, 0.995, len(borders)))]


def _unlit(material):
    """Returns a material that shows another's picture and vertex colours without lighting."""
    graph = materials.Graph("Unlit")
    picture = graph.node("TexImage", image=material.node_tree.nodes["Image Texture"].image).outputs
    colour = graph.mix(1, picture["Color"], graph.node("VertexColor", layer_name="Tint").outputs[0], "MULTIPLY")
    inputs = {"Base Color": 0, "Specular": 0, "Emission": colour, "Alpha": picture["Alpha"]}
    for name, value in inputs.items():
        graph.feed(graph.surface.inputs[name], value)
    return graph.material


def _photograph(crown, axis, low, extent):
    """Returns a flat view of the rectangle at `low` with sides `extent`, measured along the axis and upward."""
    subject = materials.assign(scene.duplicate(crown, "Subject"), _unlit(crown.data.materials[0]))
    crown.hide_render = True
    current = bpy.context.scene
    towards_camera = axis.cross(UP)
    centre = low + extent / 2
    eye = axis * centre[0] + UP * centre[1] + towards_camera * 30
    camera = scene.add("Camera", bpy.data.cameras.new("Camera"), eye)
    camera.rotation_euler = towards_camera.to_track_quat("Z", "Y").to_euler()
    camera.data.type, camera.data.ortho_scale = "ORTHO", extent.max()
    current.camera = camera
    current.render.resolution_x, current.render.resolution_y = (round(side / extent[1] * 768) for side in extent)
    current.render.filepath = str(Path(bpy.app.tempdir) / "crown.png")
    current.render.film_transparent = True
    current.cycles.samples, current.cycles.max_bounces, current.cycles.transparent_max_bounces = 8, 0, 64
    bpy.ops.render.render(write_still=True)
    current.render.film_transparent = False
    scene.remove(subject, camera)
    pixels = np.asarray(Image.open(current.render.filepath).resize((foliage.WIDTH, foliage.HEIGHT))) / 255
    # Thin twigs cover little of a pixel, and would be cut away unless strengthened.
    return pictures.cut_out(pixels[..., :3], np.clip(pixels[..., 3] * 1.35, 0, 1))
