#pragma once

#include "framework/equipment/effects/EquipmentCorrector.h"

namespace hg {

/// A revolver's corrector, which also turns the cylinder one chamber for each shot and back to its rest on reloading.
class RevolverCyllinderCorrector final : public EquipmentCorrector {
public:
    struct CyllinderCorrector {
        static void Describe(Type<CyllinderCorrector>& type);

        Ref<Transform> Cyllinder;
        std::string CyllinderBoneName;
        Vector3 RotationPerShot{0.0f};           ///< Degrees.
        float RotationDelay = 0.5f;              ///< Seconds after the shot.
        float RotationSpeed = 1.0f;              ///< The share of the remaining turn made in a second.
        float ReloadResetCyllinderDelay = 0.0f;  ///< Seconds into a reload.
    };

    static void Describe(Type<RevolverCyllinderCorrector>& type);

    /// Degrees added to the cylinder's animated turn.
    Vector3 CyllinderRotation() const { return m_CyllinderRot; }

protected:
    void OnAmmoChanged(const EquipmentItem::AmmoInfo& info) override;
    void OnReloadStart() override;
    void OnLateFrame() override;
    void OnStart() override;

private:
    Routine TurnCyllinder();
    Routine ResetCyllinder();

    CyllinderCorrector m_CyllinderCorrector;
    Vector3 m_CyllinderRot{0.0f};
    Vector3 m_NewCyllinderRot{0.0f};
    int m_LastAmmoAmount = 0;
    float m_RotationWait = 0.0f;  ///< Seconds, taken from the settings at start.
};

}  // namespace hg
