/*
 * Writes the number of slots that hold each of two medicines, and shows or hides a hint to heal.
 * The counts are refreshed when the storage changes and when healing stops, the hint when health
 * changes. Both are also worked out once on attachment, so the display is right before the first
 * event.
 */
#include "framework/hud/displays/HealsDisplayer.h"

#include "engine/data/Type.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Label.h"
#include "framework/core/entity/Player.h"
#include "framework/items/Inventory.h"

#include <algorithm>
#include <fmt/format.h>

namespace hg {
namespace {

// Two slots holding the item give "x 2", even if one of them has a stack of five.
std::string CountText(const ItemContainer& container, std::string_view itemName) {
    const auto holdsItem = [itemName](const std::shared_ptr<ItemSlot>& slot) { return slot->Holds(itemName); };
    return fmt::format("x {}", std::ranges::count_if(container.Slots(), holdsItem));
}

}  // namespace

void HealsDisplayer::Describe(Type<HealsDisplayer>& type) {
    type.Field("m_HealsAmountText", &HealsDisplayer::m_HealsAmountText);
    type.Field("m_AntiradAmountText", &HealsDisplayer::m_AntiradAmountText);
    type.Field("m_HealsContainerName", &HealsDisplayer::m_HealsContainerName);
    type.Field("m_LowHealthThreshold", &HealsDisplayer::m_LowHealthThreshold);
    type.Field("m_HealCanvas", &HealsDisplayer::m_HealCanvas);
}

void HealsDisplayer::OnPostAttachment() {
    Player& player = *GetPlayer();
    OnInventoryChanged();
    PlayerStorage()->ContainerChanged.AddListener({this, &HealsDisplayer::OnInventoryChanged});
    player.Healing.AddStopListener({this, &HealsDisplayer::OnEndHealing});
    player.Health.AddChangeListener({this, &HealsDisplayer::OnPlayerChangeHealth});
    OnPlayerChangeHealth(player.Health.Get());
}

void HealsDisplayer::OnInventoryChanged() const {
    const Ref<ItemContainer> container = PlayerStorage()->GetContainerWithName(m_HealsContainerName);
    // The name comes from a setting, so a container that cannot be found is made visible in the
    // label.
    if (!container) {
        m_HealsAmountText->SetText("NULL");
        return;
    }
    m_HealsAmountText->SetText(CountText(*container, HealKitItemName));
    m_AntiradAmountText->SetText(CountText(*container, AntiradKitName));
}

// The comparison is strict and death overrides it: with a threshold of 30, a health of 20 shows
// the hint, while 30 or 0 hides it.
void HealsDisplayer::OnPlayerChangeHealth(float health) const {
    const bool isDead = GetPlayer()->Health.Is(0.0f);
    if (!isDead && health < m_LowHealthThreshold)
        m_HealCanvas->SetAlpha(1.0f);
    else if (isDead || m_HealCanvas->Object().IsActiveSelf())
        m_HealCanvas->SetAlpha(0.0f);
}

}  // namespace hg
