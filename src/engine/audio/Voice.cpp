/*
 * Plays a sound on an OpenAL source, either from one whole buffer or as a stream that is decoded
 * piece by piece. Play and Stream first clear the source, then let Follow set it up, and hand back
 * a lease. Follow has to be called regularly while a stream runs, since each call tops up the
 * queue by at most one chunk.
 */
#include "engine/audio/Voice.h"

#include <AL/alext.h>

namespace hg {

Voice::Voice() {
    alGenSources(1, &m_source);
    alGenBuffers(ChunkCount, m_chunks.data());
    alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice() {
    alDeleteSources(1, &m_source);
    alDeleteBuffers(ChunkCount, m_chunks.data());
}

VoiceLease Voice::Play(const Sound& sound, ALuint buffer) {
    // Also drops an earlier stream, so that Follow does not feed it into this buffer.
    Stop();
    alSourcei(m_source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(m_source, AL_SEC_OFFSET, static_cast<float>(sound.Time));
    Follow(sound);
    alSourcePlay(m_source);
    return Lease();
}

VoiceLease Voice::Stream(const Sound& sound) {
    Stop();
    m_stream.emplace(sound.Clip->Encoded());
    if (sound.Time > 0.0)
        m_stream->Seek(sound.Time);
    // Queues the first chunk and starts the source, so the decoder must be in place and at its
    // time by now.
    Follow(sound);
    return Lease();
}

void Voice::Follow(const Sound& sound) {
    // Forced spatialising also reaches stereo buffers, which AL_AUTO_SOFT leaves alone.
    const bool isPositional = !sound.Source || sound.Source->SpatialBlend() > 0.0f;
    alSourcef(m_source, AL_GAIN, sound.Gain);
    alSourcef(m_source, AL_PITCH, sound.Pitch());
    alSourcei(m_source, AL_SOURCE_SPATIALIZE_SOFT, isPositional ? AL_TRUE : AL_AUTO_SOFT);

    // OpenAL is right-handed: its listener looks along -Z.
    alSource3f(m_source, AL_POSITION, sound.Direction.x, sound.Direction.y, -sound.Direction.z);

    // A looping source never marks its buffers as processed, which would stall the ring. Streams
    // loop in QueueChunk instead.
    alSourcei(m_source, AL_LOOPING, sound.IsLooping() && !m_stream);
    if (m_stream)
        Feed(sound.IsLooping());
}

void Voice::RingOut() {
    m_stream.reset();
    m_isLeased = false;
}

bool Voice::IsSounding() const {
    return Read(AL_SOURCE_STATE) == AL_PLAYING;
}

VoiceLease Voice::Lease() {
    m_isLeased = true;
    // Holds a bare pointer to this voice, so the voice must outlive the lease.
    return {this, [](Voice* voice) { voice->Stop(); }};
}

void Voice::Stop() {
    alSourceRewind(m_source);
    // Detaches a whole queue too, which OpenAL allows only once the source no longer plays. The
    // chunks are then free to refill.
    alSourcei(m_source, AL_BUFFER, 0);
    RingOut();
}

void Voice::Feed(bool isLooping) {
    // Asked first: a voice that runs dry after this is caught next time, with its played chunks gone.
    const bool wasSounding = IsSounding();
    std::array<ALuint, ChunkCount> played{};
    alSourceUnqueueBuffers(m_source, Read(AL_BUFFERS_PROCESSED), played.data());

    // One chunk a frame is far faster than it is played, and spreads the decoding out.
    const bool hasRoom = Read(AL_BUFFERS_QUEUED) < static_cast<ALint>(ChunkCount);
    // The source starts for a new stream, or again after running dry, but only once there is
    // something to play.
    if (hasRoom && QueueChunk(isLooping) && !wasSounding)
        alSourcePlay(m_source);
}

bool Voice::QueueChunk(bool isLooping) {
    std::array<std::int16_t, ChunkFrames * 2> storage;
    const std::span samples = std::span(storage).first(ChunkFrames * static_cast<std::size_t>(m_stream->Channels()));
    std::size_t count = m_stream->Read(samples);
    // A short read means the end of the clip. In stereo, 10000 of 24576 samples leave 14576 to
    // fill from the start, so the loop has no gap.
    if (count < samples.size() && isLooping) {
        m_stream->Seek(0.0);
        count += m_stream->Read(samples.subspan(count));
    }
    if (count == 0)
        return false;

    const ALuint chunk = m_chunks[m_nextChunk];
    // Chunks leave the queue in the order they joined it, so with room in the queue the next in
    // the ring is free.
    m_nextChunk = (m_nextChunk + 1) % ChunkCount;
    FillBuffer(chunk, *m_stream, samples.first(count));
    alSourceQueueBuffers(m_source, 1, &chunk);
    return true;
}

ALint Voice::Read(ALenum property) const {
    ALint value = 0;
    alGetSourcei(m_source, property, &value);
    return value;
}

void FillBuffer(ALuint buffer, const OggDecoder& decoder, std::span<const std::int16_t> samples) {
    const ALenum format = decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), decoder.SampleRate());
}

}  // namespace hg
