"""The pond's wrecks and leavings: a bus sunk to its windows, with boards laid over its seat backs and a lamp on its
roof; a rowing boat with water standing in it; fishing rods on a forked stick; a lost shoe."""

import math
import random
from random import uniform

import numpy as np
from mathutils import Vector

from modelling import materials, meshes, scene
from modelling.builder import UP, Builder
from modelling.structure import SACKING, STEEL, WOOD, Structure, jitter

# The bus runs along Y with its front at -Y. Heights are from its floor.
BUS_HALF_WIDTH, BUS_HALF_LENGTH = 1.25, 5.2
SKIRT, SILL, HEAD, EAVES, CROWN = -0.45, 0.9, 1.85, 2.0, 2.3
DOOR = (-4.7, -3.75)  # Along the right side, from the front.
DECK = 0.85  # The boards laid across the seat backs, a hand above the water.
DECK_END = 0.6  # Where the boards stop; behind them the hold leaks.
PILLARS = np.linspace(-3.5, 4.9, 7)


def side(bus, x):
    """One flank: the panel below the windows, dented and rust-streaked, the pillars and the gutter."""
    out = Vector((x, 0, 0))
    runs = ((-BUS_HALF_LENGTH, DOOR[0]), (DOOR[1], BUS_HALF_LENGTH)) if x > 0 else ((-BUS_HALF_LENGTH,
                                                                                      BUS_HALF_LENGTH),)
    for start, end in runs:
        stations = np.linspace(start, end, max(2, round((end - start) / 0.9)) + 1)
        bus.panel(STEEL, [[out + Vector((uniform(-0.015, 0.015) if 0 < index < len(stations) - 1 else 0, y, z))
                           for index, y in enumerate(stations)] for z in (SKIRT, 0.35, SILL)][::1 if x > 0 else -1])
        bus.beam(STEEL, (x * 1.01, start, SILL), (x * 1.01, end, SILL), (0.06, 0.05), (x, 0, 0), 0.6)
    for y in PILLARS if x < 0 else [pillar for pillar in PILLARS if not DOOR[0] - 0.1 < pillar < DOOR[1] + 0.1]:
        bus.beam(STEEL, (x, y, SILL), (x * 0.98, y, HEAD + 0.15), (0.09, 0.06), (x, 0, 0), 0.8)
    bus.panel(STEEL, [[out + Vector((0, y, z)) for y in (-BUS_HALF_LENGTH, BUS_HALF_LENGTH)]
                      for z in (HEAD, EAVES)][::1 if x > 0 else -1])
    # What glass is left: a few panes, crazed and black with silt.
    for near, far in zip(PILLARS, PILLARS[1:]):
        if random.random() < 0.35 and not (x > 0 and near < DOOR[1] + 0.1):
            low = SILL + uniform(0.05, 0.5)
            bus.panel(STEEL, [[out * 0.995 + Vector((0, y, z)) for y in (near + 0.05, far - 0.05)]
                              for z in (low, HEAD)], 0.25)
    # Solid below the windows and along the cant rail, with the door left open to the roof so that one can crouch in.
    for start, end in runs:
        bus.collide_box((min(x, x * 0.97), start, SKIRT), (max(x, x * 0.97), end, SILL))
        bus.collide_box((min(x, x * 0.97), start, HEAD), (max(x, x * 0.97), end, EAVES))


