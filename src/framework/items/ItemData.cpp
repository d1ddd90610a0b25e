/*
 * Names the members of items, descriptions and categories for the type system, and copies a
 * category's name into the items it holds. The string beside each member is its name in data, so
 * it can differ from the C++ name and has to keep matching what is already stored.
 */
#include "framework/items/ItemData.h"

#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"

namespace hg {

void ItemDescription::Describe(Type<ItemDescription>& type) {
    type.Field("Description", &ItemDescription::Description);
}

void ItemData::Describe(Type<ItemData>& type) {
    type.Field("m_Name", &ItemData::m_Name);
    // Derived from the owning category: LabelItems overwrites it with that category's m_Name.
    type.State("m_Category", &ItemData::m_Category);
    type.Field("m_Icon", &ItemData::m_Icon);
    type.Field("m_IconReal", &ItemData::m_IconReal);
    type.Field("m_WorldObject", &ItemData::m_WorldObject);
    type.Field("m_StackSize", &ItemData::m_StackSize);
    type.Field("m_OnlyOneStackAllowed", &ItemData::m_OnlyOneStackAllowed);
    type.Field("m_ShowItemCountPostfix", &ItemData::m_ShowItemCountPostfix);
    type.Field("m_Descriptions", &ItemData::m_Descriptions);
    type.Field("m_Properties", &ItemData::m_Properties);
}

void ItemCategory::Describe(Type<ItemCategory>& type) {
    type.Field("m_Name", &ItemCategory::m_Name);
    type.Field("m_Items", &ItemCategory::m_Items);
}

void ItemCategory::LabelItems() {
    for (ItemData& item : m_Items)
        item.SetCategory(m_Name);
}

}  // namespace hg
