/*
 * Stores the broken props of a scene as a flat, numbered list of records and hands that list back
 * on loading. `breakable` holds the props to ask and `breaked` is a buffer that both directions
 * refill. `breakable` must be filled before either runs, which `OnValidate` or `OnStart` sees to.
 */
#include "world/props/WorldDataWatcher.h"

#include "engine/data/Type.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"

#include <fmt/core.h>

#include <algorithm>

namespace hg {
namespace {

constexpr std::string_view CountKey = "Breaked_Count";

// Record 2 has its position under "Breaked_2_Position". Saving and loading must build the same
// keys.
std::string KeyOf(int index, std::string_view part) {
    return fmt::format("Breaked_{}_{}", index, part);
}

}  // namespace

void WorldDataWatcher::Describe(Type<WorldDataWatcher>& type) {
    type.State("breakable", &WorldDataWatcher::breakable);
}

void WorldDataWatcher::FindAll() {
    breakable = Find::All<BreakableComponent>(Inactive::Include);
}

void WorldDataWatcher::OnStart() {
    // A list that is already filled is kept.
    if (breakable.empty())
        FindAll();
}

Task<> WorldDataWatcher::Save(SaveSlot slot) {
    breaked.clear();
    for (const Ref<BreakableComponent>& prop : breakable) {
        // A reference may have become empty, so it is tested before use. One prop can add several
        // records.
        if (prop && prop->IsBreaked())
            std::ranges::copy(prop->GetData(), std::back_inserter(breaked));
    }

    const SaveSlot::Path file = slot.WorldFilePath();
    // Counts records, not props: two broken props with 3 and 2 parts give 5, with indexes 0 to 4.
    // Loading reads no further than this count.
    SaveStore::Save(CountKey, static_cast<int>(breaked.size()), file);
    for (int index = 0; const BreakableComponent::BreakableData& record : breaked) {
        SaveStore::Save(KeyOf(index, "ID"), record.ownerPersistentID, file);
        SaveStore::Save(KeyOf(index, "Index"), record.index, file);
        SaveStore::Save(KeyOf(index, "Position"), record.Position(), file);
        SaveStore::Save(KeyOf(index, "Rotation"), record.Rotation(), file);
        ++index;
    }
    co_return;
}

Task<> WorldDataWatcher::Load(SaveSlot slot) {
    const SaveSlot::Path file = slot.WorldFilePath();
    const int count = SaveStore::Load<int>(CountKey, file);
    breaked.clear();
    for (int index = 0; index < count; ++index) {
        // The values are matched to the record's members by position, so their order must follow
        // the record's declaration.
        breaked.push_back({SaveStore::Load<std::int64_t>(KeyOf(index, "ID"), file),
                           SaveStore::Load<int>(KeyOf(index, "Index"), file),
                           SaveStore::Load<Vector3>(KeyOf(index, "Position"), file),
                           SaveStore::Load<Vector3>(KeyOf(index, "Rotation"), file)});
    }

    for (const Ref<BreakableComponent>& prop : breakable) {
        // Every remaining prop is given the whole list, not a share picked out here; the records
        // carry their owner's ID.
        if (prop)
            prop->SetData(breaked);
    }
    co_return;
}

}  // namespace hg
