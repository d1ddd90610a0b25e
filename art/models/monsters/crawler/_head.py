"""The crawler's head: a bald, eyeless skull with the skin grown smooth over the sockets, and a mouth full of teeth."""

import numpy as np

from modelling.creatures.anatomy import facing_gum, gum_arch, head_mass
from modelling.creatures.shapes import Ellipsoid, Tube, turn
from models.monsters.crawler._skeleton import HEAD_SCALE, JAW_REST_DEGREES, on_head, on_jaw

# Where the eyes would be, under the skin.
SOCKET = on_head((0.034, -0.07, 0.012))
BITE_GAP = 0.04


upper_gum = gum_arch(sweep_degrees=95, half_width=0.046, corner=0.045, reach=0.07, height=-0.05, rise=0.02)
lower_gum = facing_gum(upper_gum, narrowing=(0.93, 0.97, 1), bite_gap=BITE_GAP)

_mass = head_mass(on_head, HEAD_SCALE)


def _sculpt_skull(clay):
    clay.add("Head", _mass((0, 0.03, 0.02), (0.066, 0.085, 0.062), turn(-8)), 0.02, mirror=False)
    clay.add("Head", _mass((0, -0.05, 0.0), (0.05, 0.07, 0.045), turn(-10)), 0.02, mirror=False)
    clay.add("Head", _mass((0, -0.09, -0.03), (0.038, 0.05, 0.028)), 0.015, mirror=False)
    # A bony ridge along the crown, and brows over sockets that have closed.
    crest = on_head((0, -0.08, 0.035), (0, -0.02, 0.075), (0, 0.05, 0.08), (0, 0.1, 0.05))
    clay.add("Head", Tube(crest, (0.006, 0.01, 0.011, 0.007)), 0.012, mirror=False)
    brow = on_head((0.012, -0.1, 0.02), (0.034, -0.095, 0.03), (0.055, -0.07, 0.025), (0.062, -0.04, 0.01))
    clay.add("Head", Tube(brow, (0.009, 0.011, 0.009, 0.006)), 0.012)
    clay.carve(_mass((0.036, -0.088, 0.012), (0.017, 0.011, 0.008), turn(0, -20, 10)), 0.012)
    cheek = on_head((0.028, -0.1, -0.02), (0.052, -0.07, -0.012), (0.064, -0.03, -0.006), (0.062, 0.02, -0.008))
    clay.add("Head", Tube(cheek, (0.005, 0.011, 0.008, 0.006)), 0.014)
    # Two slits where the nose was.
    clay.carve(_mass((0.008, -0.135, -0.012), (0.005, 0.016, 0.01), turn(0, -15)), 0.004)
    clay.carve(_mass((0.075, 0.02, -0.005), (0.012, 0.006, 0.01)), 0.006)


def _sculpt_jaws(clay):
    arch = np.linspace(-1, 1, 9)
    clay.add("Head", Tube(on_head(*map(upper_gum, arch)), 0.009), 0.012, mirror=False)
    clay.add("Jaw", Tube(on_jaw(*map(lower_gum, arch)), 0.009), 0.008, mirror=False)
    jawline = on_jaw((0.006, -0.115, -0.1), (0.03, -0.08, -0.096), (0.05, -0.02, -0.075))
    clay.add("Jaw", Tube(jawline, (0.012, 0.011, 0.011)), 0.018)
    clay.add("Jaw", Tube(on_jaw((0.05, -0.02, -0.074), (0.055, 0.01, -0.025)), (0.011, 0.012)), 0.012)
    floor = Ellipsoid(on_jaw((0, -0.055, -0.085)), (0.045, 0.07, 0.016), turn(JAW_REST_DEGREES + 8))
    clay.add("Jaw", floor, 0.014, mirror=False)
    tongue = on_jaw((0, -0.01, -0.06), (0, -0.05, -0.072), (0.004, -0.09, -0.08))
    clay.add("Jaw", Tube(tongue, (0.02, 0.015, 0.007)), 0.006, mirror=False)
    clay.add(None, _mass((0, 0.02, -0.045), (0.045, 0.036, 0.04)), 0.02, mirror=False)
    sinew = [on_head((0.056, -0.03, -0.02)), on_jaw((0.05, -0.03, -0.07))]
    clay.add(None, Tube(sinew, (0.011, 0.008, 0.01)), 0.012)
    clay.stretch_skin(_mass((0, 0.0, -0.05), (0.09, 0.07, 0.07)), 0.01, mirror=False)


def sculpt_head(clay):
    """Adds the skull and jaws to a body that already has its neck."""
    _sculpt_skull(clay)
    _sculpt_jaws(clay)
