"""The player's own arms: a worn field jacket, fingerless leather gloves and dirty nails."""

import numpy as np

from modelling import scene
from modelling.creatures.dressing import Hide
from modelling.creatures.pigment import Coat, noise
from modelling.creatures.shapes import Ellipsoid, ramp
from modelling.first_person.hands import FINGERS, THUMB, mm
from models.arms._limb import Limb, attention, creases, joints_of, on_bone, softness
from models.arms._pair import TRIANGLES, save_pair

SEED = 11
CUFF = -40
SKIN, FLUSH, NAIL, GRIME = 0xAB8A72, 0x9C6C5A, 0xC7A797, 0x3A2E25
LEATHER, SCUFF, PANEL, THREAD = 0x382C22, 0x7F6A50, 0x2A2A28, 0x8D8068
SUEDE, CRACK = 0x5E4A34, 0x15100C
CLOTH, FADED, MUD, KNIT = 0x50553F, 0x7B7D62, 0x342B20, 0x34382D


def sculpt():
    """The hand with its knuckle pads and wrist strap, and the sleeve with its cuff."""
    limb = Limb()
    limb.sculpt_hand(padding=0.0)
    for finger in FINGERS[1:]:
        limb.lump(None, Ellipsoid(finger.root + mm(0, -5, 9.5), mm(8.5, 11, 5.5)), 2)
    for y in (-12, -7, -2):
        limb.band(y, (27, 18), 3.4, blend=1.5)
    limb.sculpt_sleeve(CUFF, SEED)
    for y in range(CUFF, CUFF - 24, -5):
        limb.band(y, (29.5, 25), 6)
    return limb


def past_glove(points):
    """Metres by which each point lies beyond the glove's cut-off fingers; negative inside the glove."""
    past = np.full(len(points), -0.01)
    for finger in FINGERS:
        first = 1 if finger is THUMB else 0
        local, inside = on_bone(points, finger, first)
        past = np.where(inside > 0.5, np.maximum(past, local[:, 1] - finger.lengths[first] * 0.6), past)
    for finger in FINGERS:
        for index in range(2 if finger is THUMB else 1, 3):
            local, inside = on_bone(points, finger, index)
            past = np.where((inside > 0.5) & (local[:, 1] > -0.003), 0.01, past)
    return past


def nails(points):
    """Below 1 on a nail, and 1 on its outline."""
    nearest = np.full(len(points), 9.0)
    for finger in FINGERS:
        local, inside = on_bone(points, finger, 2)
        shape = (np.abs(local[:, 0] / (finger.radii[3] * 0.72)) ** 3
                 + np.abs((local[:, 1] - finger.lengths[2] + 0.001) / 0.0068) ** 3) ** (1 / 3)
        nearest = np.where((inside > 0.5) & (local[:, 2] > 0), np.minimum(nearest, shape), nearest)
    return nearest


def panel(points):
    """Below 1 on the ribbed cloth let into the back of the glove."""
    x, y, z = points.T
    return np.where(z > 0, (((x - 0.002) / (0.014 + y.clip(0) * 0.19)) ** 4 + ((y - 0.042) / 0.028) ** 4) ** 0.25, 9)


def patch(points):
    """Below 1 on the suede that reinforces the web of the thumb."""
    return np.linalg.norm((points - mm(-40, 56, 0)) / mm(24, 33, 40), axis=1)


def wrinkles(points):
    """Near 0 in the cracks of the leather, which run across the hand."""
    return np.abs(noise(points, (45, 170, 45), 1, octaves=2))


def seams(points):
    """1 along the sleeve's seams."""
    _, y, z = points.T
    return np.maximum(ramp(np.abs(np.abs(z - 0.012) - 0.003), 0.0014, 0.0004), ramp(np.abs(y + 0.072), 0.002, 0.0005))


def sleeve(points):
    """1 on the jacket."""
    return ramp(points[:, 1], mm(CUFF + 8)[0], mm(CUFF + 6)[0])


def ribbing(points):
    """Between 0 and 1 across the ribs of the knitted cuff."""
    return (np.cos(np.arctan2(points[:, 0], points[:, 2]) * 44) + 1) / 2 * ramp(points[:, 1], -0.068, -0.064)


