"""How the Hollowgrin moves: slowly and heavily until it runs, and then all at once. Both gaits put the left foot down
at their start and the right foot half-way. Its strikes land half a second in."""

import numpy as np

from modelling.creatures.clips import Clip, Stride, both_arms, keyed, layered, pulse, wave

WALK_SPEED, WALK_SECONDS = 1.3, 1.7
RUN_SPEED, RUN_SECONDS = 5.5, 0.9
IDLE_SECONDS = 4.5
LIE_SECONDS = 4.0
STRIKE_TIME = 0.5

LEFT_STAND, RIGHT_STAND = (0.36, -0.2, 0), (0.34, 0.16, 0)
STANCE = {
    "Shift": (0, 0.06, -0.14), "Hips": (6, 0, -4), "Spine": (5, -1, 2), "Chest": (4, -2, 2), "Neck": (-8, 2, 0),
    "Gaze": (4, 6, 0), "Jaw": (-6, 0, 0),
    "WristLeft": (0.3, -0.32, -1.42), "ElbowLeft": (0.6, 1, 0), "HandLeft": (10, 40, 22),
    "WristRight": (0.34, -0.22, -1.44), "ElbowRight": (0.6, 1, 0), "HandRight": (14, 35, 30),
    "StepLeft": LEFT_STAND, "FootLeft": (0, 0, 6), "StepRight": RIGHT_STAND, "FootRight": (4, 0, 14),
}
# Face down on the ground, the cheek on the earth and the arms flung out.
LYING = {
    "Shift": (0.0, -0.2, -1.68), "Hips": (80, 4, 6), "Spine": (-4, 3, 4), "Chest": (-10, 4, 6), "Neck": (-6, 0, 0),
    "Gaze": (30, -34, 40), "Jaw": (6, 0, 0),
    "WristLeft": (0.55, -1.15, -0.3), "ElbowLeft": (1, 0, 0.25), "HandLeft": (-10, 80, 30),
    "WristRight": (0.65, 0.65, -0.36), "ElbowRight": (1, 0, 0.3), "HandRight": (10, 60, 45),
    "StepLeft": (0.5, 1.95, 0.02), "FootLeft": (100, 10, 10), "StepRight": (0.3, 1.8, 0.05),
    "FootRight": (96, 20, 25),
}


def _idle(time):
    phase = time / IDLE_SECONDS
    breath = 2 * phase
    twitch = pulse(phase, 0.58, 0.02) - 0.5 * pulse(phase, 0.63, 0.03)
    return layered(
        STANCE,
        Shift=(0.04 * wave(phase, 0.25), 0, 0.015 * wave(breath, 0.25)), Hips=(0, -2 * wave(phase, 0.25), 0),
        Spine=(-1.5 * wave(breath, 0.25), 1.5 * wave(phase, 0.3), 0),
        Chest=(-3 * wave(breath, 0.3), 2 * twitch, 3 * wave(phase, 0.35)), Neck=(3 * wave(breath, 0.38), 0, 0),
        Gaze=(2 * wave(breath, 0.45), 4 * wave(phase, 0.3) - 26 * twitch, 10 * wave(phase, 0.7) + 12 * twitch),
        Jaw=(3 * wave(breath, 0.4) + 8 * twitch, 0, 0),
        WristLeft=(0.04 * wave(phase, 0.42), 0.04 * wave(breath, 0.5), 0),
        WristRight=(-0.04 * wave(phase, 0.42), 0.04 * wave(breath, 0.6), 0.05 * twitch),
        HandLeft=(0, 0, 10 * wave(breath, 0.2)), HandRight=(0, 0, 8 * wave(3 * phase, 0.25) + 30 * twitch))


def _walk(time):
    """Long, stalking strides on the balls of the feet, the head held low and level, the arms swinging like ropes."""
    phase = time / WALK_SECONDS
    step = 2 * phase
    stride = Stride(WALK_SPEED, WALK_SECONDS, 0.6, (0.32, -0.8), 0.32, 35, 6)
    pose = layered(
        STANCE | stride.channels("Left", phase) | stride.channels("Right", phase - 0.5),
        Shift=(0.07 * wave(phase, 0.3), 0.03 * wave(step, 0.7), -0.06 - 0.05 * wave(step, 0.12)),
        Hips=(4, -3 * wave(phase, 0.22), 8 * wave(phase, 0.02)),
        Spine=(3 + 2 * wave(step, 0.3), 3 * wave(phase, 0.2), -4 * wave(phase, 0.03)),
        Chest=(2 + 2.5 * wave(step, 0.35), 4 * wave(phase, 0.15), -8 * wave(phase, 0.05)),
        Neck=(-8 + 4 * wave(step, 0.45), 0, 4 * wave(phase, 0.08)),
        Gaze=(2 * wave(step, 0.55), 3 * wave(phase, 0.3), 3 * wave(phase, 0.2)), Jaw=(-4 + 3 * wave(step, 0.6), 0, 0))
    for side, own, swing in (("Left", phase, 0.3), ("Right", phase - 0.5, 0.34)):
        pose["Wrist" + side] = (0.3 + 0.04 * wave(own, 0.3), -0.25 + swing * wave(own, 0.55),
                                -1.42 + 0.05 * wave(own, 0.8) + 0.04 * wave(2 * own, 0.3))
        pose["Hand" + side] = (10 + 18 * wave(own, 0.6), 45, 24 + 12 * wave(own, 0.7))
    return pose


