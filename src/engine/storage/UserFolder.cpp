/*
 * Does the file work of the user folder over POSIX calls and confines it to paths inside m_path.
 * Functions that act on a given path check it with RequireInside and run their work through
 * Attempt, which turns errno into an error code and lets an interceptor stage a failure instead.
 * ThrowOnError then makes the code a StorageError. Replace builds on these steps to write a
 * temporary file, sync it and rename it into place.
 */
#include "engine/storage/UserFolder.h"

#include "engine/base/Log.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace hg {
namespace {

namespace fs = std::filesystem;

/// Owns a file descriptor.
class OpenFile {
public:
    OpenFile() = default;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { Close(); }

    /// Without O_NONBLOCK, a pipe left in the place of a file would hang the game.
    bool Open(const fs::path& path, int flags) {
        m_descriptor = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
        return m_descriptor >= 0;
    }

    /// Fails with EFBIG rather than go on past the limit.
    bool ReadAll(std::string& contents, std::size_t limit) const {
        char buffer[16 * 1024];
        // The loop goes on at exactly the limit, so a file of that size still reaches the read
        // that returns 0. One more byte ends the loop and gives EFBIG.
        while (contents.size() <= limit) {
            const ssize_t count = read(m_descriptor, buffer, sizeof buffer);
            if (count <= 0)
                return count == 0;
            contents.append(buffer, count);
        }
        errno = EFBIG;
        return false;
    }

    bool WriteAll(std::string_view contents) const {
        while (!contents.empty()) {
            // A write may take only part: if 4 of 10 bytes go through, the next round offers the
            // other 6.
            const ssize_t count = write(m_descriptor, contents.data(), contents.size());
            if (count < 0)
                return false;
            contents.remove_prefix(count);
        }
        return true;
    }

    bool Sync() const { return fsync(m_descriptor) == 0; }
    // The descriptor is given up before close is called, so the destructor does not close it a
    // second time. Closing when nothing is open succeeds.
    bool Close() { return m_descriptor < 0 || close(std::exchange(m_descriptor, -1)) == 0; }

private:
    int m_descriptor = -1;
};

void ThrowOnError(std::error_code error, std::string_view action, const fs::path& path) {
    if (error)
        throw StorageError(fmt::format("Cannot {} {}: {}", action, path.string(), error.message()));
}

/// Makes a call of std::filesystem answer as a system call does.
bool Succeeded(std::error_code error) {
    errno = error.value();
    return !error;
}

bool IsMissing(std::error_code error) {
    // The second error arises when a parent in the path is a file, so nothing can exist below it.
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

}  // namespace

// parent_path strips the added separator again, and with it one that the caller may have given; an
// empty last element in m_path would make RequireInside refuse the files below. From /home/u, the
// path saves/../data gives /home/u/data.
UserFolder::UserFolder(const fs::path& path)
    : m_path((fs::current_path() / path / "").lexically_normal().parent_path()) {}

fs::path UserFolder::SystemDefault(const std::string& application) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", application.c_str()), SDL_free);
    if (!path)
        throw StorageError(fmt::format("Cannot find a folder for the user's data: {}", SDL_GetError()));
    return path.get();
}

const fs::path& UserFolder::Path() {
    return Instance().m_path;
}

fs::path UserFolder::PathOf(std::string_view name) {
    if (!IsPlainName(name))
        throw StorageError(fmt::format("\"{}\" cannot name a file or a folder", name));
    return Path() / name;
}

