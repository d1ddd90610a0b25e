"""The fuel depot: its silver tanks, the boiler house with its striped chimney, the fire station's front and gate,
the pump under its canopy, the wagons on the siding, a bicycle rack and a fire hose.

Fronts face -Y here, which is +Z in the game.
"""

import math
import random

from mathutils import Vector

from modelling import meshes, scene
from modelling.builder import UP
from modelling.structure import BRICK, CONCRETE, ROOFING, SACKING, STEEL, WOOD, Structure, glowing_glass, jitter
from models.buildings import _works as works
from models.buildings._works import DARK, RED, SILVER, SOOT, WHITE, bar, box, cylinder, painted, wheel

FRONT = Vector((0, -1, 0))
SIDE = Vector((1, 0, 0))


def lamp(prop, place):
    """Adds a bracket with a bulb under it, and returns the glass."""
    place = Vector(place)
    prop.rod(STEEL, [place + UP * 0.15 + FRONT * -0.4, place + UP * 0.15, place + UP * 0.02], [0.025] * 3, 6, 0.6)
    glass = meshes.ellipsoid("Glass", place - UP * 0.06, (0.07, 0.07, 0.08), subdivisions=2)
    glass.data.materials.append(glowing_glass())
    return glass


def tank():
    """An upright storage tank ten metres across, with its stair wound part way round and its rim rail."""
    store = Structure()
    radius, height = 5.0, 8.0
    cylinder(store, CONCRETE, (0, 0, 0), height, lambda z: radius, painted(SILVER, 1.0), 24,
             ((0, 0.6, painted(DARK, 0.8)), (3.9, 4.1, painted(SILVER, 0.8)), (7.8, 8.0, painted(SILVER, 0.85))))
    turns = [math.tau * side / 24 for side in range(24)]
    cone = [[Vector((math.cos(t) * r, math.sin(t) * r, z)) for t in turns] for z, r in ((height, radius),
                                                                                          (height + 1.0, 0.4))]
    store.prism(CONCRETE, cone, painted(SILVER, 0.75))
    for step in range(22):  # The stair, climbing a quarter of the way round.
        turn = -math.pi / 2 + step * 0.075
        z = 0.35 + step * 0.35
        inner, outer = Vector((math.cos(turn), math.sin(turn), 0)), Vector((math.cos(turn + 0.07), math.sin(turn + 0.07),
                                                                            0))
        store.beam(STEEL, inner * (radius + 0.05) + UP * z, inner * (radius + 0.8) + UP * z, (0.25, 0.04), UP, 0.7)
        if step % 3 == 0:
            store.rod(STEEL, [outer * (radius + 0.8) + UP * z, outer * (radius + 0.8) + UP * (z + 1)], [0.02] * 2, 4)
    for side in range(0, 24, 2):
        turn = turns[side]
        foot = Vector((math.cos(turn) * (radius - 0.1), math.sin(turn) * (radius - 0.1), height))
        store.rod(STEEL, [foot, foot + UP * 0.9], [0.02] * 2, 4, 0.7)
    store.rod(STEEL, [Vector((math.cos(t) * (radius - 0.1), math.sin(t) * (radius - 0.1), height + 0.9))
                      for t in (*turns, turns[0])], [0.025] * 25, 4, 0.7)
    store.rod(STEEL, [(0, -radius - 0.4, 0.45), (0, -radius - 0.4, 0.1), (0, -radius - 1.6, 0.1)], [0.15] * 3, 8, 0.5)
    store.collide(meshes.tube("Collider", ((0, 0, 0), (0, 0, height + 1)), (radius, radius), 12))
    store.save("buildings/fuel_tank", "Tank", occlusion_distance=1.0, views=((30, 15),))