def roof(bus):
    """A shallow arched roof with a hatch and the lamp's housing, and the ends of the body."""
    across = np.linspace(-1, 1, 7)
    arch = [Vector((BUS_HALF_WIDTH * a, 0, EAVES + (CROWN - EAVES) * (1 - a * a))) for a in across]
    rows = [[point + Vector((0, y, 0)) for point in arch] for y in np.linspace(-BUS_HALF_LENGTH, BUS_HALF_LENGTH, 9)]
    bus.panel(STEEL, rows[::-1])
    for y in (-4.95, -2.5, 0.5, 3.2):
        bus.rod(STEEL, [point + Vector((0, y, 0.02)) for point in arch], [0.02] * len(arch), 4, 0.7)
    bus.block(STEEL, (-0.4, 1.4, CROWN - 0.02), (0.4, 2.2, CROWN + 0.09), 0.6)
    for y, face in ((-BUS_HALF_LENGTH, 1), (BUS_HALF_LENGTH, -1)):
        end = Vector((0, y, 0))
        # Below the screen, and a cap under the arch; the screen and rear window are gone.
        bus.panel(STEEL, [[end + Vector((face * -BUS_HALF_WIDTH * a, 0, z)) for a in (-1, 1)] for z in (SKIRT, SILL)])
        bus.panel(STEEL, [[end + Vector((face * -BUS_HALF_WIDTH * a, 0, z)) for a in (-1, 1)] for z in (HEAD, EAVES)])
        for a in (-1, 1):
            bus.beam(STEEL, end + Vector((a * (BUS_HALF_WIDTH - 0.06), 0, SILL)),
                     end + Vector((a * (BUS_HALF_WIDTH - 0.06), 0, HEAD)), (0.1, 0.08), (0, face, 0), 0.7)
    bus.beam(STEEL, (-1.0, -BUS_HALF_LENGTH - 0.08, 0.2), (1.0, -BUS_HALF_LENGTH - 0.08, 0.2), (0.25, 0.12),
             (0, -1, 0), 0.45)
    bus.collide_box((-BUS_HALF_WIDTH, -BUS_HALF_LENGTH, EAVES), (BUS_HALF_WIDTH, BUS_HALF_LENGTH, CROWN))
    for y in (-BUS_HALF_LENGTH, BUS_HALF_LENGTH - 0.03):
        bus.collide_box((-BUS_HALF_WIDTH, y, SKIRT), (BUS_HALF_WIDTH, y + 0.03, SILL))


def fittings(bus):
    """The mirrors on their arms at the front corners, a wiper left on the empty screen, and the ladder at the back."""
    for x in (-1, 1):
        root = Vector((x * BUS_HALF_WIDTH, -BUS_HALF_LENGTH + 0.15, HEAD - 0.1))
        elbow = root + Vector((x * 0.25, -0.2, 0.05))
        glass = elbow + Vector((x * 0.05, -0.1, -0.05))
        bus.rod(STEEL, (root, elbow, glass), (0.015, 0.015, 0.015), 4, 0.6)
        bus.block(STEEL, glass + Vector((-0.09, -0.02, -0.2)), glass + Vector((0.09, 0.02, 0.12)), 0.3)
    pivot = Vector((0.3, -BUS_HALF_LENGTH - 0.02, SILL + 0.05))
    bus.rod(STEEL, (pivot, pivot + Vector((-0.55, 0, 0.45))), (0.01, 0.008), 3, 0.4)
    for x in (-0.2, 0.2):
        bus.rod(STEEL, [Vector((x, BUS_HALF_LENGTH + 0.06, z)) for z in (SKIRT, CROWN - 0.05)], (0.015, 0.015), 4)
    for z in np.arange(SILL, CROWN - 0.1, 0.3):
        bus.rod(STEEL, (Vector((-0.2, BUS_HALF_LENGTH + 0.06, z)), Vector((0.2, BUS_HALF_LENGTH + 0.06, z))),
                (0.012, 0.012), 4, 0.8)