def _run(time):
    """Bent almost double, the skull thrown forward, the long arms clawing at the ground ahead."""
    phase = time / RUN_SECONDS
    step = 2 * phase
    stride = Stride(RUN_SPEED, RUN_SECONDS, 0.34, (0.3, -1.05), 0.6, 50, 6)
    pose = stride.channels("Left", phase) | stride.channels("Right", phase - 0.5) | {
        "Shift": (0.04 * wave(phase, 0.17), 0.1, -0.3 - 0.1 * wave(step, 0.3) + 0.02 * wave(phase, 0.2)),
        "Hips": (26, -5 * wave(phase, 0.15), -12 * wave(phase, -0.08)),
        "Spine": (8 + 3 * wave(step, 0.4), 4 * wave(phase, 0.15), 10 * wave(phase, -0.05)),
        "Chest": (4 + 4 * wave(step, 0.5), 6 * wave(phase, 0.1), 14 * wave(phase)),
        "Neck": (-30 + 5 * wave(step, 0.65), 0, -12 * wave(phase)),
        "Gaze": (-4 + 3 * wave(step, 0.75), 4 + 5 * wave(phase, 0.25), 0), "Jaw": (6 + 8 * wave(step, 0.7), 0, 0)}
    for side, own in (("Left", phase), ("Right", phase - 0.5)):
        pose["Wrist" + side] = (0.36 + 0.08 * wave(own, 0.15), -0.45 + 0.7 * wave(own, 0.52),
                                -1.1 + 0.2 * wave(own, 0.9) + 0.12 * wave(2 * own, 0.04))
        pose["Elbow" + side] = (0.8, 0.8, 0.1 + 0.5 * wave(own, 0.52))
        pose["Hand" + side] = (5 + 25 * wave(own, 0.3), 60, 20 + 22 * wave(own, 0.4))
    return pose


def _lunge(length, step_at=0.27):
    """Keys of a step forward with the left foot that lands with the strike, and of the step back."""
    ahead = np.add(LEFT_STAND, (0, -length, 0))
    in_air = np.add(LEFT_STAND, (0, -length / 2, 0.22))
    return {step_at: {"StepLeft": LEFT_STAND}, step_at + 0.11: {"StepLeft": in_air}, STRIKE_TIME - 0.02: {"StepLeft": ahead},
            1.0: {"StepLeft": ahead}, 1.15: {"StepLeft": in_air}, 1.32: {"StepLeft": LEFT_STAND}}


def _swipe():
    """Coils to the right and rakes the long right claws across at head height."""
    return keyed("Attack_Swipe", 1.5, STANCE, _lunge(0.6) | {
        0.14: {"WristRight": (0.9, 0.2, -0.7), "ElbowRight": (0, 1, -0.2)},
        0.34: {"Shift": (-0.1, 0.2, -0.14), "Hips": (0, 0, -22), "Spine": (-5, 3, -14), "Chest": (-8, 9, -20),
               "Neck": (0, 0, 24), "Gaze": (2, -8, -6), "Jaw": (4, 0, 0), "FootRight": (0, 0, 20),
               "WristRight": (0.95, 0.55, 0.1), "ElbowRight": (0.3, 0.6, 1), "HandRight": (-30, 60, -5),
               "WristLeft": (0.1, -1.0, -0.9), "HandLeft": (0, 60, 30)},
        0.43: {"WristRight": (1.05, -0.6, 0.05), "HandRight": (-35, 50, 0)},
        STRIKE_TIME: {"Shift": (0.04, -0.32, -0.3), "Hips": (12, 0, 10), "Spine": (5, 0, 10), "Chest": (3, 0, 12),
                      "Neck": (-12, 0, -12), "Gaze": (0, 10, 0), "Jaw": (18, 0, 0),
                      "WristRight": (-0.2, -1.55, -0.5), "ElbowRight": (1, 0.3, -0.3), "HandRight": (0, 40, 18)},
        0.62: {"WristRight": (-0.95, -0.9, -0.85)},
        0.78: {"Shift": (0.1, -0.42, -0.4), "Hips": (18, 0, 18), "Spine": (8, -4, 14), "Chest": (9, -8, 18),
               "Neck": (-14, 0, -22), "Gaze": (10, 16, 12), "Jaw": (4, 0, 0), "FootRight": (30, 0, 20),
               "WristRight": (-0.8, -0.4, -1.2), "ElbowRight": (1, -0.1, -0.2), "HandRight": (35, 30, 45),
               "WristLeft": (0.55, 0.6, -1.1), "HandLeft": (20, 40, 20)},
        1.15: {"Shift": (0, -0.04, -0.2), "WristRight": (0.15, -0.4, -1.38)}})


