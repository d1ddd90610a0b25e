#pragma once

#include "framework/core/entity/Player.h"

#include <optional>

namespace hg {

class ItemContainer;
class ItemSlot;

/// Chooses the holster slot that the player holds: by digit, by the wheel, on request, and whenever a slot changes.
class EquipmentSelection final : public PlayerComponent {
public:
    static void Describe(Type<EquipmentSelection>& type);

    /// An index out of range means the nearest end. An empty slot means bare hands.
    void TrySelectSlot(int index);
    void TrySelectSlot(ItemSlot& slot);

    /// Selects the next slot that holds an item, if any does.
    void NextSlot();

    /// -1 for a slot that is not the holster's.
    int IndexOfSlot(const ItemSlot& slot) const;

private:
    void OnStart() override;
    void OnFrame() override;

    void OnHolsterChanged(const Ref<ItemSlot>& slot);
    void SelectByDigit();
    void SelectByScrolling();

    /// The first slot with an item on the way from `start` round to `start` again. `step` is 1 or -1.
    std::optional<int> FindFilledSlot(int start, int step) const;

    std::string m_HolsterContainerName = "Holster";
    int m_FirstSelected = 0;
    bool m_EnableScrolling = true;
    float m_ScrollThreshold = 0.3f;  ///< The scrolling that makes one step; a notch of the wheel is 0.1.
    float m_ScrollPause = 0.3f;      ///< Seconds.
    bool m_SelectByDigits = true;
    float m_SelectThreshold = 0.3f;  ///< Seconds after a key in which no other selects.

    Ref<ItemContainer> m_HolsterContainer;
    Ref<ItemSlot> m_SelectedSlot;
    int m_CurrentScrollIndex = 0;  ///< Moved by scrolling alone.
    float m_CurScrollValue = 0.0f;
    float m_NextTimeCanSelect = 0.0f;  ///< Game time.
};

}  // namespace hg
