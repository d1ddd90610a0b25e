/*
 * Shows the inventory as one row per item name, with the stacks of all containers added up. A
 * change in a container rebuilds the rows, while a change of language only refreshes their texts.
 * The rows in items and the widgets in m_rowObjects run in parallel by index, and widgets are
 * reused from one rebuild to the next. Adding and removing go straight to the inventory and do not
 * touch the rows.
 */
#include "world/player/PlayerInventoryView.h"

#include "engine/base/Text.h"
#include "engine/scene/Objects.h"
#include "engine/ui/ElementGroup.h"
#include "framework/core/entity/Player.h"
#include "framework/items/Inventory.h"
#include "framework/items/ItemDatabase.h"
#include "shell/localization/Localization.h"
#include "world/player/InventoryItemUI.h"
#include "world/player/InventoryRecord.h"

#include <algorithm>
#include <array>

namespace hg {
namespace {

constexpr std::string_view FlamethrowerCategory = "Heavy weapon";
// The flamethrower's category is in this list as well, so whatever passes IsFlamethrower also
// passes IsWeapon.
constexpr std::array<std::string_view, 4> WeaponCategories{"Handgun", "Assault Rifle", "Shotgun Double",
                                                           FlamethrowerCategory};

}  // namespace

bool PlayerInventoryView::IsWeapon(const std::shared_ptr<SaveableItem>& item) {
    return item && std::ranges::find(WeaponCategories, item->GetData()->Category()) != WeaponCategories.end();
}

bool PlayerInventoryView::IsFlamethrower(const std::shared_ptr<SaveableItem>& item) {
    return item && item->GetData()->Category() == FlamethrowerCategory;
}

void PlayerInventoryView::InventoryItemData::Refresh() const {
    // An item that shows no count gets an empty text, which also clears what a reused widget
    // showed before.
    const std::string count = Source->ShowCountPostfix() ? Format(Localization::Translate("ItemCount"), ItemCount) : "";
    ItemUI->Show(Localization::Translate(ItemName), ItemPreview, count);
}

PlayerInventoryView::PlayerInventoryView(Player& owner, const Ref<Transform>& rowParent,
                                         const Ref<InventoryItemUI>& rowTemplate, const Ref<ElementGroup>& screen)
    : player(owner),
      inventory(owner.GetInventory()),
      contentParent(rowParent),
      contentItem(rowTemplate),
      viewGroup(screen) {
    inventory->ContainerChanged.AddListener({this, &PlayerInventoryView::RebuildView});
    Localization::OnLangaugeSet().AddListener({this, [this](LanguageType) { UpdateAll(); }});
}

void PlayerInventoryView::RebuildView() {
    items.clear();
    for (const std::shared_ptr<ItemContainer>& container : inventory->Containers()) {
        for (const std::shared_ptr<ItemSlot>& slot : *container) {
            if (slot->HasItem())
                CountIn(*slot->Item());
        }
    }
    // CountIn has made sure that there are at least as many widgets as rows, so only a surplus is
    // left to remove: five widgets and three rows lose the last two.
    for (; m_rowObjects.size() > items.size(); m_rowObjects.pop_back())
        m_rowObjects.back()->Object().DestroyNow();
    UpdateAll();
}

void PlayerInventoryView::CountIn(const SaveableItem& item) {
    // Stacks of 30 and 12 with the same name end up as one row of 42.
    if (const auto row = std::ranges::find(items, item.Name(), &InventoryItemData::ItemName); row != items.end()) {
        row->ItemCount += item.CurrentStackSize();
        return;
    }

    // Equal sizes mean that each widget already has a row, so the next row needs a new one. The
    // copy is switched on explicitly, so the template itself may be inactive.
    if (m_rowObjects.size() == items.size()) {
        m_rowObjects.push_back(Objects::Copy(*contentItem, {.Parent = contentParent}));
        m_rowObjects.back()->Object().SetActive(true);
    }
    const Ref<const ItemData> data = item.GetData();
    // The size is read before the row is added, so it is the new row's own index.
    items.emplace_back(data, item.CurrentStackSize(), item.Name(), data->RealIcon(), m_rowObjects.at(items.size()));
}

void PlayerInventoryView::UpdateAll() const {
    for (const InventoryItemData& row : items)
        row.Refresh();
}

void PlayerInventoryView::SetVisible(bool v) {
    viewGroup->SetShown(v);
    m_isOpened = v;
}

// Looks at the rows, so the answer is as of the last rebuild.
bool PlayerInventoryView::HaveItem(std::string_view name) const {
    return std::ranges::find(items, name, &InventoryItemData::ItemName) != items.end();
}

void PlayerInventoryView::RemoveItem(std::string_view itemName, ItemContainerFlags flags, int count) const {
    inventory->RemoveItems(itemName, count, flags);
}

void PlayerInventoryView::AddItem(std::string_view itemName, ItemContainerFlags flags, int count) const {
    // An unknown name is reported here by an exception, before the inventory is asked to add
    // anything.
    if (!ItemDatabase::Default()->GetItemData(itemName))
        throw std::invalid_argument("Not finded item data with name: " + std::string(itemName));
    inventory->AddItem(itemName, count, flags);
}

// Counts slots and not names, so two pistols of one kind are two weapons here although they share
// a row.
bool PlayerInventoryView::OneMoreWeapon() const {
    std::ptrdiff_t weapons = 0;
    for (const std::shared_ptr<ItemContainer>& container : inventory->Containers())
        weapons += std::ranges::count_if(*container, IsWeapon, &ItemSlot::Item);
    return weapons > 1;
}

bool PlayerInventoryView::IsEquippedWeapon() const {
    // Empty hands give false, since IsWeapon checks for null first.
    return IsWeapon(player->EquippedItem.Get());
}

bool PlayerInventoryView::IsEquippedFlamethrower() const {
    return IsFlamethrower(player->EquippedItem.Get());
}

Task<> PlayerInventoryView::Save(const SaveSlot& slot) const {
    // The record shares its file with PlayerDataHandler but uses other keys. The path is worked
    // out before the task is returned, so the slot need not outlive this call.
    return InventoryRecord::Save(*player, slot.PlayerFilePath());
}

Task<> PlayerInventoryView::Load(const SaveSlot& slot) const {
    return InventoryRecord::Load(*player, slot.PlayerFilePath());
}

}  // namespace hg
