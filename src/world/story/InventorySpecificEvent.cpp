/*
 * Turns two signals of the player's action system, an item added and a weapon's bullets ended,
 * into remarks. The base class's OnStart fetches that system before it calls SetupListeners, so
 * both handlers can be bound there without a null check. The handlers match by item name and leave
 * it to RunScenario whether the remark is made.
 */
#include "world/story/InventorySpecificEvent.h"

#include "framework/items/ItemData.h"

#include <algorithm>

namespace hg {

void InventorySpecificEvent::ItemReaction::Describe(Type<ItemReaction>& type) {
    type.Base<EventDescription>();
    type.Field("WhenAdd", &ItemReaction::WhenAdd);
    type.Field("ItemName", &ItemReaction::ItemName);
    type.Field("NeededSource", &ItemReaction::NeededSource);
}

void InventorySpecificEvent::BulletEnded::Describe(Type<BulletEnded>& type) {
    type.Base<ResetableEventDescription>();
    type.Field("GunsName", &BulletEnded::GunsName);
}

bool InventorySpecificEvent::BulletEnded::ContainsWeapon(std::string_view name) const {
    return std::ranges::find(GunsName, name) != GunsName.end();
}

void InventorySpecificEvent::Describe(Type<InventorySpecificEvent>& type) {
    type.Base<SpecificEvent>();
    type.Field("itemsWithReactions", &InventorySpecificEvent::itemsWithReactions);
    type.Field("weaponsEmptyReactions", &InventorySpecificEvent::weaponsEmptyReactions);
    type.Field("slotmachine", &InventorySpecificEvent::slotmachine);
    type.Operation("TryPlayInSlotMachine", &InventorySpecificEvent::TryPlayInSlotMachine);
}

void InventorySpecificEvent::SetupListeners() {
    ActionSystem()->OnItemAdded.AddListener({this, &InventorySpecificEvent::OnItemAdded});
    ActionSystem()->OnBulletsEnded.AddListener({this, &InventorySpecificEvent::OnBulletsEnded});
}

// An entry with WhenAdd off does not match. RunScenario may still turn the match down, for example
// when it is once-only and already used; a later entry for the same name and source is not tried
// in its place.
void InventorySpecificEvent::OnItemAdded(Ref<const ItemData> item, ItemSourceType source) {
    const auto reaction = std::ranges::find_if(itemsWithReactions, [&](const ItemReaction& each) {
        return each.WhenAdd && each.NeededSource == source && each.ItemName == item->Name();
    });
    if (reaction != itemsWithReactions.end())
        RunScenario(*reaction);
}

void InventorySpecificEvent::OnBulletsEnded(Ref<const ItemData> weapon) {
    if (weaponsEmptyReactions.ContainsWeapon(weapon->Name()))
        RunScenario(weaponsEmptyReactions);
}

}  // namespace hg
