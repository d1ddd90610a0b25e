#pragma once

#include "engine/base/Service.h"
#include "engine/storage/KeyedFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace hg {

/// Small values that outlast a run: settings and marks. A key holds one value of one type, and reading it as another
/// type gives the fallback. Changes reach the disk within a second, and when the engine stops.
class Preferences final : public Service<Preferences> {
public:
    static constexpr std::string_view FileName = "Preferences.dat";

    /// Reads the file from the UserFolder. One that is damaged is set aside, and the fallbacks serve.
    Preferences();
    ~Preferences();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);

    /// A value that is not finite is refused, with an error in the log.
    static void SetFloat(std::string_view key, float value);

    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    /// Writes any changes now. A failure is logged and answers false; the changes are kept for the next try.
    static bool Save();

    /// Called every frame with the real time that has passed, in seconds.
    void Update(float unscaledDelta);

private:
    /// The first letter of a stored value.
    enum class Kind : char { Int = 'i', Float = 'f', String = 's' };

    std::optional<std::string_view> Find(std::string_view key, Kind kind) const;
    void Set(std::string_view key, Kind kind, std::string_view text);
    void NoteChange();
    bool WriteChanges();

    std::filesystem::path m_file;
    KeyedEntries m_entries;
    bool m_hasChanges = false;
    std::optional<float> m_secondsUntilSave;
};

}  // namespace hg
