"""The drowned's head: a skull under a face puffed and slipping off it, and a slack jaw full of water."""

import numpy as np

from modelling.creatures.anatomy import facing_gum, gum_arch, head_mass
from modelling.creatures.shapes import Ellipsoid, Tube, turn
from models.monsters.drowned._skeleton import HEAD_SCALE, JAW_REST_DEGREES, on_head, on_jaw

EYE = on_head((0.03, -0.07, -0.002))
BITE_GAP = 0.04


upper_gum = gum_arch(sweep_degrees=78, half_width=0.046, corner=0.038, reach=0.056, height=-0.066, rise=0.02)
lower_gum = facing_gum(upper_gum, narrowing=(0.95, 0.98, 1), bite_gap=BITE_GAP)

_mass = head_mass(on_head, HEAD_SCALE)


def _sculpt_skull(clay):
    clay.add("Head", _mass((0, 0.015, 0.03), (0.074, 0.092, 0.08), turn(10)), 0.02, mirror=False)
    clay.add("Head", _mass((0, -0.045, 0.02), (0.06, 0.05, 0.06)), 0.02, mirror=False)
    clay.add("Head", _mass((0, -0.05, -0.03), (0.052, 0.046, 0.042)), 0.02, mirror=False)
    brow = on_head((0.008, -0.09, 0.008), (0.03, -0.086, 0.016), (0.05, -0.068, 0.018))
    clay.add("Head", Tube(brow, (0.012, 0.013, 0.01)), 0.014)
    # Cheeks blown up like bladders, pushing the eyes into slits.
    clay.add("Head", _mass((0.045, -0.06, -0.03), (0.034, 0.03, 0.03)), 0.02)
    clay.add("Head", Tube(on_head((0, -0.092, 0.0), (0, -0.104, -0.022)), (0.011, 0.013)), 0.012, mirror=False)
    clay.carve(_mass((0.03, -0.09, -0.003), (0.019, 0.024, 0.011), turn(0, -20, 12)), 0.006)
    clay.carve(_mass((0.006, -0.108, -0.03), (0.006, 0.02, 0.01), turn(0, -17)), 0.004)
    clay.add("Head", _mass((0.074, 0.01, -0.01), (0.012, 0.018, 0.022)), 0.01)


def _sculpt_jaws(clay):
    arch = np.linspace(-1, 1, 9)
    clay.add("Head", Tube(on_head(*map(upper_gum, arch)), 0.01), 0.012, mirror=False)
    lip = [upper_gum(along) * (1.1, 1.03, 1) + (0, 0, 0.01) for along in arch]
    clay.add("Head", Tube(on_head(*lip), 0.009), 0.008, mirror=False)
    clay.add("Jaw", Tube(on_jaw(*map(lower_gum, arch)), 0.01), 0.008, mirror=False)
    lower_lip = [lower_gum(along) * (1.12, 1.05, 1) - (0, 0, 0.012) for along in arch]
    clay.add("Jaw", Tube(on_jaw(*lower_lip), 0.012), 0.008, mirror=False)
    jawline = on_jaw((0.006, -0.09, -0.125), (0.032, -0.062, -0.11), (0.05, -0.015, -0.08))
    clay.add("Jaw", Tube(jawline, (0.016, 0.014, 0.013)), 0.02)
    clay.add("Jaw", Tube(on_jaw((0.05, -0.015, -0.078), (0.054, -0.008, -0.025)), (0.013, 0.014)), 0.012)
    floor = Ellipsoid(on_jaw((0, -0.045, -0.1)), (0.05, 0.066, 0.02), turn(JAW_REST_DEGREES + 20))
    clay.add("Jaw", floor, 0.015, mirror=False)
    tongue = on_jaw((0, -0.01, -0.07), (0, -0.045, -0.082), (0.0, -0.08, -0.095))
    clay.add("Jaw", Tube(tongue, (0.026, 0.024, 0.014)), 0.008, mirror=False)
    # A dewlap of drowned flesh under the chin, hanging on to the chest.
    clay.add("Jaw", Ellipsoid(on_jaw((0, -0.05, -0.14)), np.array((0.07, 0.06, 0.045)) * HEAD_SCALE), 0.03, False)
    clay.add(None, _mass((0, 0.008, -0.055), (0.05, 0.036, 0.05)), 0.025, mirror=False)
    clay.add(None, Tube([on_head((0.056, -0.024, -0.018)), on_jaw((0.05, -0.02, -0.08))], (0.014, 0.012)), 0.014)
    clay.stretch_skin(_mass((0, 0.01, -0.06), (0.095, 0.065, 0.085)), 0.012, mirror=False)


def sculpt_head(clay):
    """Adds the skull and jaws to a body that already has its neck."""
    _sculpt_skull(clay)
    _sculpt_jaws(clay)
