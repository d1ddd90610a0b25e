"""How the gaunt moves. Both gaits put the left foot down at their start and the right foot half-way."""

import numpy as np

from modelling.creatures.clips import Clip, Stride, both_arms, keyed, layered, pulse, wave

WALK_SPEED, WALK_SECONDS = 1.1, 1.4
RUN_SPEED, RUN_SECONDS = 4.0, 22 / 30
IDLE_SECONDS = 4.0
STRIKE_TIME = 0.5

LEFT_STAND, RIGHT_STAND = (0.21, -0.24, 0), (0.22, 0.06, 0)
STANCE = {
    "Shift": (0, 0.07, -0.1), "Hips": (6, 2, -6), "Spine": (5, -2, 2), "Chest": (6, -4, 3), "Neck": (-6, 3, 0),
    "Gaze": (9, 9, 0), "Jaw": (-13, 0, 0),
    "WristLeft": (0.1, -0.17, -0.84), "ElbowLeft": (0.6, 1, 0), "HandLeft": (8, 45, 18),
    "WristRight": (0.12, -0.08, -0.86), "ElbowRight": (0.6, 1, 0), "HandRight": (12, 35, 26),
    "StepLeft": LEFT_STAND, "FootLeft": (0, 0, 10), "StepRight": RIGHT_STAND, "FootRight": (8, 0, 20),
}


def _idle(time):
    phase = time / IDLE_SECONDS
    breath = 2 * phase
    twitch = pulse(phase, 0.62, 0.022) - 0.4 * pulse(phase, 0.67, 0.03)
    return layered(
        STANCE,
        Shift=(0.03 * wave(phase, 0.25), 0, 0.008 * wave(breath, 0.25)), Hips=(0, -2 * wave(phase, 0.25), 0),
        Spine=(-1.5 * wave(breath, 0.25), 2 * wave(phase, 0.3), 0),
        Chest=(-3 * wave(breath, 0.3), 2 * twitch, 3 * wave(phase, 0.35)), Neck=(4 * wave(breath, 0.38), 0, 0),
        Gaze=(2 * wave(breath, 0.45), 5 * wave(phase, 0.3) - 22 * twitch, 9 * wave(phase, 0.7) + 8 * twitch),
        Jaw=(4 * wave(breath, 0.4) + 9 * twitch, 0, 0),
        WristLeft=(0.025 * wave(phase, 0.42), 0.025 * wave(breath, 0.5), 0),
        WristRight=(-0.025 * wave(phase, 0.42), 0.025 * wave(breath, 0.6), 0.03 * twitch),
        HandLeft=(0, 0, 12 * wave(breath, 0.2)), HandRight=(0, 0, 8 * wave(3 * phase, 0.25) + 25 * twitch))


def _walk(time):
    """A limp: it drops on to the right leg, which it barely lifts, and the arms trail like ropes."""
    phase = time / WALK_SECONDS
    step = 2 * phase
    lurch = ((1 + wave(phase, 0.62)) / 2) ** 3
    sound = Stride(WALK_SPEED, WALK_SECONDS, 0.62, (0.14, -0.52), 0.15, 42, 8)
    lame = Stride(WALK_SPEED, WALK_SECONDS, 0.58, (0.17, -0.47), 0.065, 46, 20)
    pose = layered(
        STANCE | sound.channels("Left", phase) | lame.channels("Right", phase - 0.5),
        Shift=(0.045 * wave(phase, 0.3), 0.02 * wave(step, 0.7), -0.025 * wave(step, 0.14) - 0.035 * lurch),
        Hips=(3, -2 - 5 * wave(phase, 0.22), 6 - 10 * wave(phase)),
        Spine=(2 + 4 * lurch, 2 + 4 * wave(phase, 0.2), 6 * wave(phase, 0.03)),
        Chest=(2.5 * wave(step, 0.3) + 4 * lurch, 3 + 6 * wave(phase, 0.15), -4 + 12 * wave(phase, 0.08)),
        Neck=(-6 + 5 * wave(step, 0.45), 0, -6 * wave(phase, 0.08)),
        Gaze=(3 * wave(step, 0.55), 7 * wave(phase, 0.3), 5 * wave(phase, 0.2)), Jaw=(2 + 4 * wave(step, 0.6), 0, 0))
    for side, own, swing in (("Left", phase, 0.22), ("Right", phase - 0.5, 0.3)):
        pose["Wrist" + side] = (0.12 + 0.03 * wave(own, 0.3), -0.12 + swing * wave(own, 0.1),
                                -0.81 + 0.035 * wave(own, 0.6) + 0.025 * wave(2 * own, 0.2))
        pose["Hand" + side] = (10 + 16 * wave(own, 0.3), 50, 20 + 10 * wave(own, 0.4))
    return pose


