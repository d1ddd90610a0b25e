#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace hg {

/// Builds a binary stream. Integers are little-endian; a text follows its length, written seven bits to a byte.
class ByteWriter {
public:
    template <std::integral T>
    void Write(T value) {
        for (std::size_t byte = 0; byte < sizeof(T); ++byte)
            m_bytes += static_cast<char>(static_cast<std::uint64_t>(value) >> (8 * byte));
    }

    void WriteText(std::string_view text);

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

/// Reads such a stream without trusting it: it allocates nothing, and running off the end throws StorageError.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_rest(bytes) {}

    template <std::integral T>
    T Read() {
        std::uint64_t value = 0;
        const std::string_view bytes = Take(sizeof(T));
        for (std::size_t byte = 0; byte < sizeof(T); ++byte)
            value |= std::uint64_t{static_cast<std::uint8_t>(bytes[byte])} << (8 * byte);
        return static_cast<T>(value);
    }

    /// The text points into the stream.
    std::string_view ReadText();

    std::size_t Remaining() const { return m_rest.size(); }

private:
    std::string_view Take(std::uint64_t count);

    std::string_view m_rest;
};

}  // namespace hg
