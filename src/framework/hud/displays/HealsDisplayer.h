#pragma once

#include "framework/hud/frame/UserInterfaceBehaviour.h"

#include <string>

namespace hg {

class Label;

/// Counts the medicines in the backpack, and suggests healing when health is low.
class HealsDisplayer final : public HUD_DisplayerBehaviour {
public:
    static constexpr std::string_view HealKitItemName = "First Aid Kit";
    static constexpr std::string_view AntiradKitName = "Antiradin";

    static void Describe(Type<HealsDisplayer>& type);

    void OnPostAttachment() override;

    /// Counts slots, whatever their stacks.
    void OnInventoryChanged() const;
    void OnPlayerChangeHealth(float health) const;
    void OnEndHealing() const { OnInventoryChanged(); }

private:
    Ref<Label> m_HealsAmountText;
    Ref<Label> m_AntiradAmountText;
    std::string m_HealsContainerName = "Backpack";
    float m_LowHealthThreshold = 0.0f;
    Ref<ElementGroup> m_HealCanvas;
};

}  // namespace hg
