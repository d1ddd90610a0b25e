#pragma once

#include "framework/items/SaveableItem.h"

#include <memory>

namespace hg {

/// One place in a container.
class ItemSlot final : public Tracked {
public:
    ItemSlot() = default;
    ItemSlot(const ItemSlot&) = delete;
    ItemSlot& operator=(const ItemSlot&) = delete;

    const std::shared_ptr<SaveableItem>& Item() const { return m_Item; }
    bool HasItem() const { return m_Item != nullptr; }
    bool Holds(std::string_view itemName) const { return m_Item && m_Item->Name() == itemName; }

    /// Null empties the slot. No container's rules apply, and `Changed` is always sent.
    void SetItem(std::shared_ptr<SaveableItem> item);

    /// Returns how many fitted. An empty slot takes none.
    int AddToStack(int amount);

    /// Returns how many there were to take. Taking the last empties the slot.
    int RemoveFromStack(int amount);

    /// For another item, another stack size and another value of any property.
    Message<Ref<ItemSlot>> Changed;

private:
    void SendChanged() { Changed.Send(this); }

    std::shared_ptr<SaveableItem> m_Item;
};

}  // namespace hg
