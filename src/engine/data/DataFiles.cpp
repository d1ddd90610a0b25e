/*
 * Finds and reads files by relative path across a shared list of folders. Locate takes the first
 * folder that has the file and returns an empty string when none has; Exists and Read both rest on
 * it. A failed read leaves as a DataError that names the path asked for.
 */
#include "engine/data/DataFiles.h"

#include "engine/data/Json.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace hg {
namespace {

namespace fs = std::filesystem;

// Whole components are compared, so "a..b" passes and "a/../b" does not.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

std::string ReadWhole(const std::string& file) {
    if (file.empty())
        throw DataError("no such file");
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    // On failure file_size returns a huge value, so it must not be used as the length.
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream.read(bytes.data(), std::ssize(bytes)))
        throw DataError("the file cannot be read");
    return bytes;
}

}  // namespace

void DataFiles::AddFolder(std::string folder) {
    std::vector<std::string>& folders = Instance().m_folders;
    // Folders added later are searched first and so override earlier ones.
    folders.insert(folders.begin(), std::move(folder));
}

bool DataFiles::Exists(std::string_view path) {
    return !Locate(path).empty();
}

std::string DataFiles::Read(std::string_view path) {
    return InFile(path, [&] { return ReadWhole(Locate(path)); });
}

Data DataFiles::ReadJson(std::string_view path) {
    return InFile(path, [&] { return ParseJson(Read(path)); });
}

std::vector<std::string> DataFiles::List(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder))
        return {};
    // A path found in several folders is listed once, and the result is sorted.
    std::set<std::string> paths;
    for (const fs::path root : Instance().m_folders) {
        std::error_code missing;
        // A folder missing under this root gives an empty loop, not an exception.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            std::string path = entry.path().lexically_relative(root).generic_string();
            if (entry.is_regular_file() && path.ends_with(extension))
                paths.insert(std::move(path));
        }
    }
    return {paths.begin(), paths.end()};
}

std::string DataFiles::Locate(std::string_view path) {
    if (!StaysInside(path))
        return {};
    for (const fs::path root : Instance().m_folders) {
        std::error_code missing;
        if (fs::is_regular_file(root / path, missing))
            return root / path;
    }
    return {};
}

}  // namespace hg
