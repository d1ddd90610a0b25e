#pragma once

#include "engine/base/Service.h"
#include "engine/data/Codec.h"
#include "engine/storage/KeyedFile.h"
#include "engine/storage/StorageError.h"

#include <functional>

namespace hg {

class Transform;

/// Typed values by key in the files of the UserFolder: anything with a Codec, and transforms.
///
/// A file is read at its first use and then held in memory, where writes gather. Nothing reaches the disk before
/// Commit. A damaged file, a missing key and a value of another type each throw StorageError.
class SaveStore final : public Service<SaveStore> {
public:
    using Path = std::filesystem::path;

    /// Warns of writes that were neither committed nor discarded.
    ~SaveStore();

    template <HasCodec T>
    static void Save(std::string_view key, const T& value, const Path& file) {
        Instance().Write(key, file, Codec<T>::Write(value, Detail::Fields));
    }

    /// Keeps the position and rotation in the world, and the local scale.
    static void Save(std::string_view key, const Transform& transform, const Path& file);

    template <HasCodec T>
    static T Load(std::string_view key, const Path& file) {
        T value{};
        LoadInto(key, file, value);
        return value;
    }

    /// Lays what was saved over an existing value, which is left alone when this throws.
    template <HasCodec T>
    static void LoadInto(std::string_view key, const Path& file, T& target) {
        T value = target;
        Instance().Read(key, file, [&value](const Data& data) { Codec<T>::Read(value, data, {}); });
        target = std::move(value);
    }

    static void LoadInto(std::string_view key, const Path& file, Transform& target);

    /// A missing file has no keys.
    static bool HasKey(std::string_view key, const Path& file);

    /// Replaces each changed file under a folder, and lets go of them all. When it throws, every file is whole, old or
    /// new, and the writes that did not get through wait for another Commit or a Discard.
    static void Commit(const Path& folder);

    /// Lets go of the files under a folder without writing: after a load or a failed save, and on removing the folder.
    static void Discard(const Path& folder);

private:
    struct HeldFile {
        KeyedEntries Entries;
        bool HasChanges = false;
    };

    HeldFile& Hold(const Path& file);
    void Write(std::string_view key, const Path& file, const Data& value);
    void Read(std::string_view key, const Path& file, const std::function<void(const Data&)>& decode);

    std::map<Path, HeldFile> m_files;
};

}  // namespace hg
