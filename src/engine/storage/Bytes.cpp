/*
 * Puts a length before each text, lowest seven bits first, with the top bit of a byte set while
 * more follow. Reads of both integers and texts go through `Take`, which checks the bounds.
 */
#include "engine/storage/Bytes.h"

#include "engine/storage/StorageError.h"

namespace hg {
namespace {

constexpr int LengthBitsPerByte = 7;
constexpr int MaxLengthBytes = 5;
constexpr std::uint8_t LengthBits = 0x7F;
constexpr std::uint8_t MoreFollows = 0x80;

}  // namespace

void ByteWriter::WriteText(std::string_view text) {
    std::size_t length = text.size();
    // A length of 300 becomes 0xAC, 0x02: its low bits are 44, plus the flag 172, and 300 >> 7
    // leaves 2.
    for (; length > LengthBits; length >>= LengthBitsPerByte)
        Write<std::uint8_t>((length & LengthBits) | MoreFollows);
    Write<std::uint8_t>(length);
    m_bytes += text;
}

std::string_view ByteReader::ReadText() {
    std::uint64_t length = 0;
    for (int index = 0; index < MaxLengthBytes; ++index) {
        const auto byte = Read<std::uint8_t>();
        length |= static_cast<std::uint64_t>(byte & LengthBits) << (index * LengthBitsPerByte);
        if (!(byte & MoreFollows))
            return Take(length);
    }
    throw StorageError("The length of a text never ends");
}

std::string_view ByteReader::Take(std::uint64_t count) {
    if (count > m_rest.size())
        throw StorageError("The data ends too early");
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return taken;
}

}  // namespace hg
