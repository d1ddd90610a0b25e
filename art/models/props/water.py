"""A level disc of one metre's radius, which a scene scales and gives the material of water."""

import math

from modelling import export, meshes, scene

SIDES = 24

scene.reset()
rim = [(math.cos(math.tau * side / SIDES), math.sin(math.tau * side / SIDES), 0) for side in range(SIDES)]
export.save_model("props/water", [meshes.from_faces("Water", rim, [range(SIDES)])])
