#pragma once

#include "engine/data/Asset.h"
#include "framework/items/ItemData.h"

#include <map>
#include <optional>

namespace hg {

/// The table of everything that can be carried. A lookup of an unknown name gives an empty reference.
class ItemDatabase final : public Asset {
public:
    static void Describe(Type<ItemDatabase>& type);

    /// The game's one table; empty when there is none.
    static Ref<ItemDatabase> Default();

    const std::vector<ItemCategory>& Categories() const { return m_Categories; }
    Ref<const ItemCategory> GetCategoryByName(std::string_view name) const;

    /// Throws when there are no categories.
    const ItemCategory& GetRandomCategory() const;
    std::vector<std::string> GetAllCategoryNames() const;

    /// Of two items with one name, the earlier is found.
    Ref<const ItemData> GetItemData(std::string_view name) const;
    bool TryGetItem(std::string_view name, Ref<const ItemData>& data) const;
    int GetItemCount() const;
    std::vector<std::string> GetAllItemNames() const;

    /// As "Handgun/Pistol".
    std::vector<std::string> GetAllItemNamesFull() const;

    /// An unknown name gives a definition without a name.
    ItemProperty::Definition GetPropertyByName(std::string_view name) const;

    /// Nothing at or beyond the end.
    std::optional<std::string> GetPropertyAtIndex(int index) const;
    std::vector<std::string> GetAllPropertyNames() const;

    /// Rebuilds the index by name.
    void GenerateDictionaries();

private:
    void OnLoaded() override;

    static inline Ref<ItemDatabase> m_Default;

    std::vector<ItemCategory> m_Categories;
    std::vector<ItemProperty::Definition> m_ItemProperties;
    std::map<std::string, Ref<const ItemData>, std::less<>> m_Items;
};

}  // namespace hg
