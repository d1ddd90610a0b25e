#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/controls/Control.h"

namespace hg {

/// Picks a number by a press or a drag, from left to right.
class Slider final : public Control, public IDragHandler {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return m_value; }

    /// Clamped to the range; one that is not finite is ignored. A change calls `OnChanged`, whoever made it.
    void SetValue(float value);

    Hook<float> OnChanged;

private:
    void OnValidate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float Allowed(float value) const;
    void ShowValue() const;

    Ref<Image> m_fill;
    Ref<Element> m_handle;  ///< It travels the width of its parent.
    float m_min = 0.0f;
    float m_max = 1.0f;
    bool m_usesWholeNumbers = false;
    float m_value = 0.0f;
    bool m_isLoaded = false;
};

}  // namespace hg
