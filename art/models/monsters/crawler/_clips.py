"""How the crawler moves: low and quick, in twitches. Both gaits put the left hind foot down at their start."""

import numpy as np

from modelling.creatures.clips import Clip, Stride, keyed, layered, pulse, wave

WALK_SPEED, WALK_SECONDS = 1.5, 15 / 30
RUN_SPEED, RUN_SECONDS = 5.0, 11 / 30
IDLE_SECONDS = 3.0
# The fingers are held a little up, so that the claws rest on the ground rather than in it.
CURL = -8
STRIKE_TIME = 0.35

HIND_STAND, FORE_STAND = (0.18, 0.42, 0), (0.23, -0.52, 0)
STANCE = {
    "Shift": (0, 0, -0.03), "Hips": (0, 0, 0), "Spine": (-3, 0, 0), "Chest": (3, 0, 0), "Neck": (4, 0, 0),
    "Gaze": (12, 0, 0), "Jaw": (-10, 0, 0),
    "PawLeft": FORE_STAND, "ElbowLeft": (1, 0.3, 0.7), "HandLeft": (0, 8, CURL),
    "PawRight": FORE_STAND, "ElbowRight": (1, 0.3, 0.7), "HandRight": (0, 8, CURL),
    "StepLeft": HIND_STAND, "FootLeft": (0, 0, 8), "StepRight": HIND_STAND, "FootRight": (0, 0, 8),
}


def _idle(time):
    """It crouches, turning its blind head from side to side to listen, and now and then snaps it round."""
    phase = time / IDLE_SECONDS
    breath = 3 * phase
    snap = pulse(phase, 0.42, 0.02) - 0.5 * pulse(phase, 0.47, 0.03)
    click = pulse(phase, 0.7, 0.015) + pulse(phase, 0.76, 0.015)
    return layered(
        STANCE,
        Shift=(0.01 * wave(phase, 0.2), 0.01 * wave(phase, 0.6), 0.006 * wave(breath, 0.25)),
        Spine=(-2 * wave(breath, 0.3), 1.5 * wave(phase, 0.3), 0), Chest=(2 * wave(breath, 0.35), 0, 3 * wave(phase)),
        Neck=(3 * wave(breath, 0.4), 0, 6 * wave(phase, 0.1)),
        Gaze=(3 * wave(breath, 0.45) - 8 * snap, 12 * wave(phase, 0.2) + 18 * snap, 20 * wave(phase, 0.1) - 30 * snap),
        Jaw=(4 * wave(breath, 0.4) + 12 * click, 0, 0),
        HandLeft=(0, 0, 5 * wave(2 * phase, 0.2) - 3), HandRight=(0, 0, 5 * wave(2 * phase, 0.7) - 3))


def _limbs(speed, seconds, phases, hind, fore):
    """Each limb's channels from its phase in the cycle: hind feet walk on their toes, fore limbs on their hands."""
    pose = {}
    for side, limb, phase in phases:
        if limb == "Hind":
            pose |= Stride(speed, seconds, *hind).channels(side, phase)
        else:
            pose |= Stride(speed, seconds, *fore).paw(side, phase, CURL)
    return pose


def _walk(time):
    """Limb after limb, like a lizard, with the back rolling and the head jerking at sounds."""
    phase = time / WALK_SECONDS
    step = 2 * phase
    hind = (0.6, (0.17, 0.2), 0.07, 35, 8)
    fore = (0.5, (0.25, -0.66), 0.08, 30, 0)
    pose = layered(
        STANCE | _limbs(WALK_SPEED, WALK_SECONDS, (("Left", "Hind", phase), ("Left", "Fore", phase - 0.25),
                                                   ("Right", "Hind", phase - 0.5), ("Right", "Fore", phase - 0.75)),
                        hind, fore),
        Shift=(0.02 * wave(phase, 0.1), 0, -0.012 * wave(step, 0.15)),
        Hips=(0, 4 * wave(phase, 0.1), 7 * wave(phase, 0.05)), Spine=(1.5 * wave(step, 0.3), 0, -5 * wave(phase, 0.2)),
        Chest=(-1.5 * wave(step, 0.3), -5 * wave(phase, 0.35), -7 * wave(phase, 0.35)),
        Neck=(3 * wave(step, 0.45), 0, 6 * wave(phase, 0.5)),
        Gaze=(8 + 4 * wave(step, 0.55), 4 * wave(phase, 0.3), 5 * wave(phase, 0.6)), Jaw=(3 * wave(step, 0.5), 0, 0))
    return pose


