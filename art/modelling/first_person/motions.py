"""The clips that all held things have in common. A stance is a pose (see `rig`) that clips leave and return to."""

import numpy as np

from modelling.creatures import clips
from modelling.creatures.clips import Clip, layered, wave

BREATH_SECONDS = 3.0
LOWERED = {"Move": (30, -70, -170), "Turn": (-34, 22, 14)}
TRIGGER_PULLED = {"TriggerTurn": (-18, 0, 0), "RightIndex": (2, 13, 8)}
TRIGGER_RELEASED = {"TriggerTurn": (0, 0, 0), "RightIndex": (0, 0, 0)}


def at(move, turn, **channels):
    """A key that moves and turns the item, and sets any other channels."""
    return {"Move": move, "Turn": turn} | channels


def merged(*timelines):
    """Lays several {time: channels} over each other."""
    keys = {}
    for timeline in timelines:
        for time, key in timeline.items():
            keys.setdefault(round(time, 3), {}).update(key)
    return keys


def keyed(rig, name, seconds, stance, *timelines):
    """A clip through the keys of all the timelines, in which Left and Right give holds by name."""
    keys = {time: resolved(rig, key) for time, key in merged(*timelines).items()}
    return clips.keyed(name, seconds, resolved(rig, stance), keys)


def resolved(rig, pose):
    """The pose with the names of holds turned into shares."""
    return {channel: rig.holding(value) if isinstance(value, str) else value for channel, value in pose.items()}


def idle(rig, stance):
    """One slow breath, which starts and ends exactly in the stance."""
    def sway(time):
        phase = time / BREATH_SECONDS
        return np.array([(0.9 * wave(phase, 0.25), 1.2 * wave(phase, 0.1), -1.7 * wave(phase)),
                         (-0.3 * wave(phase, 0.15), 0.35 * wave(phase, 0.4), 0.12 * wave(2 * phase, 0.2))])

    def pose_at(time):
        move, turn = sway(time) - sway(0)
        return layered(resolved(rig, stance), Move=move, Turn=turn)

    return Clip("Idle", BREATH_SECONDS, pose_at)


def carrying(rig, stance, wield_seconds, *wield_timelines):
    """Wield, Unwield and Idle. The item swings up past its place and settles, and lifts before it drops."""
    rise = {0: LOWERED, wield_seconds * 0.55: at((-4, 8, 4), (4, -5, -1)),
            wield_seconds * 0.8: at((1, -3, -4), (-1, 1.5, 0.4))}
    drop = {0.1: at((-2, 4, 6), (3, -2, 0)), 0.4: LOWERED}
    return [keyed(rig, "Wield", wield_seconds, stance, rise, *wield_timelines),
            keyed(rig, "Unwield", 0.4, stance, drop), idle(rig, stance)]


def shooting(rig, hip, aimed, seconds, kick, climb, mechanism):
    """AimIdle, and the shots: the gun jumps back `kick` millimetres and up `climb` degrees while `mechanism` runs."""
    def recoil(back, up, lean):
        return {0.033: at((lean, -back, up * 0.7), (up * 0.7, lean * 1.5, -lean * 0.3)),
                seconds * 0.3: at((lean, -back * 0.7, up * 1.2), (up, lean, -lean * 0.5)),
                seconds * 0.7: at((0, back * 0.08, -up * 0.15), (-up * 0.1, -lean * 0.4, 0))}

    trigger = {0: TRIGGER_PULLED, seconds * 0.4: TRIGGER_PULLED, seconds * 0.8: TRIGGER_RELEASED}
    flinch = {0.067: TRIGGER_PULLED | at((0, 2, -1), (-0.7, 0.4, 0)), 0.15: TRIGGER_PULLED}
    shots = (("Fire", hip, recoil(kick, climb, 1.5)), ("AimFire", aimed, recoil(kick * 0.55, climb * 0.4, 0.5)))
    return [keyed(rig, "AimIdle", 1.0, aimed), keyed(rig, "DryFire", 0.3, hip, flinch),
            *(keyed(rig, name, seconds, stance, jump, trigger, mechanism) for name, stance, jump in shots)]
