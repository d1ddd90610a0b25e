"""Clips as functions from time to a pose (see `posing`), and writing them on to an armature."""

from dataclasses import dataclass
from typing import Callable

import bpy
import numpy as np
from mathutils import Matrix
from scipy.interpolate import CubicHermiteSpline, PchipInterpolator

from modelling.scene import FRAMES_PER_SECOND


@dataclass
class Clip:
    """A named motion. A loop gives the same pose at 0 and at its end."""

    name: str
    seconds: float
    pose_at: Callable


def wave(phase, lag=0.0):
    """A cosine that peaks when the phase, counted in cycles, equals the lag."""
    return np.cos(2 * np.pi * (phase - lag))


def pulse(time, at, width):
    """A jerk that rises to 1 at the time `at` and falls away again, within about `width` to either side."""
    return np.exp(-((time - at) / width) ** 2)


def layered(pose, **offsets):
    """The pose with offsets added to some of its channels."""
    return pose | {name: np.add(pose.get(name, 0), offset) for name, offset in offsets.items()}


def keyed(name, seconds, stance, keys):
    """A clip that leaves a stance, passes through {time: channels} and returns. Equal keys hold a channel still.

    A key at 0 or at the very end takes the place of the stance there.
    """
    curves = {}
    for channel in {channel for key in keys.values() for channel in key}:
        rest = stance.get(channel, (0, 0, 0))
        knots = {0: rest, seconds: rest} | {time: key[channel] for time, key in keys.items() if channel in key}
        times, values = zip((-1, knots[0]), *sorted(knots.items()), (seconds + 1, knots[seconds]))
        curves[channel] = PchipInterpolator(times, values)
    return Clip(name, seconds, lambda time: stance | {channel: curve(time) for channel, curve in curves.items()})


@dataclass
class Stride:
    """One foot's cycle. While it is down, its ball moves back at exactly the ground speed."""

    speed: float  # Metres a second.
    seconds: float
    contact: float  # The share of the cycle spent on the ground.
    landing: tuple  # X and Y of the ball as it lands.
    lift: float  # Metres.
    push: float  # Degrees of heel lift as the foot leaves.
    splay: float  # Degrees.

    def channels(self, side, phase):
        """The Step and Foot channels at a phase that is 0 when the foot lands."""
        phase %= 1
        x, front = self.landing
        travel = self.speed * self.seconds
        if phase <= self.contact:
            heel = self.push * max(0, 2 * phase / self.contact - 1) ** 2
            return {"Step" + side: (x, front + travel * phase, 0), "Foot" + side: (heel, 0, self.splay)}
        swing = (phase - self.contact) / (1 - self.contact)
        carry = min(travel * (1 - self.contact), travel * self.contact)
        y = CubicHermiteSpline((0, 1), (front + travel * self.contact, front), (carry, carry))(swing)
        height, heel, droop = PchipInterpolator((0, 0.3, 0.75, 1), [
            (0, self.push, 0), (self.lift, self.push * 1.35, self.push * 0.8), (self.lift * 0.55, 4, -8), (0, 0, 0)
        ])(swing)
        return {"Step" + side: (x + 0.04 * np.sin(np.pi * swing), y, height), "Foot" + side: (heel, droop, self.splay)}

    def paw(self, side, phase, curl=0.0):
        """The same cycle for a hand that walks: the Paw and Hand channels, with the fingers lifting as it leaves."""
        foot = self.channels(side, phase)
        heel, droop, splay = foot["Foot" + side]
        return {"Paw" + side: foot["Step" + side], "Hand" + side: (heel, splay, curl - 0.5 * droop)}


def write_clip(armature, biped, clip):
    """Samples a clip into an action, on a track of its own so that it is exported under its name."""
    animation = armature.animation_data_create()
    animation.action = bpy.data.actions.new(clip.name)
    for frame in range(round(clip.seconds * FRAMES_PER_SECOND) + 1):
        placed = biped.solve(clip.pose_at(frame / FRAMES_PER_SECOND))
        for bone in armature.pose.bones:
            _key_bone(bone, placed, frame)
    for curve in animation.action.fcurves:
        for key in curve.keyframe_points:
            key.interpolation = "LINEAR"
    track = animation.nla_tracks.new()
    track.name = clip.name
    track.strips.new(clip.name, 0, animation.action)
    animation.action = None


def _key_bone(bone, placed, frame):
    rest = np.array(bone.bone.matrix_local)
    axes = rest[:3, :3]
    rotation, place = placed[bone.name]
    if bone.parent:
        rotation = placed[bone.parent.name][0].T @ rotation
    else:
        bone.location = axes.T @ (place - rest[:3, 3])
        bone.keyframe_insert("location", frame=frame)
    quaternion = Matrix(axes.T @ rotation @ axes).to_quaternion()
    quaternion.make_compatible(bone.rotation_quaternion)
    bone.rotation_quaternion = quaternion
    bone.keyframe_insert("rotation_quaternion", frame=frame)


def both_arms(wrist, elbow, hand):
    """Poses both arms alike, as when a monster grabs or strikes with both hands at once."""
    return {name + side: value for side in ("Left", "Right")
            for name, value in (("Wrist", wrist), ("Elbow", elbow), ("Hand", hand))}
