/*
 * Holds the categories with their items and answers lookups by name. Categories and property
 * definitions are searched in order, while items go through m_Items, a sorted index that refers to
 * the items inside m_Categories. Loading first labels the items with their category and then
 * builds that index, so item lookups find nothing before OnLoaded or GenerateDictionaries has run.
 */
#include "framework/items/ItemDatabase.h"

#include "engine/base/Random.h"
#include "engine/data/Type.h"

namespace hg {
namespace {

template <class Named>
void AppendNames(std::vector<std::string>& names, const std::vector<Named>& things, const std::string& prefix = {}) {
    for (const Named& thing : things)
        names.push_back(prefix + thing.Name());
}

}  // namespace

void ItemDatabase::Describe(Type<ItemDatabase>& type) {
    type.Field("m_Categories", &ItemDatabase::m_Categories);
    type.Field("m_ItemProperties", &ItemDatabase::m_ItemProperties);
}

// The search runs only while m_Default is empty. A found table is kept for later calls, and a
// failed search is tried again next time.
Ref<ItemDatabase> ItemDatabase::Default() {
    if (!m_Default)
        m_Default = Resources::FindFirst<ItemDatabase>();
    return m_Default;
}

Ref<const ItemCategory> ItemDatabase::GetCategoryByName(std::string_view name) const {
    const auto found = std::ranges::find(m_Categories, name, &ItemCategory::Name);
    return found == m_Categories.end() ? nullptr : &*found;
}

const ItemCategory& ItemDatabase::GetRandomCategory() const {
    return m_Categories.at(Random::Range(0, static_cast<int>(m_Categories.size())));
}

std::vector<std::string> ItemDatabase::GetAllCategoryNames() const {
    std::vector<std::string> names;
    AppendNames(names, m_Categories);
    return names;
}

Ref<const ItemData> ItemDatabase::GetItemData(std::string_view name) const {
    const auto found = m_Items.find(name);
    return found == m_Items.end() ? nullptr : found->second;
}

// Overwrites `data` in either case, so a failed lookup leaves it empty and does not keep the
// earlier value.
bool ItemDatabase::TryGetItem(std::string_view name, Ref<const ItemData>& data) const {
    data = GetItemData(name);
    return static_cast<bool>(data);
}

// Counts entries and not distinct names: two items called "Pistol" count as 2, though the index
// holds one of them.
int ItemDatabase::GetItemCount() const {
    int count = 0;
    for (const ItemCategory& category : m_Categories)
        count += static_cast<int>(category.Items().size());
    return count;
}

std::vector<std::string> ItemDatabase::GetAllItemNames() const {
    std::vector<std::string> names;
    for (const ItemCategory& category : m_Categories)
        AppendNames(names, category.Items());
    return names;
}

std::vector<std::string> ItemDatabase::GetAllItemNamesFull() const {
    std::vector<std::string> names;
    for (const ItemCategory& category : m_Categories)
        AppendNames(names, category.Items(), category.Name() + "/");
    return names;
}

ItemProperty::Definition ItemDatabase::GetPropertyByName(std::string_view name) const {
    const auto found = std::ranges::find(m_ItemProperties, name, &ItemProperty::Definition::Name);
    return found == m_ItemProperties.end() ? ItemProperty::Definition() : *found;
}

std::optional<std::string> ItemDatabase::GetPropertyAtIndex(int index) const {
    if (index >= std::ssize(m_ItemProperties))
        return std::nullopt;
    return m_ItemProperties.at(index).Name();
}

std::vector<std::string> ItemDatabase::GetAllPropertyNames() const {
    std::vector<std::string> names;
    AppendNames(names, m_ItemProperties);
    return names;
}

// Must run again after m_Categories changes, because the index refers to its elements and does not
// follow additions or moves.
void ItemDatabase::GenerateDictionaries() {
    m_Items.clear();
    for (const ItemCategory& category : m_Categories) {
        // try_emplace leaves an existing key alone, which is what lets the earlier of two equal
        // names win.
        for (const ItemData& item : category.Items())
            m_Items.try_emplace(item.Name(), item);
    }
}

void ItemDatabase::OnLoaded() {
    for (ItemCategory& category : m_Categories)
        category.LabelItems();
    GenerateDictionaries();
}

}  // namespace hg
