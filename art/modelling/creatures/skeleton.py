"""The bone table every monster shares, and the spaces its head and left hand are modelled in.

The monsters are all built on one frame of bones, so that one set of posing and binding helpers serves them all; what
differs between them is where the joints lie and how long the hand, its fingers and the jaw are.
"""

import numpy as np

from modelling.creatures.shapes import between, turn, unit


def head_space(centre, scale):
    """Returns a function that places points given in a skull's own space, whose origin lies between the ears."""

    def on_head(*points):
        """Places points given in the skull's space."""
        return np.squeeze(centre + np.array(points) * scale)

    return on_head


def jaw_space(on_head, hinge, rest_degrees):
    """Returns a function that places the lower jaw's points, given with the mouth shut, as the jaw hangs at rest.

    The mouth is sculpted ajar, so that the jaws do not fuse.
    """

    def on_jaw(*points):
        """Places points of the lower jaw, given in the skull's space with the mouth shut."""
        return on_head(*(hinge + (np.array(points) - hinge) @ turn(rest_degrees).T))

    return on_jaw


def hand_space(wrist, along, back, thumbward):
    """Returns a function that places points given from the left wrist.

    The points run towards the fingers, the thumb and the back of the hand; `stretch` lengthens them along the hand.
    """

    def on_hand(*points, stretch=1.0):
        """Places points given from the left wrist: towards the fingers, the thumb and the back of the hand."""
        points = np.array(points) * (stretch, 1, 1)
        return np.squeeze(wrist + points @ np.array([along, thumbward, back]))

    return on_hand


def thumbward(along, back):
    """The direction from the back of the left hand's frame towards its thumb."""
    return np.cross(back, -along)


def hanging_hand(elbow, wrist):
    """The frame of a left hand that carries on the line of the forearm with its back turned outward.

    Returns the directions along the hand, out of its back and towards its thumb, for `hand_space`.
    """
    along = unit(wrist - elbow)
    back = unit(np.cross((0, 1, 0), -along))
    return along, back, thumbward(along, back)


def bone_table(spine, arm, leg, head_tip, jaw, on_hand, fingers, thumb):
    """Returns rows of (name, parent, start, end) for the middle and the left side; see `rigging.both_sides`.

    The chains are joints in order: `spine` the pelvis, waist, back, nape and skull's base, `arm` the collar, shoulder,
    elbow and wrist, `leg` the hip, knee, ankle, ball of the foot and tip of the toes. `head_tip` is the Head bone's end
    from the skull's base and `jaw` the Jaw bone's start and end. In the hand's space, `fingers` are the knuckles, the
    fingers' end and the claws' tips, and `thumb` is the thumb's start and end.
    """
    pelvis, waist, back, nape, skull_base = spine
    collar, shoulder, elbow, wrist = arm
    hip, knee, ankle, ball, toe_tip = leg
    knuckles, finger_tip, claw_tip = (on_hand(point) for point in fingers)
    return [
        ("Hips", None, pelvis, waist),
        ("Spine", "Hips", waist, back),
        ("Chest", "Spine", back, nape),
        ("Neck", "Chest", nape, skull_base),
        ("Head", "Neck", skull_base, skull_base + head_tip),
        ("Jaw", "Head", *jaw),
        ("ShoulderLeft", "Chest", collar, shoulder),
        ("DeltoidLeft", "ShoulderLeft", shoulder, between(shoulder, elbow, 0.2)),
        ("UpperArmLeft", "ShoulderLeft", shoulder, elbow),
        ("ForearmLeft", "UpperArmLeft", elbow, wrist),
        ("HandLeft", "ForearmLeft", wrist, knuckles),
        ("FingersLeft", "HandLeft", knuckles, finger_tip),
        ("ClawsLeft", "FingersLeft", finger_tip, claw_tip),
        ("ThumbLeft", "HandLeft", *(on_hand(point) for point in thumb)),
        ("ThighLeft", "Hips", hip, knee),
        ("ShinLeft", "ThighLeft", knee, ankle),
        ("FootLeft", "ShinLeft", ankle, ball),
        ("ToesLeft", "FootLeft", ball, toe_tip),
    ]
