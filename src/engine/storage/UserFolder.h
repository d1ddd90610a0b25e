#pragma once

#include "engine/base/Service.h"
#include "engine/storage/StorageError.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace hg {

/// The steps at which the file system can let us down.
enum class FileOperation { Inspect, Open, Read, Create, Write, Sync, Close, Rename, SyncFolder, CreateFolder, Remove };

/// The user's data folder, and the only way to the files in it. A failure throws StorageError, and so does a path
/// that does not lie inside the folder: names read from a file must not lead anywhere else.
class UserFolder final : public Service<UserFolder> {
public:
    /// Asked before each operation. Answering with an error makes the operation fail with it; `{}` lets it go ahead.
    using Interceptor = std::function<std::errc(FileOperation, const std::filesystem::path&)>;

    static constexpr std::size_t MaxFileSize = std::size_t{16} << 20;  ///< Bytes, read or written.

    /// A relative or empty path starts from the working folder. The folder is created when something is first put in
    /// it.
    explicit UserFolder(const std::filesystem::path& path);

    /// Where this system keeps the data of an application.
    static std::filesystem::path SystemDefault(const std::string& application);

    static const std::filesystem::path& Path();

    /// The path of a file or folder directly inside. Throws unless IsPlainName.
    static std::filesystem::path PathOf(std::string_view name);

    /// False for the empty name, "." and "..", and for any with a separator or a control character in it.
    static bool IsPlainName(std::string_view name);

    /// Whether there is a file or a folder.
    static bool Exists(const std::filesystem::path& path);

    /// Whether there is a folder; false for a file.
    static bool IsFolder(const std::filesystem::path& path);

    /// Empty when there is no such file.
    static std::optional<std::string> Read(const std::filesystem::path& file);

    /// Writes a temporary, syncs it and renames it: whatever happens, the file is the old one or the new one, whole.
    /// If this throws, it is the old one. The file's own folder must exist.
    static void Replace(const std::filesystem::path& file, std::string_view contents);

    /// Does nothing when the folder exists.
    static void CreateFolder(const std::filesystem::path& folder);

    /// Removes a file, or a folder with everything in it. Does nothing when there is neither.
    static void Remove(const std::filesystem::path& path);

    /// A file that already has the new name is replaced.
    static void Rename(const std::filesystem::path& from, const std::filesystem::path& to);

    /// Lets a test play a full or failing disk. An empty interceptor ends that.
    static void Intercept(Interceptor interceptor);

private:
    template <class SystemCall>
    std::error_code Attempt(FileOperation operation, const std::filesystem::path& path, SystemCall call) const;

    void RequireInside(const std::filesystem::path& path) const;
    void CreateFolders(const std::filesystem::path& folder) const;
    void WriteAndSync(const std::filesystem::path& file, std::string_view contents) const;
    void SyncFolderOf(const std::filesystem::path& path) const;

    std::filesystem::path m_path;
    Interceptor m_interceptor;
};

}  // namespace hg
