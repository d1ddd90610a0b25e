/*
 * Creates a uniquely named folder, writes files into it, and deletes the whole tree on
 * destruction.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace hg {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X's in this buffer, so the string must be writable and is kept as
    // the path only afterwards.
    std::string path = std::filesystem::temp_directory_path() / "hollowgrin-test-XXXXXX";
    if (!mkdtemp(path.data()))
        throw std::runtime_error("Cannot create " + path);
    m_path = path;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error instead of an exception, since one thrown from a destructor would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name, std::string_view contents) const {
    std::filesystem::path path = m_path / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

}  // namespace hg
