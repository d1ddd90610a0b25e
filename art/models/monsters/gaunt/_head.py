"""The gaunt's head: skin shrunk onto a long skull, and a lipless grin that runs back to the ears."""

import numpy as np

from modelling.creatures.anatomy import facing_gum, gum_arch, head_mass
from modelling.creatures.shapes import Ellipsoid, Tube, turn
from models.monsters.gaunt._skeleton import HEAD_SCALE, JAW_REST_DEGREES, on_head, on_jaw

EYE = on_head((0.028, -0.067, -0.004))
BITE_GAP = 0.043


upper_gum = gum_arch(sweep_degrees=92, half_width=0.049, corner=0.036, reach=0.062, height=-0.066, rise=0.028)
lower_gum = facing_gum(upper_gum, narrowing=(0.94, 0.98, 1), bite_gap=BITE_GAP)

_mass = head_mass(on_head, HEAD_SCALE)


def _sculpt_skull(clay):
    clay.add("Head", _mass((0, 0.022, 0.036), (0.064, 0.098, 0.072), turn(14)), 0.02, mirror=False)
    clay.add("Head", _mass((0, -0.04, 0.034), (0.052, 0.048, 0.052)), 0.02, mirror=False)
    clay.add("Head", _mass((0, -0.045, -0.018), (0.047, 0.044, 0.04)), 0.02, mirror=False)
    clay.add("Head", _mass((0, -0.068, -0.048), (0.034, 0.033, 0.02)), 0.015, mirror=False)
    clay.add("Head", _mass((0, -0.04, -0.038), (0.05, 0.048, 0.02)), 0.012, mirror=False)
    clay.carve(_mass((0.079, -0.028, 0.018), (0.022, 0.03, 0.026)), 0.02)
    brow = on_head((0.007, -0.089, 0.003), (0.026, -0.086, 0.015), (0.046, -0.07, 0.021), (0.054, -0.056, 0.0))
    clay.add("Head", Tube(brow, (0.011, 0.012, 0.009, 0.007)), 0.014)
    cheek = on_head((0.024, -0.079, -0.03), (0.049, -0.064, -0.019), (0.06, -0.032, -0.011), (0.057, 0.008, -0.01))
    clay.add("Head", Tube(cheek, (0.005, 0.011, 0.007, 0.005)), 0.016)
    clay.add("Head", Tube(on_head((0, -0.088, 0.005), (0, -0.101, -0.017)), (0.007, 0.007)), 0.01, mirror=False)
    clay.carve(_mass((0.029, -0.087, -0.004), (0.0205, 0.029, 0.0145), turn(0, -22, 12)), 0.007)
    clay.carve(_mass((0.0055, -0.102, -0.031), (0.0062, 0.024, 0.014), turn(0, -17)), 0.004)
    clay.carve(_mass((0.069, 0.018, -0.014), (0.014, 0.007, 0.01)), 0.008)
    for x, top in ((0.005, 0.05), (0.015, 0.04)):
        frown = [clay.surface_point(on_head((x + z * 0.12, -0.04, z)), (0, -1, 0), 0.001) for z in (0.016, 0.028, top)]
        clay.carve(Tube(frown, (0.002, 0.003, 0.001)), 0.005)


def _sculpt_jaws(clay):
    arch = np.linspace(-1, 1, 9)
    clay.add("Head", Tube(on_head(*map(upper_gum, arch)), 0.009), 0.012, mirror=False)
    snarl = [upper_gum(along) * (1.04, 1.0, 1) + (0, 0, 0.009) for along in arch]
    clay.add("Head", Tube(on_head(*snarl), 0.0055), 0.005, mirror=False)
    clay.add("Jaw", Tube(on_jaw(*map(lower_gum, arch)), 0.009), 0.008, mirror=False)
    jawline = on_jaw((0.006, -0.095, -0.13), (0.028, -0.066, -0.114), (0.046, -0.015, -0.084))
    clay.add("Jaw", Tube(jawline, (0.013, 0.011, 0.011)), 0.02)
    clay.add("Jaw", Tube(on_jaw((0.046, -0.015, -0.082), (0.05, -0.008, -0.025)), (0.011, 0.012)), 0.012)
    floor = Ellipsoid(on_jaw((0, -0.045, -0.102)), (0.048, 0.068, 0.018), turn(JAW_REST_DEGREES + 24))
    clay.add("Jaw", floor, 0.015, mirror=False)
    tongue = on_jaw((0, -0.01, -0.07), (0, -0.045, -0.087), (0.003, -0.078, -0.099))
    clay.add("Jaw", Tube(tongue, (0.022, 0.017, 0.008)), 0.006, mirror=False)
    clay.add(None, _mass((0, 0.008, -0.052), (0.044, 0.032, 0.046)), 0.02, mirror=False)
    sinew = [on_head((0.052, -0.026, -0.018)), on_jaw((0.045, -0.02, -0.08))]
    clay.add(None, Tube(sinew, (0.012, 0.008, 0.01)), 0.012)
    clay.add("Head", _mass((0, 0.03, -0.035), (0.046, 0.04, 0.04)), 0.015, mirror=False)
    clay.stretch_skin(_mass((0, 0.01, -0.06), (0.09, 0.06, 0.08)), 0.011, mirror=False)
    clay.stretch_skin(Ellipsoid(on_jaw((0, -0.06, -0.125)), (0.09, 0.09, 0.04), turn(45)), 0.007, mirror=False)


def sculpt_head(clay):
    """Adds the skull and jaws to a body that already has its neck."""
    _sculpt_skull(clay)
    _sculpt_jaws(clay)
