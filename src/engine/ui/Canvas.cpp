/*
 * Keeps a canvas in the shared list of Canvases while it is enabled, and scales its reference size
 * to the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/data/Type.h"
#include "engine/host/Screen.h"
#include "engine/ui/Canvases.h"

#include <glm/common.hpp>

namespace hg {

void Canvas::Describe(Type<Canvas>& type) {
    type.Priority(EnginePriority);
    type.Field("ReferenceSize", &Canvas::m_referenceSize);
    type.Field("Order", &Canvas::m_order);
}

float Canvas::PixelsPerUnit() const {
    // A 1920 by 1080 screen over 960 by 720 gives 2 and 1.5, so the result is 1.5.
    const Vector2 scales = glm::max(Screen::Size(), 1.0f) / glm::max(m_referenceSize, 1.0f);
    return std::min(scales.x, scales.y);
}

void Canvas::OnEnable() {
    // Comes first, because Add places the element, which must already know its canvas.
    ElementPart::OnEnable();
    Canvases::Instance().Add(*this);
}

void Canvas::OnDisable() {
    ElementPart::OnDisable();
    Canvases::Instance().Remove(*this);
}

}  // namespace hg