def _run(time):
    """A scuttling gallop, the back bunching and stretching and the head thrust out level."""
    phase = time / RUN_SECONDS
    hind = (0.3, (0.16, 0.16), 0.13, 45, 6)
    fore = (0.28, (0.26, -0.68), 0.14, 40, 0)
    pose = layered(
        STANCE | _limbs(RUN_SPEED, RUN_SECONDS, (("Left", "Hind", phase), ("Right", "Hind", phase - 0.1),
                                                 ("Right", "Fore", phase - 0.5), ("Left", "Fore", phase - 0.6)),
                        hind, fore),
        Shift=(0.015 * wave(phase, 0.2), 0.02 * wave(phase, 0.3), -0.06 + 0.03 * wave(phase, 0.35)),
        Hips=(6 * wave(phase, 0.1), 0, 4 * wave(phase, 0.2)), Spine=(-8 * wave(phase, 0.15), 0, 0),
        Chest=(8 * wave(phase, 0.2), 0, -4 * wave(phase, 0.3)), Neck=(-14 - 4 * wave(phase, 0.35), 0, 0),
        Gaze=(4 + 3 * wave(phase, 0.5), 0, 0), Jaw=(8 + 8 * wave(phase, 0.6), 0, 0))
    return pose


def _fore(name, paw, elbow=(1, 0.3, 0.7), hand=(0, 8, -8)):
    return {"Paw" + name: paw, "Elbow" + name: elbow, "Hand" + name: hand}


def _bite():
    """Springs forward off the hind legs and snaps at the legs, then scuttles back."""
    ahead = np.add(FORE_STAND, (0, -0.3, 0))
    return keyed("Attack1", 0.9, STANCE, {
        0.12: {"Shift": (0, 0.08, -0.09), "Hips": (-6, 0, 0), "Chest": (-6, 0, 0), "Neck": (-8, 0, 0),
               "Gaze": (-6, 0, 0), "Jaw": (-14, 0, 0)},
        0.22: _fore("Left", np.add(FORE_STAND, (0, -0.1, 0.08))) | _fore("Right", np.add(FORE_STAND, (0, -0.1, 0.06))),
        STRIKE_TIME: {"Shift": (0, -0.27, 0.0), "Hips": (4, 0, 0), "Spine": (-6, 0, 0), "Chest": (-10, 0, 0),
                      "Neck": (-20, 0, 0), "Gaze": (-14, 0, 8), "Jaw": (30, 0, 0), "FootLeft": (30, 0, 8),
                      "FootRight": (30, 0, 8), **_fore("Left", ahead), **_fore("Right", ahead)},
        0.43: {"Jaw": (-14, 0, 0), "Gaze": (-4, 10, -14)},
        0.6: {"Shift": (0, -0.15, -0.04), "Neck": (-6, 0, 0), "Gaze": (4, -12, 16), "Jaw": (10, 0, 0),
              **_fore("Left", ahead), **_fore("Right", ahead)},
        0.78: {"Shift": (0, 0.02, -0.04), "Gaze": (10, 0, 0)}})


