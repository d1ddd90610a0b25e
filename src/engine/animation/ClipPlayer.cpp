/*
 * Moves a time along one clip and poses objects for it through a Rig. Play, SetClip and
 * SetPlayTime only change state; Animate then binds the clip if it is new, advances the time,
 * applies the pose and fires the events, in that order. It does nothing unless the clip is playing
 * or its pose is stale.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/data/Type.h"

#include <algorithm>
#include <limits>

namespace hg {

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Base<AnimationPlayer>();
    type.Field("Clip", &ClipPlayer::Clip, &ClipPlayer::SetClip);
    type.Field("OtherClips", &ClipPlayer::m_otherClips);
    type.Field("Speed", &ClipPlayer::Speed, &ClipPlayer::SetSpeed);
    type.Field("Loop", &ClipPlayer::m_isLooping);
    type.Field("PlayAtOnce", &ClipPlayer::m_playsAtOnce);
    type.State("IsPlaying", &ClipPlayer::IsPlaying);
    type.State("PlayTime", &ClipPlayer::PlayTime, &ClipPlayer::SetPlayTime);
    type.Operation("Play", &ClipPlayer::Play);
    type.Operation("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::OnCreate() {
    if (m_playsAtOnce)
        Play();
}

// Setting the same clip again lets it play on. For another, both flags are cleared, because
// Animate uses m_clip unchecked once either is set.
void ClipPlayer::SetClip(const Ref<AnimationClip>& clip) {
    if (clip == m_clip)
        return;
    m_clip = clip;
    m_time = 0.0f;
    m_isPlaying = false;
    m_isPoseStale = false;
}

Ref<AnimationClip> ClipPlayer::FindClip(std::string_view name) const {
    const auto isIt = [name](const Ref<AnimationClip>& clip) { return clip && clip->Name() == name; };
    if (isIt(m_clip))
        return m_clip;
    const auto found = std::ranges::find_if(m_otherClips, isIt);
    return found == m_otherClips.end() ? nullptr : *found;
}

void ClipPlayer::Play() {
    if (!m_clip)
        return;
    // A clip of 2 s that stopped at 2 starts again from 0, or from 2 if it ran backward to 0. The
    // exact comparison works because Advance clamps to these very values.
    if (m_time == (IsBackward() ? 0.0f : m_clip->Length()))
        m_time = m_clip->Length() - m_time;
    m_isPlaying = true;
    Wake();
}

void ClipPlayer::SetPlayTime(float seconds) {
    if (!m_clip || !IsFinite(seconds))
        return;
    m_time = Clamp(seconds, 0.0f, m_clip->Length());
    m_isPoseStale = true;
    Wake();
}

void ClipPlayer::SetSpeed(float speed) {
    if (IsFinite(speed))
        m_speed = speed;
}

bool ClipPlayer::Animate(float seconds) {
    if (!m_isPlaying && !m_isPoseStale)
        return false;
    if (m_boundTo != m_clip) {
        m_boundTo = m_clip;
        m_rig.ForgetAddresses();
        m_bound = m_rig.Bind(*m_clip, Object());
    }

    const bool isBackward = IsBackward();
    const Sweep played = m_isPlaying ? Advance(seconds) : Sweep();
    // Cleared before the events fire, so that an event that calls SetPlayTime marks the pose stale
    // again and the result is true.
    m_isPoseStale = false;
    m_rig.Blend(m_bound, m_time / m_bound.Length, 1.0f);
    m_rig.Apply();
    m_bound.FireEvents(played, m_isLooping, isBackward, *this);
    return m_isPlaying || m_isPoseStale;
}

Sweep ClipPlayer::Advance(float seconds) {
    const float length = m_clip->Length();
    const auto progress = [&] { return IsBackward() ? 1.0f - m_time / length : m_time / length; };

    const float from = progress();
    m_time += seconds * m_speed;
    const float to = progress();
    // The sweep keeps its end from before the wrap: from 1.9 s, a step of 0.2 s in a 2 s clip
    // sweeps 0.95 to 1.05, while the time becomes 0.1.
    if (m_isLooping) {
        m_time = Repeat(m_time, length);
        return {from, to};
    }

    m_time = Clamp(m_time, 0.0f, length);
    m_isPlaying = to < 1.0f;

    // The last sweep takes in an event at the very end.
    return {from, m_isPlaying ? to : std::numeric_limits<float>::max()};
}

}  // namespace hg