def relief(points):
    """Hems, nails, wrinkles and the crumple of cloth."""
    past = past_glove(points)
    bare = ramp(past, -0.0005, 0.0005)
    skin = 0.0004 * ramp(nails(points), 1.1, 0.85) - 0.00025 * creases(points)
    glove = (0.0008 + 0.0007 * ramp(past, -0.004, -0.002) + 0.0005 * np.minimum(wrinkles(points), 1)
             + 0.0007 * ramp(patch(points), 1.02, 0.96)
             + ramp(panel(points), 1.02, 0.92) * (0.0003 * np.cos(points[:, 1] * 1000) - 0.0007))
    cloth = 0.0008 * np.abs(noise(points, (35, 75, 35), 2)) + 0.0007 * ribbing(points) - 0.0006 * seams(points)
    return np.where(sleeve(points) > 0.5, cloth, skin * bare + glove * (1 - bare))


def paint_skin(points):
    """Flushed at the joints, with dirt in every line."""
    coat = Coat(points, SKIN)
    joints = np.min([np.linalg.norm(points - joint, axis=1)
                     for finger in FINGERS for joint in joints_of(finger)[1:]], 0)
    coat.glaze(FLUSH, 0.6 * ramp(joints, 0.015, 0.008) + 0.12 * noise(points, 160, 3))
    nail = nails(points)
    coat.glaze(NAIL, ramp(nail, 1.0, 0.85))
    coat.glaze(GRIME, 0.5 * ramp(np.abs(nail - 1), 0.2, 0.03) + 0.24 * creases(points)
               + 0.42 * ramp(noise(points, 65, 4, octaves=4), -0.5, 2))
    return coat.colours


def paint_glove(points, ridges, past):
    """Dark leather, scuffed where it stands out and stitched along its edges."""
    coat = Coat(points, LEATHER)
    coat.glaze(SCUFF, 0.65 * ridges * ramp(noise(points, 130, 5), -1.5, 1) + 0.25 * ramp(noise(points, 45, 6), 0, 2)
               + 0.6 * ramp(past, -0.002, -0.0005))
    coat.glaze(SUEDE, ramp(patch(points), 1.02, 0.98) * (0.75 + 0.15 * noise(points, 240, 9)))
    coat.glaze(SCUFF, 0.3 * ramp(wrinkles(points), 0.6, 1.6))
    coat.glaze(CRACK, 0.4 * ramp(wrinkles(points), 0.2, 0) + 0.8 * ramp(np.abs(patch(points) - 1.02), 0.05, 0.01))
    back = panel(points)
    coat.glaze(PANEL, ramp(back, 1.02, 0.96) * (0.85 + 0.15 * np.cos(points[:, 1] * 1000)))
    coat.glaze(PANEL, 0.8 * ramp(np.abs(points[:, 1] + 0.007), 0.009, 0.007))
    lines = np.maximum.reduce([ramp(np.abs(back - 1.13), 0.05, 0.015), ramp(np.abs(past + 0.0045), 0.001, 0.0003),
                               ramp(np.abs(patch(points) - 0.9), 0.04, 0.012),
                               ramp(np.abs(np.abs(points[:, 1] + 0.007) - 0.005), 0.001, 0.0003)])
    coat.glaze(THREAD, 0.75 * lines * ramp(np.cos(points.sum(axis=1) * 1500), -0.6, 0.2))
    return coat.colours


def paint_sleeve(points, ridges):
    """Drab canvas, faded on the folds and caked with mud."""
    coat = Coat(points, CLOTH)
    coat.glaze(FADED, 0.55 * ridges + 0.13 * noise(points, 520, 7, octaves=1) + 0.1)
    coat.glaze(KNIT, ramp(points[:, 1], -0.068, -0.064) * (1 - 0.55 * ribbing(points)))
    coat.glaze(MUD, 0.7 * ramp(noise(points, 24, 8, octaves=5), 0.2, 1.6) + 0.55 * seams(points))
    return coat.colours


def paint(limb, points):
    """Skin, glove and sleeve, each in its place."""
    ridges = ramp(limb.fullness(points, 0.004), 0.47, 0.39)
    past = past_glove(points)
    bare, cloth = ramp(past, -0.0005, 0.0005)[:, None], sleeve(points)[:, None]
    hand = paint_skin(points) * bare + paint_glove(points, ridges, past) * (1 - bare)
    return paint_sleeve(points, ridges) * cloth + hand * (1 - cloth)


def main():
    """Sculpts, paints and exports the arms."""
    scene.reset(SEED)
    limb = sculpt()
    hide = Hide(TRIANGLES, lambda points: paint(limb, points), None, relief, attention, softness, roughness=0.72)
    save_pair("plain", limb, hide, with_clips=True)


main()
