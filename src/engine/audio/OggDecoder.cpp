/*
 * Lets vorbisfile read a sound from memory by posing as a file. The library calls `ReadBytes`,
 * `SeekBytes` and `TellBytes` with the decoder as their data source, and these move a cursor over
 * the encoded bytes. Opening checks the format, after which `Seek` and `Read` work on decoded
 * samples.
 */
#include "engine/audio/OggDecoder.h"

#include "engine/data/DataError.h"

#include <bit>

namespace hg {

OggDecoder::OggDecoder(std::string_view encoded) : m_encoded(encoded) {
    // The library keeps `this` for its callbacks, so the decoder must stay at one address. There
    // is no close callback, as the bytes belong to the caller.
    if (ov_open_callbacks(this, &m_file, nullptr, 0, {&ReadBytes, &SeekBytes, nullptr, &TellBytes}) != 0)
        throw DataError("not an Ogg Vorbis sound");

    m_frameCount = ov_pcm_total(&m_file, -1);
    if (m_frameCount <= 0 || Channels() > 2 || ov_streams(&m_file) != 1) {
        // The destructor does not run when a constructor throws, so the opened file is cleared
        // here.
        ov_clear(&m_file);
        throw DataError("expected one mono or stereo sound that is not empty");
    }
}

OggDecoder::~OggDecoder() {
    ov_clear(&m_file);
}

void OggDecoder::Seek(double seconds) {
    ov_time_seek(&m_file, seconds);
}

std::size_t OggDecoder::Read(std::span<std::int16_t> samples) {
    constexpr int IsBigEndian = std::endian::native == std::endian::big;
    constexpr int IsSigned = 1;

    std::span<std::int16_t> rest = samples;
    // One `ov_read` may return far less than was asked for, so it is repeated until the span is
    // full.
    while (!rest.empty()) {
        const long bytes = ov_read(&m_file, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                                   IsBigEndian, sizeof(std::int16_t), IsSigned, nullptr);
        if (bytes <= 0)
            break;
        rest = rest.subspan(static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    }
    return samples.size() - rest.size();
}

std::size_t OggDecoder::ReadBytes(void* to, std::size_t size, std::size_t count, void* decoder) {
    OggDecoder& self = *static_cast<OggDecoder*>(decoder);
    const std::size_t copied = self.m_encoded.copy(static_cast<char*>(to), size * count, self.m_cursor);
    self.m_cursor += copied;
    return copied / size;
}

int OggDecoder::SeekBytes(void* decoder, ogg_int64_t offset, int origin) {
    OggDecoder& self = *static_cast<OggDecoder*>(decoder);
    const ogg_int64_t size = std::ssize(self.m_encoded);
    if (origin != SEEK_SET)
        offset += origin == SEEK_END ? size : TellBytes(decoder);
    // The end itself is allowed: in 1000 bytes, `SEEK_END` with 0 gives 1000. A cursor past it
    // would make the `copy` in `ReadBytes` throw.
    if (offset < 0 || offset > size)
        return -1;
    self.m_cursor = static_cast<std::size_t>(offset);
    return 0;
}

long OggDecoder::TellBytes(void* decoder) {
    return static_cast<long>(static_cast<OggDecoder*>(decoder)->m_cursor);
}

}  // namespace hg