def boiler_house():
    """A brick boiler house with a doorway under a canopy, and the tall chimney beside it in red and white bands."""
    house = Structure()
    w, d, h = 5.0, 4.0, 6.0
    brick = painted(WHITE, 0.85)
    box(house, BRICK, (-w, -d, 0), (-0.8, -d + 0.4, h), brick, SIDE)
    box(house, BRICK, (0.8, -d, 0), (w, -d + 0.4, h), brick, SIDE)
    box(house, BRICK, (-0.8, -d, 2.6), (0.8, -d + 0.4, h), brick, SIDE)
    box(house, BRICK, (-w, d - 0.4, 0), (w, d, h), brick, SIDE)
    box(house, BRICK, (-w, -d, 0), (-w + 0.4, d, h), brick, FRONT)
    box(house, BRICK, (w - 0.4, -d, 0), (w, d, h), brick, FRONT)
    box(house, CONCRETE, (-w - 0.2, -d - 0.2, h), (w + 0.2, d + 0.2, h + 0.3), painted(WHITE, 0.7))
    box(house, WOOD, (-0.8, -d + 0.2, 0), (0.8, -d + 0.3, 2.6), painted(SOOT))  # The dark inside, past the door.
    for x0, x1, z0, z1 in ((-w, -0.8, 0, h), (0.8, w, 0, h), (-0.8, 0.8, 2.6, h)):
        house.collide_box((x0, -d, z0), (x1, -d + 0.4, z1))
    house.collide_box((-w, -d, 0), (w, d, h + 0.3))
    for x in (-3.2, 3.2):  # Windows, bricked up.
        box(house, BRICK, (x - 0.6, -d - 0.05, 2.5), (x + 0.6, -d, 4.0), painted(WHITE, 0.55), SIDE)
    works.roof(house, ((-1.6, -d - 1.8, 2.85), (1.6, -d - 1.8, 2.85), (1.6, -d, 3.05), (-1.6, -d, 3.05)))
    for x in (-1.5, 1.5):
        house.rod(STEEL, [(x, -d - 1.7, 2.85), (x, -d - 0.1, 3.3)], [0.03] * 2, 5, 0.6)
    glass = lamp(house, (0, -d - 0.45, 2.75))
    # The chimney: a tapering brick stack thirty metres high, banded for the aircraft that no longer fly over.
    base = Vector((w + 1.6, 1.0, 0))
    bands = [(z, z + 3, painted(RED, 0.9)) for z in (15.0, 21.0, 27.0)]
    bands += [(z, z + 3, painted(WHITE, 1.0)) for z in (18.0, 24.0)]
    cylinder(house, CONCRETE, base, 30, lambda z: 1.5 - z * 0.02, painted(WHITE, 0.8), 14, bands)
    house.rod(STEEL, [base + UP * 30, base + UP * 30.4], [0.92, 0.92], 14, 0.25)
    box(house, BRICK, (w - 0.1, 0.2, 0), (w + 1.0, 1.8, 2.0), brick, FRONT)
    house.collide(meshes.tube("Collider", (base, base + UP * 30), (1.5, 0.9), 8))
    for z in range(2, 29, 2):  # Rungs up the side.
        house.rod(STEEL, [base + Vector((-0.25, -1.55 + z * 0.02, z)), base + Vector((0.25, -1.55 + z * 0.02, z))],
                  [0.015] * 2, 4, 0.7)
    beacon = scene.add("Beacon", location=base + UP * 30.6)
    light = scene.add("Light", location=(0, -d - 0.8, 2.5))
    house.save("buildings/boiler_house", "House", [glass, light, beacon], occlusion_distance=1.0,
               views=((30, 10), (200, 10)))


def fire_station():
    """The fire station's front: brick, with a garage opening of 3.6 m closed by its gate, and a red band."""
    front = Structure()
    w, d, h = 7.0, 6.0, 6.5
    brick = painted(WHITE, 0.9)
    box(front, BRICK, (-w, -0.4, 0), (-1.9, 0, h), brick, SIDE)
    box(front, BRICK, (1.9, -0.4, 0), (w, 0, h), brick, SIDE)
    box(front, BRICK, (-1.9, -0.4, 3.8), (1.9, 0, h), brick, SIDE)
    box(front, CONCRETE, (-w, -0.45, 4.3), (w, -0.4, 4.9), painted(RED, 0.9), SIDE)
    for x0, x1 in ((-w, -1.9), (1.9, w)):
        front.collide_box((x0, -0.4, 0), (x1, 0, h))
    front.collide_box((-1.9, -0.4, 3.8), (1.9, 0, h))
    box(front, BRICK, (-w, 0, 0), (-w + 0.4, d, h), brick, FRONT)
    box(front, BRICK, (w - 0.4, 0, 0), (w, d, h), brick, FRONT)
    box(front, BRICK, (-w, d - 0.4, 0), (w, d, h), brick, SIDE)
    box(front, CONCRETE, (-w - 0.2, -0.6, h), (w + 0.2, d + 0.2, h + 0.3), painted(WHITE, 0.7))
    front.collide_box((-w, 0, 0), (w, d, h + 0.3))
    box(front, WOOD, (-1.9, 0.6, 0), (1.9, 0.7, 3.8), painted(SOOT, 0.6))  # Dark beyond the gate.
    for x in (-4.8, 4.8):  # Windows with their frames, boarded from inside.
        box(front, WOOD, (x - 0.9, -0.42, 1.2), (x + 0.9, -0.38, 3.2), painted(SOOT, 1.4), SIDE)
        for z in (1.2, 3.2):
            box(front, CONCRETE, (x - 1.0, -0.5, z - 0.08), (x + 1.0, -0.4, z + 0.04), painted(WHITE, 0.8))
    box(front, CONCRETE, (-w, -3.0, -0.1), (w, -0.4, 0.05), painted(WHITE, 0.7))
    glass = lamp(front, (0, -0.85, 4.1))
    light = scene.add("Light", location=(0, -1.2, 3.9))
    front.save("buildings/station_front", "Station", [glass, light], occlusion_distance=1.0,
               views=((20, 10), (160, 20)))


