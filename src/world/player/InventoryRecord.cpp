/*
 * Writes an inventory to a save file as flat keys made of container and slot indices, and fills it
 * again from them. Saving goes container by container and ends with the held item. Loading empties
 * the inventory, follows the saved counts and looks for the held item last, because it is searched
 * for among the items just restored. Both are spread over frames, so the player must outlive the
 * task.
 */
#include "world/player/InventoryRecord.h"

#include "engine/base/Log.h"
#include "engine/base/Scalar.h"
#include "engine/storage/SaveStore.h"
#include "framework/core/entity/Player.h"
#include "framework/items/Inventory.h"
#include "framework/items/ItemDatabase.h"
#include "shell/saves/DataHandler.h"

#include <fmt/core.h>

#include <algorithm>

namespace hg {
namespace {

using Path = SaveSlot::Path;

constexpr std::string_view ContainersKey = "InventoryContainersCount";
constexpr std::string_view HeldAmmoKey = "CurrentItemAmmo";
constexpr std::string_view HeldNameKey = "CurrentItemName";

/// Which of the slots that hold an item of the held one's name it is in, since a player may carry two pistols.
constexpr std::string_view HeldOrdinalKey = "CurrentItemOrdinal";
constexpr std::string_view AmmoProperty = "Ammo";

std::string SlotsKey(int container) {
    return fmt::format("InvContainerSlots_{}", container);
}

/// One slot of one container.
struct Place {
    // Container 1, slot 3 and the part "Count" give "Inventory_1_3_Count".
    std::string Key(std::string_view part) const { return fmt::format("Inventory_{}_{}_{}", Container, Slot, part); }
    // The prefix keeps a property that happens to be called "Name" or "Count" apart from the
    // item's own keys.
    std::string KeyOf(const ItemProperty::Value& property) const { return Key("Property_" + property.Name()); }

    /// Empty when the inventory has no such slot.
    Ref<ItemSlot> In(Inventory& inventory) const {
        // Only the upper bounds need a check, since the loops that make a Place count up from 0.
        // The save may have more containers or slots than this inventory.
        if (Container >= std::ssize(inventory.Containers()))
            return nullptr;
        const ItemContainer& container = *inventory.Containers().at(static_cast<std::size_t>(Container));
        return Slot < container.Count() ? &container[Slot] : nullptr;
    }

