/*
 * Stores keys and values as a signature, a checksum and a body of alternating texts, which is
 * itself written as one text. Reading checks all of that, and that nothing follows the body,
 * before it splits the body into entries. Writing assembles the whole file in memory and hands it
 * to `UserFolder::Replace` in one call.
 */
#include "engine/storage/KeyedFile.h"

#include "engine/storage/Bytes.h"
#include "engine/storage/UserFolder.h"

#include <fmt/core.h>

#include <array>

namespace hg {
namespace {

constexpr std::string_view Signature = "Keyed values 1";

// Entry n is what eight single-bit steps make of the byte n, so `Crc32` needs one lookup per byte.
constexpr std::array<std::uint32_t, 256> CrcTable = [] {
    constexpr std::uint32_t Polynomial = 0xEDB88320;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = byte;
        for (int bit = 0; bit < 8; ++bit)
            table[byte] = (table[byte] >> 1) ^ (table[byte] & 1 ? Polynomial : 0);
    }
    return table;
}();

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = ~0u;
    for (const char byte : bytes)
        crc = (crc >> 8) ^ CrcTable[static_cast<std::uint8_t>(crc ^ byte)];
    return ~crc;
}

KeyedEntries Decode(std::string_view bytes) {
    ByteReader file(bytes);
    if (file.ReadText() != Signature)
        throw StorageError("It is not a file of keyed values");
    const auto checksum = file.Read<std::uint32_t>();
    const std::string_view body = file.ReadText();
    if (Crc32(body) != checksum || file.Remaining() > 0)
        throw StorageError("Its checksum does not match");

    KeyedEntries entries;
    for (ByteReader reader(body); reader.Remaining() > 0;) {
        // Read in its own statement, because the order in which a call's arguments are evaluated
        // is not fixed.
        const std::string_view key = reader.ReadText();
        entries.emplace(key, reader.ReadText());
    }
    return entries;
}

}  // namespace

KeyedEntries ReadKeyedFile(const std::filesystem::path& file) {
    // Stands outside the `try`, so an error from the read itself is not reported as damage.
    const std::optional<std::string> bytes = UserFolder::Read(file);
    try {
        return bytes ? Decode(*bytes) : KeyedEntries();
    } catch (const StorageError& error) {
        throw StorageError(fmt::format("{} is damaged. {}", file.string(), error.what()));
    }
}

void WriteKeyedFile(const std::filesystem::path& file, const KeyedEntries& entries) {
    ByteWriter body;
    for (const auto& [key, value] : entries) {
        body.WriteText(key);
        body.WriteText(value);
    }

    ByteWriter whole;
    whole.WriteText(Signature);
    whole.Write(Crc32(body.Bytes()));
    whole.WriteText(body.Bytes());
    UserFolder::Replace(file, whole.Bytes());
}

}  // namespace hg
