#pragma once

#include "engine/base/Flags.h"
#include "framework/items/ItemSlot.h"

namespace hg {

class Transform;

/// The kind of a container. A request for several kinds matches a container whose bits are all among them.
enum class ItemContainerFlags { Storage = 1, Equipment = 2, Hotbar = 4, External = 8, AmmoPouch = 16 };

template <>
inline constexpr bool IsFlags<ItemContainerFlags> = true;

void Describe(EnumType<ItemContainerFlags>& type);

/// A named, fixed row of slots that decides which items it takes and how they stack.
class ItemContainer final : public Tracked {
public:
    /// Without `validCategories` it takes every category. An item must have all of `validProperties`.
    ItemContainer(std::string name, int size, const Ref<Transform>& parent, ItemContainerFlags flag,
                  std::vector<std::string> validCategories = {}, std::vector<std::string> validProperties = {});
    ItemContainer(const ItemContainer&) = delete;
    ItemContainer& operator=(const ItemContainer&) = delete;

    const std::string& Name() const { return m_Name; }
    ItemContainerFlags Flag() const { return m_Flag; }
    const Ref<Transform>& Parent() const { return m_Parent; }
    bool IsExpanded() const { return m_IsExpanded; }
    void SetIsExpanded(bool isExpanded) { m_IsExpanded = isExpanded; }

    /// Where a single item goes, if that slot is free. An index out of range means the nearest end.
    int SelectedSlot() const { return m_SelectedSlot; }
    void SetSelectedSlot(int index) { m_SelectedSlot = index; }

    int Count() const { return static_cast<int>(m_Slots.size()); }
    const std::vector<std::shared_ptr<ItemSlot>>& Slots() const { return m_Slots; }
    auto begin() const { return m_Slots.begin(); }
    auto end() const { return m_Slots.end(); }

    /// A bad index throws.
    ItemSlot& operator[](int index) const { return *m_Slots.at(static_cast<std::size_t>(index)); }

    /// The container does not listen to the new slot.
    void SetSlot(int index, std::shared_ptr<ItemSlot> slot);

    /// These two return how many were added: never more than makes one full stack over all the slots.
    int AddItem(const Ref<const ItemData>& data, int amount, const ItemPropertyList* customProperties = nullptr);
    int AddItem(std::string_view name, int amount, const ItemPropertyList* customProperties = nullptr);

    /// A single item moves in itself, and needs only a free slot. A stack is left as it is and copied in as far as
    /// it fits, which is a success from one item on.
    bool AddItem(const std::shared_ptr<SaveableItem>& item);

    /// Returns how many were removed.
    int RemoveItem(std::string_view name, int amount);
    bool RemoveItem(const std::shared_ptr<SaveableItem>& item);

    int GetItemCount(std::string_view name) const;
    bool ContainsItem(const std::shared_ptr<SaveableItem>& item) const { return GetPositionOfItem(item) >= 0; }

    /// -1 when that very item is not here.
    int GetPositionOfItem(const std::shared_ptr<SaveableItem>& item) const;

    /// Empty when no slot holds an item of that name.
    Ref<ItemSlot> FirstSlotHolding(std::string_view name) const;

    /// Whether no slot is empty, however small the stacks.
    bool ContainerIsFull() const { return !FirstEmptySlot(); }

    bool AllowsItem(const ItemData& data) const { return Allows(data.Category(), data.Properties()); }
    bool AllowsItem(const SaveableItem& item) const { return Allows(item.GetData()->Category(), item.Properties()); }

    /// An exception from a listener is logged, and the later listeners miss that change.
    Message<Ref<ItemSlot>> Changed;

private:
    bool Allows(const std::string& category, const ItemPropertyList& properties) const;
    Ref<ItemSlot> FirstEmptySlot() const;
    Ref<ItemSlot> SlotForSingleItem() const;
    void OnSlotChanged(const Ref<ItemSlot>& slot);

    int m_SelectedSlot = 0;
    Ref<Transform> m_Parent;
    std::string m_Name;
    ItemContainerFlags m_Flag;
    std::vector<std::shared_ptr<ItemSlot>> m_Slots;
    std::vector<std::string> m_ValidCategories;
    std::vector<std::string> m_RequiredProperties;
    bool m_IsExpanded = true;
};

}  // namespace hg
