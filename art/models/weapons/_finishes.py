"""Procedural surfaces for guns and cartridges, to bake from."""

from functools import cache

from modelling.materials import Graph, linear

BARE_STEEL, RUST, OIL = 0xA3A5A3, 0x5C3820, 0x191714


def _finish(graph, colour, height, depth):
    """Adds bumps, and rounds every edge in the normal map."""
    rounded = graph.node("Bevel", {"Radius": 0.0006}, samples=2).outputs[0]
    bump = graph.node("Bump", {"Height": height, "Distance": depth, "Normal": rounded})
    graph.feed(graph.surface.inputs["Normal"], bump.outputs[0])
    return graph.finish(colour)


def _rubbed(graph, radius):
    """Edges, broken up so that they wear in patches."""
    return graph.math("MULTIPLY", graph.edges(radius), graph.remap(graph.noise(110, detail=3), 0.36, 0.6))


def _scratches(graph):
    lines = graph.remap(graph.cells(70, "DISTANCE_TO_EDGE", stretch=(1, 0.25, 1)), 0.008, 0.002)
    return graph.math("MULTIPLY", lines, graph.remap(graph.noise(75, detail=1), 0.56, 0.7, 0, 0.35))


@cache
def metal(colour, worn=BARE_STEEL, rust=0.7):
    """A coated metal, oily in patches, pitted with rust and rubbed bright along its edges."""
    graph = Graph("Metal")
    brushed = graph.noise(500, detail=2, stretch=(1, 0.04, 1))
    coat = graph.mix(graph.remap(brushed, 0.35, 0.8, 0, 0.06), linear(colour), linear(worn))
    coat = graph.mix(graph.remap(graph.noise(34, detail=4), 0.45, 0.7, 0, 0.6), coat, linear(OIL))
    pits = graph.remap(graph.noise(52, detail=6, roughness=0.8), 0.56, 0.66, 0, rust)
    coat = graph.mix(pits, coat, linear(RUST))
    coat = graph.mix(graph.math("MAXIMUM", _rubbed(graph, 0.0017), _scratches(graph)), coat, linear(worn))
    return _finish(graph, coat, graph.math("MULTIPLY", pits, graph.noise(900, detail=0)), 0.00015)


def _chequering(graph):
    """Small pyramids, 0 in the grooves between them."""
    y, z = graph.axis("Y"), graph.axis("Z")
    rows = [graph.math("PINGPONG", graph.math(slant, y, graph.math("MULTIPLY", z, 0.7)), 0.0017)
            for slant in ("ADD", "SUBTRACT")]
    return graph.remap(graph.math("MINIMUM", *rows), 0, 0.0009)


@cache
def wood(dark=0x2E1A10, light=0x6E4427, chequered=False, stretch=(1, 0.05, 1)):
    """Oiled wood with its grain along the least `stretch`, black with handling and pale where it has been knocked."""
    graph = Graph("Wood")
    grain = graph.noise(260, detail=3, stretch=stretch)
    figure = graph.noise(45, detail=3, stretch=(1, 0.2, 1))
    coat = graph.mix(graph.remap(graph.math("ADD", grain, figure), 0.75, 1.2), linear(dark), linear(light))
    coat = graph.mix(graph.remap(graph.noise(24, detail=4), 0.48, 0.72, 0, 0.7), coat, linear(OIL))
    knocks = graph.math("MAXIMUM", _rubbed(graph, 0.002), _scratches(graph))
    coat = graph.mix(graph.math("MULTIPLY", knocks, 0.55), coat, linear(0x9A7850))
    if not chequered:
        return _finish(graph, coat, grain, 0.00015)
    pyramids = _chequering(graph)
    return _finish(graph, graph.mix(graph.remap(pyramids, 0.6, 0, 0, 0.75), coat, linear(OIL)), pyramids, 0.0004)


@cache
def matte(colour, dirt=0.5):
    """Paint, card, tape or rubber, with dirt rubbed in."""
    graph = Graph("Matte")
    grime = graph.remap(graph.noise(45, roughness=0.75), 0.42, 0.72, 0, dirt)
    coat = graph.mix(grime, linear(colour), linear(0x2B2319))
    coat = graph.mix(graph.math("MULTIPLY", _rubbed(graph, 0.0015), dirt), coat, linear(0x8C8472))
    return _finish(graph, coat, graph.noise(600, detail=1), 0.0001)


def blued():
    """The dark steel of slides, barrels and receivers."""
    return metal(0x363A3E)


def bright():
    """Uncoated steel: pins, screws and working surfaces."""
    return metal(0x77797A, rust=0.5)


def brass():
    """Cartridge cases."""
    return metal(0xA8843C, worn=0xD9BF7A, rust=0.2)


def hollow():
    """The dark inside a bore or a slot."""
    return matte(0x070707, dirt=0.0)


def luminous():
    """The pale dots on sights."""
    return matte(0xDDE6C2, dirt=0.1)
