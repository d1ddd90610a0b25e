#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <span>
#include <string_view>

namespace hg {

/// Turns an Ogg Vorbis file in memory into interleaved 16-bit samples. The bytes must outlast it.
class OggDecoder {
public:
    /// Throws a `DataError` unless the bytes are a mono or stereo sound of some length.
    explicit OggDecoder(std::string_view encoded);
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    int Channels() const { return m_file.vi->channels; }
    int SampleRate() const { return static_cast<int>(m_file.vi->rate); }

    /// Of all channels together.
    std::size_t SampleCount() const { return static_cast<std::size_t>(m_frameCount * Channels()); }

    /// Seconds.
    float Length() const { return static_cast<float>(m_frameCount) / static_cast<float>(SampleRate()); }

    void Seek(double seconds);

    /// Returns how many samples it wrote: fewer than asked for only at the end, or where the file is damaged.
    std::size_t Read(std::span<std::int16_t> samples);

private:
    static std::size_t ReadBytes(void* to, std::size_t size, std::size_t count, void* decoder);
    static int SeekBytes(void* decoder, ogg_int64_t offset, int origin);
    static long TellBytes(void* decoder);

    std::string_view m_encoded;
    std::size_t m_cursor = 0;
    std::int64_t m_frameCount = 0;
    OggVorbis_File m_file{};
};

}  // namespace hg
