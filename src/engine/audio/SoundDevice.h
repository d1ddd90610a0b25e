#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Voice.h"

#include <AL/alc.h>

#include <unordered_map>
#include <vector>

namespace hg {

/// The OpenAL device with its voices, and the short clips that have been heard so far, decoded.
class SoundDevice {
public:
    /// Null for silence, and when there is no such output.
    static std::unique_ptr<SoundDevice> Open(AudioOutput output, std::size_t voiceCount);

    SoundDevice(ALCdevice& device, ALCcontext& context, bool isLoopback, std::size_t voiceCount);
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// Keeps the sound's voice in step with it. One without a voice gets one, and is heard from where it has got to.
    void Play(Sound& sound);

    std::vector<Vector2> Capture(float seconds);

private:
    Voice* FreeVoice();
    ALuint BufferOf(const AudioClip& clip);

    ALCdevice& m_device;
    ALCcontext& m_context;
    bool m_isLoopback;
    std::vector<Voice> m_voices;
    std::unordered_map<const AudioClip*, ALuint> m_buffers;
};

}  // namespace hg
