#pragma once

#include "framework/equipment/item/EquipmentItem.h"

namespace hg {

/// The first-aid kit in the hands. Wielding it is using it: it heals part of the way through its movement, and ends
/// the player's `Healing`. If something else ends that first, it does nothing more.
class HealingItem final : public EquipmentItem {
public:
    struct HealingSettings {
        static void Describe(Type<HealingSettings>& type);

        float UseAnimSpeed = 0.0f;     ///< Data must set it above 0, or the health never comes.
        float HealTime = 0.0f;         ///< Not read: the delay alone sets the length.
        float GiveHealthDelay = 0.0f;  ///< Seconds into the clip at its own speed.
        float MinHealingAmount = 0.0f;
        float MaxHealingAmount = 0.0f;
    };

    static void Describe(Type<HealingItem>& type);

    void Wield(const std::shared_ptr<SaveableItem>& item) override;

    /// The end of its one clip puts it away.
    void Unwield() override {}

private:
    void OnCreate() override;
    Routine Heal();
    bool IsStillWanted() const;

    HealingSettings m_HealingSettings;
    std::vector<DelayedCameraForce> m_HealingCameraForces;
    std::vector<DelayedSound> m_HealingAudio;
    bool m_IsHealing = false;
};

}  // namespace hg
