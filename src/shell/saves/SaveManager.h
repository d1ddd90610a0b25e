#pragma once

#include "shell/saves/SaveSlot.h"

#include <vector>

namespace hg {

/// Keeps the list of slots in "Saves.dat", oldest first. A failing disk is a `StorageError`.
class SaveManager {
public:
    static std::filesystem::path GetFilePath();

    /// A damaged list is reported, set aside and read as empty. A slot whose name is no plain folder's is left out.
    static std::vector<SaveSlot> Slots();

    /// The file is the old list or the new one, whatever happens.
    static void SetSlots(const std::vector<SaveSlot>& slots);

    /// Deletes the list, and the slots that were on it.
    static void ClearSaves();

    /// These throw when there is no such slot.
    static SaveSlot GetByName(std::string_view name);
    static SaveSlot GetLastes();
};

}  // namespace hg
