/*
 * Builds a clip from finished tracks or from data. Loading first keeps the tracks as written;
 * OnLoaded then reads them into AnimationTracks and fits the length to them and the events.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/data/Type.h"

#include <algorithm>

namespace hg {

void FromData(AnimationEvent& event, const Data& data) {
    const Data::List& parts = data.AsList();
    if (parts.size() != 2)
        throw DataError("expected [seconds, call]");
    event = {parts[0].AsFloat(), parts[1]};
}

Data ToData(const AnimationEvent& event) {
    return Data::List{event.Time, event.Call};
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("Length", &AnimationClip::m_length);
    type.Field("Tracks", &AnimationClip::m_writtenTracks);
    type.Field("Events", &AnimationClip::m_events);
}

AnimationClip::AnimationClip(std::vector<AnimationTrack> tracks) : m_tracks(std::move(tracks)) {
    StretchToFit();
}

void AnimationClip::OnLoaded() {
    for (const auto& [address, keys] : m_writtenTracks)
        m_tracks.push_back(InField(address, [&] { return AnimationTrack::Read(address, keys); }));
    m_writtenTracks.clear();
    StretchToFit();
}

// The length can only grow: a written 1 with a last key at 1.5 and an event at 2 becomes 2. The
// lower bound keeps divisions by the length finite, as in Animator::Advance. Each track needs at
// least one key here.
void AnimationClip::StretchToFit() {
    constexpr float ShortestLength = 0.001f;
    m_length = std::max(m_length, ShortestLength);
    for (const AnimationTrack& track : m_tracks)
        m_length = std::max(m_length, track.Times.back());
    for (const AnimationEvent& event : m_events)
        m_length = std::max(m_length, event.Time);
}

}  // namespace hg
