"""Sculpting in a grid of signed distances: shapes are fused with soft fillets and the skin is read off as a mesh."""

from collections import defaultdict

import numpy as np
from scipy import ndimage

from modelling.creatures.shapes import ramp, unit

FAR = 0.06
PROBE_LENGTH = 0.4
WEB_FULLNESS = 0.42


def _smooth_minimum(first, second, blend):
    overlap = np.maximum(blend - np.abs(first - second), 0) / blend
    return np.minimum(first, second) - overlap * overlap * blend / 4


class Clay:
    """A block of clay between two corners. Shapes are given for the left side and repeated on the right."""

    def __init__(self, low, high, voxel):
        self.low = np.asarray(low, float)
        self.voxel = voxel
        self.field = np.full(np.ceil((high - self.low) / voxel).astype(int), FAR, np.float32)
        self.shapes_of_bone = defaultdict(list)

    def add(self, bone, shape, blend, mirror=True):
        """Fuses a shape on with a fillet about `blend` metres wide. Its skin follows the bone, if one is named."""
        for side, solid in self._sides(shape, mirror):
            box, distance = self._measure(solid, blend)
            self.field[box] = _smooth_minimum(self.field[box], distance, blend)
            if bone:
                self.shapes_of_bone[bone.replace("Left", side)] += solid.pieces()

    def carve(self, shape, blend, mirror=True):
        """Scoops a shape out, rounding the rim over about `blend` metres."""
        for _, solid in self._sides(shape, mirror):
            box, distance = self._measure(solid, blend)
            self.field[box] = -_smooth_minimum(-self.field[box], distance, blend)

    def stretch_skin(self, region, span, mirror=True):
        """Draws skin across the hollows and holes about `span` metres wide in a region, and leaves ridges standing."""
        for _, solid in self._sides(region, mirror):
            box, from_region = self._measure(solid, span * 2)
            field = self.field[box]
            fullness = ndimage.gaussian_filter(np.clip(0.5 - field / self.voxel, 0, 1), span / self.voxel)
            webbed = _smooth_minimum(field, (WEB_FULLNESS - fullness) * span * 2.5, span / 3)
            field += (webbed - field) * ramp(from_region, span, -span)

    def surface_point(self, inside, direction, lift=0.0):
        """Where a ray from within first leaves the clay, plus `lift` metres: for laying ribs and veins on it."""
        direction = unit(direction)
        ray = np.asarray(inside) + np.arange(0, PROBE_LENGTH, self.voxel / 4)[:, None] * direction
        return ray[np.argmax(self.distance(ray) > 0)] + direction * lift

    def distance(self, points):
        """Signed distances to the skin; only those near it are exact."""
        return ndimage.map_coordinates(self.field, ((points - self.low) / self.voxel).T, order=1, cval=FAR)

    def fullness(self, points, radius):
        """The share of clay around each point: a half on flat skin, more in hollows and less on ridges."""
        stride = max(1, int(radius / self.voxel / 1.5))
        step = stride * self.voxel
        solid = np.clip(0.5 - self.field[::stride, ::stride, ::stride] / step, 0, 1)
        blurred = ndimage.gaussian_filter(solid, radius / step, truncate=2.5)
        return ndimage.map_coordinates(blurred, ((points - self.low) / step).T, order=1)

    def bone_distances(self, points):
        """For each bone, the distance from every point to the nearest of that bone's shapes."""
        return {bone: np.min([piece.distance(*points.T) for piece in pieces], axis=0)
                for bone, pieces in self.shapes_of_bone.items()}

    def skin(self, stride=1):
        """The vertices and quads of the surface, by surface nets on every stride-th voxel."""
        field = self.field[::stride, ::stride, ::stride]
        inside = field < 0
        crossings, cells = zip(*(_crossed_edges(field, inside, axis) for axis in range(3)))
        _, quads = np.unique(np.concatenate(cells), return_inverse=True)
        corners = np.repeat(np.concatenate(crossings), 4, axis=0)
        vertices = np.stack([np.bincount(quads, column) for column in corners.T], axis=1) / np.bincount(quads)[:, None]
        return self.low + vertices * self.voxel * stride, quads.reshape(-1, 4)

    @staticmethod
    def _sides(shape, mirror):
        return [("Left", shape), ("Right", shape.mirrored())] if mirror else [("Left", shape)]

    def _box(self, piece, margin):
        low, high = piece.bounds()
        first = np.maximum(((low - margin - self.low) / self.voxel).astype(int), 0)
        return first, np.minimum(((high + margin - self.low) / self.voxel).astype(int) + 2, self.field.shape)

    def _measure(self, shape, blend):
        """The slices of the grid that a shape can change, and its distances there."""
        pieces = shape.pieces()
        boxes = np.array([self._box(piece, blend * 1.3 + 4 * self.voxel) for piece in pieces])
        origin, end = boxes[:, 0].min(axis=0), boxes[:, 1].max(axis=0)
        distance = np.full(end - origin, 1.0, np.float32)
        for piece, (first, last) in zip(pieces, boxes):
            axes = [(self.low[i] + np.arange(first[i], last[i]) * self.voxel).astype(np.float32) for i in range(3)]
            view = distance[tuple(map(slice, first - origin, last - origin))]
            np.minimum(view, piece.distance(*np.ix_(*axes)), out=view)
        return tuple(map(slice, origin, end)), distance


def _crossed_edges(field, inside, axis):
    """Where the surface cuts the grid's edges along an axis, and the four cells around each, wound outwards."""
    along, across, up = np.roll(np.eye(3, dtype=int), -axis, axis=0)
    starts = np.argwhere(np.diff(inside, axis=axis))
    near, far = field[tuple(starts.T)], field[tuple((starts + along).T)]
    crossings = starts + (near / (near - far))[:, None] * along
    cells = np.stack([np.ravel_multi_index((starts - offset).T, field.shape)
                      for offset in (across + up, up, 0, across)], axis=1)
    return crossings, np.where((near < 0)[:, None], cells, cells[:, ::-1])
