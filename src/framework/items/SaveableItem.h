#pragma once

#include "framework/items/ItemData.h"

namespace hg {

/// One item, or one stack of them, in a slot or in the world. It is held by `std::shared_ptr`.
class SaveableItem final : public Tracked {
public:
    static void Describe(Type<SaveableItem>& type);

    /// For reading one back from data, after which it needs `OnDeserialization`.
    SaveableItem() = default;

    /// The stack is clamped to what `data` allows. Without `customProperties` it starts with those of `data`.
    explicit SaveableItem(const ItemData& data, int currentInStack = 1,
                          const ItemPropertyList* customProperties = nullptr);

    SaveableItem(const SaveableItem&) = delete;
    SaveableItem& operator=(const SaveableItem&) = delete;

    const std::string& Name() const { return m_Name; }

    /// Looked up by name each time; empty when the database has no such item.
    Ref<const ItemData> GetData() const;

    int CurrentStackSize() const { return m_CurrentStackSize; }

    /// Does not clamp, and sends `StackChanged` even when nothing changed.
    void SetCurrentStackSize(int size);

    const ItemPropertyList& Properties() const { return m_Properties; }
    bool HasProperty(std::string_view name) const;

    /// Empty when it has no such property.
    Ref<ItemProperty::Value> GetProperty(std::string_view name);
    bool FindProperty(std::string_view name, Ref<ItemProperty::Value>& value);

    /// With the properties filled in. Empty for an index out of range, and for a bad placeholder, which is logged.
    std::string GetDescription(int index) const;

    /// Connects an item that was read back from data. One that the database lacks is logged and stays unconnected.
    void OnDeserialization();

    Message<Ref<ItemProperty::Value>> PropertyChanged;
    Message<> StackChanged;

private:
    void ListenToProperties();
    void OnPropertyChanged(const Ref<ItemProperty::Value>& value) { PropertyChanged.Send(value); }

    std::string m_Name;
    int m_CurrentStackSize = 1;
    ItemPropertyList m_Properties;
};

}  // namespace hg
