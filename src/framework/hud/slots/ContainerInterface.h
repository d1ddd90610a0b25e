#pragma once

#include "framework/hud/slots/Slot.h"

#include <vector>

namespace hg {

class ItemSlotInterface;

/// Makes slot widgets from a template, selects one of them, and passes on their messages.
/// `T` is `Slot` or `ItemSlotInterface`.
template <class T>
class ContainerInterface : public UserInterfaceBehaviour {
public:
    static void Describe(Type<ContainerInterface>& type);

    const std::vector<Ref<T>>& SlotInterfaces() const { return m_SlotInterfaces; }

    /// Replaces the widgets. Without a template it logs an error and returns false.
    virtual bool GenerateSlots() { return GenerateSlots(m_DefaultSlotCount); }
    virtual bool GenerateSlots(int count);

    /// Both ignore what is not one of the widgets.
    void Select(int index);
    void Select(const Ref<T>& slot);
    void DeselectAll();

    Message<Ref<T>> SlotInterfaceRefresh;
    Message<Ref<T>, PointerEvent> SlotPointerDown;
    Message<Ref<T>, PointerEvent> SlotPointerUp;
    Message<PointerEvent, Ref<T>> SlotBeginDrag;
    Message<PointerEvent, Ref<T>> SlotDrag;
    Message<PointerEvent, Ref<T>> SlotEndDrag;

private:
    void DestroySlots(Transform& parent);
    void Follow(Slot& widget, bool follows);
    void OnSlotRefresh(const Ref<Slot>& widget);

    template <auto Relay>
    void OnSlotPress(const Ref<Slot>& widget, const PointerEvent& pointer);

    template <auto Relay>
    void OnSlotDrag(const PointerEvent& pointer, const Ref<Slot>& widget);

    Ref<ItemSlotInterface> m_SlotTemplate;  ///< If it is below the slots' parent, it must be the first child.
    Ref<Transform> m_SlotsParent;
    int m_DefaultSlotCount = 1;
    bool m_DisableTemplateAfterGen = false;
    std::vector<Ref<T>> m_SlotInterfaces;
    Ref<T> m_Selected;
};

}  // namespace hg
