#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace hg {

/// Encoded values by key: what a save file and the preference file hold.
using KeyedEntries = std::map<std::string, std::string, std::less<>>;

/// A missing file has no entries. Throws StorageError when the file cannot be read or its checksum does not match.
KeyedEntries ReadKeyedFile(const std::filesystem::path& file);

/// Replaces the file in one step, or throws StorageError and leaves the old one.
void WriteKeyedFile(const std::filesystem::path& file, const KeyedEntries& entries);

}  // namespace hg
