#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace hg {

/// Stands in for the user's folder, so that a tool neither sees nor harms anyone's saves.
class ScratchFolder {
public:
    ScratchFolder() {
        if (!mkdtemp(m_path.data()))
            throw std::runtime_error("cannot create " + m_path);
    }

    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path = std::filesystem::temp_directory_path() / "hollowgrin-XXXXXX";
};

}  // namespace hg
