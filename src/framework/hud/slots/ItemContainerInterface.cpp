/*
 * Builds one widget for each slot of a container and links the two by index, so widget 2 follows
 * slot 2. On attachment, a view marked as the player's finds its container by name; others wait
 * for a call to AttachToContainer.
 */
#include "framework/hud/slots/ItemContainerInterface.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "framework/items/Inventory.h"

namespace hg {

void ItemContainerInterface::Describe(Type<ItemContainerInterface>& type) {
    type.Base<ContainerInterface>();
    type.Field("m_IsPlayerContainer", &ItemContainerInterface::m_IsPlayerContainer);
    type.Field("m_ContainerName", &ItemContainerInterface::m_ContainerName);
}

Ref<ItemContainer> ItemContainerInterface::GetItemContainer() const {
    if (!m_ItemContainer)
        Log::Error("There's no item container linked. Can't retrieve any!");
    return m_ItemContainer;
}

void ItemContainerInterface::OnAttachment() {
    if (!m_IsPlayerContainer)
        return;
    if (const Ref<ItemContainer> container = PlayerStorage()->GetContainerWithName(m_ContainerName))
        AttachToContainer(container);
}

void ItemContainerInterface::AttachToContainer(const Ref<ItemContainer>& container) {
    // The widgets must exist before they can be linked. If they can't be made, the earlier
    // container stays in place.
    if (!GenerateSlots(container->Count()))
        return;
    m_ItemContainer = container;
    int index = 0;
    for (const Ref<ItemSlotInterface>& widget : SlotInterfaces())
        widget->LinkToSlot((*container)[index++]);
}

void ItemContainerInterface::DetachFromContainer() const {
    if (!m_ItemContainer)
        return;
    for (const Ref<ItemSlotInterface>& widget : SlotInterfaces())
        widget->UnlinkFromSlot();
}

}  // namespace hg
