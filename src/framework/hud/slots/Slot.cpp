/*
 * Turns pointer events into one of three states, and the state plus the selection into a tint.
 * State changes go through RefreshState, which stores the state, starts the fade and sends
 * StateChanged. The press handlers send their own message last, so listeners meet the slot in its
 * new state.
 */
#include "framework/hud/slots/Slot.h"

#include "engine/data/Type.h"
#include "engine/ui/Graphic.h"
#include "framework/hud/slots/ContainerInterface.h"

namespace hg {

void Slot::Transition::Describe(Type<Transition>& type) {
    type.Field("NormalColor", &Transition::NormalColor);
    type.Field("HighlightedColor", &Transition::HighlightedColor);
    type.Field("PressedColor", &Transition::PressedColor);
    type.Field("FadeDuration", &Transition::FadeDuration);
}

void Slot::Describe(Type<Slot>& type) {
    type.Field("_Graphic", &Slot::m_Graphic);
    type.Field("m_Transition", &Slot::m_Transition);
    type.Field("m_PointerDownAudio", &Slot::m_PointerDownAudio);
    type.State("m_Selected", &Slot::IsSelected);
}

void Slot::Select() {
    m_Selected = true;
    // The state stays, but ColorOf now answers differently, so the tint has to be faded again.
    RefreshState(m_State);
}

void Slot::Deselect() {
    m_Selected = false;
    RefreshState(m_PointerHovering ? State::Highlighted : State::Normal);
}

void Slot::OnPointerEnter(const PointerEvent&) {
    m_PointerHovering = true;
    if (!m_Pressed)
        RefreshState(State::Highlighted);
}

void Slot::OnPointerDown(const PointerEvent& pointer) {
    // Other buttons still play the sound and send the message, but don't press the slot.
    if (pointer.Button == PointerButton::Left) {
        m_Pressed = true;
        RefreshState(State::Pressed);
    }
    m_PointerDownAudio.Play2D();
    PointerDown.Send(this, pointer);
}

void Slot::OnPointerUp(const PointerEvent& pointer) {
    m_Pressed = false;
    RefreshState(pointer.Over.Get() == &Object() ? State::Highlighted : State::Normal);
    PointerUp.Send(this, pointer);
}

void Slot::OnPointerExit(const PointerEvent&) {
    m_PointerHovering = false;
    // With the left button held, the slot stays in Pressed until the release, even with the
    // pointer outside.
    RefreshState(m_Pressed ? State::Pressed : State::Normal);
}

void Slot::OnValidate() {
    if (!m_Graphic)
        m_Graphic = Object().Get<Graphic>();
}

void Slot::OnCreate() {
    m_baseParent = Object().GetInParents<ContainerInterface<Slot>>();
}

void Slot::OnEnable() {
    if (m_Graphic)
        m_Graphic->SetTint(m_Transition.NormalColor);
}

void Slot::OnDisable() {
    if (m_Graphic)
        m_Graphic->SetTint(Colors::White);
}

void Slot::RefreshState(State state) {
    m_State = state;
    if (m_Graphic)
        m_Graphic->CrossFade(ColorOf(state), m_Transition.FadeDuration);
    StateChanged.Send(state);
}

Color Slot::ColorOf(State state) const {
    // Selection wins over the state: a selected slot keeps HighlightedColor even while pressed.
    if (m_Selected || state == State::Highlighted)
        return m_Transition.HighlightedColor;
    return state == State::Pressed ? m_Transition.PressedColor : m_Transition.NormalColor;
}

}  // namespace hg