bool UserFolder::IsPlainName(std::string_view name) {
    // Unsigned, because the bytes of a UTF-8 letter beyond ASCII would be negative as signed char
    // and count as control characters.
    const auto isForbidden = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

bool UserFolder::Exists(const fs::path& path) {
    const UserFolder& self = Instance();
    self.RequireInside(path);
    const auto error = self.Attempt(FileOperation::Inspect, path, [&] { return access(path.c_str(), F_OK) == 0; });
    if (IsMissing(error))
        return false;
    ThrowOnError(error, "look for", path);
    return true;
}

bool UserFolder::IsFolder(const fs::path& path) {
    const UserFolder& self = Instance();
    self.RequireInside(path);
    struct stat status{};
    const auto error = self.Attempt(FileOperation::Inspect, path, [&] { return stat(path.c_str(), &status) == 0; });
    if (IsMissing(error))
        return false;
    ThrowOnError(error, "look for", path);
    return S_ISDIR(status.st_mode);
}

std::optional<std::string> UserFolder::Read(const fs::path& file) {
    const UserFolder& self = Instance();
    self.RequireInside(file);

    OpenFile source;
    const auto error = self.Attempt(FileOperation::Open, file, [&] { return source.Open(file, O_RDONLY); });
    if (IsMissing(error))
        return std::nullopt;
    ThrowOnError(error, "open", file);

    std::string contents;
    const auto readAll = [&] { return source.ReadAll(contents, MaxFileSize); };
    ThrowOnError(self.Attempt(FileOperation::Read, file, readAll), "read", file);
    return contents;
}

void UserFolder::Replace(const fs::path& file, std::string_view contents) {
    const UserFolder& self = Instance();
    self.RequireInside(file);
    // Read has the same limit, so a file that could not be read back is refused before the old one
    // is touched.
    if (contents.size() > MaxFileSize)
        ThrowOnError(std::make_error_code(std::errc::file_too_large), "write", file);
    // Only the user folder itself is made here. A file in a subfolder needs CreateFolder first, or
    // opening the temporary fails.
    self.CreateFolders(self.m_path);

    // In the same folder as the file, so that the rename stays within one file system and replaces
    // the old file in a single step.
    const fs::path temporary = file.string() + ".tmp";
    try {
        self.WriteAndSync(temporary, contents);
        Rename(temporary, file);
    } catch (const StorageError&) {
        unlink(temporary.c_str());
        throw;
    }
}

void UserFolder::CreateFolder(const fs::path& folder) {
    Instance().RequireInside(folder);
    Instance().CreateFolders(folder);
}

void UserFolder::Remove(const fs::path& path) {
    const UserFolder& self = Instance();
    self.RequireInside(path);
    const auto removeAll = [&] {
        std::error_code error;
        // remove_all does not count a missing path as an error, so removing twice is allowed.
        fs::remove_all(path, error);
        return Succeeded(error);
    };
    ThrowOnError(self.Attempt(FileOperation::Remove, path, removeAll), "remove", path);
}

void UserFolder::Rename(const fs::path& from, const fs::path& to) {
    const UserFolder& self = Instance();
    self.RequireInside(from);
    self.RequireInside(to);
    const auto move = [&] { return rename(from.c_str(), to.c_str()) == 0; };
    ThrowOnError(self.Attempt(FileOperation::Rename, to, move), "replace", to);
    self.SyncFolderOf(to);
}

void UserFolder::Intercept(Interceptor interceptor) {
    Instance().m_interceptor = std::move(interceptor);
}

/// The call answers false, with errno set, when it fails.
template <class SystemCall>
std::error_code UserFolder::Attempt(FileOperation operation, const fs::path& path, SystemCall call) const {
    if (const std::errc staged = m_interceptor ? m_interceptor(operation, path) : std::errc(); staged != std::errc())
        return std::make_error_code(staged);
    // errno is read right after the call, before anything else can overwrite it.
    return call() ? std::error_code() : std::error_code(errno, std::generic_category());
}

// Compares whole elements, not text. With /u/data as m_path, /u/data/a/b leaves a and b, which
// pass; /u/database differs at its last element, /u/data/../x leaves a dot-dot, and /u/data leaves
// nothing, so Remove cannot take the folder itself.
void UserFolder::RequireInside(const fs::path& path) const {
    const auto [ownRest, rest] = std::mismatch(m_path.begin(), m_path.end(), path.begin(), path.end());
    const auto isPlain = [](const fs::path& name) { return IsPlainName(name.native()); };
    if (ownRest != m_path.end() || rest == path.end() || !std::all_of(rest, path.end(), isPlain))
        throw StorageError(fmt::format("{} is not inside {}", path.string(), m_path.string()));
}

void UserFolder::CreateFolders(const fs::path& folder) const {
    std::error_code error;
    if (fs::is_directory(folder, error))
        return;
    const auto createAll = [&] {
        fs::create_directories(folder, error);
        return Succeeded(error);
    };
    ThrowOnError(Attempt(FileOperation::CreateFolder, folder, createAll), "create", folder);
    SyncFolderOf(folder);
}

void UserFolder::WriteAndSync(const fs::path& file, std::string_view contents) const {
    const auto step = [&](FileOperation operation, auto call) {
        ThrowOnError(Attempt(operation, file, call), "write", file);
    };
    OpenFile target;
    // O_TRUNC empties a leftover from an interrupted write, and O_NOFOLLOW makes a symbolic link
    // of that name an error instead of writing through it.
    step(FileOperation::Create, [&] { return target.Open(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW); });
    step(FileOperation::Write, [&] { return target.WriteAll(contents); });
    // Must precede the rename in Replace: otherwise a power cut could leave the new name with
    // contents that never reached the disk.
    step(FileOperation::Sync, [&] { return target.Sync(); });
    // Closed here and not left to the destructor, which would drop an error that close reports.
    step(FileOperation::Close, [&] { return target.Close(); });
}

/// Makes a new name outlast a power cut. The change itself has been made by now, so calling it a failure would
/// mislead the caller about which file is in place.
void UserFolder::SyncFolderOf(const fs::path& path) const {
    const fs::path folder = path.parent_path();
    OpenFile entries;
    const auto sync = [&] { return entries.Open(folder, O_RDONLY | O_DIRECTORY) && entries.Sync(); };
    if (const std::error_code error = Attempt(FileOperation::SyncFolder, folder, sync))
        Log::Warning("Cannot sync {}: {}", folder.string(), error.message());
}

}  // namespace hg
