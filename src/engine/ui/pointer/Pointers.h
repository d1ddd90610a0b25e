#pragma once

#include "engine/base/Service.h"
#include "engine/input/Finger.h"
#include "engine/ui/pointer/Pointer.h"

namespace hg {

class Control;

/// Sends the interface its pointer events. The mouse and each finger keep their own targets, and a locked cursor
/// points at nothing.
class Pointers final : public Service<Pointers> {
public:
    /// The control that was pressed last, unless something else has been pressed since.
    static const Ref<Control>& Selected() { return Instance().m_selected; }
    static void Select(const Ref<Control>& control);

    void Dispatch();

private:
    void DispatchMouse();
    Pointer& PointerOf(const Finger& finger);

    Pointer m_left{PointerEvent::MouseId, PointerButton::Left};
    Pointer m_right{PointerEvent::MouseId, PointerButton::Right};
    std::vector<Pointer> m_fingers;
    Ref<Control> m_selected;
};

}  // namespace hg
