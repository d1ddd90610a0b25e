/*
 * Builds a set of slot widgets from a template, tracks which one is selected, and passes the
 * widgets' messages on as its own. Generating slots first unhooks and destroys the old ones, then
 * copies the template and subscribes to each copy. Listeners can therefore stay with the container
 * while its slots are replaced.
 */
#include "framework/hud/slots/ContainerInterface.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Element.h"
#include "framework/hud/slots/ItemSlotInterface.h"

#include <algorithm>

namespace hg {

template <class T>
void ContainerInterface<T>::Describe(Type<ContainerInterface>& type) {
    type.Field("m_SlotTemplate", &ContainerInterface::m_SlotTemplate);
    type.Field("m_SlotsParent", &ContainerInterface::m_SlotsParent);
    type.Field("m_DefaultSlotCount", &ContainerInterface::m_DefaultSlotCount);
    type.Field("m_DisableTemplateAfterGen", &ContainerInterface::m_DisableTemplateAfterGen);
}

template <class T>
bool ContainerInterface<T>::GenerateSlots(int count) {
    if (!m_SlotTemplate) {
        Log::Error("No slot template is provided, can't generate any slots.");
        return false;
    }
    if (!m_SlotsParent)
        Log::Warning("The slots parent is not assigned. Will parent them under this object.");
    Transform& parent = m_SlotsParent ? *m_SlotsParent : GetTransform();
    // The old slots go even when count is zero, which leaves an empty container and still returns
    // true.
    DestroySlots(parent);

    SceneObject& original = m_SlotTemplate->Object();
    const bool wasActive = original.IsActiveSelf();
    // The template is switched on while it is copied, so that the copies come out active, and its
    // own state is settled after the loop.
    original.SetActive(true);
    for (int made = 0; made < count; ++made) {
        m_SlotInterfaces.push_back(Objects::Copy(*m_SlotTemplate, {.Parent = parent}));
        Follow(*m_SlotInterfaces.back(), true);
    }
    Element::Of(original).SetPosition({});
    original.SetActive(wasActive && !m_DisableTemplateAfterGen);
    return true;
}

template <class T>
void ContainerInterface<T>::Select(int index) {
    // An index out of range is ignored and the present selection stays.
    if (index >= 0 && index < std::ssize(m_SlotInterfaces))
        Select(m_SlotInterfaces.at(static_cast<std::size_t>(index)));
}

template <class T>
void ContainerInterface<T>::Select(const Ref<T>& slot) {
    // Selecting the same slot again does nothing, and neither does a slot that is not in this
    // container's list.
    if (slot == m_Selected || std::ranges::find(m_SlotInterfaces, slot) == m_SlotInterfaces.end())
        return;
    if (m_Selected)
        m_Selected->Deselect();
    m_Selected = slot;
    slot->Select();
}

template <class T>
void ContainerInterface<T>::DeselectAll() {
    // Every slot is told, not just m_Selected, so one that was selected without going through this
    // container is reset too.
    for (const Ref<T>& widget : m_SlotInterfaces)
        widget->Deselect();
    m_Selected = nullptr;
}

template <class T>
void ContainerInterface<T>::DestroySlots(Transform& parent) {
    // Subscriptions are removed before the list is cleared, as the list is the way to reach the
    // widgets.
    for (const Ref<T>& widget : m_SlotInterfaces) {
        if (widget)
            Follow(*widget, false);
    }
    m_SlotInterfaces.clear();

    // Works from the last child backwards and stops at the template or at the first child that is
    // not a slot. With a heading, the template and three slots, the slots go and the first two
    // children stay. Slots must therefore stand at the end, after anything that is to be kept.
    for (int left = parent.ChildCount(); left > 0; --left) {
        SceneObject& last = parent.Child(left - 1).Object();
        if (&last == &m_SlotTemplate->Object() || !last.Get<T>())
            return;
        last.DestroyNow();
    }
}

template <class T>
void ContainerInterface<T>::Follow(Slot& widget, bool follows) {
    // Adding and removing share one list of links, so a message added below is also unhooked when
    // the slots are destroyed.
    const auto link = [this, follows](auto& message, auto forward) {
        if (follows)
            message.AddListener({this, forward});
        else
            message.RemoveListener({this, forward});
    };
    link(widget.Refresh, &ContainerInterface::OnSlotRefresh);
    link(widget.PointerDown, &ContainerInterface::OnSlotPress<&ContainerInterface::SlotPointerDown>);
    link(widget.PointerUp, &ContainerInterface::OnSlotPress<&ContainerInterface::SlotPointerUp>);
    link(widget.BeginDrag, &ContainerInterface::OnSlotDrag<&ContainerInterface::SlotBeginDrag>);
    link(widget.Drag, &ContainerInterface::OnSlotDrag<&ContainerInterface::SlotDrag>);
    link(widget.EndDrag, &ContainerInterface::OnSlotDrag<&ContainerInterface::SlotEndDrag>);
}

template <class T>
void ContainerInterface<T>::OnSlotRefresh(const Ref<Slot>& widget) {
    // The cast holds because Follow is only given widgets from m_SlotInterfaces, whose elements
    // are of type T.
    SlotInterfaceRefresh.Send(static_cast<T&>(*widget));
}

template <class T>
template <auto Relay>
void ContainerInterface<T>::OnSlotPress(const Ref<Slot>& widget, const PointerEvent& pointer) {
    (this->*Relay).Send(static_cast<T&>(*widget), pointer);
}

// Drag messages carry the pointer first and the widget second, the reverse of presses, so they
// need a relay of their own.
template <class T>
template <auto Relay>
void ContainerInterface<T>::OnSlotDrag(const PointerEvent& pointer, const Ref<Slot>& widget) {
    (this->*Relay).Send(pointer, static_cast<T&>(*widget));
}

// The member templates are defined in this source file, so a container for another slot type needs
// its own line here to link.
template class ContainerInterface<Slot>;
template class ContainerInterface<ItemSlotInterface>;

}  // namespace hg
