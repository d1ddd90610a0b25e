/*
 * Moves an element with the pointer between a press and its release. A drag counts only while both
 * flags are set, so clearing `CanMoving` stops one that is under way.
 */
#include "framework/core/touch/MovableUI.h"

#include "engine/data/Type.h"
#include "engine/ui/Canvas.h"

namespace hg {

void MovableUI::Describe(Type<MovableUI>& type) {
    type.Field("parentCanvas", &MovableUI::parentCanvas);
    type.Field("CanMoving", &MovableUI::CanMoving);
    type.State("IsMoving", &MovableUI::IsMoving);
}

void MovableUI::OnPointerDown(const PointerEvent&) {
    if (CanMoving)
        IsMoving = true;
}

void MovableUI::OnDrag(const PointerEvent& event) {
    if (!IsMoving || !CanMoving)
        return;
    const Vector3 pointer(event.Position, 0.0f);
    if (!parentCanvas) {
        GetTransform().SetPosition(pointer);
        return;
    }
    const Transform& canvas = parentCanvas->GetTransform();
    // Dropping the depth in canvas space keeps the element in the plane of the canvas, however
    // that is turned.
    const Vector3 local = canvas.PointToLocal(pointer);
    GetTransform().SetPosition(canvas.PointToWorld({local.x, local.y, 0.0f}));
}

}  // namespace hg
