#pragma once

#include "framework/items/ItemContainer.h"
#include "shell/saves/SaveSlot.h"

namespace hg {

class ElementGroup;
class Inventory;
class InventoryItemUI;
class Player;

/// The inventory screen, with one row for each name over all the containers. It also answers the game's questions
/// about what the player carries, and saves it.
class PlayerInventoryView final : public Tracked {
public:
    struct InventoryItemData {
        void Refresh() const;

        Ref<const ItemData> Source;
        int ItemCount = 0;  ///< The sum of the stacks.
        std::string ItemName;
        Ref<Sprite> ItemPreview;
        Ref<InventoryItemUI> ItemUI;
    };

    PlayerInventoryView(Player& owner, const Ref<Transform>& rowParent, const Ref<InventoryItemUI>& rowTemplate,
                        const Ref<ElementGroup>& screen);
    PlayerInventoryView(const PlayerInventoryView&) = delete;
    PlayerInventoryView& operator=(const PlayerInventoryView&) = delete;

    void RebuildView();

    /// Translates the rows again.
    void UpdateAll() const;
    void SetVisible(bool v);
    bool IsOpened() const { return m_isOpened; }

    bool HaveItem(std::string_view name) const;
    void RemoveItem(std::string_view itemName, ItemContainerFlags flags, int count) const;

    /// An unknown name throws.
    void AddItem(std::string_view itemName, ItemContainerFlags flags, int count) const;

    /// Whether more than one slot holds a weapon.
    bool OneMoreWeapon() const;

    // All three are false with empty hands. The flamethrower is a weapon, but not a gun.
    bool IsEquippedWeapon() const;
    bool IsEquippedFlamethrower() const;
    bool IsEquippedGun() const { return IsEquippedWeapon() && !IsEquippedFlamethrower(); }

    // The same for any item, held or not; false for none.
    static bool IsWeapon(const std::shared_ptr<SaveableItem>& item);
    static bool IsFlamethrower(const std::shared_ptr<SaveableItem>& item);
    static bool IsGun(const std::shared_ptr<SaveableItem>& item) { return IsWeapon(item) && !IsFlamethrower(item); }

    Task<> Save(const SaveSlot& slot) const;

    /// An item or a slot that this game does not have is logged and skipped.
    Task<> Load(const SaveSlot& slot) const;

private:
    void CountIn(const SaveableItem& item);

    Ref<Player> player;
    Ref<Inventory> inventory;
    Ref<Transform> contentParent;
    Ref<InventoryItemUI> contentItem;
    Ref<ElementGroup> viewGroup;
    std::vector<InventoryItemData> items;
    bool m_isOpened = false;

    /// Every shot changes the inventory, so the rows' objects are used again instead of being made anew.
    std::vector<Ref<InventoryItemUI>> m_rowObjects;
};

}  // namespace hg
