/*
 * Picks a clip from a list and plays it at a random volume, on a given source, on the shared 2D
 * source or at a point in the scene. Each way of playing selects through SelectClip with the same
 * m_LastClipPlayed. Only playing on a given source also sets the group and varies the pitch.
 */
#include "framework/core/sound/SoundPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/data/Type.h"
#include "framework/core/sound/AudioUtils.h"

namespace hg {

void SoundPlayer::Describe(Type<SoundPlayer>& type) {
    type.Field("m_Clips", &SoundPlayer::m_Clips);
    type.Field("m_TargetGroup", &SoundPlayer::m_TargetGroup);
    type.Field("m_VolumeRange", &SoundPlayer::m_VolumeRange);
    type.Field("m_PitchRange", &SoundPlayer::m_PitchRange);
    type.Field("m_VolumeMultiplier", &SoundPlayer::m_VolumeMultiplier);
    type.State("m_LastClipPlayed", &SoundPlayer::m_LastClipPlayed);
}

void SoundPlayer::Play(ItemSelection::Method selectionMethod, const Ref<AudioSource>& audioSource, float volume) {
    if (!audioSource || ClipCount() == 0)
        return;
    audioSource->SetGroup(m_TargetGroup);
    // Brings an index that doesn't fit the list back into range: with 4 clips, -1 or 7 becomes 3.
    if (m_LastClipPlayed < 0 || m_LastClipPlayed >= ClipCount())
        m_LastClipPlayed = ClipCount() - 1;

    const Ref<AudioClip> clip = SelectClip(selectionMethod);
    const float loudness = GetVolume() * volume;
    audioSource->SetPitch(Random::ForSounds().Range(m_PitchRange.x, m_PitchRange.y));
    audioSource->PlayOneShot(clip, loudness);
}

void SoundPlayer::Play(const Ref<AudioSource>& audioSource, float volume) {
    Play(ItemSelection::Method::RandomExcludeLast, audioSource, volume);
}

void SoundPlayer::Play2D(ItemSelection::Method selectionMethod, float volume) {
    const Ref<AudioClip> clip = SelectClip(selectionMethod);
    if (const Ref<AudioUtils> shared = AudioUtils::Instance(); shared && clip)
        shared->Play2D(clip, GetVolume() * volume);
}

void SoundPlayer::PlayAtPosition(ItemSelection::Method selectionMethod, Vector3 position, float volume) {
    if (const Ref<AudioClip> clip = SelectClip(selectionMethod))
        Audio::PlayAt(clip, position, GetVolume() * volume);
}

float SoundPlayer::GetVolume() const {
    // Draws anew on each call. A range of 0.8 to 1 with a multiplier of 0.5 gives 0.4 to 0.5,
    // which callers scale by their own volume.
    return Random::ForSounds().Range(m_VolumeRange.x, m_VolumeRange.y) * m_VolumeMultiplier;
}

Ref<AudioClip> SoundPlayer::SelectClip(ItemSelection::Method selectionMethod) {
    const Ref<AudioClip>* clip =
        ItemSelection::Select(m_Clips.List(), m_LastClipPlayed, selectionMethod, Random::ForSounds());
    // No selection becomes an empty Ref, which Play2D and PlayAtPosition test before playing.
    return clip ? *clip : nullptr;
}

}  // namespace hg
