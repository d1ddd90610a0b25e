#pragma once

#include "framework/items/ItemProperty.h"

namespace hg {

class SceneObject;
class Sprite;

struct ItemDescription {
    static void Describe(Type<ItemDescription>& type);

    /// "{0}", "{1}" and so on stand for the current values of the item's properties, in their order.
    std::string Description;
};

using ItemDescriptionList = ReorderableArray<ItemDescription>;

/// What all items of one name have in common. It belongs to the item database.
class ItemData final : public Tracked {
public:
    static void Describe(Type<ItemData>& type);

    const std::string& Name() const { return m_Name; }
    const std::string& Category() const { return m_Category; }
    void SetCategory(std::string category) { m_Category = std::move(category); }

    /// For the heads-up display and the slots.
    const Ref<Sprite>& Icon() const { return m_Icon; }

    /// For the game's own screens.
    const Ref<Sprite>& RealIcon() const { return m_IconReal; }

    /// The template of the dropped item. Without one it cannot be dropped.
    const Ref<SceneObject>& WorldObject() const { return m_WorldObject; }

    int StackSize() const { return m_StackSize; }
    bool OnlyOneStackAllowed() const { return m_OnlyOneStackAllowed; }
    bool ShowCountPostfix() const { return m_ShowItemCountPostfix; }
    const ItemDescriptionList& Descriptions() const { return m_Descriptions; }

    /// What a new item starts with.
    const ItemPropertyList& Properties() const { return m_Properties; }

private:
    std::string m_Name;
    std::string m_Category;
    Ref<Sprite> m_Icon;
    Ref<Sprite> m_IconReal;
    Ref<SceneObject> m_WorldObject;
    int m_StackSize = 1;
    bool m_OnlyOneStackAllowed = false;
    bool m_ShowItemCountPostfix = true;
    ItemDescriptionList m_Descriptions;
    ItemPropertyList m_Properties;
};

class ItemCategory final : public Tracked {
public:
    static void Describe(Type<ItemCategory>& type);

    const std::string& Name() const { return m_Name; }
    const std::vector<ItemData>& Items() const { return m_Items; }

    /// Writes this category's name into each of its items.
    void LabelItems();

private:
    std::string m_Name;
    std::vector<ItemData> m_Items;
};

}  // namespace hg