def inside(bus):
    """Seat backs standing out of the water, boards laid over the front rows, and the rear left to the leak."""
    for y in np.linspace(-2.9, 4.4, 9):
        for x in (-0.75, 0.75):
            lean = uniform(-0.06, 0.06)
            bus.beam(STEEL, (x, y, DECK - 0.45), (x, y + 0.12 + lean, DECK - 0.05), (0.85, 0.08), (0, -1, 0), 0.5)
            if y > DECK_END:  # Their rotten cushions, dark above the water.
                bus.beam(SACKING, (x, y + 0.08, DECK - 0.3), (x, y + 0.14 + lean, DECK - 0.06), (0.8, 0.07),
                         (0, -1, 0), 0.4)
    for index, x in enumerate(np.linspace(-1.05, 1.05, 9)):
        far = DECK_END - uniform(0, 0.6) if index not in (3, 6) else uniform(-2.4, -1.2)
        bus.beam(WOOD, (x + uniform(-0.02, 0.02), -4.85, DECK), (x, far, DECK + uniform(-0.01, 0.01)),
                 (0.2, 0.035), splintered=0.15)
    for y in (-4.4, -2.2, -0.1):
        bus.beam(WOOD, (-1.15, y, DECK - 0.05), (1.15, y, DECK - 0.05), (0.08, 0.06), brightness=0.7)
    bus.collide_box((-BUS_HALF_WIDTH, -BUS_HALF_LENGTH, DECK - 0.5), (BUS_HALF_WIDTH, DECK_END, DECK + 0.02))


def bus_lamp(glass):
    """The lamp on the roof, in a cage, lit green by the hold's glow. Returns its glass."""
    shine = Builder()
    rings = meshes.rings_along([Vector((0, -3.9, CROWN - 0.02 + rise)) for rise in (0.0, 0.06, 0.16, 0.22)],
                               (0.12, 0.15, 0.13, 0.05), 10)
    shine.skin(glass, rings, (0, 1), 1)
    return shine.finish("Glass")


def sunken_bus(bus):
    """Builds the bus. Returns what goes with it."""
    for x in (-BUS_HALF_WIDTH, BUS_HALF_WIDTH):
        side(bus, x)
    roof(bus)
    fittings(bus)
    inside(bus)
    for angle in range(0, 360, 90):
        out = Vector((math.cos(math.radians(angle)), math.sin(math.radians(angle)), 0))
        bus.rod(STEEL, [Vector((0, -3.9, CROWN)) + out * 0.17, Vector((0, -3.9, CROWN + 0.26)) + out * 0.08],
                (0.01, 0.01), 3, 0.6)
    green = materials.game_material("bus_lamp_glass", (0.08, 0.25, 0.1), roughness=0.3, emission=(0.45, 1.0, 0.35))
    return [bus_lamp(green), scene.add("Light", location=(0, -3.9, CROWN + 0.12))]


def rowing_boat(boat):
    """A plank boat pulled half up the bank, with rain standing in it to the thwarts."""
    stations = np.linspace(-1.9, 1.9, 9)
    rings = []
    for y in stations:
        share = y / 1.9
        beam = 0.68 * (1 - share ** 2) ** 0.6 + 0.04
        rise = 0.1 * share ** 2
        rings.append([Vector((beam * math.sin(a) * (1.0 if abs(a) < 1.2 else 0.92), y,
                              0.55 + rise - 0.5 * math.cos(a) * (1 - 0.3 * share ** 2)))
                      for a in np.linspace(-math.pi / 2, math.pi / 2, 7)])
    for row in range(len(rings[0]) - 1):
        boat.panel(WOOD, [[ring[row], ring[row + 1]] for ring in rings])
    for ring in rings:
        boat.rod(WOOD, ring[:4], [0.018] * 4, 4, 0.6)
        boat.rod(WOOD, ring[3:], [0.018] * 4, 4, 0.6)
    for side_index in (0, -1):
        boat.rod(WOOD, [ring[side_index] + UP * 0.02 for ring in rings], [0.03] * len(rings), 5, 0.8)
    for y in (-0.6, 0.5):
        boat.beam(WOOD, (-0.6, y, 0.38), (0.6, y, 0.38), (0.22, 0.04), splintered=0.06)
    boat.rod(WOOD, [Vector((-0.45, -0.2, 0.42)), Vector((0.2, 1.4, 0.45)), Vector((0.5, 2.6, 0.3))],
             (0.025, 0.025, 0.025), 5)
    boat.beam(WOOD, (0.5, 2.35, 0.31), (0.52, 2.9, 0.22), (0.15, 0.02), splintered=0.05)
    boat.collide_box((-0.7, -1.9, 0), (0.7, 1.9, 0.6))
    water = Builder()
    puddle = [Vector((0.5 * math.cos(a) * 1.0, 1.25 * math.sin(a), 0.3)) for a in np.linspace(0, math.tau, 14)[:-1]]
    water.face(materials.game_material("boat_water", (0.03, 0.05, 0.04), roughness=0.05), puddle,
               [(point.x, point.y) for point in puddle], (1, 1, 1))
    return [water.finish("Water")]


