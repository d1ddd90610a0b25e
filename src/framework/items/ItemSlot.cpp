/*
 * Holds one item and passes its property and stack messages on as the slot's own `Changed`. The
 * slot listens only to the item it holds now, so SetItem disconnects the old one before connecting
 * the new one.
 */
#include "framework/items/ItemSlot.h"

namespace hg {

void ItemSlot::SetItem(std::shared_ptr<SaveableItem> item) {
    if (m_Item) {
        m_Item->PropertyChanged.RemoveListener({this, &ItemSlot::SendChanged});
        m_Item->StackChanged.RemoveListener({this, &ItemSlot::SendChanged});
    }
    m_Item = std::move(item);
    if (m_Item) {
        m_Item->PropertyChanged.AddListener({this, &ItemSlot::SendChanged});
        m_Item->StackChanged.AddListener({this, &ItemSlot::SendChanged});
    }
    SendChanged();
}

int ItemSlot::AddToStack(int amount) {
    if (!m_Item)
        return 0;
    const int stackSize = m_Item->GetData()->StackSize();
    if (stackSize < 2)
        return 0;

    const int held = m_Item->CurrentStackSize();
    // With a limit of 30 and 25 held, an amount of 10 adds 5.
    const int added = std::min(amount, stackSize - held);
    m_Item->SetCurrentStackSize(held + added);
    return added;
}

int ItemSlot::RemoveFromStack(int amount) {
    if (!m_Item)
        return 0;
    const int held = m_Item->CurrentStackSize();
    // Asking for 10 of 4 empties the slot and returns 4.
    if (amount >= held) {
        SetItem(nullptr);
        return held;
    }
    m_Item->SetCurrentStackSize(held - amount);
    SendChanged();
    return amount;
}

}  // namespace hg
