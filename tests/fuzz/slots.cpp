// Feeds the list of save slots to the game as it starts: it lists the slots, finds the latest and deletes them all,
// which removes folders by the names that the list gives.

#include "engine/storage/SaveStore.h"
#include "engine/storage/StorageError.h"
#include "engine/storage/UserFolder.h"
#include "fuzz/FuzzFolder.h"
#include "shell/saves/SaveManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hg;
    RunInUserFolder<SaveStore>([&] {
        UserFolder::Replace(SaveManager::GetFilePath(), AsText(data, size));
        try {
            const std::vector<SaveSlot> slots = SaveManager::Slots();
            for (const SaveSlot& slot : slots)
                slot.CreateFolder();
            if (!slots.empty())
                (void)SaveManager::GetLastes();
            SaveManager::ClearSaves();
        } catch (const StorageError&) {
            // A folder that a slot names may be taken by a file.
        }
    });
    return 0;
}
