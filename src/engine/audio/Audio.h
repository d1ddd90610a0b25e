#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/base/Ref.h"
#include "engine/base/Service.h"
#include "engine/base/Vector.h"

#include <memory>
#include <vector>

namespace hg {

class AudioClip;
class AudioGroup;
class AudioListener;
class SoundDevice;
struct Pose;
struct Sound;

/// Keeps time for every sound that is playing, and gives the device's voices to the most audible of them.
class Audio final : public Service<Audio> {
public:
    /// How many sounds can be heard at once.
    static constexpr std::size_t VoiceCount = 32;

    explicit Audio(AudioOutput output);
    ~Audio();

    /// The listener's volume, clamped to 0..1. It outlasts scene loads.
    static float MasterVolume() { return Instance().m_masterVolume; }
    static void SetMasterVolume(float volume);

    /// Plays a clip once at a place in the world, without a source. An empty clip is ignored.
    static void PlayAt(const Ref<AudioClip>& clip, Vector3 position, float volume = 1.0f);

    /// Mixes the next `seconds` as samples of left (x) and right (y). Empty unless the output is `Loopback`.
    static std::vector<Vector2> Capture(float seconds);

    /// Moves every sound on by the frame's unscaled time.
    void Advance();

    /// Tells the device what is to be heard now.
    void Mix();

private:
    friend class AudioListener;
    friend class AudioSource;

    void Weigh(Sound& sound, const Pose& listener) const;

    std::unique_ptr<SoundDevice> m_device;  ///< Null in silence.
    std::vector<Sound> m_sounds;
    std::vector<const AudioListener*> m_listeners;
    Ref<AudioGroup> m_defaultGroup;
    float m_masterVolume = 1.0f;
};

void RegisterAudioComponents();

}  // namespace hg
