"""How the drowned moves: heavily, swaying from foot to foot. Both gaits put the left foot down at their start and the
right foot half-way."""

import numpy as np

from modelling.creatures.clips import Clip, Stride, both_arms, keyed, layered, pulse, wave

WALK_SPEED, WALK_SECONDS = 0.8, 1.6
RUN_SPEED, RUN_SECONDS = 2.5, 0.9
IDLE_SECONDS = 5.0
STRIKE_TIME = 0.62

LEFT_STAND, RIGHT_STAND = (0.22, -0.16, 0), (0.23, -0.02, 0)
STANCE = {
    "Shift": (0, 0.03, -0.06), "Hips": (4, 0, -3), "Spine": (6, 2, 2), "Chest": (8, -3, 2), "Neck": (10, 4, 0),
    "Gaze": (16, 10, 0), "Jaw": (6, 0, 0),
    # The long left arm hangs lower and further forward than the right.
    "WristLeft": (0.16, -0.08, -0.62), "ElbowLeft": (0.6, 1, 0), "HandLeft": (6, 40, 10),
    "WristRight": (0.2, -0.02, -0.55), "ElbowRight": (0.7, 1, 0), "HandRight": (10, 30, 18),
    "StepLeft": LEFT_STAND, "FootLeft": (0, 0, 12), "StepRight": RIGHT_STAND, "FootRight": (0, 0, 16),
}


def _idle(time):
    """Breathes through water: a slow heave, a gurgle that shakes the chest, and a sway from foot to foot."""
    phase = time / IDLE_SECONDS
    breath = 2 * phase
    gurgle = pulse(phase, 0.7, 0.03)
    return layered(
        STANCE,
        Shift=(0.025 * wave(phase, 0.2), 0, 0.012 * wave(breath, 0.25)), Hips=(0, -2.5 * wave(phase, 0.2), 0),
        Spine=(-2 * wave(breath, 0.25), 2.5 * wave(phase, 0.28), 0),
        Chest=(-3 * wave(breath, 0.3) + 3 * gurgle, 0, 2 * wave(phase, 0.35)), Neck=(3 * wave(breath, 0.4), 0, 0),
        Gaze=(3 * wave(breath, 0.45) + 6 * gurgle, 4 * wave(phase, 0.3), 7 * wave(phase, 0.6)),
        Jaw=(5 * wave(breath, 0.42) + 10 * gurgle, 0, 0),
        WristLeft=(0.02 * wave(phase, 0.45), 0.03 * wave(phase, 0.5), 0),
        WristRight=(-0.02 * wave(phase, 0.45), 0.02 * wave(breath, 0.6), 0))


def _walk(time):
    """A wading gait: each foot drags forward low, and the whole weight rolls on to it."""
    phase = time / WALK_SECONDS
    step = 2 * phase
    stride = Stride(WALK_SPEED, WALK_SECONDS, 0.64, (0.2, -0.45), 0.075, 30, 12)
    pose = layered(
        STANCE | stride.channels("Left", phase) | stride.channels("Right", phase - 0.5),
        Shift=(0.06 * wave(phase, 0.25), 0.01 * wave(step, 0.6), -0.035 * wave(step, 0.12)),
        Hips=(2, -6 * wave(phase, 0.25), 7 - 9 * wave(phase)),
        Spine=(2, 4 * wave(phase, 0.2), 5 * wave(phase, 0.05)),
        Chest=(2 * wave(step, 0.3), 5 * wave(phase, 0.15), -3 + 9 * wave(phase, 0.1)),
        Neck=(3 * wave(step, 0.45), -3 * wave(phase, 0.2), -5 * wave(phase, 0.1)),
        Gaze=(2 * wave(step, 0.55), 4 * wave(phase, 0.3), 3 * wave(phase, 0.2)), Jaw=(3 * wave(step, 0.6), 0, 0))
    for side, own, swing in (("Left", phase, 0.14), ("Right", phase - 0.5, 0.2)):
        rest = STANCE["Wrist" + side]
        pose["Wrist" + side] = (rest[0] + 0.02 * wave(own, 0.3), rest[1] - swing * wave(own, 0.1),
                                rest[2] + 0.03 * wave(own, 0.6) + 0.02 * wave(2 * own, 0.2))
    return pose


