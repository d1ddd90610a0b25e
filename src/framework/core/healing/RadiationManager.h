#pragma once

#include "framework/core/entity/Player.h"

namespace hg {

/// Lowers the player's radiation with an anti-radiation item from the inventory, and knows of the protective suit.
class RadiationManager final : public PlayerComponent {
public:
    static void Describe(Type<RadiationManager>& type);

    float m_currentRadiation() const { return GetPlayer()->Radiation.Get(); }

    /// Owning the suit is wearing it.
    bool hasEquippedSuit() const;

    /// What is left of a dose behind the suit. A negative value, which is a cure, is left as it is.
    float RecalculateRadiation(float value) const;

    float m_amountSuitFactor = 0.15f;

private:
    void OnCreate() override;
    bool TryStart_Antirad();
    void OnStop_Antirad();

    std::string m_HealsContainerName = "Backpack";
    std::string m_AntiradItemName = "Antiradin";
    std::string m_ProtectSuitItemName = "Protective suit ";
    bool m_HealWithMaxHealth = false;  ///< Allows a use however low the radiation.
    Ref<AudioSource> m_useSound;
    float m_amount = 15.0f;       ///< Radiation removed by one use.
    float m_amountForUse = 5.0f;  ///< At or below this a use would be wasted, and is refused.
};

}  // namespace hg
