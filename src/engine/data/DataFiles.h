#pragma once

#include "engine/base/Service.h"
#include "engine/data/Data.h"

#include <string>
#include <string_view>
#include <vector>

namespace hg {

/// The one door through which the game's own files are read. Paths are relative, with forward slashes,
/// and cannot leave the data folders. A file that is missing or unreadable is a `DataError` that names it.
class DataFiles final : public Service<DataFiles> {
public:
    /// The first folder that holds a file supplies it.
    explicit DataFiles(std::vector<std::string> folders) : m_folders(std::move(folders)) {}

    /// Lays another folder over the others.
    static void AddFolder(std::string folder);

    static bool Exists(std::string_view path);
    static std::string Read(std::string_view path);
    static Data ReadJson(std::string_view path);

    /// The files in and below `folder` whose names end with `extension`, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

private:
    /// Empty when no folder holds the file.
    static std::string Locate(std::string_view path);

    std::vector<std::string> m_folders;
};

}  // namespace hg
