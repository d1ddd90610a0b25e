"""The Hollowgrin's head: a long skull with hardly any skin left on its face, and a lipless grin that runs back
under the ears, so that every tooth of both jaws shows."""

import numpy as np

from modelling.creatures.anatomy import facing_gum, gum_arch, head_mass
from modelling.creatures.shapes import Ellipsoid, Tube, turn
from models.monsters.hollowgrin._skeleton import HEAD_SCALE, JAW_REST_DEGREES, on_head, on_jaw

EYE = on_head((0.033, -0.083, 0.01))
BITE_GAP = 0.032
SNOUT = 0.17


upper_gum = gum_arch(sweep_degrees=90, half_width=0.036, corner=0.012, reach=SNOUT - 0.012, height=-0.05, rise=0.018)
lower_gum = facing_gum(upper_gum, narrowing=(0.93, 0.97, 1), bite_gap=BITE_GAP)

_mass = head_mass(on_head, HEAD_SCALE)


def _bone(points, radii):
    return Tube(on_head(*points), np.multiply(radii, HEAD_SCALE))


def _sculpt_skull(clay):
    clay.add("Head", _mass((0, 0.025, 0.03), (0.054, 0.078, 0.058), turn(12)), 0.04, mirror=False)
    clay.add("Head", _mass((0, -0.055, 0.018), (0.047, 0.05, 0.044)), 0.04, mirror=False)
    clay.add("Head", _bone([(0, -0.07, 0.004), (0, -0.125, -0.018), (0, -0.182, -0.036)], (0.036, 0.024, 0.012)),
             0.04, mirror=False)
    clay.add("Head", _mass((0, -0.1, -0.038), (0.038, 0.075, 0.02)), 0.03, mirror=False)
    # The sagittal crest, a keel of bone along the crown.
    clay.add("Head", _bone([(0, -0.06, 0.058), (0, 0.02, 0.09), (0, 0.095, 0.05)], (0.004, 0.009, 0.005)), 0.02,
             mirror=False)
    brow = [(0.008, -0.1, 0.036), (0.028, -0.097, 0.043), (0.046, -0.078, 0.036), (0.054, -0.058, 0.014)]
    clay.add("Head", _bone(brow, (0.011, 0.013, 0.011, 0.008)), 0.03)
    cheek = [(0.03, -0.1, -0.016), (0.052, -0.068, -0.008), (0.062, -0.025, -0.006), (0.058, 0.018, -0.012)]
    clay.add("Head", _bone(cheek, (0.006, 0.011, 0.008, 0.006)), 0.03)
    clay.carve(_mass((0.034, -0.092, 0.01), (0.018, 0.028, 0.013), turn(0, -30, 16)), 0.012)
    clay.carve(_mass((0.064, 0.0, 0.016), (0.013, 0.03, 0.022)), 0.02)
    # The nose has rotted off, leaving the skull's pointed opening above the teeth.
    clay.carve(_mass((0, -0.15, 0.002), (0.011, 0.03, 0.018), turn(-30)), 0.008, mirror=False)
    for x, top in ((0.008, 0.06), (0.02, 0.05)):
        furrow = [clay.surface_point(on_head((x + z * 0.2, -0.05, z)), (0, -1, 0.3), 0.002) for z in (0.02, 0.034, top)]
        clay.carve(Tube(furrow, (0.005, 0.007, 0.003)), 0.01)


def _sculpt_jaws(clay):
    arch = np.linspace(-1, 1, 11)
    clay.add("Head", Tube(on_head(*map(upper_gum, arch)), 0.02), 0.024, mirror=False)
    clay.add("Jaw", Tube(on_jaw(*map(lower_gum, arch)), 0.019), 0.02, mirror=False)
    jawline = on_jaw((0.008, -0.165, -0.1), (0.028, -0.1, -0.094), (0.044, -0.025, -0.085))
    clay.add("Jaw", Tube(jawline, np.multiply((0.012, 0.01, 0.011), HEAD_SCALE)), 0.04)
    clay.add("Jaw", Tube(on_jaw((0.044, -0.025, -0.084), (0.05, 0.0, -0.03)), 0.03), 0.03)
    floor = Ellipsoid(on_jaw((0, -0.085, -0.092)), np.multiply((0.032, 0.085, 0.012), HEAD_SCALE),
                      turn(JAW_REST_DEGREES + 6))
    clay.add("Jaw", floor, 0.03, mirror=False)
    tongue = on_jaw((0, -0.02, -0.07), (0, -0.07, -0.08), (0.006, -0.12, -0.086))
    clay.add("Jaw", Tube(tongue, (0.045, 0.034, 0.016)), 0.012, mirror=False)
    clay.add(None, _mass((0, 0.012, -0.05), (0.04, 0.03, 0.042)), 0.04, mirror=False)
    # Only a rope of sinew at the hinge joins the jaws: the cheeks have rotted away.
    sinew = [on_head((0.05, -0.01, -0.016)), on_jaw((0.046, -0.03, -0.078))]
    clay.add(None, Tube(sinew, (0.024, 0.016, 0.02)), 0.024)
    clay.add("Head", _mass((0, 0.03, -0.032), (0.042, 0.038, 0.036)), 0.03, mirror=False)
    clay.stretch_skin(_mass((0, 0.01, -0.05), (0.08, 0.05, 0.06)), 0.02, mirror=False)


def sculpt_head(clay):
    """Adds the skull and jaws to a body that already has its neck."""
    _sculpt_skull(clay)
    _sculpt_jaws(clay)
