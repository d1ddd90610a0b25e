#pragma once

#include "engine/animation/AnimationTrack.h"
#include "engine/data/Asset.h"
#include "engine/data/Data.h"

#include <map>
#include <span>

namespace hg {

/// A call that is made when playback passes a moment. Data writes it as `[seconds, call]`.
struct AnimationEvent {
    float Time = 0.0f;
    Data Call;  ///< Written like one call of a hook, as seen from the animated object.
};

void FromData(AnimationEvent& event, const Data& data);
Data ToData(const AnimationEvent& event);

/// Tracks and events, from a model ("models/gaunt.glb#Walk") or from JSON. It fits any objects of the right names.
class AnimationClip final : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);

    AnimationClip() = default;
    explicit AnimationClip(std::vector<AnimationTrack> tracks);

    /// Seconds; never 0, even for a single pose.
    float Length() const { return m_length; }

    std::span<const AnimationTrack> Tracks() const { return m_tracks; }
    std::span<const AnimationEvent> Events() const { return m_events; }

private:
    void OnLoaded() override;
    void StretchToFit();

    float m_length = 0.0f;
    std::vector<AnimationTrack> m_tracks;
    std::vector<AnimationEvent> m_events;
    std::map<std::string, Data> m_writtenTracks;  ///< Only while loading.
};

}  // namespace hg