def fishing_rods(prop):
    """Three long rods on a forked stick at the water's edge, their lines down in the pond; a tin of bait."""
    prop.rod(WOOD, [Vector((0, 0, -0.25)), Vector((0.02, 0, 0.55))], (0.025, 0.02), 5)
    prop.rod(WOOD, [Vector((0.02, 0, 0.5)), Vector((0.12, 0.02, 0.68))], (0.012, 0.01), 4)
    prop.rod(WOOD, [Vector((0.02, 0, 0.5)), Vector((-0.1, -0.01, 0.66))], (0.012, 0.01), 4)
    for index, lean in enumerate((-0.12, 0.0, 0.14)):
        butt = Vector((lean * 2, 1.3, 0.02))
        tip = Vector((lean * 6, -2.8 - index * 0.3, 1.15 + index * 0.12))
        prop.rod(WOOD, [butt, butt.lerp(tip, 0.35) + UP * 0.12, tip], (0.018, 0.012, 0.004), 5, 0.8 + index * 0.1)
        prop.rod(STEEL, [tip, tip + Vector((0, -0.1, -1.5))], (0.0015, 0.0015), 3, 0.3)
    prop.rod(STEEL, [Vector((0.35, 0.9, 0)), Vector((0.35, 0.9, 0.09))], (0.05, 0.05), 8, 0.5)
    prop.collide_box((-0.3, -0.3, 0), (0.3, 1.3, 0.6))


def shoe(prop):
    """A woman's ankle boot, laces undone, lying on its side."""
    sole = [Vector((0.045 * math.cos(a), 0.13 * math.sin(a) + 0.01, 0)) for a in np.linspace(0, math.tau, 11)[:-1]]
    rings = [[point * scale + Vector((0, shift, rise)) for point in sole]
             for scale, shift, rise in ((1.0, 0, 0), (1.05, 0, 0.03), (0.95, 0.02, 0.07), (0.7, 0.07, 0.12),
                                        (0.55, 0.085, 0.17))]
    prop.prism(SACKING, rings, (0.3, 0.26, 0.22))
    prop.rod(SACKING, [rings[-1][2] + Vector((0.01, 0, 0)), rings[-1][2] + Vector((0.08, -0.05, -0.16))],
             (0.003, 0.003), 3, 0.5)
    prop.collide_box((-0.05, -0.13, 0), (0.05, 0.14, 0.12))


def build():
    """Builds and exports each piece."""
    scene.reset(31)
    random.seed(31)
    bus = Structure()
    extras = sunken_bus(bus)
    bus.save("props/sunken_bus", "Bus", extras, occlusion_distance=0.8, views=((40, 15), (200, 25)))
    for seed, (make, node) in enumerate(((rowing_boat, "Boat"), (fishing_rods, "Rods"), (shoe, "Shoe"))):
        scene.reset(32 + seed)
        random.seed(32 + seed)
        prop = Structure()
        extras = make(prop) or []
        prop.save(f"props/{make.__name__}", node, extras, occlusion_distance=0.3)


build()
