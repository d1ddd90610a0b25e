#pragma once

#include <cstdint>
#include <string_view>

namespace hg {

/// FNV-1a, which can go on from an earlier `hash`. Saved games hold these numbers, so this must never change.
inline std::uint64_t Hash(std::string_view bytes, std::uint64_t hash = 0xCBF29CE484222325) {
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    return hash;
}

}  // namespace hg
