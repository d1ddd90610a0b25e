/*
 * Runs what lock games have in common: it opens and closes an attempt, and moves items between the
 * screen and the player's inventory. Setup clears the last attempt, shows the object, pauses the
 * game and takes the controls and the view; ResetAll lifts all of that, and runs again when the
 * object is switched off. Items for a rewarded advert pass from OnSaleChosen through AddByAds to
 * the virtual AddInventoryItems, so a derived screen can react to them.
 */
#include "world/interaction/UnlockingBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/Find.h"
#include "framework/core/entity/Player.h"
#include "framework/items/Inventory.h"
#include "framework/items/ItemDatabase.h"
#include "shell/ads/Monetization.h"
#include "shell/game/GameCoreController.h"
#include "shell/ui/GameUIManager.h"
#include "world/player/PlayerActionSystem.h"

namespace hg {

void UnlockingBase::Describe(Type<UnlockingBase>& type) {
    type.Field("saleItem", &UnlockingBase::saleItem);
    type.Field("Audio", &UnlockingBase::Audio);
    type.Field("Player", &UnlockingBase::Player);
    type.Field("Inventory", &UnlockingBase::Inventory);
    type.Field("unlockedCallback", &UnlockingBase::unlockedCallback);
}

// ResetAll has to come first. It drops the listeners and lifts the pause, so after the lines below
// it would lose onUnlocked and let the game run on. Being virtual, it also puts a derived screen
// back to its start.
void UnlockingBase::Setup(int /*id*/, Callback<void()> onUnlocked) {
    ResetAll();
    Object().SetActive(true);
    if (onUnlocked)
        unlockedCallback.AddListener(std::move(onUnlocked));
    GameCoreController::SetPause(true);
    m_controls.Take(Player);
    m_view.Take(Player);
}

void UnlockingBase::PlaySound(const Ref<AudioClip>& clip) {
    if (!Audio || !clip)
        return;
    Audio->SetClip(clip);
    Audio->Play();
}

void UnlockingBase::ResetAll() {
    unlockedCallback.RemoveAllListeners();
    GameCoreController::SetPause(false);
    m_controls.Release();
    m_view.Release();
}

void UnlockingBase::RemoveInventoryItems(std::string_view itemName, int count, ItemContainerFlags /*flags*/) {
    RequiredInventory().RemoveItems(itemName, count, ItemContainerFlags::Storage);
    const Ref<const ItemData> data = ItemDatabase::Default()->GetItemData(itemName);
    PlayerActionSystem::Raise(&PlayerActionSystem::OnItemRemoved, data, ItemSourceType::Game);
}

// Returns false, and raises no event, when the inventory does not take the items.
bool UnlockingBase::AddInventoryItems(std::string_view itemName, int count, ItemContainerFlags /*flags*/) {
    hg::Inventory& inventory = RequiredInventory();
    const Ref<const ItemData> data = ItemDatabase::Default()->GetItemData(itemName);
    if (!inventory.AddItem(std::make_shared<SaveableItem>(*data, count), ItemContainerFlags::Storage))
        return false;
    PlayerActionSystem::Raise(&PlayerActionSystem::OnItemAdded, data, ItemSourceType::Ads);
    return true;
}

// Unlike adding and removing, this takes a missing inventory for an empty one, so it can be asked
// in every frame.
int UnlockingBase::InventoryItemCount(std::string_view itemName) const {
    return Inventory ? Inventory->GetItemCount(itemName) : 0;
}

void UnlockingBase::AddByAds(const std::string& itemName, int count) {
    // The name is captured by copy, so the callback does not depend on the caller's string.
    const auto onAdvertOver = [this, itemName, count](bool wasShown) {
        if (wasShown)
            AddInventoryItems(itemName, count, ItemContainerFlags::Storage);
        else
            GameUIManager::Instance()->ShowPopop(GameUIManager::NoConnectionTag);
    };
    Monetization::Instance()->ShowRewarded(Placements::Shop, {this, onAdvertOver});
}

void UnlockingBase::OnStart() {
    saleItem.SetupCallback({this, &UnlockingBase::OnSaleChosen});
}

void UnlockingBase::OnSaleChosen(const StoreGroup::StoreItem& item, const StoreGroup::ItemPurchaseDetails& option) {
    if (option.Type == ItemSourceType::Ads)
        AddByAds(item.ItemName, item.Count);
}

// Fills only references that are still empty, so a choice made in the data is kept.
void UnlockingBase::OnValidate() {
    if (!Audio)
        Audio = Object().Get<AudioSource>();
    if (!Player)
        Player = Find::First<hg::Player>(Inactive::Include);
    if (!Inventory)
        Inventory = Find::First<hg::Inventory>(Inactive::Include);
}

bool UnlockingBase::IsCovered() const {
    return Player && Player->Paused.Get();
}

Inventory& UnlockingBase::RequiredInventory() const {
    if (!Inventory)
        throw std::runtime_error("Not setted inventory");
    return *Inventory;
}

}  // namespace hg
