/*
 * Creates items from their database entry or reconnects them after reading, and keeps their stack
 * size and property values. An item stores only its name and looks up the shared data through the
 * database when needed. Changes of its properties are gathered into one PropertyChanged message,
 * which works only after ListenToProperties has run, through the constructor or OnDeserialization.
 */
#include "framework/items/SaveableItem.h"

#include "engine/base/Log.h"
#include "engine/base/Scalar.h"
#include "engine/base/Text.h"
#include "engine/data/Type.h"
#include "framework/items/ItemDatabase.h"

namespace hg {
namespace {

constexpr std::string_view NotInitialized =
    "[SavableItem] - This item couldn't be initialized and will not function properly.";

}  // namespace

void SaveableItem::Describe(Type<SaveableItem>& type) {
    type.Field("m_Name", &SaveableItem::m_Name);
    type.Field("m_CurrentStackSize", &SaveableItem::m_CurrentStackSize);
    type.Field("m_Properties", &SaveableItem::m_Properties);
}

// With a stack limit of 30, a count of 50 becomes 30 and a count of 0 becomes 1. The properties
// are cloned, so changing this item's values leaves the database and other items as they were.
SaveableItem::SaveableItem(const ItemData& data, int currentInStack, const ItemPropertyList* customProperties)
    : m_Name(data.Name()), m_CurrentStackSize(Clamp(currentInStack, 1, data.StackSize())) {
    for (const ItemProperty::Value& value : customProperties ? *customProperties : data.Properties())
        m_Properties.Add(value.GetClone());
    ListenToProperties();
}

Ref<const ItemData> SaveableItem::GetData() const {
    return ItemDatabase::Default()->GetItemData(m_Name);
}

void SaveableItem::SetCurrentStackSize(int size) {
    m_CurrentStackSize = size;
    StackChanged.Send();
}

bool SaveableItem::HasProperty(std::string_view name) const {
    return std::ranges::find(m_Properties, name, &ItemProperty::Value::Name) != m_Properties.end();
}

Ref<ItemProperty::Value> SaveableItem::GetProperty(std::string_view name) {
    const auto found = std::ranges::find(m_Properties.List(), name, &ItemProperty::Value::Name);
    return found == m_Properties.end() ? nullptr : &*found;
}

bool SaveableItem::FindProperty(std::string_view name, Ref<ItemProperty::Value>& value) {
    value = GetProperty(name);
    return static_cast<bool>(value);
}

std::string SaveableItem::GetDescription(int index) const {
    const ItemDescriptionList& descriptions = GetData()->Descriptions();
    if (index < 0 || index >= descriptions.Count())
        return {};

    // Values go in by position, so reordering an item's properties changes what its description
    // shows. An item with two of them can fill "{0}" and "{1}", while "{2}" ends in the error
    // below.
    std::vector<FormatArgument> values;
    for (const ItemProperty::Value& value : m_Properties)
        values.emplace_back(value.Val().Current());
    if (const std::optional<std::string> text = TryFormat(descriptions[index].Description, values))
        return *text;

    Log::Error("[SavableItem] - You tried to access a property through the item description, but the property "
               "doesn't exist. The item name is: {}",
               m_Name);
    return {};
}

// Drops the item's existing listeners, so whoever wants its messages must subscribe after this
// call.
void SaveableItem::OnDeserialization() {
    PropertyChanged = {};
    StackChanged = {};
    // Tested first because GetData goes through the default database.
    if (!ItemDatabase::Default())
        Log::Error("{} The item database provided is null!", NotInitialized);
    else if (!GetData())
        Log::Error("{} No item with the name {} was found in the database!", NotInitialized, m_Name);
    else
        ListenToProperties();
}

void SaveableItem::ListenToProperties() {
    for (ItemProperty::Value& value : m_Properties.List()) {
        // Cleared first so that a second call does not connect this item twice. It also removes
        // any other listener of the value.
        value.Changed = {};
        value.Changed.AddListener({this, &SaveableItem::OnPropertyChanged});
    }
}

}  // namespace hg
