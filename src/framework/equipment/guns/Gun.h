#pragma once

#include "framework/equipment/guns/GunSettings.h"
#include "framework/equipment/guns/ProjectileBasedWeapon.h"

namespace hg {

/// A firearm whose shots are rays from the centre of the screen. Nothing else hurts a monster.
class Gun final : public ProjectileBasedWeapon {
public:
    static void Describe(Type<Gun>& type);

    void OnReloadEnd() override;
    void OnAimStart() override;
    bool ChangeFireMode() override;
    void OnUseEnd() override;
    void Wield(const std::shared_ptr<SaveableItem>& item) override;
    void Shoot(Camera& camera) override;

    /// Writes the magazine's count into the label tagged "AmmoCurrent", if there is one.
    void UpdateUI() const;

    /// Takes on the mode's timing and records the mode in the held item, with which it is then saved.
    void SelectFireMode(int mode);

    /// The next allowed mode, going round from the last to the first; `current` when there is none.
    int GetNextFireModeIndex(int current) const;

    /// One ray, with its spread.
    void DoHitscan(Camera& camera);

private:
    void OnStart() override;

    void PlayShellDrop();

    /// Degrees to either side.
    float Spread() const;
    float MovementSpreadFactor() const;
    void Strike(const Hit& hit, Vector3 direction);

    GunSettings::Shooting m_Shooting;
    float m_NextTimeCanChangeMode = -1.0f;  ///< Game time.
    Ref<ItemProperty::Value> m_FireModes;
};

}  // namespace hg