def station_gate():
    """The garage gate's two leaves, 3.6 m wide, with the padlocked hasp. Hinged at the origin, reaching to +X."""
    gate = Structure()
    red = painted(RED, 0.95)
    for x0, x1 in ((0, 1.79), (1.81, 3.6)):
        box(gate, CONCRETE, (x0, -0.04, 0.02), (x1, 0.04, 3.75), red, SIDE)
        for z in (0.6, 1.9, 3.2):
            box(gate, STEEL, (x0 + 0.05, -0.07, z), (x1 - 0.05, -0.04, z + 0.08), painted(DARK, 0.7), SIDE)
        box(gate, CONCRETE, (x0 + 0.3, -0.06, 2.4), (x1 - 0.3, -0.04, 3.0), painted(WHITE, 0.9), SIDE)
    gate.beam(STEEL, (1.6, -0.08, 1.55), (2.0, -0.08, 1.55), (0.08, 0.01), FRONT, 0.6)
    gate.rod(STEEL, [(1.95, -0.1, 1.5), (1.95, -0.16, 1.5), (1.95, -0.16, 1.38), (1.95, -0.1, 1.38)],
             [0.01] * 4, 5, 0.9)
    box(gate, STEEL, (1.88, -0.19, 1.22), (2.02, -0.13, 1.38), painted(DARK, 1.1))
    gate.collide_box((0, -0.1, 0), (3.6, 0.08, 3.8))
    gate.save("buildings/station_gate", "Gate", occlusion_distance=0.3, views=((20, 5),))


def pump():
    """A fuel pump with its hand lever on the +X side, under a canopy of corrugated iron on four posts."""
    stand = Structure()
    red = painted(RED, 0.85)
    box(stand, CONCRETE, (-1.4, -1.4, -0.1), (1.4, 1.4, 0.15), painted(WHITE, 0.7))
    box(stand, CONCRETE, (-0.35, -0.25, 0.15), (0.35, 0.25, 1.45), red)
    box(stand, CONCRETE, (-0.3, -0.27, 1.0), (0.3, -0.25, 1.3), painted(WHITE, 0.9))
    stand.rod(STEEL, [(0, 0, 1.45), (0, 0, 1.75)], [0.16, 0.12], 10, 0.8)
    stand.rod(STEEL, [(0.35, 0, 1.1), (0.55, 0, 1.15), (0.62, 0, 1.6)], [0.03] * 3, 6, 0.9)
    stand.rod(STEEL, [(0.62, 0, 1.6), (0.64, 0, 1.72)], [0.045] * 2, 6, 0.4)
    stand.rod(SACKING, [(-0.35, 0, 0.9), (-0.6, -0.1, 0.5), (-0.7, -0.4, 0.2), (-0.5, -0.9, 0.18), (0.2, -1.0, 0.18)],
              [0.035] * 5, 6, 0.45)
    stand.collide_box((-0.35, -0.25, 0), (0.35, 0.25, 1.75))
    for x, y in ((-1.6, -1.6), (1.6, -1.6), (1.6, 1.6), (-1.6, 1.6)):
        stand.rod(STEEL, [(x, y, -0.1), (x, y, 3.2)], [0.06] * 2, 6, 0.7)
    works.roof(stand, ((-2.1, -2.1, 3.2), (2.1, -2.1, 3.2), (2.1, 2.1, 3.4), (-2.1, 2.1, 3.4)))
    stand.save("buildings/fuel_pump", "Pump", occlusion_distance=0.6, views=((30, 15),))


