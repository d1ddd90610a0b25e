#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace hg {

/// Plays its own clip, and any number of one-shots over it. Its settings apply at once to all that it is playing.
/// Sounds run in unscaled time, so they go on while the game is paused. A source that is not running plays nothing,
/// and an idle one costs nothing.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Starts the source's clip from its beginning. Without a clip nothing happens.
    void Play();

    /// Plays a clip once, over whatever is playing. `volume` multiplies the source's. An empty clip is ignored.
    void PlayOneShot(const Ref<AudioClip>& clip, float volume = 1.0f);

    // These three take in the one-shots too. A sound that is started during a pause plays.
    void Stop();
    void Pause();
    void Resume();

    /// Whether the clip or a one-shot is under way and not paused, audibly or not.
    bool IsPlaying() const;

    /// Seconds into the source's own clip; 0 when that is stopped.
    float PlayTime() const;

    /// Changing the clip stops the old one.
    Ref<AudioClip> Clip() const { return m_clip; }
    void SetClip(const Ref<AudioClip>& clip);

    /// Clamped to 0..1.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);

    /// Also the speed; clamped to 0.01..4.
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);

    /// 0 is heard the same everywhere, 1 comes from the object's position.
    float SpatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float blend);

    /// Metres within which the sound is at its full volume. Beyond, it halves with each doubling of the distance.
    float MinDistance() const { return m_minDistance; }
    void SetMinDistance(float metres) { m_minDistance = metres; }

    /// Metres at which the sound has faded out altogether.
    float MaxDistance() const { return m_maxDistance; }
    void SetMaxDistance(float metres) { m_maxDistance = metres; }

    /// Applies to the source's own clip only.
    bool IsLooping() const { return m_isLooping; }
    void SetLooping(bool looping) { m_isLooping = looping; }

    bool IsMuted() const { return m_isMuted; }
    void SetMuted(bool muted) { m_isMuted = muted; }

    /// Empty means the default group of the game's mixer.
    Ref<AudioGroup> Group() const { return m_group; }
    void SetGroup(const Ref<AudioGroup>& group) { m_group = group; }

    bool PlaysOnEnable() const { return m_playsOnEnable; }
    void SetPlayOnEnable(bool plays) { m_playsOnEnable = plays; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void StopOwnClip();
    void SetPaused(bool paused);

    Ref<AudioClip> m_clip;
    Ref<AudioGroup> m_group;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    float m_spatialBlend = 0.0f;
    float m_minDistance = 1.0f;
    float m_maxDistance = 500.0f;
    bool m_isLooping = false;
    bool m_isMuted = false;
    bool m_playsOnEnable = false;
};

}  // namespace hg