def _slam():
    """Rears to its full height with both fists locked above its head and brings them down on the ground before it."""
    return keyed("Attack_Slam", 1.7, STANCE, _lunge(0.5, 0.2) | {
        0.1: {"Shift": (0, 0.12, -0.22), "Chest": (10, -2, 0), "Jaw": (0, 0, 0)},
        0.3: {"Shift": (0, 0.16, 0.02), "Hips": (-6, 0, 0), "Spine": (-10, 0, 0), "Chest": (-16, 0, 0),
              "Neck": (-4, 0, 0), "Gaze": (-22, 0, 0), "Jaw": (24, 0, 0), "FootRight": (18, 0, 14),
              **both_arms((0.05, 0.1, 1.1), (0.9, -0.2, -0.3), (-20, 80, 60))},
        0.4: both_arms((0.0, -0.2, 1.35), (1, -0.4, 0), (-40, 80, 70)),
        STRIKE_TIME: {"Shift": (0, -0.35, -0.5), "Hips": (24, 0, 0), "Spine": (10, 0, 0), "Chest": (10, 0, 0),
                      "Neck": (-6, 0, 0), "Gaze": (10, 0, 0), "Jaw": (22, 0, 0), "FootRight": (34, 0, 14),
                      **both_arms((-0.05, -1.2, -0.95), (1, 0.4, 0), (10, 70, 70))},
        0.62: {"Shift": (0, -0.42, -0.66), "Hips": (32, 0, 2), "Spine": (12, 0, 0), "Chest": (12, 0, 0),
               "Gaze": (26, -4, 0), "Jaw": (6, 0, 0), **both_arms((-0.02, -1.25, -1.2), (1, 0.6, 0), (30, 70, 70))},
        1.0: {"Shift": (0, -0.38, -0.6), "Hips": (30, 0, -2), "Neck": (-20, 0, 0), "Gaze": (0, 12, 0),
              "Jaw": (-4, 0, 0), **both_arms((0.05, -1.1, -1.22), (0.8, 0.8, 0), (20, 60, 50))},
        1.35: {"Shift": (0, -0.05, -0.22), **both_arms((0.25, -0.5, -1.36), (0.6, 1, 0), (10, 40, 25))}})


def _grab():
    """Lunges with both hands open, closes them on its prey, drags it up to the grin and bites."""
    return keyed("Attack_Grab", 1.9, STANCE, _lunge(0.7, 0.16) | {
        0.16: {"Shift": (0, 0.1, -0.22), "Chest": (8, 0, 0), **both_arms((0.5, -0.2, -1.2), (0.6, 1, 0), (0, 40, 0))},
        0.36: {"Shift": (0, -0.1, -0.24), "Hips": (14, 0, 0), "Spine": (6, 0, 0), "Chest": (6, 0, 0),
               "Neck": (-14, 0, 0), "Gaze": (-6, 0, 0), "Jaw": (20, 0, 0),
               **both_arms((0.42, -1.25, -0.55), (0.9, 0.3, -0.2), (-20, 70, -25))},
        STRIKE_TIME: {"Shift": (0, -0.42, -0.4), "Hips": (20, 0, 0), "Spine": (6, 0, 0), "Chest": (5, 0, 0),
                      "Neck": (-16, 0, 0), "Gaze": (0, 0, 0), "Jaw": (24, 0, 0),
                      **both_arms((0.02, -1.55, -0.62), (1, 0.2, -0.3), (-10, 70, 60))},
        0.8: {"Shift": (0, -0.2, -0.28), "Hips": (12, 0, 0), "Spine": (-2, 0, 0), "Chest": (-4, 0, 0),
              "Neck": (-4, 0, 0), "Gaze": (-10, 0, 0), "Jaw": (28, 0, 0),
              **both_arms((-0.12, -1.0, -0.2), (1, 0.2, -0.6), (0, 80, 70))},
        1.0: {"Gaze": (16, 0, 0), "Jaw": (-10, 0, 0), "Neck": (6, 0, 0)},
        1.12: {"Gaze": (-2, 8, 0), "Jaw": (24, 0, 0), "Neck": (-6, 0, 0)},
        1.24: {"Gaze": (18, -6, 0), "Jaw": (-10, 0, 0), "Neck": (8, 0, 0),
               **both_arms((-0.1, -0.95, -0.24), (1, 0.2, -0.6), (10, 80, 70))},
        1.55: {"Shift": (0, -0.02, -0.2), **both_arms((0.3, -0.45, -1.3), (0.6, 1, 0), (20, 40, 40))}})


