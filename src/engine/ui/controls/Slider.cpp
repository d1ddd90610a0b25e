/*
 * Keeps a number within a range and shows it by a fill and a handle. Presses and drags go through
 * SetValue like calls from code, so limiting the value and calling the hook happen in one place. A
 * value from data is stored as it is until OnValidate, when the range is known; showing it then
 * calls no hook.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/data/Type.h"

#include <utility>

namespace hg {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Control>();
    type.Field("Fill", &Slider::m_fill);
    type.Field("Handle", &Slider::m_handle);
    type.Field("Min", &Slider::m_min);
    type.Field("Max", &Slider::m_max);
    type.Field("WholeNumbers", &Slider::m_usesWholeNumbers);
    type.Field("Value", &Slider::Value, &Slider::SetValue);
    type.Field("OnChanged", &Slider::OnChanged);
}

void Slider::SetValue(float value) {
    if (!IsFinite(value))
        return;
    if (!m_isLoaded) {
        // Data may give the range after the value.
        m_value = value;
        return;
    }
    // Limited before it is compared, so dragging on past an end calls nothing.
    value = Allowed(value);
    if (std::exchange(m_value, value) == value)
        return;
    ShowValue();
    OnChanged.Invoke(value);
}

void Slider::OnValidate() {
    Control::OnValidate();
    m_isLoaded = true;
    m_value = Allowed(m_value);
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Accepts(event))
        return;
    const Ref<Element> parent = m_handle ? m_handle->Parent() : nullptr;
    const Element& track = parent ? *parent : GetElement();
    const float x = track.GetTransform().PointToLocal({event.Position, 0.0f}).x;
    // On a track from -100 to 100, x = 40 lies at 0.7, which in a range of 0 to 10 gives 7.
    SetValue(Lerp(m_min, m_max, InverseLerp(track.LocalRect().Min.x, track.LocalRect().Max.x, x)));
}

float Slider::Allowed(float value) const {
    return Clamp(m_usesWholeNumbers ? Round(value) : value, m_min, m_max);
}

void Slider::ShowValue() const {
    const float fraction = InverseLerp(m_min, m_max, m_value);
    if (m_fill)
        m_fill->SetFillAmount(fraction);
    if (!m_handle)
        return;
    Anchors anchors = m_handle->GetAnchors();
    // Only the horizontal anchors follow the value; the vertical ones stay as they were.
    anchors.Min.x = anchors.Max.x = fraction;
    m_handle->SetPivot(Vector2(0.5f));
    m_handle->SetAnchors(anchors);
}

}  // namespace hg
