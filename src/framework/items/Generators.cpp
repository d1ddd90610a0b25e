/*
 * Rolls the starting contents of containers from data. A container generator builds the container,
 * then asks one item generator for each slot. That one first chooses an item definition and then a
 * count, and a null at either level simply leaves the slot empty.
 */
#include "framework/items/Generators.h"

#include "engine/base/Random.h"
#include "engine/data/Type.h"
#include "framework/items/ItemDatabase.h"

namespace hg {
namespace {

Ref<const ItemData> DrawItem(const Ref<const ItemCategory>& category) {
    if (!category || category->Items().empty())
        return nullptr;
    // The upper end of the range is excluded, so four items give positions 0 to 3.
    return category->Items().at(Random::Range(0, static_cast<int>(category->Items().size())));
}

}  // namespace

void Describe(EnumType<ItemGenerator::Method>& type) {
    type.Value("CustomItem", ItemGenerator::Method::CustomItem);
    type.Value("RandomItemFromCategory", ItemGenerator::Method::RandomItemFromCategory);
    type.Value("RandomItem", ItemGenerator::Method::RandomItem);
    type.Value("Empty", ItemGenerator::Method::Empty);
}

void ItemGenerator::Describe(Type<ItemGenerator>& type) {
    type.Field("m_Method", &ItemGenerator::m_Method);
    type.Field("m_Category", &ItemGenerator::m_Category);
    type.Field("m_Item", &ItemGenerator::m_Item);
    type.Field("m_CountMin", &ItemGenerator::m_CountMin);
    type.Field("m_CountMax", &ItemGenerator::m_CountMax);
}

std::shared_ptr<SaveableItem> ItemGenerator::GenerateItem() const {
    const Ref<const ItemData> data = ChooseData();
    // The added one makes the maximum reachable: 2 and 5 draw from 2 up to but not including 6.
    return data ? std::make_shared<SaveableItem>(*data, Random::Range(m_CountMin, m_CountMax + 1)) : nullptr;
}

Ref<const ItemData> ItemGenerator::ChooseData() const {
    // Leaves before the database is dereferenced; the other methods need one to exist.
    if (m_Method == Method::Empty)
        return nullptr;
    const ItemDatabase& database = *ItemDatabase::Default();
    if (m_Method == Method::CustomItem)
        return database.GetItemData(m_Item);
    if (m_Method == Method::RandomItemFromCategory)
        return DrawItem(database.GetCategoryByName(m_Category));
    // If the category drawn turns out empty the result is null, with no second draw.
    return DrawItem(database.GetRandomCategory());
}

void ContainerGenerator::Describe(Type<ContainerGenerator>& type) {
    type.Field("m_Name", &ContainerGenerator::m_Name);
    type.Field("m_Flag", &ContainerGenerator::m_Flag);
    type.Field("m_Size", &ContainerGenerator::m_Size);
    type.Field("m_ItemGenerators", &ContainerGenerator::m_ItemGenerators);
    type.Field("m_ValidCategories", &ContainerGenerator::m_ValidCategories);
    type.Field("m_RequiredProperties", &ContainerGenerator::m_RequiredProperties);
}

std::shared_ptr<ItemContainer> ContainerGenerator::GenerateContainer(const Ref<Transform>& parent) const {
    auto container =
        std::make_shared<ItemContainer>(m_Name, m_Size, parent, m_Flag, m_ValidCategories, m_RequiredProperties);
    // Three generators and ten slots fill at most slots 0 to 2. The index is shared, so a
    // generator that yields nothing leaves a gap and does not shift the later items.
    for (int i = 0; i < std::min(m_ItemGenerators.Count(), container->Count()); ++i) {
        if (std::shared_ptr<SaveableItem> item = m_ItemGenerators[i].GenerateItem())
            (*container)[i].SetItem(std::move(item));
    }
    return container;
}

}  // namespace hg
