#include "world/items/PreparedItems.h"

#include "engine/data/Type.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/Wait.h"
#include "framework/core/extensions/Extensions.h"
#include "framework/items/ItemPickup.h"
#include "shell/saves/DataHandler.h"

#include <algorithm>

namespace hg {
namespace {

constexpr std::string_view TakedKey = "PreparedTakedItems";

}  // namespace

void PreparedItems::Describe(Type<PreparedItems>& type) {
    type.Field("Autofind", &PreparedItems::Autofind);
    type.Field("Items", &PreparedItems::Items);
    type.State("Taked", &PreparedItems::Taked);
}

void PreparedItems::OnValidate() {
    CollectPickups();
}

void PreparedItems::CollectPickups() {
    if (Autofind)
        Items = Find::All<ItemPickup>(Inactive::Include);
}

void PreparedItems::OnStart() {
    // Without saving nothing of this would ever be read back.
    if (!DataHandler::EnabledSaving)
        return;
    CollectPickups();
    for (const Ref<ItemPickup>& pickup : Items) {
        // Only a pickup that went wholly into the inventory is gone; one that did not fit still lies there.
        if (pickup)
            pickup->Taken.AddListener({this, [this, pickup] { RecordTaken(pickup); }});
    }
}

void PreparedItems::RecordTaken(const Ref<ItemPickup>& pickup) {
    Taked.push_back(SceneObjectExtension::GetPersistentID(pickup->Object()));
    std::erase(Items, pickup);
}

Task<> PreparedItems::Save(SaveSlot slot) {
    SaveStore::Save(TakedKey, Taked, slot.WorldFilePath());
    co_return;
}

Task<> PreparedItems::Load(SaveSlot slot) {
    Taked = SaveStore::Load<std::vector<std::int64_t>>(TakedKey, slot.WorldFilePath());
    int removed = 0;
    // A copy: the list is the game's own from here on, and may grow while this waits.
    for (const std::vector<std::int64_t> stored = Taked; const std::int64_t id : stored) {
        if (removed % DataHandler::CYCLES_STEPS_DELAY == 0)
            co_await Wait::NextFrame();
        const Ref<ItemPickup> pickup = FindPickup(id);
        if (!pickup)
            continue;
        std::erase(Items, pickup);
        pickup->Object().Destroy();
        ++removed;
    }
}

Ref<ItemPickup> PreparedItems::FindPickup(std::int64_t id) const {
    const auto found = std::ranges::find_if(Items, [id](const Ref<ItemPickup>& each) {
        return each && SceneObjectExtension::IsSuitableID(each->Object(), id);
    });
    return found == Items.end() ? nullptr : *found;
}

}  // namespace hg
