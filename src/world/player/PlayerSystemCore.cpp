#include "world/player/PlayerSystemCore.h"

#include "engine/data/Type.h"
#include "engine/host/Cursor.h"
#include "engine/scene/Find.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Image.h"
#include "framework/core/input/PlayerInput_Mobile.h"
#include "framework/equipment/arms/EquipmentHandler.h"
#include "framework/equipment/control/EquipmentSelection.h"
#include "framework/items/Inventory.h"
#include "shell/game/GameCoreController.h"
#include "shell/saves/DataHandler.h"
#include "world/player/InventoryItemUI.h"
#include "world/player/PlayerActionSystem.h"

namespace hg {
namespace {

/// Long enough for the next item to come up.
constexpr int AimButtonDelayMilliseconds = 1000;

void ShowAimButton(bool isShown) {
    if (const Ref<PlayerInput_Mobile> touch = Find::First<PlayerInput_Mobile>())
        touch->SetVisibleCrosshair(isShown);
}

}  // namespace

void PlayerSystemCore::Describe(Type<PlayerSystemCore>& type) {
    type.Field("InventoryItemsParent", &PlayerSystemCore::InventoryItemsParent);
    type.Field("InventoryItemTemplate", &PlayerSystemCore::InventoryItemTemplate);
    type.Field("InventoryViewGroup", &PlayerSystemCore::InventoryViewGroup);
    type.Field("_playerCamera", &PlayerSystemCore::_playerCamera);
    type.Field("_interactRayLength", &PlayerSystemCore::_interactRayLength);
    type.Field("_interactionMask", &PlayerSystemCore::_interactionMask);
    type.Field("_interactIcon", &PlayerSystemCore::_interactIcon);
    type.Field("_handIcon", &PlayerSystemCore::_handIcon);
    type.Field("_protecteSuitItemName", &PlayerSystemCore::_protecteSuitItemName);
    type.Field("_protecteSuitSkinID", &PlayerSystemCore::_protecteSuitSkinID);
    type.Field("_defaultSkinID", &PlayerSystemCore::_defaultSkinID);
    type.State("IsInventoryOpened", &PlayerSystemCore::IsInventoryOpened);
    type.Operation("SetLockedByGame", &PlayerSystemCore::SetLockedByGame);
    type.Operation("SetVisibleInventory", &PlayerSystemCore::SetVisibleInventory);
    type.Operation("NextWeapon", &PlayerSystemCore::NextWeapon);
}

void PlayerSystemCore::SetCursorEnabled(bool v) {
    Cursor::SetVisible(v);
    Cursor::SetLocked(!v);
}

void PlayerSystemCore::SetLockedByGame(bool v) const {
    GetPlayer()->ViewLocked.Set(v);
    GetPlayer()->LockedByGame.Set(v);
}

void PlayerSystemCore::SetVisibleInventory(bool v) {
    GameCoreController::SetPause(v);
    InventoryView().SetVisible(v);
    if (v)
        m_cursor.Take();
    else
        m_cursor.Release();
}

Task<> PlayerSystemCore::NextWeapon() {
    if (InventoryView().OneMoreWeapon())
        ShowAimButton(false);
    GetPlayer()->Aim.ForceStop();
    Object().GetInChildren<EquipmentSelection>()->NextSlot();
    return UpdateAimButtonLater();
}

Task<> PlayerSystemCore::Save(SaveSlot slot) {
    dataHandler.value().Save(slot);
    co_await InventoryView().Save(slot);
}

Task<> PlayerSystemCore::Load(SaveSlot slot) {
    dataHandler.value().Load(slot);
    co_await InventoryView().Load(slot);
    UpdateProtectedSuit();
}

void PlayerSystemCore::OnCreate() {
    Player& player = *GetPlayer();
    dataHandler.emplace(player);
    _inventoryView.emplace(player, InventoryItemsParent, InventoryItemTemplate, InventoryViewGroup);
    _inventoryView->RebuildView();

    player.ActiveEquipmentItem.AddChangeListener({this, [this](const Ref<EquipmentItem>&) { OnActiveItemChanged(); }});
    player.GetInventory()->PickedUp.AddListener({this, &PlayerSystemCore::OnPickedUp});
    if (const Ref<UIMobileControlls> controls = Find::First<UIMobileControlls>())
        controls->SetVisible(player.MobileController);
}

void PlayerSystemCore::OnFrame() {
    KillIfFallen();

    const Player& player = *GetPlayer();
    if (!player.MobileController && player.CurrentInput->Inventory())
        SetVisibleInventory(!IsInventoryOpened());
}

void PlayerSystemCore::KillIfFallen() const {
    Player& player = *GetPlayer();
    if (GetTransform().Position().y < PLAYER_DEATH_HEIGHT && player.Health.Get() > 0.0f)
        player.Health.Set(0.0f);
}

void PlayerSystemCore::OnPickedUp(const Ref<const ItemData>& item) {
    if (item->Name() == _protecteSuitItemName) {
        if (DataHandler::EnabledSaving)
            UpdateProtectedSuit();
        else
            GetPlayer()->ChangeArms.Try();
    }
    PlayerActionSystem::Raise(&PlayerActionSystem::OnItemAdded, item, ItemSourceType::Game);
}

void PlayerSystemCore::UpdateProtectedSuit() const {
    const bool hasSuit = GetPlayer()->GetInventory()->GetItemCount(_protecteSuitItemName) > 0;
    for (const Ref<EquipmentHandler>& handler : Object().GetAllInChildren<EquipmentHandler>())
        handler->UpdateFirstPersonArms(hasSuit ? _protecteSuitSkinID : _defaultSkinID);
}

void PlayerSystemCore::OnActiveItemChanged() {
    ShowAimButton(false);
    UpdateAimButtonLater();
}

Task<> PlayerSystemCore::UpdateAimButtonLater() {
    co_await Wait::Milliseconds(AimButtonDelayMilliseconds);
    if (GetPlayer()->EquippedItem.Get())
        ShowAimButton(Object().GetInChildren<EquipmentHandler>() && InventoryView().IsEquippedGun());
}

}  // namespace hg
