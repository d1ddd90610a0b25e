#pragma once

#include "framework/hud/slots/ContainerInterface.h"
#include "framework/hud/slots/ItemSlotInterface.h"

namespace hg {

class ItemContainer;

/// Shows a container: one widget for each of its slots.
class ItemContainerInterface final : public ContainerInterface<ItemSlotInterface> {
public:
    static void Describe(Type<ItemContainerInterface>& type);

    /// Logs an error when none is linked.
    Ref<ItemContainer> GetItemContainer() const;

    void OnAttachment() override;
    void AttachToContainer(const Ref<ItemContainer>& container);
    void DetachFromContainer() const;

private:
    bool m_IsPlayerContainer = true;
    std::string m_ContainerName;
    Ref<ItemContainer> m_ItemContainer;
};

}  // namespace hg
