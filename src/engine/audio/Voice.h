#pragma once

#include "engine/audio/OggDecoder.h"
#include "engine/audio/Sound.h"

#include <AL/al.h>

#include <array>
#include <optional>

namespace hg {

/// One OpenAL source. It plays a whole buffer, or streams a clip through a ring of small ones.
class Voice {
public:
    Voice();
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // Both begin at the sound's time.
    VoiceLease Play(const Sound& sound, ALuint buffer);
    VoiceLease Stream(const Sound& sound);

    /// Takes over the sound's gain, pitch and direction, and keeps a stream fed.
    void Follow(const Sound& sound);

    /// Ends the lease, but lets what the device still holds play to its end.
    void RingOut();

    bool IsLeased() const { return m_isLeased; }
    bool IsSounding() const;

private:
    /// Together about two seconds, which carry a stream through a scene load.
    static constexpr std::size_t ChunkCount = 8;
    static constexpr std::size_t ChunkFrames = 12288;

    VoiceLease Lease();
    void Stop();
    void Feed(bool isLooping);
    bool QueueChunk(bool isLooping);
    ALint Read(ALenum property) const;

    ALuint m_source = 0;
    bool m_isLeased = false;
    std::optional<OggDecoder> m_stream;
    std::array<ALuint, ChunkCount> m_chunks{};
    std::size_t m_nextChunk = 0;
};

/// Hands OpenAL samples that came from `decoder`.
void FillBuffer(ALuint buffer, const OggDecoder& decoder, std::span<const std::int16_t> samples);

}  // namespace hg
