/*
 * Looks along a ray from the camera in each frame, picks the interact button and the prompt by the
 * component found on the target, and passes a press on to it. `OnCreate` builds the save handler,
 * the inventory view and the interaction view, and the other methods lean on these, so it has to
 * run before them. Pickups and changes of the active item come in through listeners, which update
 * the suit's arms and the aim button. Several tasks outlive the call that starts them, so they
 * look at the state again after each wait.
 */
#include "world/player/PlayerSystemCore.h"

#include "engine/data/Type.h"
#include "engine/host/Cursor.h"
#include "engine/scene/Find.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Image.h"
#include "framework/core/input/PlayerInput_Mobile.h"
#include "framework/core/interaction/InteractiveObject.h"
#include "framework/equipment/arms/EquipmentHandler.h"
#include "framework/equipment/control/EquipmentSelection.h"
#include "framework/hud/displays/InteractionInterface.h"
#include "framework/items/Inventory.h"
#include "framework/items/ItemDatabase.h"
#include "framework/items/ItemPickup.h"
#include "shell/game/GameConroller.h"
#include "shell/game/GameCoreController.h"
#include "shell/saves/DataHandler.h"
#include "world/interaction/AdvancedInteractable.h"
#include "world/interaction/Note.h"
#include "world/interaction/SlotMachine.h"
#include "world/levels/LevelChanger.h"
#include "world/player/InventoryItemUI.h"
#include "world/player/PlayerActionSystem.h"

