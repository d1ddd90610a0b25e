/*
 * Turns digits, scrolling, requests for the next slot and changes in the holster into one selected
 * slot, and asks the player to equip what it holds. All of these end in `TrySelectSlot`, which
 * remembers the slot, tries `EquipItem` and marks the slot in the container. `OnStart` must have
 * found the container before anything can be selected. Digits and scrolling share one pause,
 * `m_NextTimeCanSelect`.
 */
#include "framework/equipment/control/EquipmentSelection.h"

#include "engine/base/Text.h"
#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "framework/items/Inventory.h"

namespace hg {

void EquipmentSelection::Describe(Type<EquipmentSelection>& type) {
    type.Field("m_HolsterContainerName", &EquipmentSelection::m_HolsterContainerName);
    type.Field("m_FirstSelected", &EquipmentSelection::m_FirstSelected);
    type.Field("m_EnableScrolling", &EquipmentSelection::m_EnableScrolling);
    type.Field("m_ScrollThreshold", &EquipmentSelection::m_ScrollThreshold);
    type.Field("m_ScrollPause", &EquipmentSelection::m_ScrollPause);
    type.Field("m_SelectByDigits", &EquipmentSelection::m_SelectByDigits);
    type.Field("m_SelectThreshold", &EquipmentSelection::m_SelectThreshold);
    type.Operation("NextSlot", &EquipmentSelection::NextSlot);
}

void EquipmentSelection::OnStart() {
    m_HolsterContainer = GetPlayer()->GetInventory()->GetContainerWithName(m_HolsterContainerName);
    m_HolsterContainer->Changed.AddListener({this, &EquipmentSelection::OnHolsterChanged});

    const std::shared_ptr<SaveableItem> held = GetPlayer()->EquippedItem.Get();
    // An item already in the hands decides the first slot; `m_FirstSelected` counts only for bare
    // hands.
    TrySelectSlot(held ? m_HolsterContainer->GetPositionOfItem(held) : m_FirstSelected);
}

void EquipmentSelection::OnFrame() {
    if (!m_HolsterContainer || !GetPlayer() || GetPlayer()->Healing.Active())
        return;
    if (m_SelectByDigits)
        SelectByDigit();
    if (m_EnableScrolling && !GetPlayer()->Pause.Active())
        SelectByScrolling();
}

void EquipmentSelection::TrySelectSlot(int index) {
    TrySelectSlot((*m_HolsterContainer)[Clamp(index, 0, m_HolsterContainer->Count() - 1)]);
}

void EquipmentSelection::TrySelectSlot(ItemSlot& slot) {
    // The slot is remembered and marked even when `EquipItem` refuses, for instance because its
    // item is already held.
    m_SelectedSlot = slot;
    GetPlayer()->EquipItem.Try(slot.Item(), false);
    m_HolsterContainer->SetSelectedSlot(IndexOfSlot(slot));
}

void EquipmentSelection::NextSlot() {
    if (const std::optional<int> next = FindFilledSlot(IndexOfSlot(*m_SelectedSlot), 1))
        TrySelectSlot(*next);
}

int EquipmentSelection::IndexOfSlot(const ItemSlot& slot) const {
    for (int index = 0; index < m_HolsterContainer->Count(); ++index) {
        // Slots are compared by address, so two slots with equal contents stay distinct.
        if (&(*m_HolsterContainer)[index] == &slot)
            return index;
    }
    return -1;
}

void EquipmentSelection::OnHolsterChanged(const Ref<ItemSlot>& slot) {
    // What has left the holster cannot be put back into it, so the hands are emptied at once.
    if (m_SelectedSlot == slot && !slot->HasItem())
        GetPlayer()->EquipItem.Try(nullptr, true);
    // The changed slot becomes the selected one even if another was selected before.
    TrySelectSlot(*slot);
}

void EquipmentSelection::SelectByDigit() {
    if (!Input::WasAnyKeyPressed() || Time::Now() <= m_NextTimeCanSelect)
        return;
    // Typing 1 selects index 0, and so does 0. A 9 with four slots ends at index 3 through the
    // clamp in `TrySelectSlot`.
    if (const std::optional<int> number = ParseInt(Input::TypedText()))
        TrySelectSlot(std::max(*number, 1) - 1);
    m_NextTimeCanSelect = Time::Now() + m_SelectThreshold;
}

void EquipmentSelection::SelectByScrolling() {
    const float scroll = GetPlayer()->ScrollValue.Get();
    // Small movements add up over frames. The clamp makes the sum meet the threshold exactly, as
    // the comparison below needs: with 0.3, a sum of 0.25 plus 0.1 becomes 0.3.
    m_CurScrollValue = Clamp(m_CurScrollValue + scroll, -m_ScrollThreshold, m_ScrollThreshold);
    if (m_CurScrollValue != m_ScrollThreshold * Sign(scroll) || Time::Now() <= m_NextTimeCanSelect)
        return;

    m_CurScrollValue = 0.0f;
    m_NextTimeCanSelect = Time::Now() + m_ScrollPause;
    const int step = scroll >= 0.0f ? 1 : -1;
    if (const std::optional<int> next = FindFilledSlot(m_CurrentScrollIndex, step)) {
        m_CurrentScrollIndex = *next;
        TrySelectSlot(*next);
    }
}

std::optional<int> EquipmentSelection::FindFilledSlot(int start, int step) const {
    const int count = m_HolsterContainer->Count();
    for (int steps = 1; steps <= count; ++steps) {
        // Adding `count` keeps the dividend from going negative when stepping back: with four
        // slots, start 0 and step -1, the first index is 3 and the last is 0, the start itself. An
        // empty holster never enters the loop, so there is no division by zero.
        const int index = (start + steps * step + count) % count;
        if ((*m_HolsterContainer)[index].HasItem())
            return index;
    }
    return std::nullopt;
}

}  // namespace hg
