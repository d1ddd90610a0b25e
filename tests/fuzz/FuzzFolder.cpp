/*
 * Gives a fuzzer a temporary folder tree and stops the process when the code under test touches
 * anything in it but the user's folder. Two guards work together: one looks at the path of each
 * file operation as it is made, the other compares listings of the tree from before and after an
 * input. The listing must be renewed whenever the fuzzer itself writes a file, or its own work
 * would be reported.
 */
#include "fuzz/FuzzFolder.h"

#include "engine/storage/UserFolder.h"
#include "support/ProjectFolder.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

namespace hg {
namespace {

// Aborts instead of throwing, since a catch in the code under test could swallow an exception. The
// fuzzer sees a crash and can keep the input.
[[noreturn]] void Stop(const std::string& why) {
    std::fputs(fmt::format("Written outside the user's folder: {}\n", why).c_str(), stderr);
    std::abort();
}

// Expects `folder` in canonical form. For /t/user, the path /t/user/a gives "a" and is inside,
// while /t/data/a gives "../data/a" and is not. An empty result means that the two have no common
// base.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const std::filesystem::path relative = std::filesystem::weakly_canonical(path).lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

FuzzFolder::FuzzFolder() {
    std::random_device random;
    m_root = std::filesystem::temp_directory_path() / fmt::format("hollowgrin-fuzz-{:08x}{:08x}", random(), random());
    m_user = m_root / "user";
    m_data = m_root / "data";
    std::filesystem::create_directories(m_user);
    std::filesystem::create_directories(m_data);
    std::filesystem::create_directories(m_root / "work");
    // Resolves links in the temporary path, which works only once the folder exists. Both
    // subfolders are then built again from the result, because later checks compare paths as they
    // are written.
    m_root = std::filesystem::canonical(m_root);
    m_user = m_root / "user";
    m_data = m_root / "data";
    // A relative path that the game takes for one inside the user's folder would land here.
    std::filesystem::current_path(m_root / "work");
    m_outside = ListOutside();
}

FuzzFolder::~FuzzFolder() {
    // With an error code a failed removal does not throw, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

EngineOptions FuzzFolder::Options() const {
    EngineOptions options;
    options.DataFolders = {m_data.string(), (ProjectFolder() / "data").string(),
                           (BuildFolder() / "built-data").string()};
    options.UserFolder = m_user.string();
    return options;
}

void FuzzFolder::WriteData(const std::filesystem::path& name, std::string_view contents) {
    const std::filesystem::path file = m_data / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(contents.data(), std::streamsize(contents.size()));
    // The stream above is a temporary and already closed, so the listing sees the file's full
    // size.
    m_outside = ListOutside();
}

void FuzzFolder::Check() {
    const Listing now = ListOutside();
    if (now != m_outside) {
        for (const auto& [path, size] : now)
            if (!m_outside.contains(path) || m_outside.at(path) != size)
                Stop(path.string());
        Stop("something was removed");
    }
    // Removes the contents but keeps the folder itself, which a running engine goes on using.
    for (const auto& entry : std::filesystem::directory_iterator(m_user))
        std::filesystem::remove_all(entry.path());
}

void FuzzFolder::Watch() const {
    UserFolder::Intercept([user = m_user](FileOperation, const std::filesystem::path& path) {
        if (!IsInside(path, user))
            Stop(path.string());
        return std::errc{};
    });
}

FuzzFolder& TheFuzzFolder() {
    static FuzzFolder folder;
    return folder;
}

FuzzGame& TheFuzzGame(void (*start)()) {
    static FuzzFolder& folder = TheFuzzFolder();
    // Runs once, so the `start` of a later call is ignored.
    static FuzzGame* const game = [start] {
        FuzzGame* const made = new FuzzGame(folder);
        start();
        return made;
    }();
    return *game;
}

FuzzFolder::Listing FuzzFolder::ListOutside() const {
    Listing listing;
    for (auto entry = std::filesystem::recursive_directory_iterator(m_root);
         entry != std::filesystem::recursive_directory_iterator(); ++entry) {
        if (entry->path() == m_user) {
            // Without this the next step would go down into the user's folder, where changes are
            // allowed.
            entry.disable_recursion_pending();
            continue;
        }
        listing.emplace(entry->path(), entry->is_regular_file() ? entry->file_size() : 0);
    }
    return listing;
}

}  // namespace hg
