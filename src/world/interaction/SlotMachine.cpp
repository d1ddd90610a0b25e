/*
 * Takes a coin item from the player, waits, and puts a copy of a random prize at `spawnPoint`. The
 * player is looked up once, at the start; without one, PlayerInventory() throws. `m_isPlaying`
 * spans the wait, so a further TryPlay in that time does nothing and takes no coin.
 */
#include "world/interaction/SlotMachine.h"

#include "engine/base/Random.h"
#include "engine/data/Type.h"
#include "engine/scene/Find.h"
#include "engine/scene/Objects.h"
#include "framework/core/entity/Player.h"
#include "framework/items/Inventory.h"
#include "world/story/WholeMilliseconds.h"

namespace hg {

void SlotMachine::ItemContainer::Describe(Type<ItemContainer>& type) {
    type.Field("Result", &ItemContainer::Result);
    type.Field("Chance", &ItemContainer::Chance);
}

void SlotMachine::Describe(Type<SlotMachine>& type) {
    type.Field("coinItemName", &SlotMachine::coinItemName);
    type.Field("items", &SlotMachine::items);
    type.Field("spawnPoint", &SlotMachine::spawnPoint);
    type.Field("delaySpawn", &SlotMachine::delaySpawn);
    type.Field("OnSuccess", &SlotMachine::OnSuccess);
    type.State("IsPlaying", &SlotMachine::IsPlaying);
    type.Operation("TryPlay", &SlotMachine::TryPlay);
}

Task<> SlotMachine::TryPlay() {
    if (m_isPlaying || !PlayerHasItem())
        co_return;
    RemovePlayerItem();
    m_isPlaying = true;
    // Follows the taking of the coin; no prize has been drawn yet.
    OnSuccess.Invoke();

    co_await WaitWholeMilliseconds(delaySpawn);
    m_isPlaying = false;
    Objects::Copy(*Choose(items).Result, {.Position = spawnPoint->Position(), .Rotation = Quaternion()});
}

bool SlotMachine::PlayerHasItem() const {
    return PlayerInventory().GetItemCount(coinItemName) > 0;
}

void SlotMachine::RemovePlayerItem() const {
    PlayerInventory().RemoveItems(coinItemName, 1, ItemContainerFlags::Storage);
}

// Chances are weights and need not add up to 1. With 1, 3 and 6 and a random value of 0.35 the
// draw is 3.5: it is not below 1, goes on as 2.5, and is below 3, so the second prize is chosen.
const SlotMachine::ItemContainer& SlotMachine::Choose(const std::vector<ItemContainer>& prizes) {
    float total = 0.0f;
    for (const ItemContainer& prize : prizes)
        total += prize.Chance;

    float draw = total * Random::Value();
    for (const ItemContainer& prize : prizes) {
        if (draw < prize.Chance)
            return prize;
        draw -= prize.Chance;
    }
    // Catches a draw that is still not below the last chance, as when it equals the total. An
    // empty list throws here.
    return prizes.at(prizes.size() - 1);
}

void SlotMachine::OnStart() {
    player = Find::First<Player>();
}

Inventory& SlotMachine::PlayerInventory() const {
    if (!player)
        throw std::runtime_error("Not finded player");
    return *player->GetInventory();
}

}  // namespace hg