def _hit():
    """Jolts back from the shot, snarls at it, and sags forward again."""
    return keyed("Hit", 0.8, STANCE, {
        0.08: {"Shift": (0, 0.18, -0.12), "Spine": (-5, 0, -6), "Chest": (-8, 3, -14), "Neck": (8, 0, 8)},
        0.18: {"Shift": (-0.04, 0.26, -0.18), "Hips": (-3, 2, -12), "Neck": (-16, 0, 0), "Gaze": (-24, -14, -18),
               "Jaw": (22, 0, 0), "WristLeft": (0.45, -0.8, -1.1), "HandLeft": (30, 45, -10),
               "WristRight": (0.7, -0.5, -1.1), "HandRight": (35, 35, -10)},
        0.44: {"Shift": (0, 0.12, -0.22), "Spine": (8, -2, 4), "Chest": (10, -6, 6), "Gaze": (14, 12, 6),
               "Jaw": (6, 0, 0), "HandLeft": (-10, 45, 40), "HandRight": (-10, 35, 45)}})


def _roar():
    """Draws itself up, throws its arms wide and its skull back, and screams with the jaw hanging open."""
    wide = {"Shift": (0, 0.08, 0.0), "Hips": (-2, 0, 0), "Spine": (-5, 0, 0), "Chest": (-8, 0, 0),
            "Neck": (-10, 0, 0), "Gaze": (-30, 0, 0), "Jaw": (30, 0, 0), "FootRight": (10, 0, 14),
            "WristLeft": (0.78, -0.95, -0.55), "ElbowLeft": (0.7, 0.5, 0.8), "HandLeft": (-40, 70, -35),
            "WristRight": (0.72, -1.0, -0.45), "ElbowRight": (0.7, 0.5, 0.8), "HandRight": (-40, 70, -35)}
    shake = {**wide, "Gaze": (-20, 6, 8), "Chest": (-12, 2, 4)}
    roar = keyed("Roar", 3.2, STANCE, {
        0.3: {"Shift": (0, 0.04, -0.26), "Hips": (12, 0, 0), "Chest": (12, 0, 0), "Neck": (-4, 0, 0),
              "Gaze": (22, 0, 0), "Jaw": (-8, 0, 0), **both_arms((0.2, -0.2, -1.3), (0.6, 1, 0), (20, 40, 40))},
        0.75: wide, 1.4: shake, 2.0: wide | {"Gaze": (-22, -6, -8)}, 2.5: wide | {"Jaw": (22, 0, 0)},
        2.9: {"Shift": (0, 0.06, -0.16), "Jaw": (0, 0, 0)}})

    def pose_at(time):
        quiver = np.sin(2 * np.pi * 11 * time) * np.clip((time - 0.7) * 3, 0, 1) * np.clip((2.7 - time) * 3, 0, 1)
        return layered(roar.pose_at(time), Jaw=(2 * quiver, 0, 0), Gaze=(1.2 * quiver, 0, 0),
                       HandLeft=(0, 0, 6 * quiver), HandRight=(0, 0, -6 * quiver))

    return Clip(roar.name, roar.seconds, pose_at)


