/*
 * Fills and empties a fixed row of slots under the container's rules. Adding by definition or by
 * name checks the category and properties, limits the total and spreads the amount over the slots
 * in order, while a single item goes whole into one slot. The slots made by the constructor report
 * their changes here, and the container passes them on through its own message.
 */
#include "framework/items/ItemContainer.h"

#include "engine/base/Scalar.h"
#include "engine/data/EnumType.h"
#include "framework/items/ItemDatabase.h"

namespace hg {
namespace {

int AddToSlot(ItemSlot& slot, const ItemData& data, int amount, const ItemPropertyList* customProperties) {
    if (slot.HasItem())
        return slot.Holds(data.Name()) ? slot.AddToStack(amount) : 0;
    // Starts with one and lets the slot's own stacking decide about the rest, so an amount of 5
    // gives 1 plus what is taken of 4. The amount must be at least 1, which the caller ensures by
    // its check.
    slot.SetItem(std::make_shared<SaveableItem>(data, 1, customProperties));
    return 1 + slot.AddToStack(amount - 1);
}

}  // namespace

void Describe(EnumType<ItemContainerFlags>& type) {
    type.Value("Storage", ItemContainerFlags::Storage);
    type.Value("Equipment", ItemContainerFlags::Equipment);
    type.Value("Hotbar", ItemContainerFlags::Hotbar);
    type.Value("External", ItemContainerFlags::External);
    type.Value("AmmoPouch", ItemContainerFlags::AmmoPouch);
}

ItemContainer::ItemContainer(std::string name, int size, const Ref<Transform>& parent, ItemContainerFlags flag,
                             std::vector<std::string> validCategories, std::vector<std::string> validProperties)
    : m_Parent(parent),
      m_Name(std::move(name)),
      m_Flag(flag),
      m_ValidCategories(std::move(validCategories)),
      m_RequiredProperties(std::move(validProperties)) {
    for (int i = 0; i < size; ++i) {
        m_Slots.push_back(std::make_shared<ItemSlot>());
        m_Slots.back()->Changed.AddListener({this, &ItemContainer::OnSlotChanged});
    }
}

void ItemContainer::SetSlot(int index, std::shared_ptr<ItemSlot> slot) {
    m_Slots.at(index) = std::move(slot);
}

int ItemContainer::AddItem(const Ref<const ItemData>& data, int amount, const ItemPropertyList* customProperties) {
    if (!data || !AllowsItem(*data))
        return 0;

    // With a stack size of 20 and 15 already here, a request for 8 becomes 5. At or above the
    // limit the result is zero or negative, and the loop adds nothing.
    const int toAdd = std::min(data->StackSize() - GetItemCount(data->Name()), amount);
    int added = 0;
    // Slots are taken strictly in order, so an empty slot ahead of a started stack receives a new
    // stack.
    for (const auto& slot : m_Slots) {
        if (added < toAdd)
            added += AddToSlot(*slot, *data, toAdd - added, customProperties);
    }
    return added;
}

int ItemContainer::AddItem(std::string_view name, int amount, const ItemPropertyList* customProperties) {
    return AddItem(ItemDatabase::Default()->GetItemData(name), amount, customProperties);
}

bool ItemContainer::AddItem(const std::shared_ptr<SaveableItem>& item) {
    if (!item || !AllowsItem(*item))
        return false;
    // The stack is checked a second time in this call, now by the properties of its definition, so
    // it must pass both checks.
    if (item->CurrentStackSize() > 1)
        return AddItem(item->GetData(), item->CurrentStackSize(), &item->Properties()) > 0;

    const Ref<ItemSlot> slot = SlotForSingleItem();
    if (!slot)
        return false;
    slot->SetItem(item);
    return true;
}

int ItemContainer::RemoveItem(std::string_view name, int amount) {
    // `name` may belong to an item that is about to be freed.
    const std::string wanted(name);
    int removed = 0;
    // Taking 7 from stacks of 5 and 4 removes 5 and then 2.
    for (const auto& slot : m_Slots) {
        if (removed < amount && slot->Holds(wanted))
            removed += slot->RemoveFromStack(amount - removed);
    }
    return removed;
}

bool ItemContainer::RemoveItem(const std::shared_ptr<SaveableItem>& item) {
    const int position = GetPositionOfItem(item);
    if (position < 0)
        return false;
    (*this)[position].SetItem(nullptr);
    return true;
}

int ItemContainer::GetItemCount(std::string_view name) const {
    int count = 0;
    for (const auto& slot : m_Slots) {
        if (slot->Holds(name))
            count += slot->Item()->CurrentStackSize();
    }
    return count;
}

int ItemContainer::GetPositionOfItem(const std::shared_ptr<SaveableItem>& item) const {
    const auto found = std::ranges::find(m_Slots, item, &ItemSlot::Item);
    // Items are matched by identity, not by name. The test for null is needed because a null item
    // could otherwise match an empty slot.
    return item && found != m_Slots.end() ? static_cast<int>(found - m_Slots.begin()) : -1;
}

Ref<ItemSlot> ItemContainer::FirstSlotHolding(std::string_view name) const {
    const auto found = std::ranges::find_if(m_Slots, [&](const auto& slot) { return slot->Holds(name); });
    return found == m_Slots.end() ? nullptr : found->get();
}

bool ItemContainer::Allows(const std::string& category, const ItemPropertyList& properties) const {
    if (!m_ValidCategories.empty() && std::ranges::find(m_ValidCategories, category) == m_ValidCategories.end())
        return false;
    // Every required property must be present, whereas one matching category is enough. With
    // nothing required this is true.
    return std::ranges::all_of(m_RequiredProperties, [&](const std::string& required) {
        return std::ranges::find(properties, required, &ItemProperty::Value::Name) != properties.end();
    });
}

Ref<ItemSlot> ItemContainer::FirstEmptySlot() const {
    const auto found = std::ranges::find_if_not(m_Slots, &ItemSlot::HasItem);
    return found == m_Slots.end() ? nullptr : found->get();
}

Ref<ItemSlot> ItemContainer::SlotForSingleItem() const {
    if (m_Slots.empty())
        return nullptr;
    // With ten slots a selection of 12 means slot 9. An empty row has to leave earlier, as the
    // upper bound would be -1.
    ItemSlot& selected = (*this)[Clamp(m_SelectedSlot, 0, Count() - 1)];
    // An occupied selection falls back to the first empty slot, which is null when the row is
    // full.
    return selected.HasItem() ? FirstEmptySlot() : selected;
}

void ItemContainer::OnSlotChanged(const Ref<ItemSlot>& slot) {
    Guarded(*this, [&] { Changed.Send(slot); });
}

}  // namespace hg
