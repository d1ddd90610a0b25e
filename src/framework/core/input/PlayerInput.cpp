/*
 * Polls the device once a frame and passes the answers on as requests to the player's activities
 * and values. `OnFrame` decides whether the controls count at all, and `ReadControls` then goes
 * through them in a fixed order, starting with the movement that a later step reads back.
 * `UpdateUse` and `UseOnce` share a buffered tap that is carried from frame to frame.
 */
#include "framework/core/input/PlayerInput.h"

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/camera/MouseLook.h"
#include "framework/core/game/WorldLinks.h"
#include "framework/core/input/InputPriority.h"
#include "framework/equipment/item/EquipmentItem.h"
#include "framework/items/Inventory.h"

namespace hg {
namespace {

constexpr float DebugDamage = 15.0f;
constexpr float DebugRadiationDrop = 5.0f;

/// Seconds for which a refused tap is tried again.
constexpr float UseBufferDuration = 0.1f;

void ReportEmptyWeapon(const SaveableItem& weapon) {
    if (const Ref<IEmptyWeaponListener> listener = Find::First<IEmptyWeaponListener>())
        listener->OnEmptyWeaponUsed(*weapon.GetData());
}

}  // namespace

void PlayerInput::Describe(Type<PlayerInput>& type) {
    type.Priority(PlayerInputPriority);
    type.Field("m_DebugKeys", &PlayerInput::m_DebugKeys);
}

void PlayerInput::OnStart() {
    _mouseLook = Object().GetInChildren<MouseLook>();
}

void PlayerInput::OnFrame() {
    Player& player = *GetPlayer();
    if (player.Pause.Active() || player.ViewLocked.Get() || IsLentToScreen()) {
        // Zeros are written so that the last movement and look do not carry on while the controls
        // are blocked.
        player.MoveInput.Set({});
        player.LookInput.Set({});
    } else {
        ReadControls(player);
    }
    player.ScrollValue.Set(GetMouseScrool());
}

void PlayerInput::ReadControls(Player& player) {
    // `UpdateRun` tests `MoveInput`, so it must hold this frame's value by then.
    player.MoveInput.Set({GetHorizontal(), GetVertical()});
    player.LookInput.Set(GetLookAxis());
    player.WantsToInteract.Set(GetInteract() || IsInteractHeld());
    if (GetJump())
        player.Jump.TryStart();
    if (GetDrop())
        DropHeldItem(player);
    UpdateRun(player);
    UpdateCrouch(player);

    if (GetChangeFireMode())
        player.ChangeFireMode.Try();
    UpdateUse(player);
    if (GetReloadEquipment())
        player.Reload.TryStart();
    UpdateAim(player);
    // A start of healing force-stops the aim, and `UpdateAim` would try to start it again on the
    // next frame if the control were still held.
    if (GetHeal() && !GetAim())
        player.Healing.TryStart();
    if (GetChangeArms())
        player.ChangeArms.Try();

    if (m_DebugKeys)
        ReadDebugKeys(player);
    // The start lowers the radiation, and the stop uses up the item.
    if (GetAntirad() && player.AntiradUse.TryStart())
        player.AntiradUse.ForceStop();
}

void PlayerInput::DropHeldItem(Player& player) const {
    if (player.EquippedItem.Get() && !player.Reload.Active() && !player.Healing.Active())
        player.GetInventory()->TryDropItem(player.EquippedItem.Get(), true);
}

void PlayerInput::UpdateRun(Player& player) const {
    const bool isFighting = GetAim() || GetUseEquipment() || IsUseEquipmentHeld();
    // A vertical value above 1 asks for a run without the run control, as a stick pushed to 1.2
    // does.
    const bool wantsRun = (GetRun() || GetVertical() > 1.0f) && !isFighting;
    const bool canRun = player.IsGrounded.Get() && player.MoveInput.Get().y > 0.0f && !GetCrouch();
    // Losing the ground or the forward movement blocks only a new start here; a run under way is
    // stopped when it is no longer wanted.
    if (!wantsRun)
        player.Run.ForceStop();
    else if (canRun && !player.Run.Active())
        player.Run.TryStart();
}

void PlayerInput::UpdateCrouch(Player& player) const {
    // Each true answer flips the stance, so a device must report the press and not the held state.
    if (!GetCrouch())
        return;
    if (player.Crouch.Active())
        player.Crouch.TryStop();
    else
        player.Crouch.TryStart();
}

void PlayerInput::UpdateUse(Player& player) {
    if (Time::Now() > m_NextTimeUseAutomatically)
        m_EquipmentCanBeUsed = false;
    if (GetUseEquipment() || m_EquipmentCanBeUsed)
        UseOnce(player);
    else if (IsUseEquipmentHeld())
        player.UseContinuously.Try();
}

void PlayerInput::UseOnce(Player& player) {
    const bool wasUsed = player.UseOnce.Try();
    const Ref<EquipmentItem> item = player.ActiveEquipmentItem.Get();
    if (!item)
        return;

    const EquipmentItem::AmmoInfo ammo = item->CurrentAmmoInfo.Get();
    if (!wasUsed && ammo.CurrentInMagazine > 0 && item->UseClickBuffer()) {
        m_EquipmentCanBeUsed = true;
        // Only an answer from the device sets the deadline. After a tap at 10.0 s it is 10.1 s,
        // and the retries do not extend it.
        if (GetUseEquipment())
            m_NextTimeUseAutomatically = Time::Now() + UseBufferDuration;
    }
    // With rounds left in storage the weapon can still be loaded, so it is not reported as empty.
    if (ammo.CurrentInMagazine < 1 && ammo.CurrentInStorage == 0 && player.EquippedItem.Get())
        ReportEmptyWeapon(*player.EquippedItem.Get());
}

void PlayerInput::UpdateAim(Player& player) const {
    // A refused start is tried again each frame while the control asks for it.
    if (!GetAim())
        player.Aim.ForceStop();
    else if (!player.Aim.Active())
        player.Aim.TryStart();
}

void PlayerInput::ReadDebugKeys(Player& player) const {
    if (Input::WasPressed(Key::K))
        player.ChangeHealth.Try({.Delta = -DebugDamage});
    if (Input::WasPressed(Key::L))
        player.ChangeRadiation.Try({.Value = -DebugRadiationDrop});
}

}  // namespace hg