def bogies(prop, length):
    """Adds the wheels and frame under a wagon on the rails along Y."""
    for y in (-length / 2 + 1.5, length / 2 - 1.5):
        box(prop, STEEL, (-1.0, y - 1.1, 0.5), (1.0, y + 1.1, 0.8), painted(DARK, 0.6))
        for offset in (-0.7, 0.7):
            for x in (-0.76, 0.76):
                wheel(prop, (x, y + offset, 0.45), 0.45, 0.12)
    box(prop, STEEL, (-1.3, -length / 2, 0.8), (1.3, length / 2, 1.1), painted(DARK, 0.5))


def boxcar():
    """A covered goods wagon with its door slid open on the -X side and a plank up to it."""
    car = Structure()
    length = 12.0
    bogies(car, length)
    brown = painted((0.75, 0.45, 0.35), 0.9)
    box(car, WOOD, (-1.4, -length / 2, 1.1), (1.4, length / 2, 1.25), brown)
    works.plank_wall(car, (1.4, -length / 2, 1.25), (1.4, length / 2, 1.25), 2.4, SIDE, 0.75)
    works.plank_wall(car, (-1.4, length / 2, 1.25), (-1.4, -length / 2, 1.25), 2.4, -SIDE, 0.75, gap=(4.9, 7.1))
    works.plank_wall(car, (-1.4, -length / 2, 1.25), (1.4, -length / 2, 1.25), 2.4, FRONT, 0.75)
    works.plank_wall(car, (1.4, length / 2, 1.25), (-1.4, length / 2, 1.25), 2.4, -FRONT, 0.75)
    box(car, WOOD, (-1.48, -2.9, 1.3), (-1.43, -0.9, 3.6), brown, FRONT)  # The slid door.
    works.roof(car, ((-1.55, -length / 2 - 0.1, 3.65), (1.55, -length / 2 - 0.1, 3.65),
                     (1.55, length / 2 + 0.1, 3.65), (-1.55, length / 2 + 0.1, 3.65)))
    car.collide_box((-1.4, -length / 2, 0.4), (1.4, length / 2, 1.25))
    car.beam(WOOD, (-3.9, 0.0, -0.02), (-1.45, 0.0, 1.24), (1.0, 0.06), UP, 0.7, solid=True)  # Planks nailed up as a ramp.
    car.save("buildings/boxcar", "Wagon", occlusion_distance=0.8, views=((240, 15), (60, 10)))


def tank_wagon():
    """A rail tank wagon, black and rusted, with its dome and a valve below that weeps."""
    car = Structure()
    length = 10.0
    bogies(car, length)
    black = painted(SOOT, 1.5)
    rings = []
    for y, r in ((-length / 2, 1.2), (-length / 2 + 0.2, 1.4), (length / 2 - 0.2, 1.4), (length / 2, 1.2)):
        rings.append([Vector((math.cos(t) * r, y, 2.5 + math.sin(t) * r)) for t in
                      (math.tau * side / 16 for side in range(16))])
    car.prism(STEEL, rings, black, Vector((0, 1, 0)))
    car.rod(STEEL, [(0, 0, 3.8), (0, 0, 4.35)], [0.5, 0.45], 12, 0.6)
    car.rod(STEEL, [(0, 0, 1.15), (0, 0, 0.8), (0.3, -0.2, 0.75)], [0.08] * 3, 8, 0.9)
    for y in (-length / 2 + 0.4, length / 2 - 0.4):
        car.rod(STEEL, [(-1.3, y, 1.1), (-1.3, y, 3.9), (1.3, y, 3.9), (1.3, y, 1.1)], [0.02] * 4, 4, 0.7)
    car.collide_box((-1.4, -length / 2, 0.4), (1.4, length / 2, 3.9))
    car.save("buildings/tank_wagon", "Wagon", occlusion_distance=0.8, views=((30, 15),))


