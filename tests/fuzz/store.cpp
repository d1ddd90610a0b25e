// Feeds a slot's file to the keyed store, as a load does: it asks for keys of each type, then writes one back.

#include "engine/data/DataError.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/UserFolder.h"
#include "fuzz/FuzzFolder.h"

#include <cstdint>
#include <string>

namespace hg {
namespace {

/// Reads a key as one type, as a component would.
template <class T>
void TryLoad(std::string_view key, const std::filesystem::path& file) {
    try {
        if (SaveStore::HasKey(key, file))
            (void)SaveStore::Load<T>(key, file);
    } catch (const StorageError&) {
        // A damaged file, or a value of another type.
    } catch (const DataError&) {
        // A value that does not decode.
    }
}

}  // namespace
}  // namespace hg

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hg;
    RunInUserFolder<SaveStore>([&] {
        const std::filesystem::path slot = UserFolder::PathOf("slot");
        const std::filesystem::path file = slot / "World.stw";
        UserFolder::CreateFolder(slot);
        UserFolder::Replace(file, AsText(data, size));
        TryLoad<int>("Breaked_Count", file);
        TryLoad<bool>("History_Interaction__0_Active", file);
        TryLoad<float>("Spawner_0_Health", file);
        TryLoad<std::int64_t>("Slot_Ticks", file);
        TryLoad<std::string>("Spawner_0_Tag", file);
        try {
            SaveStore::Save("Breaked_Count", 1, file);
            SaveStore::Commit(slot);
        } catch (const StorageError&) {
            SaveStore::Discard(slot);
        }
    });
    return 0;
}
