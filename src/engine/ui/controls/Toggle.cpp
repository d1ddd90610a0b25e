/*
 * Flips a switch at each accepted click, fading its mark and calling the hook when the value
 * changes.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/data/Type.h"

#include <utility>

namespace hg {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Control>();
    type.Field("Mark", &Toggle::m_mark);
    type.Field("IsOn", &Toggle::IsOn, &Toggle::SetOn);
    type.Field("OnChanged", &Toggle::OnChanged);
}

void Toggle::SetOn(bool on) {
    // The exchange comes first, so a value set before loading is kept, though nothing is shown
    // until OnValidate.
    if (std::exchange(m_isOn, on) == on || !m_isLoaded)
        return;
    ShowMark(GetColors().FadeSeconds);
    OnChanged.Invoke(on);
}

void Toggle::OnValidate() {
    Control::OnValidate();
    m_isLoaded = true;
    ShowMark(0.0f);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event))
        SetOn(!m_isOn);
}

void Toggle::ShowMark(float seconds) const {
    if (m_mark)
        m_mark->CrossFade(Colors::White.WithAlpha(m_isOn ? 1.0f : 0.0f), seconds);
}

}  // namespace hg
