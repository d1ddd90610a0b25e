/*
 * Plays sounds through OpenAL, on the sound card or into memory. `Open` yields a device with a
 * fixed set of voices, or null, which means silence. In each mix `Play` either updates the voice
 * that a sound holds or leases it a free one, fed from a shared buffer if the clip is short and by
 * streaming if it is long.
 */
#include "engine/audio/SoundDevice.h"

#include "engine/base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace hg {
namespace {

constexpr int LoopbackRate = 48000;

/// Seconds. A longer clip is streamed, since decoding it whole would hold up a frame.
constexpr float LongestBufferedClip = 4.0f;

// The attributes are pairs of key and value, ended by a 0. Stereo floats match the `Vector2`
// samples that `Capture` has filled.
ALCcontext* CreateContext(ALCdevice* device, bool isLoopback) {
    // clang-format off
    constexpr ALCint LoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY, LoopbackRate, 0};
    // clang-format on
    return alcCreateContext(device, isLoopback ? LoopbackFormat : nullptr);
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open(AudioOutput output, std::size_t voiceCount) {
    if (output == AudioOutput::Silence)
        return nullptr;

    const bool isLoopback = output == AudioOutput::Loopback;
    if (ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr)) {
        if (ALCcontext* context = CreateContext(device, isLoopback)) {
            // OpenAL calls act on the current context, so this comes before the constructor, which
            // already makes one.
            alcMakeContextCurrent(context);
            return std::make_unique<SoundDevice>(*device, *context, isLoopback, voiceCount);
        }
        alcCloseDevice(device);
    }
    Log::Info("There is no sound device; the game will be silent.");
    return nullptr;
}

SoundDevice::SoundDevice(ALCdevice& device, ALCcontext& context, bool isLoopback, std::size_t voiceCount)
    : m_device(device), m_context(context), m_isLoopback(isLoopback), m_voices(voiceCount) {
    // Distance is already in a sound's gain, by which the voices are shared out.
    alDistanceModel(AL_NONE);
}

SoundDevice::~SoundDevice() {
    // The order matters: voices go first, because OpenAL refuses to delete a buffer that a source
    // still uses. Buffers need the context to be current, and the device can be closed only once
    // its context is gone.
    m_voices.clear();
    for (const auto& [clip, buffer] : m_buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(&m_context);
    alcCloseDevice(&m_device);
}

void SoundDevice::Play(Sound& sound) {
    if (sound.Lease) {
        // A sound that holds a voice keeps it, and only has its changes passed on. With no voice
        // to be had, a sound without one stays unheard and can try again at the next mix.
        sound.Lease->Follow(sound);
    } else if (Voice* voice = FreeVoice()) {
        // A clip of exactly 4 seconds is still buffered.
        const bool isLong = sound.Clip->Length() > LongestBufferedClip;
        sound.Lease = isLong ? voice->Stream(sound) : voice->Play(sound, BufferOf(*sound.Clip));
    }
}

std::vector<Vector2> SoundDevice::Capture(float seconds) {
    if (!m_isLoopback)
        return {};
    // Half a second gives 24000 elements, each a left and right pair, which is also the unit that
    // OpenAL counts in here. Negative times give none.
    std::vector<Vector2> samples(static_cast<std::size_t>(std::max(RoundToInt(seconds * LoopbackRate), 0)));
    alcRenderSamplesSOFT(&m_device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

// Prefers a voice that has fallen silent. Failing that, it takes one whose sound has ended but
// still rings out, cutting its tail short. Null means that every voice is leased.
Voice* SoundDevice::FreeVoice() {
    Voice* ringingOut = nullptr;
    for (Voice& voice : m_voices) {
        if (voice.IsLeased())
            continue;
        if (!voice.IsSounding())
            return &voice;
        ringingOut = &voice;
    }
    return ringingOut;
}

ALuint SoundDevice::BufferOf(const AudioClip& clip) {
    // A clip is decoded when it is first needed, and its buffer then serves every later playing
    // until the device is destroyed.
    const auto [place, isNew] = m_buffers.try_emplace(&clip);
    ALuint& buffer = place->second;
    if (isNew) {
        OggDecoder decoder(clip.Encoded());
        std::vector<std::int16_t> samples(decoder.SampleCount());
        decoder.Read(samples);
        alGenBuffers(1, &buffer);
        FillBuffer(buffer, decoder, samples);
    }
    return buffer;
}

}  // namespace hg
