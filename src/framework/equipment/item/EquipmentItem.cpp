/*
 * Gives a held item its basic behaviour: it drives the arms' animator, plays the equip and unequip
 * effects, and keeps the ammunition count. The magazine's count lives in the "Ammo" property of
 * the held instance, which Wield looks up anew each time, and the reserve is counted in the
 * player's inventory. UpdateAmmoInfo copies both into CurrentAmmoInfo for readers, so it has to
 * run after either changes. The handler must be set, and the item instance attached to it, before
 * Wield is called.
 */
#include "framework/equipment/item/EquipmentItem.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "framework/equipment/arms/EquipmentHandler.h"
#include "framework/equipment/control/EquipmentManager.h"
#include "framework/items/Inventory.h"

namespace hg {
namespace {

// Values of the animator's "Idle Index" parameter, which the arms' graph has to read the same way.
constexpr int AimedIdle = 0;
constexpr int HipIdle = 1;
constexpr int MagazineSizeWithoutItem = 100;

}  // namespace

void EquipmentItem::AmmoInfo::Describe(Type<AmmoInfo>& type) {
    type.Field("CurrentInMagazine", &AmmoInfo::CurrentInMagazine);
    type.Field("CurrentInStorage", &AmmoInfo::CurrentInStorage);
}

void EquipmentItem::GeneralSettings::Describe(Type<GeneralSettings>& type) {
    type.Field("FieldOfView", &GeneralSettings::FieldOfView);
    type.Field("EnableAiming", &GeneralSettings::EnableAiming);
    type.Field("UseAimBlur", &GeneralSettings::UseAimBlur);
    type.Field("UseWhileAirborne", &GeneralSettings::UseWhileAirborne);
    type.Field("CanStopReloading", &GeneralSettings::CanStopReloading);
    type.Field("StaminaTakePerUse", &GeneralSettings::StaminaTakePerUse);
}

void EquipmentItem::AnimationSettings::Describe(Type<AnimationSettings>& type) {
    type.Field("EquipSpeed", &AnimationSettings::EquipSpeed);
    type.Field("EquipTime", &AnimationSettings::EquipTime);
    type.Field("UnequipSpeed", &AnimationSettings::UnequipSpeed);
    type.Field("UnequipTime", &AnimationSettings::UnequipTime);
}

void EquipmentItem::AudioSettings::Describe(Type<AudioSettings>& type) {
    type.Field("EquipSounds", &AudioSettings::EquipSounds);
    type.Field("UnequipSounds", &AudioSettings::UnequipSounds);
}

void EquipmentItem::CameraSettings::Describe(Type<CameraSettings>& type) {
    type.Field("AimCamHeadbob", &CameraSettings::AimCamHeadbob);
    type.Field("EquipCamForces", &CameraSettings::EquipCamForces);
    type.Field("UnequipCamForces", &CameraSettings::UnequipCamForces);
}

void EquipmentItem::AmmoSettings::Describe(Type<AmmoSettings>& type) {
    type.Field("AmmoItem", &AmmoSettings::AmmoItem);
    type.Field("MagazineSize", &AmmoSettings::MagazineSize);
    type.Field("StorageSize", &AmmoSettings::StorageSize);
}

void EquipmentItem::AmmoSettingsModule::Describe(Type<AmmoSettingsModule>& type) {
    type.Field("NeedAmmoToUse", &AmmoSettingsModule::NeedAmmoToUse);
    type.Field("Settings", &AmmoSettingsModule::Settings);
}

void EquipmentItem::Describe(Type<EquipmentItem>& type) {
    type.Field("m_GeneralSettings", &EquipmentItem::m_GeneralSettings);
    type.Field("m_BaseAnimation", &EquipmentItem::m_BaseAnimation);
    type.Field("m_BaseAudio", &EquipmentItem::m_BaseAudio);
    type.Field("m_BaseCamera", &EquipmentItem::m_BaseCamera);
    type.Field("m_Ammo", &EquipmentItem::m_Ammo);
    type.Field("m_UseThreshold", &EquipmentItem::m_UseThreshold);
    type.Field("m_UseClickBuffer", &EquipmentItem::m_UseClickBuffer);
    // Registered as state through a reader, not as a field, because the count is worked out from
    // the held instance and the inventory and is no setting of the item.
    type.State("CurrentAmmoInfo", [](const EquipmentItem& item) { return item.CurrentAmmoInfo.Get(); });
}

void EquipmentItem::OnAimStart() {
    if (const Ref<Animator> animator = m_EHandler->GetAnimator())
        animator->SetInteger("Idle Index", AimedIdle);
}

void EquipmentItem::OnAimEnd() {
    if (const Ref<Animator> animator = m_EHandler->GetAnimator())
        animator->SetInteger("Idle Index", HipIdle);
}

// The parameter is left unread: the instance comes from the handler, through FindHeldProperty.
void EquipmentItem::Wield(const std::shared_ptr<SaveableItem>&) {
    if (const Ref<Animator> animator = m_EHandler->GetAnimator()) {
        animator->SetFloat("Wield Speed", m_BaseAnimation.EquipSpeed);
        animator->Play("Wield");
    }

    // Replaces the property of the instance held before, and becomes null for bare hands.
    m_AmmoProperty = FindHeldProperty("Ammo");
    // A missing property is only logged, and wielding goes on. AdjustMagazine and UpdateAmmoInfo
    // then return early, so CurrentAmmoInfo keeps its last value.
    if (NeedsAmmoToUse() && !m_AmmoProperty) {
        Log::Error("Wieldable with game object name '{}' has ammo enabled but no ammo property found on the item.",
                   Object().Name());
    } else if (NeedsAmmoToUse()) {
        // The instance may have been saved with more than the magazine now takes.
        AdjustMagazine(0);
        // Published after the adjustment, so that readers get the count already brought within the
        // magazine.
        UpdateAmmoInfo();
    }

    m_EHandler->PlayCameraForces(m_BaseCamera.EquipCamForces);
    m_EHandler->PlaySounds(m_BaseAudio.EquipSounds);
}

void EquipmentItem::Unwield() {
    // Goes through the equipment manager, unlike the equip sounds, which the handler plays.
    m_EHandler->GetEquipmentManager()->PlayPersistentAudio(m_BaseAudio.UnequipSounds);
    m_EHandler->PlayCameraForces(m_BaseCamera.UnequipCamForces);
    SetAnimatorTrigger("Unwield");
    SetAnimatorValue("Unwield Speed", m_BaseAnimation.UnequipSpeed);
}

void EquipmentItem::UpdateAmmoInfo() {
    if (!NeedsAmmoToUse() || !m_AmmoProperty)
        return;
    // Both counts are set as one value, so a new magazine is never seen beside an old reserve. The
    // limit affects only the report: with 200 cartridges owned and a StorageSize of 120 it shows
    // 120, and with a StorageSize of 0 it shows none.
    CurrentAmmoInfo.Set({.CurrentInMagazine = ToInt(m_AmmoProperty->Val().Current()),
                         .CurrentInStorage = Clamp(GetAmmoCount(), 0, m_Ammo.Settings.StorageSize)});
}

int EquipmentItem::TryGetMagazineSize() const {
    // Depends on an instance being held, not on whether the item uses ammunition.
    return m_EHandler->CurrentlyAttachedItem() ? m_Ammo.Settings.MagazineSize : MagazineSizeWithoutItem;
}

int EquipmentItem::GetAmmoCount() const {
    return GetPlayer()->GetInventory()->GetItemCount(m_Ammo.Settings.AmmoItem);
}

int EquipmentItem::GetAmmoFromInventory(int amount) {
    // Draws on the pouches alone, while GetAmmoCount looks in every container. With 10 cartridges
    // in a pouch and 20 elsewhere the count is 30, yet a request for 25 yields 10, so callers must
    // load what is returned, not what they asked for.
    return GetPlayer()->GetInventory()->RemoveItems(m_Ammo.Settings.AmmoItem, amount, ItemContainerFlags::AmmoPouch);
}

void EquipmentItem::AdjustMagazine(int cartridges) {
    if (!m_AmmoProperty)
        return;
    const auto size = static_cast<float>(m_Ammo.Settings.MagazineSize);
    // With 28 in a magazine of 30, adding 5 ends at 30. CurrentAmmoInfo isn't touched, so
    // CartridgesInMagazine gives the old count until UpdateAmmoInfo runs.
    m_AmmoProperty->AdjustValue(static_cast<float>(cartridges), 0.0f, size);
}

Ref<ItemProperty::Value> EquipmentItem::FindHeldProperty(std::string_view name) const {
    const std::shared_ptr<SaveableItem>& held = m_EHandler->CurrentlyAttachedItem();
    return held ? held->GetProperty(name) : nullptr;
}

void EquipmentItem::SetAnimatorValue(std::string_view parameter, float value) const {
    // The animator is asked for on each call and not kept, so a change of animator in the handler
    // is picked up.
    if (const Ref<Animator> animator = m_EHandler->GetAnimator())
        animator->SetFloat(parameter, value);
}

void EquipmentItem::SetAnimatorTrigger(std::string_view trigger) const {
    if (const Ref<Animator> animator = m_EHandler->GetAnimator())
        animator->SetTrigger(trigger);
}

}  // namespace hg
