/*
 * Derives one visible state from the pointer counts, the interactable switches and the selection,
 * and tints graphics to match. The pointer handlers and SetInteractable change one of these inputs
 * and then call RefreshState, which works the state out afresh and calls ShowState only if it
 * differs from the one last shown. So m_shownState tells what is on screen, while State tells what
 * holds now.
 */
#include "engine/ui/controls/Control.h"

#include "engine/data/Type.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/pointer/Pointers.h"

#include <utility>

namespace hg {

void ControlColors::Describe(Type<ControlColors>& type) {
    type.Field("Normal", &ControlColors::Normal);
    type.Field("Highlighted", &ControlColors::Highlighted);
    type.Field("Pressed", &ControlColors::Pressed);
    type.Field("Selected", &ControlColors::Selected);
    type.Field("Disabled", &ControlColors::Disabled);
    type.Field("Multiplier", &ControlColors::Multiplier);
    type.Field("FadeSeconds", &ControlColors::FadeSeconds);
}

Color ControlColors::Of(ControlState state) const {
    switch (state) {
    case ControlState::Highlighted: return Highlighted;
    case ControlState::Pressed: return Pressed;
    case ControlState::Selected: return Selected;
    case ControlState::Disabled: return Disabled;
    default: return Normal;
    }
}

void Control::Describe(Type<Control>& type) {
    type.Priority(EnginePriority);
    type.Field("Graphic", &Control::m_graphic);
    type.Field("Dimmed", &Control::m_dimmed);
    type.Field("Colors", &Control::m_colors);
    type.Field("Interactable", [](const Control& self) { return self.m_isInteractable; }, &Control::SetInteractable);
    type.Field("OnPress", &Control::OnPress);
}

bool Control::IsInteractable() const {
    return m_isInteractable && ElementGroup::AllowInteraction(Object());
}

void Control::SetInteractable(bool interactable) {
    m_isInteractable = interactable;
    RefreshState();
}

// The first match wins: a disabled control shows as disabled even while held, and a pressed one
// stays pressed when the pointer leaves it.
ControlState Control::State() const {
    if (!IsInteractable())
        return ControlState::Disabled;
    if (m_pressCount > 0)
        return ControlState::Pressed;
    if (m_hoverCount > 0)
        return ControlState::Highlighted;
    return Pointers::Selected().Get() == this ? ControlState::Selected : ControlState::Normal;
}

void Control::RefreshState(Change change) {
    if (!IsRunning())
        return;
    const ControlState state = State();
    // The new state is stored before ShowState runs, so a nested refresh in the same state does
    // nothing. An empty m_shownState differs from every state.
    if (std::exchange(m_shownState, state) != state)
        Guarded(*this, [&] { ShowState(state, change); });
}

void Control::OnPointerEnter(const PointerEvent&) {
    // A count and not a flag, so that when one of two pointers leaves, the other keeps the
    // highlight.
    ++m_hoverCount;
    RefreshState();
}

void Control::OnPointerExit(const PointerEvent&) {
    m_hoverCount = std::max(m_hoverCount - 1, 0);
    RefreshState();
}

void Control::OnPointerDown(const PointerEvent& event) {
    if (event.Button != PointerButton::Left)
        return;
    // Counted even while disabled, so that the release has a press to match, and a control enabled
    // while held shows as pressed.
    ++m_pressCount;
    if (!IsInteractable())
        return;
    Pointers::Select(this);
    RefreshState();
    OnPress.Invoke();
}

void Control::OnPointerUp(const PointerEvent& event) {
    if (event.Button == PointerButton::Left)
        m_pressCount = std::max(m_pressCount - 1, 0);
    RefreshState();
}

void Control::OnValidate() {
    ElementPart::OnValidate();
    if (!m_graphic)
        m_graphic = Object().Get<Graphic>();
}

void Control::OnEnable() {
    ElementPart::OnEnable();
    // With nothing remembered, the refresh below shows the current state even if it is the same as
    // before, and without a fade.
    m_shownState.reset();
    RefreshState(Change::AtOnce);
}

void Control::ShowState(ControlState state, Change change) {
    const float seconds = change == Change::Fading ? m_colors.FadeSeconds : 0.0f;
    if (m_graphic)
        m_graphic->CrossFade(m_colors.Of(state) * m_colors.Multiplier, seconds);

    constexpr float DimmedAlpha = 0.35f;
    // This runs at each change of state, so the alpha goes back to 1 when the control leaves
    // Disabled.
    for (const Ref<Graphic>& graphic : m_dimmed) {
        if (graphic)
            graphic->CrossFade(Colors::White.WithAlpha(state == ControlState::Disabled ? DimmedAlpha : 1.0f), seconds);
    }
}

}  // namespace hg
