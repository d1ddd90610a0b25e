#pragma once

#include "framework/hud/slots/Slot.h"

#include <memory>

namespace hg {

class Element;
class Image;
class ItemContainerInterface;
class ItemSlot;
class Label;
class SaveableItem;

/// A widget that shows what one slot of a container holds.
class ItemSlotInterface : public Slot {
public:
    static void Describe(Type<ItemSlotInterface>& type);

    /// The view above it, if any.
    Ref<ItemContainerInterface> Parent() const { return m_parent; }

    /// Logs an error when none is linked.
    Ref<ItemSlot> GetItemSlot() const;
    bool HasItem() const { return Item() != nullptr; }
    std::shared_ptr<SaveableItem> Item() const;

    void LinkToSlot(const Ref<ItemSlot>& slot);

    /// It stops following the slot, but still refers to it.
    void UnlinkFromSlot();

    /// A copy outside any canvas that shows `item` and takes no input, to be dragged about.
    Ref<Element> GetItemUI(const SaveableItem& item, float alpha) const;

protected:
    void OnCreate() override;

private:
    void OnSlotChanged();
    void OnStateChanged(State state) const;
    void ShowItem(const SaveableItem* item) const;

    Ref<ItemContainerInterface> m_parent;
    Ref<Image> m_Icon;
    Ref<Label> m_Stack;  ///< It may be left out.
    Color m_NormalStackColor = Grey;
    Color m_HighlightStackColor = Colors::Black;
    Ref<ItemSlot> m_ItemSlot;
};

}  // namespace hg