def _run(time):
    """A heavy trot, head down, both arms swinging wide and the long one reaching ahead."""
    phase = time / RUN_SECONDS
    step = 2 * phase
    stride = Stride(RUN_SPEED, RUN_SECONDS, 0.44, (0.2, -0.55), 0.16, 40, 10)
    pose = stride.channels("Left", phase) | stride.channels("Right", phase - 0.5) | {
        "Shift": (0.05 * wave(phase, 0.2), 0.04, -0.1 - 0.05 * wave(step, 0.25)),
        "Hips": (14, -6 * wave(phase, 0.2), -10 * wave(phase, -0.06)),
        "Spine": (7 + 3 * wave(step, 0.35), 4 * wave(phase, 0.15), 8 * wave(phase, -0.04)),
        "Chest": (6 + 3 * wave(step, 0.45), 5 * wave(phase, 0.1), 12 * wave(phase)),
        "Neck": (-6 + 3 * wave(step, 0.6), 0, -9 * wave(phase)),
        "Gaze": (2 + 3 * wave(step, 0.7), 4 * wave(phase, 0.25), 0), "Jaw": (12 + 6 * wave(step, 0.65), 0, 0)}
    for side, own, reach in (("Left", phase, 0.38), ("Right", phase - 0.5, 0.26)):
        pose["Wrist" + side] = (0.26 + 0.05 * wave(own, 0.15), -0.1 + reach * wave(own, 0.02),
                                -0.5 + 0.1 * wave(own, 0.4))
        pose["Elbow" + side] = (0.8, 0.8, 0.1 + 0.4 * wave(own, 0.02))
        pose["Hand" + side] = (10 + 15 * wave(own, 0.8), 45, 15)
    return pose


def _lunge(length):
    """Keys of a heavy step forward that lands with the blow, and of the step back."""
    ahead = np.add(LEFT_STAND, (0, -length, 0))
    in_air = np.add(LEFT_STAND, (0, -length / 2, 0.08))
    return {0.36: {"StepLeft": LEFT_STAND}, 0.48: {"StepLeft": in_air}, 0.6: {"StepLeft": ahead},
            1.1: {"StepLeft": ahead}, 1.25: {"StepLeft": in_air}, 1.4: {"StepLeft": LEFT_STAND}}


def _club():
    """Swings the long left arm up and over and brings it down like a wet log."""
    return keyed("Attack1", 1.6, STANCE, _lunge(0.32) | {
        0.2: {"Shift": (0.04, 0.08, -0.06), "Hips": (-2, 0, 12), "Spine": (-4, -3, 10), "Chest": (-8, -6, 14),
              "WristLeft": (0.3, 0.25, -0.1), "ElbowLeft": (0.4, 1, 0.2), "HandLeft": (-10, 40, 0)},
        0.45: {"Shift": (0.02, 0.1, -0.02), "Hips": (-4, 0, 6), "Spine": (-8, 0, 6), "Chest": (-14, 0, 8),
               "Neck": (-4, 0, 0), "Gaze": (-4, 0, 0), "Jaw": (24, 0, 0),
               "WristLeft": (0.15, 0.05, 0.62), "ElbowLeft": (0.6, 0.2, -0.7), "HandLeft": (-40, 40, 0)},
        STRIKE_TIME: {"Shift": (0, -0.2, -0.16), "Hips": (14, 0, -8), "Spine": (8, 0, -8), "Chest": (8, 0, -10),
                      "Neck": (-8, 0, 0), "Gaze": (6, 0, 0), "Jaw": (20, 0, 0),
                      "WristLeft": (0.0, -0.75, -0.25), "ElbowLeft": (1, 0.2, -0.3), "HandLeft": (20, 40, 10)},
        0.85: {"Shift": (0, -0.22, -0.24), "Hips": (20, 0, -10), "Spine": (10, 0, -8), "Chest": (10, 0, -8),
               "Gaze": (18, 0, 0), "Jaw": (10, 0, 0),
               "WristLeft": (-0.05, -0.45, -0.62), "ElbowLeft": (1, 0.5, 0), "HandLeft": (30, 40, 20)},
        1.3: {"Shift": (0, -0.04, -0.09)}})


