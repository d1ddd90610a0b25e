#pragma once

#include "engine/base/DateTime.h"
#include "engine/time/Task.h"
#include "shell/game/Difficulty.h"

#include <array>
#include <filesystem>
#include <string>

namespace hg {

/// One saved game: a folder of four files in the user's folder.
/// Whatever needs the folder throws a `StorageError` when the name is not that of a plain folder.
struct SaveSlot {
    using Path = std::filesystem::path;

    static constexpr std::string_view FILE_ENDED_WITH = ".stw";

    static void Describe(Type<SaveSlot>& type);

    SaveSlot() = default;

    /// A slot of this moment and the current difficulty, with an empty folder in place of any of that name.
    explicit SaveSlot(std::string name);

    /// Named by the date and time, with a number added when that name is taken.
    static SaveSlot CreateNewFromDate();

    Path FolderPath() const;
    Path BuildPathForFile(std::string_view fileName) const;
    Path PlayerFilePath() const { return BuildPathForFile("Player"); }
    Path WorldFilePath() const { return BuildPathForFile("World"); }
    Path MonstersFilePath() const { return BuildPathForFile("Monsters"); }
    Path GameFilePath() const { return BuildPathForFile("Game"); }
    std::array<Path, 4> FilePaths() const;

    DateTime GetSavedTime() const { return DateTime(Ticks); }
    ComplicationType CurrentDiffusity() const { return ToComplicationType(Diffusity); }

    void CreateFolder() const;

    /// Leaves alone a file of the slot's name, which is no slot.
    void RemoveWithFiles() const;

    std::string Name;
    std::int64_t Ticks = 0;
    int Diffusity = 0;
};

/// For a component that keeps keys of its own in a slot's files, through `SaveStore`. Its object may be inactive.
/// A task must not complete before all that it started has: the files are written when the last task is done.
class ISavable {
public:
    virtual Task<> Save(SaveSlot slot) = 0;
    virtual Task<> Load(SaveSlot slot) = 0;

    /// The slot has been deleted.
    virtual void Clear(const SaveSlot& /*slot*/) {}

protected:
    ~ISavable() = default;
};

}  // namespace hg