def _run(time):
    """Head first and mouth wide, with each claw in turn thrown out ahead."""
    phase = time / RUN_SECONDS
    step = 2 * phase
    stride = Stride(RUN_SPEED, RUN_SECONDS, 0.32, (0.12, -0.5), 0.34, 55, 7)
    pose = stride.channels("Left", phase) | stride.channels("Right", phase - 0.5) | {
        "Shift": (0.03 * wave(phase, 0.17), 0.05, -0.125 - 0.048 * wave(step, 0.3) + 0.012 * wave(phase, 0.2)),
        "Hips": (19, -5 * wave(phase, 0.15), -12 * wave(phase, -0.08)),
        "Spine": (6 + 3 * wave(step, 0.4), 4 * wave(phase, 0.15), 11 * wave(phase, -0.05)),
        "Chest": (2 + 4 * wave(step, 0.5), 6 * wave(phase, 0.1), 17 * wave(phase)),
        "Neck": (-20 + 4 * wave(step, 0.65), 0, -12 * wave(phase)),
        "Gaze": (-6 + 3 * wave(step, 0.75), 4 + 5 * wave(phase, 0.25), 0), "Jaw": (7 + 6 * wave(step, 0.7), 0, 0)}
    for side, own in (("Left", phase), ("Right", phase - 0.5)):
        pose["Wrist" + side] = (0.22 + 0.07 * wave(own, 0.15), -0.2 + 0.5 * wave(own, 0.02),
                                -0.47 + 0.13 * wave(own, 0.42) + 0.1 * wave(2 * own, 0.04))
        pose["Elbow" + side] = (0.8, 0.8, 0.1 + 0.5 * wave(own, 0.02))
        pose["Hand" + side] = (5 + 25 * wave(own, 0.8), 60, 20 + 18 * wave(own, 0.9))
    return pose


def _lunge(length):
    """Keys of a step forward that lands with the strike, and of the step back."""
    ahead = np.add(LEFT_STAND, (0, -length, 0))
    in_air = np.add(LEFT_STAND, (0, -length / 2, 0.1))
    return {0.27: {"StepLeft": LEFT_STAND}, 0.37: {"StepLeft": in_air}, 0.47: {"StepLeft": ahead},
            0.9: {"StepLeft": ahead}, 1.03: {"StepLeft": in_air}, 1.17: {"StepLeft": LEFT_STAND}}


def _swipe():
    """Coils to the right and rakes the right claw across the face."""
    return keyed("Attack1", 1.3, STANCE, _lunge(0.36) | {
        0.14: {"WristRight": (0.6, 0.1, -0.35), "ElbowRight": (0, 1, -0.2)},
        0.32: {"Shift": (-0.06, 0.15, -0.08), "Hips": (0, 0, -20), "Spine": (-5, 3, -14), "Chest": (-8, 9, -20),
               "Neck": (0, 0, 26), "Gaze": (4, -8, -6), "Jaw": (2, 0, 0), "FootRight": (0, 0, 20),
               "WristRight": (0.45, 0.25, 0.45), "ElbowRight": (0.6, 0.6, -0.7), "HandRight": (-30, 60, -5),
               "WristLeft": (0.05, -0.55, -0.45), "HandLeft": (0, 60, 30)},
        0.42: {"WristRight": (0.52, -0.3, 0.48), "HandRight": (-35, 50, 0)},
        STRIKE_TIME: {"Shift": (0.02, -0.17, -0.15), "Hips": (10, 0, 8), "Spine": (4, 0, 8), "Chest": (2, 0, 10),
                      "Neck": (-10, 0, -12), "Gaze": (-2, 10, 0), "Jaw": (16, 0, 0),
                      "WristRight": (-0.1, -0.86, -0.08), "ElbowRight": (1, 0.3, -0.3), "HandRight": (0, 40, 18)},
        0.6: {"WristRight": (-0.52, -0.5, -0.42)},
        0.72: {"Shift": (0.06, -0.24, -0.22), "Hips": (16, 0, 16), "Spine": (8, -4, 14), "Chest": (9, -8, 18),
               "Neck": (-12, 0, -22), "Gaze": (12, 16, 12), "Jaw": (4, 0, 0), "FootRight": (34, 0, 20),
               "WristRight": (-0.45, -0.25, -0.64), "ElbowRight": (1, -0.1, -0.2), "HandRight": (35, 30, 45),
               "WristLeft": (0.32, 0.36, -0.55), "HandLeft": (20, 40, 20)},
        1.0: {"Shift": (0, -0.02, -0.13), "WristRight": (0.05, -0.22, -0.82)}})


