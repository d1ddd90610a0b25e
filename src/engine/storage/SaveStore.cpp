/*
 * Holds keyed files in memory and stores each value as JSON text under its key. Write, Read and
 * HasKey all go through Hold, which loads a file at its first use. Commit writes the changed files
 * under a folder and then drops all files there through Discard, so the next use reads them from
 * the disk again.
 */
#include "engine/storage/SaveStore.h"

#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Type.h"
#include "engine/scene/Transform.h"

namespace hg {
namespace {

struct TransformRecord {
    static void Describe(Type<TransformRecord>& type) {
        type.Field("Position", &TransformRecord::Position);
        type.Field("Rotation", &TransformRecord::Rotation);
        type.Field("Scale", &TransformRecord::Scale);
    }

    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale{1.0f};
};

bool IsUnder(const std::filesystem::path& file, const std::filesystem::path& folder) {
    // The added separator keeps neighbours apart: for slot1 the prefix is slot1/, which slot10/a
    // does not start with.
    return file.native().starts_with((folder / "").native());
}

}  // namespace

SaveStore::~SaveStore() {
    for (const auto& [path, file] : m_files) {
        if (file.HasChanges)
            Log::Warning("Changes to {} were never committed", path.string());
    }
}

void SaveStore::Save(std::string_view key, const Transform& transform, const Path& file) {
    Save(key, TransformRecord{transform.Position(), transform.Rotation(), transform.LocalScale()}, file);
}

void SaveStore::LoadInto(std::string_view key, const Path& file, Transform& target) {
    // Loaded in full first, so a failure here leaves the target untouched.
    const auto record = Load<TransformRecord>(key, file);
    target.SetPositionAndRotation(record.Position, record.Rotation);
    target.SetLocalScale(record.Scale);
}

bool SaveStore::HasKey(std::string_view key, const Path& file) {
    return Instance().Hold(file).Entries.contains(key);
}

void SaveStore::Commit(const Path& folder) {
    for (auto& [path, file] : Instance().m_files) {
        if (file.HasChanges && IsUnder(path, folder)) {
            WriteKeyedFile(path, file.Entries);
            // Cleared file by file, so that after a later failure the next Commit writes only the
            // rest.
            file.HasChanges = false;
        }
    }
    Discard(folder);
}

void SaveStore::Discard(const Path& folder) {
    std::erase_if(Instance().m_files, [&](const auto& held) { return IsUnder(held.first, folder); });
}

SaveStore::HeldFile& SaveStore::Hold(const Path& file) {
    auto held = m_files.find(file);
    // The file is read before anything is inserted. When that throws, no empty entry stays behind
    // to pass for the file, and the next use reads again.
    if (held == m_files.end())
        held = m_files.emplace(file, HeldFile{ReadKeyedFile(file)}).first;
    return held->second;
}

void SaveStore::Write(std::string_view key, const Path& file, const Data& value) {
    HeldFile& held = Hold(file);
    held.Entries.insert_or_assign(std::string(key), ToJson(value));
    held.HasChanges = true;
}

void SaveStore::Read(std::string_view key, const Path& file, const std::function<void(const Data&)>& decode) {
    const KeyedEntries& entries = Hold(file).Entries;
    const auto entry = entries.find(key);
    if (entry == entries.end())
        throw StorageError(fmt::format("{} has no key \"{}\"", file.string(), key));
    try {
        // Inside the try, so that a DataError from parsing or decoding comes out as a StorageError
        // naming the file and key.
        decode(ParseJson(entry->second));
    } catch (const DataError& error) {
        throw StorageError(fmt::format("{}, key \"{}\": {}", file.string(), key, error.what()));
    }
}

}  // namespace hg
