/*
 * Answers the player's requests to hold, swap, use, aim and reload, and carries out the accepted
 * ones through the first equipment handler. `OnCreate` binds the tryers and listeners; a request
 * is then checked against the player's activities, the item's limits and the game time. A change
 * of item has two stages: `HoldItem` puts the old item away and records the new one in
 * `EquippedItem`, and `OnFrame` calls `Wield` when the wait is over. In between,
 * `m_WaitingToWield` blocks use and reload. Stopping an aim or a reload comes back through the
 * stop listeners, which restore the view and speed or tell the item.
 */
#include "framework/equipment/control/EquipmentManager.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/time/Wait.h"
#include "framework/core/camera/FirstPersonCamera.h"
#include "framework/core/camera/MouseLook.h"
#include "framework/core/camera/PostProcessingManager.h"
#include "framework/core/sound/AudioUtils.h"
#include "framework/equipment/arms/EquipmentHandler.h"
#include "framework/equipment/arms/FirstPersonArms.h"
#include "framework/equipment/item/EquipmentItem.h"
#include "framework/items/Inventory.h"

namespace hg {
namespace {

constexpr float SoundMinDistance = 2.5f;

void SetAimBlur(bool enable) {
    if (const Ref<PostProcessingManager> effects = PostProcessingManager::Instance())
        effects->EnableAimBlur(enable);
}

}  // namespace

void EquipmentManager::EquippableCategories::Describe(Type<EquippableCategories>& type) {
    type.Field("Category", &EquippableCategories::Category);
    type.Field("MovementSpeedMultiplier", &EquippableCategories::MovementSpeedMultiplier);
}

void EquipmentManager::Describe(Type<EquipmentManager>& type) {
    type.Field("m_WorldCamera", &EquipmentManager::m_WorldCamera);
    type.Field("m_ViewCamera", &EquipmentManager::m_ViewCamera);
    type.Field("m_Mouselook", &EquipmentManager::m_Mouselook);
    type.Field("m_ReloadWhileRunning", &EquipmentManager::m_ReloadWhileRunning);
    type.Field("m_AimWhileReloading", &EquipmentManager::m_AimWhileReloading);
    type.Field("m_AutoReload", &EquipmentManager::m_AutoReload);
    type.Field("m_ReloadIfDryFire", &EquipmentManager::m_ReloadIfDryFire);
    type.Field("m_ArmsIndex", &EquipmentManager::m_ArmsIndex);
    type.Field("m_FOVSetSpeed", &EquipmentManager::m_FOVSetSpeed);
    type.Field("m_NormalFOV", &EquipmentManager::m_NormalFOV);
    type.Field("m_AimFOV", &EquipmentManager::m_AimFOV);
    type.Field("m_AimPlayerSpeedMultiplier", &EquipmentManager::m_AimPlayerSpeedMultiplier);
    type.Field("m_EquipmentHandlers", &EquipmentManager::m_EquipmentHandlers);
    type.Field("m_EquipableCategories", &EquipmentManager::m_EquipableCategories);
    type.State("m_WaitingToWield", &EquipmentManager::m_WaitingToWield);
}

Ref<Camera> EquipmentManager::WorldCamera() const {
    return m_WorldCamera->GetCamera();
}

void EquipmentManager::OnValidate() {
    // Only references left empty are filled in, so a camera or mouse look that was assigned by
    // hand stays.
    if (!m_WorldCamera)
        m_WorldCamera = Object().GetInParents<FirstPersonCamera>();
    if (!m_Mouselook && GetPlayer())
        m_Mouselook = GetPlayer()->Object().GetInChildren<MouseLook>();
}

void EquipmentManager::OnCreate() {
    WorldCamera()->SetFieldOfView(m_NormalFOV);
    m_WorldCamera->SetAimHeadBob(std::nullopt);
    m_PersistentAudioSource =
        AudioUtils::CreateAudioSource("Persistent Audio Src", GetTransform(), {}, false, 1.0f, SoundMinDistance);
    ListenToPlayer();
    Wield();

    for (const EquippableCategories& entry : m_EquipableCategories) {
        // `emplace` keeps the first entry of a category, so a second one is reported and its
        // multiplier ignored.
        if (!m_EquipableItemsCategories.emplace(entry.Category, entry.MovementSpeedMultiplier).second)
            Log::Error("{}: the category '{}' is listed twice", Location(), entry.Category);
    }
    for (const Ref<EquipmentHandler>& handler : m_EquipmentHandlers)
        handler->UpdateFirstPersonArms(m_ArmsIndex);
}

void EquipmentManager::ListenToPlayer() {
    Player& player = *GetPlayer();
    player.EquipItem.SetTryer({this, &EquipmentManager::Try_HoldItem});
    player.DestroyEquippedItem.SetTryer({this, &EquipmentManager::Try_DestroyHeldItem});
    player.SwapItems.SetTryer({this, &EquipmentManager::Try_SwapItems});
    player.ItemIsSwappable.SetTryer({this, &EquipmentManager::IsSwappable});
    player.ChangeFireMode.SetTryer({this, &EquipmentManager::Try_ChangeFireMode});
    player.ChangeArms.SetTryer({this, &EquipmentManager::Try_ChangeArms});
    // Both kinds of use share one check. The flag tells a single press from a held one, which
    // matters for breaking off a reload and for the handler's method.
    player.UseOnce.SetTryer({this, [this] { return Try_Use(false); }});
    player.UseContinuously.SetTryer({this, [this] { return Try_Use(true); }});
    player.Aim.AddStartTryer({this, &EquipmentManager::TryStart_Aim});
    player.Aim.AddStopListener({this, &EquipmentManager::OnStop_Aim});
    player.Reload.AddStartTryer({this, &EquipmentManager::TryStart_Reload});
    player.Reload.AddStopListener({this, &EquipmentManager::OnStop_Reload});
    player.ObjectInProximity.AddChangeListener({this, &EquipmentManager::OnChanged_IsCloseToAnObject});
}

void EquipmentManager::OnFrame() {
    if (GetPlayer()->Reload.Active())
        PollReload();
    if (m_WaitingToWield && Time::Now() > m_NextTimeCanWield) {
        // Cleared first: whoever hears of this item may ask for the next.
        m_WaitingToWield = false;
        Wield();
    }
}

void EquipmentManager::PlayPersistentAudio(SoundPlayer& sound, float volume, ItemSelection::Method method) {
    sound.Play(method, m_PersistentAudioSource, volume);
}

void EquipmentManager::SetPlayerMovementSpeed(float factor) {
    GetPlayer()->MovementSpeedFactor.Set(factor);
}

bool EquipmentManager::Try_HoldItem(const std::shared_ptr<SaveableItem>& item, bool instantly) {
    // `EquippedItem` already names the next item while the old one is being put away, so repeating
    // the request is refused and does not start the wait again.
    if (GetPlayer()->EquippedItem.Is(item))
        return false;
    HoldItem(item, instantly);
    return true;
}

// The wait runs from now: with an unwield time of 0.5 s, a call at 10.0 lets `OnFrame` wield in
// the first frame later than 10.5. An instant change, or one from bare hands, waits only for a
// frame with a later time. `EquippedItem` changes at once, before the hands do.
void EquipmentManager::HoldItem(std::shared_ptr<SaveableItem> item, bool instantly) {
    m_WaitingToWield = true;
    m_NextTimeCanWield = Time::Now();
    if (const Ref<EquipmentItem> current = Handler().CurrentItem()) {
        PutAway(*current);
        if (!instantly)
            m_NextTimeCanWield += current->UnWieldtime();
    }
    GetPlayer()->EquippedItem.Set(std::move(item));
}

void EquipmentManager::PutAway(EquipmentItem& item) {
    // The stop listeners reach the item through the handler, so reload and aim must end while the
    // handler still holds the old item. Otherwise the next one would receive the calls meant for
    // it.
    GetPlayer()->Reload.ForceStop();

    // The next item comes up at the hip, and may not be one to aim with.
    GetPlayer()->Aim.ForceStop();

    if (Handler().UsingItem.Active()) {
        Handler().UsingItem.ForceStop();
        item.OnUseEnd();
    }
    item.Unwield();
}

void EquipmentManager::Wield() {
    // Null in `EquippedItem` leaves no current item. Listeners still hear of that below, but both
    // cameras then keep the settings of the item before.
    Handler().WieldItem(GetPlayer()->EquippedItem.Get());
    const Ref<EquipmentItem> item = Handler().CurrentItem();

    // The old item is gone, so an empty reference would not count as a change.
    GetPlayer()->ActiveEquipmentItem.SetAndForceUpdate(item);
    if (!item)
        return;
    m_ViewCamera->SetFieldOfView(item->FieldOfView());
    m_WorldCamera->SetAimHeadBob(item->AimCamHeadbob());
}

bool EquipmentManager::Try_DestroyHeldItem(float delay) {
    Player& player = *GetPlayer();
    const std::shared_ptr<SaveableItem> held = player.EquippedItem.Get();
    if (!held)
        return false;
    if (delay <= 0.0f) {
        player.GetInventory()->RemoveItem(held);
        player.EquippedItem.Set(nullptr);
    }
    return true;
}

bool EquipmentManager::Try_SwapItems(const std::shared_ptr<SaveableItem>& item) {
    Player& player = *GetPlayer();
    const std::shared_ptr<SaveableItem> held = player.EquippedItem.Get();
    // Bare hands are tested first because `IsSwappable` logs an error for null, and holding
    // nothing is no error here.
    if (!held || !IsSwappable(held) || !IsSwappable(item))
        return false;

    // The slot has to be looked up before the drop, since afterwards the inventory no longer has
    // the held item to find it by.
    const Ref<ItemSlot> slot = player.GetInventory()->GetItemSlot(held);
    if (!slot || !player.GetInventory()->TryDropItem(held, true))
        return false;

    player.DestroyEquippedItem.Try(0.0f);
    // The new item is equipped before it goes into the slot. If filling the slot makes a listener
    // select it, that request names the item already equipped and `Try_HoldItem` refuses it, so
    // the change stays instant.
    player.EquipItem.Try(item, true);
    slot->SetItem(item);
    return true;
}

bool EquipmentManager::IsSwappable(const std::shared_ptr<SaveableItem>& item) const {
    if (!item || !item->GetData()) {
        Log::Error("Item instance or it's data is null!!");
        return false;
    }
    return m_EquipableItemsCategories.contains(item->GetData()->Category());
}

bool EquipmentManager::Try_ChangeFireMode() {
    const Player& player = *GetPlayer();
    const Ref<EquipmentItem> item = player.ActiveEquipmentItem.Get();
    // `ChangeFireMode` stands last because it acts on the item; the tests before it must all pass
    // first.
    return !player.Reload.Active() && !player.Run.Active() && item && item->ChangeFireMode();
}

bool EquipmentManager::Try_ChangeArms() {
    const int count = FirstPersonArms::Default()->GetFirstPersonArmsCount();
    if (count < 2)
        return false;
    // Steps through the sets and wraps round: with three of them the index goes 0, 1, 2, 0.
    m_ArmsIndex = m_ArmsIndex + 1 < count ? m_ArmsIndex + 1 : 0;
    Handler().UpdateFirstPersonArms(m_ArmsIndex);
    return true;
}

bool EquipmentManager::Try_Use(bool held) {
    Player& player = *GetPlayer();
    const Ref<EquipmentItem> item = Handler().CurrentItem();
    if (player.Pause.Active() || player.Run.Active() || m_WaitingToWield || !item)
        return false;

    const EquipmentItem::AmmoInfo ammo = item->CurrentAmmoInfo.Get();
    // This precedes `IsReadyToUse`, so an empty magazine asks for a reload even in the air or
    // before the item is fully up. With nothing in storage either, the use goes on to the handler.
    if (m_ReloadIfDryFire && ammo.CurrentInMagazine == 0 && ammo.CurrentInStorage > 0) {
        player.Reload.TryStart();
        return false;
    }
    if (!IsReadyToUse(*item))
        return false;

    // A fresh press breaks off an interruptible reload if there is a cartridge to fire. A held use
    // does not, or keeping the button down would cut the reload short.
    if (!held && item->CanStopReloading() && ammo.CurrentInMagazine > 0)
        player.Reload.ForceStop();

    const float cost = item->StaminaTakePerUse();
    Camera& camera = *WorldCamera();
    const bool wasUsed = held ? Handler().TryUseContinuously(camera) : Handler().TryUseOnce(camera);
    // Stamina is paid only for a use that the handler accepted, and never drops below zero.
    if (wasUsed && cost > 0.0f)
        player.Stamina.Set(std::max(player.Stamina.Get() - cost, 0.0f));
    return wasUsed;
}

bool EquipmentManager::IsReadyToUse(const EquipmentItem& item) const {
    const Player& player = *GetPlayer();
    if (!player.IsGrounded.Get() && !item.UseWhileAirborne())
        return false;
    // The stamina must exceed the cost: at a cost of 10, exactly 10 is refused. A cost of zero
    // skips the test, since an exhausted player would otherwise fail it with 0 <= 0.
    if (item.StaminaTakePerUse() != 0.0f && player.Stamina.Get() <= item.StaminaTakePerUse())
        return false;
    if (player.Reload.Active() && !item.CanStopReloading())
        return false;
    return Time::Now() > Handler().LastChangeItemTime() + item.WieldTime();
}

bool EquipmentManager::TryStart_Aim() {
    const Ref<EquipmentItem> item = Handler().CurrentItem();
    if (GetPlayer()->Aim.Active() || !item || !IsReadyToAim(*item))
        return false;

    // The effects of aiming begin here, inside the tryer, so every condition must be checked
    // above. `OnStop_Aim` undoes each of them; an effect added here needs its counterpart there.
    ZoomTo(m_AimFOV);
    SetPlayerMovementSpeed(m_AimPlayerSpeedMultiplier);
    SetAimBlur(item->UseAimBlur());
    item->OnAimStart();
    return true;
}

bool EquipmentManager::IsReadyToAim(const EquipmentItem& item) const {
    // `m_NextTimeCanWield` lies ahead while an item is being put away, which blocks aiming during
    // the change too. If it is 10.5 and the wield time is 0.5 s, aiming is possible only after
    // 11.0.
    if (!item.EnableAiming() || !item.CanAim() || Time::Now() <= m_NextTimeCanWield + item.WieldTime())
        return false;
    const Player& player = *GetPlayer();
    return !player.Pause.Active() && !player.Run.Active() && !player.Reload.Active();
}

void EquipmentManager::OnStop_Aim() {
    ZoomTo(m_NormalFOV);
    SetAimBlur(false);
    SetPlayerMovementSpeed(1.0f);
    if (const Ref<EquipmentItem> item = Handler().CurrentItem())
        item->OnAimEnd();
}

void EquipmentManager::OnChanged_IsCloseToAnObject(bool isClose) {
    // Only the approach of an object matters. Moving away from it does not resume the aim.
    if (isClose && Handler().CurrentItem())
        GetPlayer()->Aim.ForceStop();
}

void EquipmentManager::ZoomTo(float fieldOfView) {
    // A zoom still under way must stop first, or two routines would pull the same camera towards
    // different angles. The new one starts from the angle reached so far.
    m_FOVSetter.Stop();
    m_FOVSetter = StartRoutine(Zoom(fieldOfView));
}

Routine EquipmentManager::Zoom(float fieldOfView) {
    const Ref<Camera> camera = WorldCamera();
    // The exact comparison relies on `MoveTowards` landing on the target itself. From 75 to 45
    // degrees at 30 degrees per second takes about one second; at a speed of zero the loop would
    // not end.
    while (camera->FieldOfView() != fieldOfView) {
        camera->SetFieldOfView(MoveTowards(camera->FieldOfView(), fieldOfView, Time::Delta() * m_FOVSetSpeed));
        co_await Wait::NextFrame();
    }
}

bool EquipmentManager::TryStart_Reload() {
    // A reload of the item on its way out would be left to the next one, which could never finish it.
    const Ref<EquipmentItem> item = Handler().CurrentItem();
    // `TryStartReloading` comes last because it sets the item going, which must not happen when
    // another condition refuses the reload.
    if (!item || m_WaitingToWield || RunningPreventsReload() || !item->TryStartReloading())
        return false;
    // Reached only once the item has accepted, so a refused reload leaves the aim as it was.
    if (!m_AimWhileReloading)
        GetPlayer()->Aim.ForceStop();
    return true;
}

bool EquipmentManager::RunningPreventsReload() const {
    return GetPlayer()->Run.Active() && !m_ReloadWhileRunning;
}

// Runs in each frame of an active reload, as the item does not report its end but is asked for it.
// Starting to run also ends the reload, unless `m_ReloadWhileRunning` allows both.
void EquipmentManager::PollReload() {
    const Ref<EquipmentItem> item = Handler().CurrentItem();
    if (RunningPreventsReload() || (item && item->IsDoneReloading()))
        GetPlayer()->Reload.ForceStop();
    else if (!item)
        Log::Error("The Reload activity is active but no wieldable is enabled.");
}

// Finished and interrupted reloads both arrive here, so `OnReloadEnd` alone does not tell the item
// that the reload was completed.
void EquipmentManager::OnStop_Reload() {
    if (const Ref<EquipmentItem> item = Handler().CurrentItem())
        item->OnReloadEnd();
}

}  // namespace hg
