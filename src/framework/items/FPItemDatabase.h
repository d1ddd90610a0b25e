#pragma once

#include "engine/base/Ref.h"
#include "engine/data/Asset.h"

#include <map>
#include <vector>

namespace hg {

class Material;
class SceneObject;
class SkinnedMeshRenderer;

/// What appears in the player's hands for one item.
class FPItem {
public:
    enum class InstantiateMethod { ReplaceCurrentItem, SpawnUnderRoot };

    struct EquipmentSkin {
        static void Describe(Type<EquipmentSkin>& type);

        Ref<SkinnedMeshRenderer> FPMesh;
        std::vector<Ref<Material>> FPMaterials;
    };

    static void Describe(Type<FPItem>& type);

    const std::string& Name() const { return m_Name; }
    InstantiateMethod SpawnMethod() const { return m_SpawnMethod; }

    /// The template of the held item.
    const Ref<SceneObject>& FPItemData() const { return m_FPItemData; }

    /// An index out of range means the nearest end. Null when there are no skins.
    const EquipmentSkin* GetEquipmentSkin(int index) const;

private:
    std::string m_Name;
    InstantiateMethod m_SpawnMethod = InstantiateMethod::ReplaceCurrentItem;
    Ref<SceneObject> m_FPItemData;
    std::vector<EquipmentSkin> m_EquipmentSkins;
};

void Describe(EnumType<FPItem::InstantiateMethod>& type);

/// The table of the things that can be held, by item name.
class FPItemDatabase final : public Asset {
public:
    static void Describe(Type<FPItemDatabase>& type);

    /// The game's one table; empty when there is none.
    static Ref<FPItemDatabase> Default();

    /// An empty or unknown name gives the bare hands.
    const FPItem& GetFPItemData(std::string_view name) const;

    /// Rebuilds the index by name. Of two records with one name, the earlier is found.
    void GenerateDictionaries();

private:
    void OnLoaded() override { GenerateDictionaries(); }

    static inline Ref<FPItemDatabase> m_Default;

    FPItem m_FPUnarmed;
    std::vector<FPItem> m_FPItems;
    std::map<std::string, const FPItem*, std::less<>> m_Items;
};

}  // namespace hg