def _slash():
    """Rears up on its hind legs and rakes down with both hands, mouth wide."""
    raised = {side: (0.2, -0.5, 0.3) for side in ("Left", "Right")}
    return keyed("Attack2", 1.1, STANCE, {
        0.1: {"Shift": (0, 0.06, -0.06), "Hips": (0, 0, 0), "Chest": (2, 0, 0)},
        0.24: {"Shift": (0, 0.12, 0.1), "Hips": (-24, 0, 0), "Spine": (-10, 0, 0), "Chest": (-10, 0, 0),
               "Neck": (10, 0, 0), "Gaze": (-30, 0, 0), "Jaw": (34, 0, 0),
               "PawLeft": np.add(raised["Left"], (0, 0.1, 0.25)), "ElbowLeft": (1, 0.2, 0.2), "HandLeft": (-40, 10, 30),
               "PawRight": np.add(raised["Right"], (0, 0.1, 0.25)), "ElbowRight": (1, 0.2, 0.2),
               "HandRight": (-40, 10, 30)},
        STRIKE_TIME: {"Shift": (0, -0.1, 0.02), "Hips": (-8, 0, 0), "Spine": (2, 0, 0), "Chest": (6, 0, 0),
                      "Neck": (-8, 0, 0), "Gaze": (-8, 0, 0), "Jaw": (26, 0, 0),
                      "PawLeft": (0.18, -0.9, 0.07), "HandLeft": (30, 10, 20),
                      "PawRight": (0.18, -0.86, 0.1), "HandRight": (30, 10, 20)},
        0.5: {"Shift": (0, -0.16, -0.05), "PawLeft": (0.22, -0.8, 0), "PawRight": (0.22, -0.8, 0),
              "HandLeft": (0, 8, 0), "HandRight": (0, 8, 0), "Jaw": (6, 0, 0)},
        0.8: {"Shift": (0, -0.1, -0.04), "PawLeft": (0.23, -0.7, 0), "PawRight": (0.23, -0.7, 0)}})


def _hit():
    """Flinches flat to the ground and jerks its head aside."""
    return keyed("Hit", 0.5, STANCE, {
        0.06: {"Shift": (0.03, 0.08, -0.1), "Spine": (6, 4, 0), "Chest": (-6, 6, 10), "Neck": (12, 0, 14),
               "Gaze": (-20, -22, -28), "Jaw": (26, 0, 0)},
        0.2: {"Shift": (0.02, 0.06, -0.08), "Chest": (2, -4, 6), "Gaze": (4, 12, 20), "Jaw": (6, 0, 0)}})


def _listen(yaw, pitch, roll, low):
    return {"Shift": (yaw / 2000, 0, -0.03 - 0.05 * low), "Hips": (0, 0, -yaw * 0.08),
            "Spine": (-3, 0, yaw * 0.16), "Chest": (3 + 6 * low, 0, yaw * 0.22), "Neck": (4 + 8 * low, 0, yaw * 0.3),
            "Gaze": (pitch, roll, yaw)}


def _player_lost():
    """Holds still with its head cocked to listen, one way and the other, then sniffs along the ground and clicks."""
    search = keyed("PlayerLost", 4.0, STANCE, {
        0.3: _listen(50, 4, 24, 0), 0.9: _listen(55, 6, 28, 0), 1.05: _listen(-50, 0, -26, 0),
        1.6: _listen(-58, 2, -30, 0), 2.1: _listen(10, 40, 0, 1), 2.6: _listen(-12, 44, 4, 1),
        3.1: _listen(0, 0, 12, 0.2) | {"Jaw": (20, 0, 0)}, 3.4: {"Jaw": (-12, 0, 0)}})

    def pose_at(time):
        sniff = sum(pulse(time, at, 0.05) for at in (2.15, 2.3, 2.45, 2.65))
        click = sum(pulse(time, at, 0.025) for at in (0.6, 0.68, 1.3, 1.38))
        return layered(search.pose_at(time), Gaze=(-5 * sniff, 0, 0), Jaw=(10 * click, 0, 0))

    return Clip(search.name, search.seconds, pose_at)


CLIPS = [Clip("Idle", IDLE_SECONDS, _idle), Clip("Walk", WALK_SECONDS, _walk), Clip("Run", RUN_SECONDS, _run),
         _bite(), _slash(), _hit(), _player_lost()]
