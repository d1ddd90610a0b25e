/*
 * Finds what the hands show for an item name. Loading the asset builds an index of pointers into
 * the list of records, and name lookups read only that index, so a change to the list needs a
 * rebuild before the next lookup. The asset itself is searched for once and then shared through a
 * static reference.
 */
#include "framework/items/FPItemDatabase.h"

#include "engine/base/Scalar.h"
#include "engine/data/Type.h"
#include "engine/model/Material.h"
#include "engine/render/Renderers.h"
#include "engine/scene/SceneObject.h"

namespace hg {

void Describe(EnumType<FPItem::InstantiateMethod>& type) {
    type.Value("ReplaceCurrentItem", FPItem::InstantiateMethod::ReplaceCurrentItem);
    type.Value("SpawnUnderRoot", FPItem::InstantiateMethod::SpawnUnderRoot);
}

void FPItem::EquipmentSkin::Describe(Type<EquipmentSkin>& type) {
    type.Field("FPMesh", &EquipmentSkin::FPMesh);
    type.Field("FPMaterials", &EquipmentSkin::FPMaterials);
}

void FPItem::Describe(Type<FPItem>& type) {
    type.Field("m_Name", &FPItem::m_Name);
    type.Field("m_SpawnMethod", &FPItem::m_SpawnMethod);
    type.Field("m_FPItemData", &FPItem::m_FPItemData);
    type.Field("m_EquipmentSkins", &FPItem::m_EquipmentSkins);
}

const FPItem::EquipmentSkin* FPItem::GetEquipmentSkin(int index) const {
    if (m_EquipmentSkins.empty())
        return nullptr;
    // With three skins, index 7 becomes 2 and -1 becomes 0. The empty list has to leave first,
    // since its upper bound would be -1.
    return &m_EquipmentSkins.at(Clamp(index, 0, static_cast<int>(m_EquipmentSkins.size()) - 1));
}

void FPItemDatabase::Describe(Type<FPItemDatabase>& type) {
    type.Field("m_FPUnarmed", &FPItemDatabase::m_FPUnarmed);
    type.Field("m_FPItems", &FPItemDatabase::m_FPItems);
}

Ref<FPItemDatabase> FPItemDatabase::Default() {
    // A search that finds nothing is not remembered, so the next call searches again.
    if (!m_Default)
        m_Default = Resources::FindFirst<FPItemDatabase>();
    return m_Default;
}

const FPItem& FPItemDatabase::GetFPItemData(std::string_view name) const {
    const auto found = m_Items.find(name);
    return name.empty() || found == m_Items.end() ? m_FPUnarmed : *found->second;
}

void FPItemDatabase::GenerateDictionaries() {
    m_Items.clear();
    for (const FPItem& item : m_FPItems)
        m_Items.try_emplace(item.Name(), &item);
}

}  // namespace hg
