/*
 * Declares each pointer hook under the name by which data refers to it, and gives the component
 * the engine's priority.
 */
#include "engine/ui/pointer/PointerHooks.h"

#include "engine/data/Type.h"

namespace hg {

void PointerHooks::Describe(Type<PointerHooks>& type) {
    type.Priority(EnginePriority);
    type.Field("Enter", &PointerHooks::Enter);
    type.Field("Exit", &PointerHooks::Exit);
    type.Field("Down", &PointerHooks::Down);
    type.Field("Up", &PointerHooks::Up);
    type.Field("Click", &PointerHooks::Click);
    type.Field("BeginDrag", &PointerHooks::BeginDrag);
    type.Field("Drag", &PointerHooks::Drag);
    type.Field("EndDrag", &PointerHooks::EndDrag);
}

}  // namespace hg