def _stun_fall():
    """The knees give, it drops on to them and a hand, and topples on to its face."""
    kneel = {"Shift": (0, 0.1, -0.95), "Hips": (30, -4, 4), "Spine": (10, -2, 2), "Chest": (6, 0, 0),
             "Neck": (-6, 0, 0), "Gaze": (30, -10, 10), "Jaw": (16, 0, 0),
             "StepLeft": (0.42, 0.9, 0.0), "FootLeft": (70, 20, 10), "StepRight": (0.36, 0.75, 0.0),
             "FootRight": (66, 20, 20),
             "WristLeft": (0.35, -0.6, -1.1), "ElbowLeft": (0.5, 1, 0), "HandLeft": (-30, 50, -10),
             "WristRight": (0.7, -0.1, -0.9), "ElbowRight": (0.6, 1, 0), "HandRight": (20, 40, 40)}
    return keyed("Stun_Fall", 1.8, STANCE, {
        0.18: {"Shift": (0.06, 0.12, -0.32), "Hips": (0, 6, 8), "Chest": (-10, 6, 10), "Neck": (10, 0, 0),
               "Gaze": (-30, 18, 10), "Jaw": (26, 0, 0), "WristLeft": (0.7, -0.3, -1.0),
               "WristRight": (0.8, -0.3, -0.9)},
        0.55: kneel,
        0.75: kneel | {"Shift": (0, -0.1, -1.0), "Hips": (46, -2, 4), "WristLeft": (0.3, -0.85, -1.15)},
        1.25: LYING | {"Shift": (0.0, -0.2, -1.44), "Gaze": (14, -28, 34), "Jaw": (14, 0, 0)},
        1.4: LYING | {"Shift": (0.0, -0.2, -1.53)},
        1.8: LYING})


def _stun_lie(time):
    """Lies face down, heaving for breath, a claw and the jaw twitching now and then."""
    phase = time / LIE_SECONDS
    breath = 3 * phase
    twitch = pulse(phase, 0.4, 0.025) + 0.6 * pulse(phase, 0.78, 0.02)
    return layered(
        LYING, Shift=(0, 0, 0.03 * wave(breath, 0.2)), Spine=(-2 * wave(breath, 0.25), 0, 0),
        Chest=(-4 * wave(breath, 0.3), 0, 0), Neck=(2 * wave(breath, 0.4), 0, 0), Jaw=(4 * wave(breath, 0.5) + 8 * twitch, 0, 0),
        HandLeft=(0, 0, 40 * twitch), HandRight=(0, 0, 10 * wave(phase, 0.3) + 20 * twitch),
        FootRight=(6 * twitch, 0, 0))


def _stun_rise():
    """Pushes itself up on its arms, gets a foot under it and unfolds back to its full height."""
    push = LYING | {"Shift": (0, -0.05, -1.25), "Hips": (60, 2, 4), "Spine": (0, 2, 2), "Chest": (-6, 2, 2),
                    "Neck": (-14, 0, 0), "Gaze": (20, -6, 10), "Jaw": (10, 0, 0),
                    "WristLeft": (0.35, -0.4, -1.05), "ElbowLeft": (0.5, 1, 0.2), "HandLeft": (-60, 50, 0),
                    "WristRight": (0.35, -0.35, -1.05), "ElbowRight": (0.5, 1, 0.2), "HandRight": (-60, 50, 0)}
    crouch = {"Shift": (0, 0.15, -0.95), "Hips": (36, 0, 0), "Spine": (10, 0, 0), "Chest": (6, 0, 0),
              "Neck": (-10, 0, 0), "Gaze": (10, 0, 0), "Jaw": (6, 0, 0),
              "StepLeft": (0.42, -0.3, 0.0), "FootLeft": (20, 0, 10), "StepRight": (0.36, 0.8, 0.0),
              "FootRight": (66, 20, 20),
              "WristLeft": (0.3, -0.7, -1.05), "ElbowLeft": (0.5, 1, 0), "HandLeft": (-40, 50, -10),
              "WristRight": (0.4, -0.5, -1.1), "ElbowRight": (0.6, 1, 0), "HandRight": (-30, 40, 0)}
    return keyed("Stun_Rise", 2.0, STANCE, {
        0: LYING, 0.45: push, 0.9: crouch,
        1.3: {"Shift": (0, 0.1, -0.5), "Hips": (20, 0, 0), "StepRight": (0.34, 0.4, 0.12), "FootRight": (30, 0, 14),
              "Gaze": (0, 0, 0)},
        1.6: {"Shift": (0, 0.06, -0.2), "Gaze": (-10, 4, 0), "Jaw": (14, 0, 0)}})


CLIPS = [Clip("Idle", IDLE_SECONDS, _idle), Clip("Walk", WALK_SECONDS, _walk), Clip("Run", RUN_SECONDS, _run),
         _swipe(), _slam(), _grab(), _stun_fall(), Clip("Stun_Lie", LIE_SECONDS, _stun_lie), _stun_rise(), _hit(),
         _roar()]
