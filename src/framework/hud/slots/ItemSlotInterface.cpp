/*
 * Draws the item of a linked ItemSlot as an icon and a stack count. Linking subscribes to the
 * slot's Changed message, and each change redraws the widget and then sends Refresh, so listeners
 * find it up to date. States from the base class recolour only the count here.
 */
#include "framework/hud/slots/ItemSlotInterface.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/scene/Objects.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/hud/slots/ItemContainerInterface.h"
#include "framework/items/ItemSlot.h"
#include "framework/items/SaveableItem.h"

namespace hg {

void ItemSlotInterface::Describe(Type<ItemSlotInterface>& type) {
    type.Base<Slot>();
    type.Field("m_Icon", &ItemSlotInterface::m_Icon);
    type.Field("m_Stack", &ItemSlotInterface::m_Stack);
    type.Field("m_NormalStackColor", &ItemSlotInterface::m_NormalStackColor);
    type.Field("m_HighlightStackColor", &ItemSlotInterface::m_HighlightStackColor);
    type.State("HasItem", &ItemSlotInterface::HasItem);
}

Ref<ItemSlot> ItemSlotInterface::GetItemSlot() const {
    if (!m_ItemSlot)
        Log::Error("No item slot is linked to this interface.");
    return m_ItemSlot;
}

// An unlinked widget counts as empty here, without the error that GetItemSlot logs.
std::shared_ptr<SaveableItem> ItemSlotInterface::Item() const {
    return m_ItemSlot ? m_ItemSlot->Item() : nullptr;
}

void ItemSlotInterface::LinkToSlot(const Ref<ItemSlot>& slot) {
    // Dropping the old listener first keeps the widget from following two slots, or one slot
    // twice.
    UnlinkFromSlot();
    m_ItemSlot = slot;
    slot->Changed.AddListener({this, &ItemSlotInterface::OnSlotChanged});
    // Draws what the slot already holds, without waiting for its next change.
    OnSlotChanged();
}

void ItemSlotInterface::UnlinkFromSlot() {
    if (m_ItemSlot)
        m_ItemSlot->Changed.RemoveListener({this, &ItemSlotInterface::OnSlotChanged});
}

Ref<Element> ItemSlotInterface::GetItemUI(const SaveableItem& item, float alpha) const {
    const Ref<ItemSlotInterface> copy = Objects::Copy(*this);
    copy->SetEnabled(false);
    if (copy->m_Graphic)
        copy->m_Graphic->SetEnabled(false);
    copy->ShowItem(&item);

    ElementGroup& group = copy->Object().Add<ElementGroup>();
    group.SetAlpha(alpha);
    group.SetInteractable(false);
    return group.GetElement();
}

void ItemSlotInterface::OnCreate() {
    // The override replaces the base method, which looks up m_baseParent, so that one has to be
    // called.
    Slot::OnCreate();
    m_parent = Object().GetInParents<ItemContainerInterface>();
    StateChanged.AddListener({this, &ItemSlotInterface::OnStateChanged});
}

void ItemSlotInterface::OnSlotChanged() {
    ShowItem(Item().get());
    Refresh.Send(this);
}

void ItemSlotInterface::OnStateChanged(State state) const {
    // Pressed takes the highlight colour too. A selected slot in the Normal state keeps the normal
    // one, though its tint is the highlighted one.
    if (m_Stack)
        m_Stack->SetColor(state == State::Normal ? m_NormalStackColor : m_HighlightStackColor);
}

void ItemSlotInterface::ShowItem(const SaveableItem* item) const {
    m_Icon->SetEnabled(item != nullptr);
    if (item)
        m_Icon->SetSprite(item->GetData()->Icon());
    if (!m_Stack)
        return;
    // A count shows from two up: 1 hides the label and 5 gives x5.
    m_Stack->SetEnabled(item && item->CurrentStackSize() > 1);
    if (m_Stack->IsEnabled())
        m_Stack->SetText(fmt::format("x{}", item->CurrentStackSize()));
}

}  // namespace hg
