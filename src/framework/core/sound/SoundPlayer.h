#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/core/collections/ItemSelection.h"
#include "framework/core/collections/ReorderableArray.h"

namespace hg {

/// Plays one of several clips, a little differently each time. Without clips, or without a source, it plays nothing.
class SoundPlayer {
public:
    static void Describe(Type<SoundPlayer>& type);

    int ClipCount() const { return m_Clips.Count(); }
    SoundPlayer Clone() const { return *this; }

    /// Plays over whatever the source is playing, and leaves its own pitch and group on the source.
    void Play(ItemSelection::Method selectionMethod, const Ref<AudioSource>& audioSource, float volume = 1.0f);
    void Play(const Ref<AudioSource>& audioSource, float volume = 1.0f);

    // These two use neither the pitch nor the group.
    void Play2D(ItemSelection::Method selectionMethod = ItemSelection::Method::RandomExcludeLast, float volume = 1.0f);
    void PlayAtPosition(ItemSelection::Method selectionMethod, Vector3 position, float volume = 1.0f);

    /// A new draw each time.
    float GetVolume() const;

private:
    Ref<AudioClip> SelectClip(ItemSelection::Method selectionMethod);

    SoundClipList m_Clips;
    Ref<AudioGroup> m_TargetGroup;
    Vector2 m_VolumeRange{0.5f, 0.75f};
    Vector2 m_PitchRange{0.9f, 1.1f};
    float m_VolumeMultiplier = 1.0f;
    int m_LastClipPlayed = -1;
};

}  // namespace hg
