#pragma once

#include "framework/items/ItemContainer.h"

namespace hg {

/// What one slot of a new container starts with.
class ItemGenerator {
public:
    enum class Method { CustomItem, RandomItemFromCategory, RandomItem, Empty };

    static void Describe(Type<ItemGenerator>& type);

    /// Null for `Empty`, for an unknown item, and for an unknown or empty category.
    std::shared_ptr<SaveableItem> GenerateItem() const;

private:
    Ref<const ItemData> ChooseData() const;

    Method m_Method = Method::RandomItemFromCategory;
    std::string m_Category;
    std::string m_Item;
    int m_CountMin = 1;
    int m_CountMax = 1;  ///< Included.
};

void Describe(EnumType<ItemGenerator::Method>& type);

using ItemGeneratorList = ReorderableArray<ItemGenerator>;

/// A container as data describes it.
class ContainerGenerator {
public:
    static void Describe(Type<ContainerGenerator>& type);

    /// The first items go straight into their slots, whatever the container's rules.
    std::shared_ptr<ItemContainer> GenerateContainer(const Ref<Transform>& parent) const;

private:
    std::string m_Name;
    ItemContainerFlags m_Flag = ItemContainerFlags::AmmoPouch;
    int m_Size = 10;
    ItemGeneratorList m_ItemGenerators;  ///< One for each slot; any beyond the last slot are ignored.
    std::vector<std::string> m_ValidCategories;
    std::vector<std::string> m_RequiredProperties;
};

}  // namespace hg
