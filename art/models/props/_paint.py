"""Paint, dulled by the weather, over the shared surfaces; and grimy glass."""

from random import uniform

from mathutils import Vector

from modelling import materials
from modelling.builder import UP
from modelling.structure import _section, _stations, weathering

RED, WHITE, OLIVE = Vector((0.62, 0.1, 0.07)), Vector((0.95, 0.93, 0.86)), Vector((0.34, 0.38, 0.22))


def painted(colour, wear=0.25):
    """Returns a tint of paint that the weather has dulled, darker and greener near the ground."""
    colour = Vector(colour) * uniform(1 - wear, 1)
    base = weathering(1.0)
    return lambda point: Vector([channel * tone for channel, tone in zip(colour, base(point))])


def painted_beam(prop, surface, start, end, size, colour, facing=UP):
    """Adds a beam in a colour of paint."""
    section = _section(start, end, size, facing)
    along = (Vector(end) - Vector(start)).normalized()
    rings = [[station + corner for corner in section] for station in _stations(start, end)]
    prop.prism(surface, rings, painted(colour), along)


def dark_glass():
    """Returns the material of grimy window glass."""
    return materials.game_material("grimy_glass", (0.05, 0.06, 0.06), roughness=0.05)