namespace hg {
namespace {

/// Long enough for the next item to come up.
constexpr int AimButtonDelayMilliseconds = 1000;

/// Seconds for which the interact button turns red when the player lacks what it takes.
constexpr float RefusalFlash = 0.15f;
constexpr Color RefusalColor{1.0f, 0.0f, 0.0f};

// What the prompt under the crosshair says with keys and mouse, which have no interact button to show.
constexpr std::string_view UsePrompt = "prompt_use";
constexpr std::string_view ReadPrompt = "prompt_read";
constexpr std::string_view PassPrompt = "prompt_go";
constexpr std::string_view PlayPrompt = "prompt_play";

// The touch input is looked up at each call, and without one nothing happens, so callers need not
// ask which controls are in use.
void ShowAimButton(bool isShown) {
    if (const Ref<PlayerInput_Mobile> touch = Find::First<PlayerInput_Mobile>())
        touch->SetVisibleCrosshair(isShown);
}

}  // namespace

// The names are plain strings, so renaming a member here leaves the name under which it is
// described as it was.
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

// `PlayerStatsWatcher` stops its play time while `LockedByGame` is set, so a scripted moment does
// not count as time played.
void PlayerSystemCore::SetLockedByGame(bool v) const {
    GetPlayer()->ViewLocked.Set(v);
    GetPlayer()->LockedByGame.Set(v);
}

// The test has to come before `SetPause`, since the pause made here would look like another
// screen's. It guards opening alone: a call with false goes through.
void PlayerSystemCore::SetVisibleInventory(bool v) {
    // Over a screen that has paused the game already, closing the bags would set the game running beneath it.
    if (v && !IsInventoryOpened() && GameConroller::IsPaused())
        return;
    GameCoreController::SetPause(v);
    InventoryView().SetVisible(v);
    if (v)
        m_cursor.Take();
    else
        m_cursor.Release();
}

// This is no coroutine: the slot changes within the call, and the returned task covers just the
// wait for the aim button.
Task<> PlayerSystemCore::NextWeapon() {
    // With a single weapon the button stays up.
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

// The same order as in `Save`: the player's data, then the inventory.
Task<> PlayerSystemCore::Load(SaveSlot slot) {
    dataHandler.value().Load(slot);
    co_await InventoryView().Load(slot);
    // The arms follow from the number of suits carried, so this has to wait until the inventory is
    // loaded. Before that, a player who saved with the suit would get the default arms.
    UpdateProtectedSuit();
}

void PlayerSystemCore::OnCreate() {
    Player& player = *GetPlayer();
    dataHandler.emplace(player, *this);
    _inventoryView.emplace(player, InventoryItemsParent, InventoryItemTemplate, InventoryViewGroup);
    _inventoryView->RebuildView();
    _interactionView.emplace(_playerCamera, _interactionMask, _interactRayLength);

    // The listeners come after the views, because their handlers reach for the inventory and the
    // interaction view.
    player.ActiveEquipmentItem.AddChangeListener({this, [this](const Ref<EquipmentItem>&) { OnActiveItemChanged(); }});
    player.GetInventory()->PickedUp.AddListener({this, &PlayerSystemCore::OnPickedUp});
    if (const Ref<UIMobileControlls> controls = Find::First<UIMobileControlls>())
        controls->SetVisible(player.MobileController);
    // Inactive objects are searched too, so that a prompt which is hidden at the start is still
    // found.
    m_prompt = Find::First<InteractionInterface>(Inactive::Include);
}

void PlayerSystemCore::OnFrame() {
    Interact();
    KillIfFallen();

    const Player& player = *GetPlayer();
    // With touch controls the input is not asked for this at all.
    if (!player.MobileController && player.CurrentInput->Inventory())
        SetVisibleInventory(!IsInventoryOpened());
}

void PlayerSystemCore::Interact() {
    const Ref<SceneObject> target = _interactionView->CheckByRay(false);
    if (!target) {
        // The ray may hit nothing while the framework still offers something, so the button is not
        // simply hidden.
        ShowInteractButton(IsOfferedInView(), _handIcon);
        ShowPrompt({});
        return;
    }

    // The button keeps up with the view in a pause, but a press there would reach behind the screen that is up.
    const bool isPressed =
        !GameConroller::IsPaused() && GetPlayer()->CurrentInput && GetPlayer()->CurrentInput->GetInteract();
    // The first component that matches decides, so the order matters on an object with several:
    // one with both an `AdvancedInteractable` and a `Note` is used as the former, and its note is
    // not opened here.
    if (const Ref<AdvancedInteractable> interactable = target->Get<AdvancedInteractable>()) {
        InteractWith(*interactable, isPressed);
    } else if (const Ref<Note> note = target->Get<Note>()) {
        if (isPressed)
            note->SetVisible(true);
        ShowInteractButton(true, _handIcon);
        ShowPrompt(ReadPrompt);
    } else if (const Ref<LevelChanger> door = target->Get<LevelChanger>()) {
        if (isPressed)
            door->GoTo();
        ShowInteractButton(true, _handIcon);
        ShowPrompt(PassPrompt);
    } else if (target->Get<ItemPickup>()) {
        // The framework's own interaction takes the item and names it, and its arrival is heard in `OnPickedUp`.
        ShowInteractButton(true, _handIcon);
        ShowPrompt({});
    } else if (const Ref<SlotMachine> machine = target->Get<SlotMachine>()) {
        InteractWith(*machine, isPressed);
    } else {
        // An object with none of these components is treated as if the ray had missed.
        ShowInteractButton(IsOfferedInView(), _handIcon);
        ShowPrompt({});
    }
}

bool PlayerSystemCore::IsOfferedInView() const {
    // The framework's interaction looks in a cone, so it may offer what the ray itself misses: an item behind the edge
    // of a desk, a lid on a box. Its prompt is up then, and the button has to be there to take it.
    const std::shared_ptr<RaycastData> inView = GetPlayer()->RaycastData.Get();
    // Null counts as nothing offered.
    return inView && inView->IsInteractive();
}

// The press comes before the button and the prompt are chosen, so they already show what an
// immediate press has changed. A press put off until the item is taken shows up a frame later.
void PlayerSystemCore::InteractWith(AdvancedInteractable& interactable, bool isPressed) {
    if (isPressed) {
        if (IsTakingWhatHolds(interactable))
            PressOnceTaken(interactable);
        else
            Press(interactable);
    }
    // The needed item is shown just while the lock holds; afterwards the icon goes back to the
    // hand.
    const bool showsItem = interactable.ShowItemIcon && interactable.IsLocked();
    ShowInteractButton(interactable.CanUse(), showsItem ? ItemIcon(interactable.NeedItem) : _handIcon);
    ShowPrompt(interactable.CanUse() ? UsePrompt : std::string_view());
}

void PlayerSystemCore::Press(AdvancedInteractable& interactable) {
    // Asked first: the press that opens the lock uses up the last key before it returns.
    const bool lacksItem = !interactable.NeedItem.empty() && !InventoryView().HaveItem(interactable.NeedItem);
    // Called even when the item is lacking, so it is up to the interactable what such a press
    // does; the flash comes on top of it.
    interactable.Interactive();
    if (lacksItem)
        HighlightInteractButton(RefusalFlash);
}

bool PlayerSystemCore::IsTakingWhatHolds(const AdvancedInteractable& interactable) const {
    const Ref<SceneObject>& holder = interactable.NeedHide;
    // No holder, or one that is already inactive, means that nothing is in the way and the press
    // can go through at once.
    if (!holder || !holder->IsActive())
        return false;
    const std::shared_ptr<RaycastData> inView = GetPlayer()->RaycastData.Get();
    const Ref<InteractiveObject> taken = inView && inView->IsInteractive() ? inView->GetInteractiveObject() : nullptr;
    // It must be a pickup and the very object that holds the lock. Another item that happens to be
    // in view does not delay the press.
    return taken.As<ItemPickup>() && &taken->Object() == holder.Get();
}

// Takes a `Ref` by value, since the task runs on after the caller's reference has gone out of use.
Task<> PlayerSystemCore::PressOnceTaken(Ref<AdvancedInteractable> interactable) {
    // The press that reaches for the handle picks up what hangs on it, which leaves the scene at the end of the frame.
    co_await Wait::NextFrame();
    // The interactable may have left the scene during the wait.
    if (interactable)
        Press(*interactable);
}

// Here the coin is checked before the machine is touched: without one `TryPlay` is not called,
// unlike `Press`, which calls in any case.
void PlayerSystemCore::InteractWith(SlotMachine& machine, bool isPressed) {
    if (isPressed) {
        if (InventoryView().HaveItem(machine.coinItemName))
            machine.TryPlay();
        else
            HighlightInteractButton(RefusalFlash);
    }
    ShowInteractButton(!machine.IsPlaying(), ItemIcon(machine.coinItemName));
    ShowPrompt(machine.IsPlaying() ? std::string_view() : PlayPrompt);
}

// Falls back to the hand when there is no database, no such item or no icon for it, so the button
// does not turn up blank for an unknown name.
Ref<Sprite> PlayerSystemCore::ItemIcon(std::string_view itemName) const {
    const Ref<ItemDatabase> database = ItemDatabase::Default();
    const Ref<const ItemData> item = database ? database->GetItemData(itemName) : nullptr;
    return item && item->RealIcon() ? item->RealIcon() : _handIcon;
}

void PlayerSystemCore::ShowInteractButton(bool isShown, const Ref<Sprite>& icon) const {
    if (!_interactIcon)
        return;
    // This runs every frame, so the sprite is set just when it differs. A hidden button keeps its
    // last one.
    if (isShown && _interactIcon->GetSprite() != icon)
        _interactIcon->SetSprite(icon);
    // The background is an image on the parent, and has to be switched along with the icon or it
    // would stay behind alone.
    if (const Ref<Transform> parent = _interactIcon->GetTransform().Parent()) {
        if (const Ref<Image> background = parent->Object().Get<Image>())
            background->SetEnabled(isShown);
    }
    _interactIcon->SetEnabled(isShown);
}

void PlayerSystemCore::ShowPrompt(std::string_view phrase) const {
    if (m_prompt && !GetPlayer()->MobileController)
        m_prompt->ShowGamePrompt(phrase);
}

// After the first wait the task uses its own copies and no member of this component.
Task<> PlayerSystemCore::HighlightInteractButton(float duration) const {
    if (!_interactIcon)
        co_return;
    // The touch layout sets the icon's transparency, which the flash leaves alone.
    const Ref<Image> icon = _interactIcon;
    const float alpha = icon->GetColor().A;
    // The share of red falls with the time left: with 0.15 seconds, it is full at first, two
    // thirds after 0.05 and one third after 0.1. A duration of zero skips the loop, and so the
    // division.
    for (float remaining = duration; remaining > 0.0f; remaining -= Time::Delta()) {
        icon->SetColor(Lerp(Colors::White, RefusalColor, remaining / duration).WithAlpha(alpha));
        co_await Wait::NextFrame();
        // The image may be destroyed while the task waits.
        if (!icon)
            co_return;
    }
    icon->SetColor(Colors::White.WithAlpha(alpha));
}

void PlayerSystemCore::KillIfFallen() const {
    Player& player = *GetPlayer();
    // Strictly below: at -100 the player lives, at -100.5 not. The health test keeps later frames
    // of the same fall from setting it again.
    if (GetTransform().Position().y < PLAYER_DEATH_HEIGHT && player.Health.Get() > 0.0f)
        player.Health.Set(0.0f);
}

void PlayerSystemCore::OnPickedUp(const Ref<const ItemData>& item) {
    // The whole name has to match, the blank at its end included.
    if (item->Name() == _protecteSuitItemName) {
        if (DataHandler::EnabledSaving)
            UpdateProtectedSuit();
        else
            GetPlayer()->ChangeArms.Try();
    }
    if (_interactionView && _interactionView->onItemPickup)
        _interactionView->onItemPickup(item);
    // Raised for every pickup, the suit included, after the arms have been dealt with.
    PlayerActionSystem::Raise(&PlayerActionSystem::OnItemAdded, item, ItemSourceType::Game);
}

void PlayerSystemCore::UpdateProtectedSuit() const {
    // Counted afresh instead of being told by the caller, so the same method serves a pickup and a
    // load, and gives the default arms back when no suit is carried.
    const bool hasSuit = GetPlayer()->GetInventory()->GetItemCount(_protecteSuitItemName) > 0;
    for (const Ref<EquipmentHandler>& handler : Object().GetAllInChildren<EquipmentHandler>())
        handler->UpdateFirstPersonArms(hasSuit ? _protecteSuitSkinID : _defaultSkinID);
}

void PlayerSystemCore::OnActiveItemChanged() {
    ShowAimButton(false);
    // The task is not awaited, so the listener returns while the delay still runs.
    UpdateAimButtonLater();
}

// A new change does not cancel an earlier wait. With changes at 0 and 400 milliseconds the checks
// come at 1000 and 1400; each reads the hands as they are by then, so the last one settles it.
Task<> PlayerSystemCore::UpdateAimButtonLater() {
    co_await Wait::Milliseconds(AimButtonDelayMilliseconds);
    // Empty hands leave the button as it is.
    if (GetPlayer()->EquippedItem.Get())
        ShowAimButton(Object().GetInChildren<EquipmentHandler>() && InventoryView().IsEquippedGun());
}

}  // namespace hg
