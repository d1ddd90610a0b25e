#pragma once

#include "engine/animation/Animation.h"
#include "engine/animation/Rig.h"

namespace hg {

/// Plays one clip at a time, forward or backward, for things like doors. When the clip is over its pose and its time
/// stay as they are, and the player costs nothing. One that is not running waits.
class ClipPlayer final : public AnimationPlayer {
public:
    static void Describe(Type<ClipPlayer>& type);

    Ref<AnimationClip> Clip() const { return m_clip; }

    /// Another clip begins stopped, at time 0.
    void SetClip(const Ref<AnimationClip>& clip);

    /// The current clip or one of the others that data lists, by `Asset::Name`; empty when there is none.
    Ref<AnimationClip> FindClip(std::string_view name) const;

    /// Plays on from the present time, or from the start if that is where the clip ends at the present speed.
    void Play();
    void Stop() { m_isPlaying = false; }
    bool IsPlaying() const { return m_isPlaying; }

    /// Seconds, clamped to the clip. The pose follows with the frame's animation, playing or not.
    float PlayTime() const { return m_time; }
    void SetPlayTime(float seconds);

    /// Negative plays backward. A speed that is not finite is ignored.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed);

private:
    void OnCreate() override;
    bool Animate(float seconds) override;

    /// Moves the time on, and returns what that played, counted from the end at which it set out.
    Sweep Advance(float seconds);
    bool IsBackward() const { return m_speed < 0.0f; }

    Ref<AnimationClip> m_clip;
    std::vector<Ref<AnimationClip>> m_otherClips;
    float m_speed = 1.0f;
    bool m_isLooping = false;
    bool m_playsAtOnce = false;

    float m_time = 0.0f;
    bool m_isPlaying = false;
    bool m_isPoseStale = false;
    Rig m_rig;
    Ref<AnimationClip> m_boundTo;
    BoundClip m_bound;
};

}  // namespace hg
