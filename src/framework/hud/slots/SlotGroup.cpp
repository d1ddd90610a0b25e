/*
 * Keeps a single slot selected among a set. The set comes from SetSlots or, at the start, from the
 * children; a pointer release on one of them then leads to SelectSlot, which moves the selection
 * and the frame and sends SlotSelected last.
 */
#include "framework/hud/slots/SlotGroup.h"

#include "engine/data/Type.h"
#include "engine/ui/Element.h"

namespace hg {

void SlotGroup::Describe(Type<SlotGroup>& type) {
    type.Field("m_FindChildrenAtStart", &SlotGroup::m_FindChildrenAtStart);
    type.Field("m_SelectFirstChildAtStart", &SlotGroup::m_SelectFirstChildAtStart);
    type.Field("m_SelectionFrame", &SlotGroup::m_SelectionFrame);
    type.State("m_SelectedSlot", &SlotGroup::m_SelectedSlot);
}

void SlotGroup::SetSlots(std::vector<Ref<Slot>> slots) {
    if (!m_Slots.empty())
        ReleaseSlots();
    if (slots.empty())
        return;
    m_Slots = std::move(slots);
    for (const Ref<Slot>& slot : m_Slots) {
        slot->PointerDown.AddListener({this, &SlotGroup::OnSlotPointerDown});
        slot->PointerUp.AddListener({this, &SlotGroup::OnSlotPointerUp});
    }
}

void SlotGroup::SelectSlot(const Ref<Slot>& slot) {
    // Selecting the same slot again deselects and reselects it, and SlotSelected is sent again.
    if (m_SelectedSlot)
        m_SelectedSlot->Deselect();
    slot->Select();
    m_SelectedSlot = slot;

    if (m_SelectionFrame) {
        m_SelectionFrame->Object().SetActive(true);
        // The frame keeps its local pose, not its place in the world, so it takes on the new
        // slot's turn and scale.
        m_SelectionFrame->GetTransform().SetParent(slot->GetTransform(), Transform::Keep::LocalPose);
        m_SelectionFrame->SetPosition({});
    }
    SlotSelected.Send(slot);
}

void SlotGroup::OnStart() {
    if (!m_FindChildrenAtStart)
        return;
    SetSlots(Object().GetAllInChildren<Slot>());
    // Without children there is no front to select.
    if (m_SelectFirstChildAtStart && !m_Slots.empty())
        SelectSlot(m_Slots.front());
}

void SlotGroup::ReleaseSlots() {
    for (const Ref<Slot>& slot : m_Slots) {
        if (!slot)
            continue;
        slot->PointerDown.RemoveListener({this, &SlotGroup::OnSlotPointerDown});
        slot->PointerUp.RemoveListener({this, &SlotGroup::OnSlotPointerUp});
    }
    if (m_SelectedSlot)
        m_SelectedSlot->Deselect();
    m_SelectedSlot = nullptr;
}

}  // namespace hg
