#pragma once

#include <filesystem>
#include <string_view>

namespace hg {

/// A new, empty folder that is removed with all it holds at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    /// Writes a file inside the folder, making the folders on the way, and returns its whole path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view contents) const;

private:
    std::filesystem::path m_path;
};

}  // namespace hg
