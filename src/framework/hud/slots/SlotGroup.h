#pragma once

#include "framework/hud/slots/Slot.h"

#include <vector>

namespace hg {

class Element;

/// Keeps one of several slots selected: the one on which the pointer was last released.
class SlotGroup final : public Component {
public:
    static void Describe(Type<SlotGroup>& type);

    /// Lets go of the earlier slots and of the selection, even when `slots` is empty.
    void SetSlots(std::vector<Ref<Slot>> slots);
    void SelectSlot(const Ref<Slot>& slot);

    Message<Ref<Slot>> SlotSelected;

private:
    void OnStart() override;
    void OnSlotPointerDown(const Ref<Slot>& slot, const PointerEvent&) { m_PointerDownSlot = slot; }
    void OnSlotPointerUp(const Ref<Slot>& slot, const PointerEvent&) { SelectSlot(slot); }
    void ReleaseSlots();

    bool m_FindChildrenAtStart = true;
    bool m_SelectFirstChildAtStart = true;
    Ref<Element> m_SelectionFrame;  ///< Moves onto the selected slot. It may be left out.
    std::vector<Ref<Slot>> m_Slots;
    Ref<Slot> m_SelectedSlot;
    Ref<Slot> m_PointerDownSlot;
};

}  // namespace hg