    int Container = 0;
    int Slot = 0;
};

// Replaces the current value and carries the default over, since both are set together.
void SetCurrent(ItemProperty::Value& property, float current) {
    property.SetValue({current, property.Val().Default()});
}

// The order is by container and then by slot. The held item's ordinal counts in this order both
// when saving and when loading, so the two must not differ.
std::vector<std::shared_ptr<SaveableItem>> ItemsNamed(Inventory& inventory, std::string_view name) {
    std::vector<std::shared_ptr<SaveableItem>> found;
    for (const std::shared_ptr<ItemContainer>& container : inventory.Containers()) {
        for (const std::shared_ptr<ItemSlot>& slot : *container) {
            if (slot->Holds(name))
                found.push_back(slot->Item());
        }
    }
    return found;
}

void WriteItem(const SaveableItem& item, Place place, const Path& file) {
    SaveStore::Save(place.Key("Name"), item.Name(), file);
    SaveStore::Save(place.Key("Count"), item.CurrentStackSize(), file);
    // Only the current value is kept; the default comes from the item data on loading.
    for (const ItemProperty::Value& property : item.Properties())
        SaveStore::Save(place.KeyOf(property), property.Val().Current(), file);
}

void WriteHeldItem(const Player& player, const Path& file) {
    const std::shared_ptr<SaveableItem>& held = player.EquippedItem.Get();
    // With empty hands no held name is written, and FindHeldItem reads a missing name as just
    // that.
    if (!held)
        return;
    if (const Ref<ItemProperty::Value> ammo = held->GetProperty(AmmoProperty))
        SaveStore::Save(HeldAmmoKey, ToInt(ammo->Val().Current()), file);
    SaveStore::Save(HeldNameKey, held->Name(), file);

    const std::vector<std::shared_ptr<SaveableItem>> namesakes = ItemsNamed(*player.GetInventory(), held->Name());
    // The search compares pointers, not names, so the second of two pistols gets 1. A held item
    // that is in no slot gets the length of the list, which FindHeldItem turns down as out of
    // range.
    SaveStore::Save(HeldOrdinalKey, static_cast<int>(std::ranges::find(namesakes, held) - namesakes.begin()), file);
}

void Empty(Inventory& inventory) {
    for (const std::shared_ptr<ItemContainer>& container : inventory.Containers()) {
        for (const std::shared_ptr<ItemSlot>& slot : *container) {
            if (slot->HasItem())
                slot->SetItem(nullptr);
        }
    }
}

void ReadItem(Inventory& inventory, Place place, const Path& file) {
    // WriteItem is not called for an empty slot, so missing keys mean that there is nothing to put
    // here.
    if (!SaveStore::HasKey(place.Key("Name"), file) || !SaveStore::HasKey(place.Key("Count"), file))
        return;
    const auto name = SaveStore::Load<std::string>(place.Key("Name"), file);
    const Ref<const ItemData> data = ItemDatabase::Default()->GetItemData(name);
    const Ref<ItemSlot> slot = place.In(inventory);
    if (!data || !slot) {
        Log::Warning("the saved '{}' in slot {} of container {} is skipped: there is no such {}", name, place.Slot,
                     place.Container, data ? "slot" : "item");
        return;
    }

    const auto item = std::make_shared<SaveableItem>(*data, SaveStore::Load<int>(place.Key("Count"), file));
    // The walk follows the game's present properties, not the saved ones: one that the game no
    // longer has is ignored, and one that the save lacks keeps the value the new item starts with.
    for (const ItemProperty::Value& property : data->Properties()) {
        if (const std::string key = place.KeyOf(property); SaveStore::HasKey(key, file))
            SetCurrent(*item->GetProperty(property.Name()), SaveStore::Load<float>(key, file));
    }
    // The item goes in after its properties are set, so whatever looks at the slot from here on
    // sees the saved values.
    slot->SetItem(item);
}

/// Null when the hands were empty, or the item has been skipped.
std::shared_ptr<SaveableItem> FindHeldItem(Inventory& inventory, const Path& file) {
    if (!SaveStore::HasKey(HeldNameKey, file))
        return nullptr;
    const auto namesakes = ItemsNamed(inventory, SaveStore::Load<std::string>(HeldNameKey, file));
    // A file without an ordinal falls back to the first item of that name.
    const int ordinal = SaveStore::HasKey(HeldOrdinalKey, file) ? SaveStore::Load<int>(HeldOrdinalKey, file) : 0;
    // With two pistols restored, 1 picks the second, while 2 or a negative number gives null.
    return ordinal >= 0 && ordinal < std::ssize(namesakes) ? namesakes.at(static_cast<std::size_t>(ordinal)) : nullptr;
}

void ReadHeldItem(Player& player, const Path& file) {
    // Empty hands are restored too, since filling the holster has put its last item into them.
    const std::shared_ptr<SaveableItem> held = FindHeldItem(*player.GetInventory(), file);
    player.EquipItem.Try(held, true);

    // ReadItem has already restored this property from the slot. The held item's ammo is set again
    // after equipping, from its own key, which holds a whole number.
    const Ref<ItemProperty::Value> ammo = held ? held->GetProperty(AmmoProperty) : nullptr;
    if (ammo && SaveStore::HasKey(HeldAmmoKey, file))
        SetCurrent(*ammo, static_cast<float>(SaveStore::Load<int>(HeldAmmoKey, file)));
}

}  // namespace

// The path is taken by value because the coroutine still needs it after its waits, when a caller's
// temporary would be gone.
Task<> InventoryRecord::Save(const Player& player, Path file) {
    const Inventory::ContainerList containers = player.GetInventory()->Containers();
    SaveStore::Save(ContainersKey, static_cast<int>(containers.size()), file);
    for (int index = 0; const std::shared_ptr<ItemContainer>& container : containers) {
        SaveStore::Save(SlotsKey(index), container->Count(), file);
        for (int slot = 0; slot < container->Count(); ++slot) {
            // The slot number starts again in each container, so each one that has slots waits at
            // least one frame.
            if (slot % DataHandler::CYCLES_STEPS_DELAY == 0)
                co_await Wait::NextFrame();
            if (const std::shared_ptr<SaveableItem>& item = (*container)[slot].Item())
                WriteItem(*item, {index, slot}, file);
        }
        ++index;
    }
    // No wait lies between finding the held item and counting its namesakes, so the ordinal fits
    // the name beside it.
    WriteHeldItem(player, file);
}

Task<> InventoryRecord::Load(Player& player, Path file) {
    // ReadItem leaves a slot alone when the save has nothing for it, so without this step old
    // items would stay there.
    Empty(*player.GetInventory());
    const int containers = SaveStore::Load<int>(ContainersKey, file);
    for (int index = 0; index < containers; ++index) {
        const int slots = SaveStore::Load<int>(SlotsKey(index), file);
        for (int slot = 0; slot < slots; ++slot) {
            if (slot % DataHandler::CYCLES_STEPS_DELAY == 0)
                co_await Wait::NextFrame();
            ReadItem(*player.GetInventory(), {index, slot}, file);
        }
    }
    ReadHeldItem(player, file);
}

}  // namespace hg
