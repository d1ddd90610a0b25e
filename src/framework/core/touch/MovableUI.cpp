#include "framework/core/touch/MovableUI.h"

#include "engine/data/Type.h"

namespace hg {

void MovableUI::Describe(Type<MovableUI>& type) {
    type.Field("CanMoving", &MovableUI::CanMoving);
    type.State("IsMoving", &MovableUI::IsMoving);
}

void MovableUI::OnPointerDown(const PointerEvent&) {
    if (CanMoving)
        IsMoving = true;
}

void MovableUI::OnDrag(const PointerEvent& event) {
    if (IsMoving && CanMoving)
        GetTransform().SetPosition(Vector3(event.Position, 0.0f));
}

}  // namespace hg