def siding():
    """Twenty metres of track along Y: sleepers sunk in the ground and two rails on them."""
    track = Structure()
    for index in range(27):
        y = -10 + index * 0.75 + random.uniform(-0.05, 0.05)
        turn = random.uniform(-0.06, 0.06)
        track.beam(WOOD, (-1.25, y - turn, 0.03), (1.25, y + turn, 0.03), (0.22, 0.14), UP,
                   random.uniform(0.45, 0.7))
    for x in (-0.76, 0.76):
        box(track, STEEL, (x - 0.04, -10, 0.09), (x + 0.04, 10, 0.24), painted(DARK, 0.9), Vector((0, 1, 0)))
    track.collide_box((-1.25, -10.2, -0.1), (1.25, 10.2, 0.1))
    track.save("buildings/siding", "Track", occlusion_distance=0.2, views=((30, 20),))


def bicycle(prop, origin, lean):
    """Adds a bicycle standing in the rack, its front wheel toward -Y."""
    origin = Vector(origin)

    def at(x, y, z):
        return origin + Vector((x + lean * z, y, z))

    for y in (-0.55, 0.55):
        rim = [at(0, y + math.cos(t) * 0.33, 0.34 + math.sin(t) * 0.33) for t in
               (math.tau * side / 14 for side in range(15))]
        prop.rod(STEEL, rim, [0.018] * len(rim), 4, 0.45)
        prop.rod(STEEL, [at(0, y, 0.34), at(0, y, 0.34)], [0.03, 0.03], 4)
    frame = [at(0, 0.55, 0.34), at(0, 0.05, 0.35), at(0, -0.45, 0.78), at(0, 0.1, 0.8), at(0, 0.05, 0.35)]
    prop.rod(STEEL, frame, [0.02] * len(frame), 5, 0.8)
    prop.rod(STEEL, [at(0, 0.55, 0.34), at(0, 0.1, 0.8), at(0, 0.12, 0.92)], [0.018] * 3, 5, 0.8)
    prop.rod(STEEL, [at(0, -0.55, 0.34), at(0, -0.47, 0.95), at(-0.25, -0.42, 0.98), at(0.25, -0.42, 0.98)],
             [0.018] * 4, 5, 0.8)
    box(prop, SACKING, (origin.x + lean * 0.95 - 0.06, origin.y + 0.03, 0.92), (origin.x + lean * 0.95 + 0.06,
                                                                               origin.y + 0.24, 0.97), painted(SOOT))


def bike_rack():
    """A rack of bent pipe for six bicycles, two left in it."""
    rack = Structure()
    for index in range(6):
        x = index * 0.5 - 1.25
        rack.rod(STEEL, [(x, -0.3, 0), (x, -0.3, 0.55), (x, 0.3, 0.55), (x, 0.3, 0)], [0.022] * 4, 6, 0.8)
    rack.rod(STEEL, [(-1.35, -0.3, 0.1), (1.35, -0.3, 0.1)], [0.02] * 2, 5, 0.7)
    bicycle(rack, (-0.5, -0.1, 0), 0.04)
    bicycle(rack, (1.0, 0.05, 0), -0.12)
    rack.collide_box((-1.4, -0.7, 0), (1.4, 0.7, 1.0))
    rack.save("buildings/bike_rack", "Rack", occlusion_distance=0.3, views=((40, 20),))


def hose():
    """A canvas fire hose left flat on the ground, kinked, with its brass end."""
    line = Structure()
    points = [Vector((x * 0.8, math.sin(x * 0.9) * 0.6 + random.uniform(-0.1, 0.1), 0.03)) for x in range(12)]
    points += [points[-1] + Vector((0.5, 0.6, 0)), points[-1] + Vector((0.1, 1.1, 0))]
    line.rod(SACKING, points, [0.045] * len(points), 6, 0.8)
    line.rod(STEEL, [points[-1], points[-1] + Vector((-0.3, 0.1, 0))], [0.05, 0.04], 8, 1.2)
    line.collide_box((-0.05, -0.7, 0), (9.4, 1.6, 0.05))
    line.save("buildings/fire_hose", "Hose", occlusion_distance=0.1, views=((30, 30),))


for seed, build in enumerate((tank, boiler_house, fire_station, station_gate, pump, boxcar, tank_wagon, siding,
                              bike_rack, hose)):
    scene.reset(seed + 60)
    build()
