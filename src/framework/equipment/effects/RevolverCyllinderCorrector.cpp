/*
 * Turns a revolver's cylinder a step for each drop in the ammo count, on top of what the base
 * class does with cartridges and moving parts. OnAmmoChanged starts a routine that eases
 * m_CyllinderRot towards a target, and OnLateFrame adds that rotation to the bone. A reload sets
 * both back to zero after a delay. Each override calls its base version first.
 */
#include "framework/equipment/effects/RevolverCyllinderCorrector.h"

#include "engine/base/Rotation.h"
#include "engine/data/Type.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "framework/core/extensions/Extensions.h"
#include "framework/equipment/arms/EquipmentHandler.h"

namespace hg {
namespace {

/// Degrees within which the cylinder counts as having arrived.
constexpr float ArrivedWithin = 0.00001f;

}  // namespace

void RevolverCyllinderCorrector::CyllinderCorrector::Describe(Type<CyllinderCorrector>& type) {
    type.Field("CyllinderBoneName", &CyllinderCorrector::CyllinderBoneName);
    type.Field("RotationPerShot", &CyllinderCorrector::RotationPerShot);
    type.Field("RotationDelay", &CyllinderCorrector::RotationDelay);
    type.Field("RotationSpeed", &CyllinderCorrector::RotationSpeed);
    type.Field("ReloadResetCyllinderDelay", &CyllinderCorrector::ReloadResetCyllinderDelay);
}

void RevolverCyllinderCorrector::Describe(Type<RevolverCyllinderCorrector>& type) {
    type.Base<EquipmentCorrector>();
    type.Field("m_CyllinderCorrector", &RevolverCyllinderCorrector::m_CyllinderCorrector);
    type.State("CyllinderRotation", &RevolverCyllinderCorrector::CyllinderRotation);
}

void RevolverCyllinderCorrector::OnStart() {
    EquipmentCorrector::OnStart();
    const Ref<Transform> armature = m_EHandler->EquipSettings().Armature;
    m_CyllinderCorrector.Cyllinder =
        armature ? Extensions::FindDeepChild(*armature, m_CyllinderCorrector.CyllinderBoneName) : nullptr;
    m_RotationWait = m_CyllinderCorrector.RotationDelay;
    if (const Ref<EquipmentItem> item = m_EHandler->CurrentItem())
        m_LastAmmoAmount = item->CurrentAmmoInfo.Get().CurrentInMagazine;
}

void RevolverCyllinderCorrector::OnAmmoChanged(const EquipmentItem::AmmoInfo& info) {
    EquipmentCorrector::OnAmmoChanged(info);
    if (GetPlayer()->Reload.Active() && !IsActiveItem())
        return;
    // Only a falling count turns the cylinder. A refill from 0 to 6 is merely recorded below, so
    // that the next shot is compared with 6.
    if (info.CurrentInMagazine < m_LastAmmoAmount && Object().IsActive())
        StartRoutine(TurnCyllinder());
    m_LastAmmoAmount = info.CurrentInMagazine;
}

Routine RevolverCyllinderCorrector::TurnCyllinder() {
    co_await Wait::Seconds(m_RotationWait);
    m_NewCyllinderRot = m_CyllinderRot + m_CyllinderCorrector.RotationPerShot;
    while (Length(m_NewCyllinderRot - m_CyllinderRot) > ArrivedWithin) {
        co_await Wait::EndOfFrame();
        // Each frame covers a share of the remaining way, so the turn slows as it nears its end.
        // At speed 10 and 0.02 seconds a frame the share is 0.2: of 60 degrees the first frame
        // covers 12, the next 9.6. The limit of 1 keeps a long frame from overshooting.
        const float share = Clamp(m_CyllinderCorrector.RotationSpeed * Time::Delta(), 0.0f, 1.0f);
        m_CyllinderRot += (m_NewCyllinderRot - m_CyllinderRot) * share;
    }
}

void RevolverCyllinderCorrector::OnReloadStart() {
    EquipmentCorrector::OnReloadStart();
    StartRoutine(ResetCyllinder());
}

Routine RevolverCyllinderCorrector::ResetCyllinder() {
    co_await Wait::Seconds(m_CyllinderCorrector.ReloadResetCyllinderDelay);
    // Rotation and target are cleared together, so a turn still running finds no distance left and
    // ends.
    m_CyllinderRot = Vector3(0.0f);
    m_NewCyllinderRot = Vector3(0.0f);
}

void RevolverCyllinderCorrector::OnLateFrame() {
    EquipmentCorrector::OnLateFrame();
    const Ref<Transform> cyllinder = m_CyllinderCorrector.Cyllinder;
    // As with the moving parts, the rotation is added to the bone's current pose and counts on the
    // animation to renew that pose each frame.
    if (cyllinder && IsActiveItem())
        cyllinder->SetLocalEulerAngles(cyllinder->LocalEulerAngles() + m_CyllinderRot);
}

}  // namespace hg