def _maul():
    """Rears to its full height, screaming, and falls on its prey with both claws."""
    return keyed("Attack2", 1.5, STANCE, _lunge(0.44) | {
        0.08: {"Shift": (0, 0.09, -0.14), "Chest": (10, -2, 0)},
        0.16: both_arms((0.42, -0.42, -0.15), (0.7, 0.4, -0.6), (25, 60, 20)),
        0.33: {"Shift": (0, 0.08, -0.045), "Hips": (-4, 0, -4), "Spine": (-9, 0, 2), "Chest": (-14, 0, 2),
               "Neck": (-2, 0, 0), "Gaze": (-14, 0, 0), "Jaw": (20, 0, 0), "FootRight": (14, 0, 20),
               **both_arms((0.28, -0.26, 0.56), (0.7, -0.6, -0.5), (15, 60, 22))},
        0.42: both_arms((0.2, -0.52, 0.58), (0.8, -0.2, -0.5), (-30, 60, 5)),
        STRIKE_TIME: {"Shift": (0, -0.2, -0.15), "Hips": (12, 0, -4), "Spine": (4, 0, 2), "Chest": (2, 0, 2),
                      "Gaze": (-4, -6, 0), "Jaw": (18, 0, 0),
                      **both_arms((0.04, -0.85, -0.04), (1, 0.2, -0.4), (5, 55, 22))},
        0.66: {"Shift": (0, -0.27, -0.29), "Hips": (24, 0, -4), "Spine": (12, 0, 2), "Chest": (12, 0, 2),
               "Neck": (-10, 0, 0), "Gaze": (28, -8, 0), "Jaw": (-16, 0, 0), "FootRight": (38, 0, 20),
               **both_arms((0, -0.34, -0.66), (1, 0.7, 0), (30, 55, 45))},
        0.86: {"Shift": (0, -0.19, -0.25), "Hips": (20, 0, -4), "Neck": (-24, 0, 0), "Gaze": (0, 14, 0),
               "Jaw": (-6, 0, 0), **both_arms((0.12, -0.05, -0.68), (0.7, 1, 0), (35, 50, 35))}})


def _hit():
    """Snaps back from the shot, then sags forward."""
    return keyed("Hit", 0.6, STANCE, {
        0.07: {"Shift": (0, 0.14, -0.1), "Spine": (-4, 0, -5), "Chest": (-7, 3, -16), "Neck": (8, 0, 8)},
        0.15: {"Shift": (-0.03, 0.2, -0.14), "Hips": (-2, 2, -12), "Neck": (-18, 0, 0), "Gaze": (-30, -16, -20),
               "Jaw": (16, 0, 0), "WristLeft": (0.22, -0.5, -0.5), "HandLeft": (30, 45, -10),
               "WristRight": (0.42, -0.3, -0.45), "HandRight": (35, 35, -10)},
        0.36: {"Shift": (0, 0.11, -0.17), "Spine": (8, -2, 4), "Chest": (11, -6, 6), "Gaze": (16, 14, 6),
               "HandLeft": (-10, 45, 40), "HandRight": (-10, 35, 45)}})


def _look(yaw, pitch, roll, rise):
    return {"Shift": (yaw / 1400, 0.07, -0.1 + 0.05 * rise), "Hips": (6 - 4 * rise, 2, -6 + yaw * 0.12),
            "Spine": (5 - 7 * rise, -2, yaw * 0.16), "Chest": (6 - 10 * rise, -3, yaw * 0.22),
            "Neck": (-6 - 5 * rise, 0, yaw * 0.28), "Gaze": (pitch, roll, yaw)}


def _player_lost():
    """Peers left and right, scents the air and then the ground, and snarls."""
    search = keyed("PlayerLost", 5.0, STANCE, {
        0.45: _look(62, 0, -6, 0.6), 1.05: _look(72, -2, 12, 0.7),
        1.45: _look(-66, 2, 8, 0.4), 1.95: _look(-76, 0, -14, 0.5),
        2.4: _look(-14, -36, 0, 1.1) | both_arms((0.12, -0.05, -0.86), (0.6, 1, 0), (8, 35, 30)),
        2.5: {"Jaw": (-17, 0, 0)},
        3.1: _look(18, -42, 6, 1.2),
        3.55: _look(22, 32, 0, -1.7) | both_arms((0.2, -0.22, -0.68), (0.8, 1, 0), (-10, 60, 10)),
        4.05: _look(-16, 36, -8, -1.9) | {"Jaw": (-17, 0, 0)},
        4.45: _look(0, -8, 14, 0.2) | {"Jaw": (14, 0, 0), **both_arms((0.3, -0.2, -0.7), (0.6, 1, 0), (0, 20, 45))}})

    def pose_at(time):
        sniff = sum(pulse(time, at, 0.055) for at in (2.5, 2.7, 2.9, 3.65, 3.85))
        return layered(search.pose_at(time), Gaze=(-6 * sniff, 0, 0), Chest=(-2 * sniff, 0, 0))

    return Clip(search.name, search.seconds, pose_at)


CLIPS = [Clip("Idle", IDLE_SECONDS, _idle), Clip("Walk", WALK_SECONDS, _walk), Clip("Run", RUN_SECONDS, _run),
         _swipe(), _maul(), _hit(), _player_lost()]
