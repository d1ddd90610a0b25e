/*
 * Keeps small typed values in a map and writes them to one file, some time after they change.
 * Setters go through Set, which marks a change and starts a countdown; Update runs it down, and
 * WriteChanges then writes the whole map. Save and the destructor reach WriteChanges directly.
 * UserFolder has to be available before the constructor runs, as the file's path comes from it.
 */
#include "engine/storage/Preferences.h"

#include "engine/base/Log.h"
#include "engine/base/Scalar.h"
#include "engine/base/Text.h"
#include "engine/storage/UserFolder.h"

namespace hg {
namespace {

/// Seconds. A dragged slider changes its preference every frame, and each write waits for the disk.
constexpr float SaveDelay = 1.0f;

void SetAside(const std::filesystem::path& file) {
    try {
        UserFolder::Rename(file, file.string() + ".damaged");
    } catch (const StorageError& error) {
        Log::Warning("{}", error.what());
    }
}

}  // namespace

Preferences::Preferences() : m_file(UserFolder::PathOf(FileName)) {
    try {
        m_entries = ReadKeyedFile(m_file);
    } catch (const StorageError& error) {
        Log::Warning("{}. The preferences start from their defaults.", error.what());
        SetAside(m_file);
    }
}

Preferences::~Preferences() {
    WriteChanges();
}

// Text that does not parse gives the fallback too, like an absent key or a value of another kind.
int Preferences::GetInt(std::string_view key, int fallback) {
    return ParseInt(Instance().Find(key, Kind::Int).value_or("")).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return ParseFloat(Instance().Find(key, Kind::Float).value_or("")).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // Copied, because the view points into m_entries, which a later Set can change.
    return std::string(Instance().Find(key, Kind::String).value_or(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Instance().Set(key, Kind::Int, std::to_string(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!IsFinite(value)) {
        Log::Error("The preference \"{}\" cannot be set to {}", key, value);
        return;
    }
    Instance().Set(key, Kind::Float, fmt::format("{}", value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Instance().Set(key, Kind::String, value);
}

bool Preferences::HasKey(std::string_view key) {
    return Instance().m_entries.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (Instance().m_entries.erase(std::string(key)) > 0)
        Instance().NoteChange();
}

bool Preferences::Save() {
    return Instance().WriteChanges();
}

void Preferences::Update(float unscaledDelta) {
    if (!m_secondsUntilSave)
        return;
    *m_secondsUntilSave -= unscaledDelta;
    if (*m_secondsUntilSave <= 0.0f)
        WriteChanges();
}

std::optional<std::string_view> Preferences::Find(std::string_view key, Kind kind) const {
    const auto entry = m_entries.find(key);
    // SetInt with 7 stores "i7": Find as Int gives "7", while Find as Float sees no leading f and
    // gives nothing.
    if (entry == m_entries.end() || !entry->second.starts_with(static_cast<char>(kind)))
        return std::nullopt;
    return std::string_view(entry->second).substr(1);
}

void Preferences::Set(std::string_view key, Kind kind, std::string_view text) {
    // Setting an equal value again starts no countdown and costs no write.
    if (Find(key, kind) == text)
        return;
    m_entries.insert_or_assign(std::string(key), static_cast<char>(kind) + std::string(text));
    NoteChange();
}

void Preferences::NoteChange() {
    m_hasChanges = true;
    // A running countdown is left alone. Restarting it at each change would put off the write for
    // as long as a slider is dragged.
    if (!m_secondsUntilSave)
        m_secondsUntilSave = SaveDelay;
}

bool Preferences::WriteChanges() {
    // Even after a failure: a full disk is tried again at the next change, not every second.
    m_secondsUntilSave.reset();
    try {
        if (m_hasChanges)
            WriteKeyedFile(m_file, m_entries);
    } catch (const StorageError& error) {
        Log::Error("The preferences were not saved. {}", error.what());
        return false;
    }
    // Reached only without a failure; otherwise the flag stays set, and Save, the next countdown
    // or the destructor tries again.
    m_hasChanges = false;
    return true;
}

}  // namespace hg