def _embrace():
    """Throws both arms round its prey, crushes and drags it to the mouth."""
    return keyed("Attack2", 1.8, STANCE, _lunge(0.28) | {
        0.25: {"Shift": (0, 0.1, -0.08), "Chest": (-6, 0, 0), "Jaw": (26, 0, 0),
               **both_arms((0.6, -0.3, -0.05), (0.3, 1, 0.2), (0, 40, 10))},
        0.48: {"Shift": (0, 0.06, -0.04), "Spine": (-6, 0, 0), "Chest": (-10, 0, 0), "Gaze": (-10, 0, 0),
               "Jaw": (30, 0, 0), **both_arms((0.55, -0.55, 0.1), (0.4, 0.6, 0.2), (0, 40, 20))},
        STRIKE_TIME: {"Shift": (0, -0.2, -0.14), "Hips": (12, 0, 0), "Spine": (6, 0, 0), "Chest": (6, 0, 0),
                      "Gaze": (4, 0, 0), "Jaw": (30, 0, 0),
                      **both_arms((0.08, -0.72, -0.08), (1, 0.3, -0.2), (10, 40, 30))},
        0.95: {"Shift": (0, -0.16, -0.16), "Hips": (10, 0, 0), "Neck": (10, 0, 0), "Gaze": (22, 0, 0),
               "Jaw": (8, 0, 0), **both_arms((0.1, -0.5, -0.2), (1, 0.5, 0), (15, 40, 35))},
        1.4: {"Shift": (0, -0.03, -0.07), **both_arms((0.18, -0.15, -0.5), (0.7, 1, 0), (10, 35, 15))}})


def _hit():
    """Rocks back from the shot without giving ground, and leans into it again."""
    return keyed("Hit", 0.5, STANCE, {
        0.06: {"Shift": (0, 0.08, -0.06), "Spine": (-4, 0, -4), "Chest": (-6, 2, -10), "Neck": (6, 0, 6)},
        0.14: {"Shift": (-0.02, 0.12, -0.07), "Hips": (-2, 2, -8), "Neck": (-10, 0, 0), "Gaze": (-18, -10, -12),
               "Jaw": (22, 0, 0), "WristLeft": (0.24, -0.2, -0.5), "WristRight": (0.3, -0.12, -0.42)},
        0.32: {"Shift": (0, 0.02, -0.1), "Spine": (8, 0, 2), "Chest": (10, -4, 4), "Gaze": (20, 10, 4)}})


def _look(yaw, pitch, rise):
    return {"Shift": (yaw / 1600, 0.03, -0.06 + 0.03 * rise), "Hips": (4 - 3 * rise, 0, -3 + yaw * 0.12),
            "Spine": (6 - 5 * rise, 2, yaw * 0.16), "Chest": (8 - 7 * rise, -3, yaw * 0.2),
            "Neck": (10 - 6 * rise, 4, yaw * 0.26), "Gaze": (pitch, 6, yaw)}


def _player_lost():
    """Turns its whole heavy body one way and the other, lifts its face to the air, and moans."""
    search = keyed("PlayerLost", 5.0, STANCE, {
        0.6: _look(50, 6, 0.4), 1.3: _look(60, 0, 0.6),
        1.9: _look(-48, 4, 0.3), 2.6: _look(-62, 0, 0.5),
        3.3: _look(-6, -30, 1.3) | {"Jaw": (18, 0, 0)}, 3.9: _look(8, -34, 1.4) | {"Jaw": (24, 0, 0)},
        4.5: _look(0, 12, 0.2) | {"Jaw": (28, 0, 0)}})

    def pose_at(time):
        gulp = sum(pulse(time, at, 0.06) for at in (3.4, 3.6, 3.8))
        return layered(search.pose_at(time), Chest=(-3 * gulp, 0, 0), Jaw=(-6 * gulp, 0, 0))

    return Clip(search.name, search.seconds, pose_at)


CLIPS = [Clip("Idle", IDLE_SECONDS, _idle), Clip("Walk", WALK_SECONDS, _walk), Clip("Run", RUN_SECONDS, _run),
         _club(), _embrace(), _hit(), _player_lost()]
