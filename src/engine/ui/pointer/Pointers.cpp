/*
 * Turns the state of the mouse and the fingers into calls on their pointers, once per Dispatch. A
 * pointer is moved before it is pressed or released, so that it acts on what lies under it now.
 * The left button is followed like a finger, the right one by its key.
 */
#include "engine/ui/pointer/Pointers.h"

#include "engine/input/Input.h"
#include "engine/ui/controls/Control.h"

#include <utility>

namespace hg {
namespace {

void Follow(Pointer& pointer, const Finger& finger) {
    if (finger.Phase == FingerPhase::Cancelled) {
        pointer.Leave();
        return;
    }
    pointer.MoveTo(finger.Position);
    if (finger.Phase == FingerPhase::Down) {
        // Cleared before the press, so that a control which selects itself on the down stays
        // selected.
        Pointers::Select(nullptr);
        pointer.Press();
    } else if (finger.Phase == FingerPhase::Up) {
        pointer.Release();
    }
}

}  // namespace

void Pointers::Select(const Ref<Control>& control) {
    // The new selection is stored first, so that both controls refresh against it.
    if (const Ref<Control> previous = std::exchange(Instance().m_selected, control))
        previous->RefreshState();
    if (control)
        control->RefreshState();
}

void Pointers::Dispatch() {
    DispatchMouse();
    for (const Finger& finger : Input::Fingers()) {
        if (finger.Index == Finger::MouseIndex)
            continue;
        Pointer& pointer = PointerOf(finger);
        Follow(pointer, finger);
        // A lifted finger hovers over nothing, but its pointer stays in the list for the next
        // touch with that index.
        if (finger.IsLeaving())
            pointer.Leave();
    }
}

void Pointers::DispatchMouse() {
    if (!Input::IsMousePointing()) {
        m_left.Leave();
        m_right.Leave();
        return;
    }

    const Vector2 position = Input::MousePosition();
    const Finger* button = Input::FindFinger(Finger::MouseIndex);
    // With no button down, a held finger stands in, so that hovering is followed without a press.
    Follow(m_left, button ? *button : Finger{.Phase = FingerPhase::Held, .Position = position});
    if (const float notches = Input::WheelNotches(); notches != 0.0f)
        m_left.TurnWheel(notches);

    if (Input::IsHeld(Key::MouseRight))
        m_right.MoveTo(position);
    if (Input::WasPressed(Key::MouseRight))
        m_right.Press();
    if (Input::WasReleased(Key::MouseRight))
        m_right.Release();
}

Pointer& Pointers::PointerOf(const Finger& finger) {
    const auto known = std::ranges::find(m_fingers, finger.Index, &Pointer::Id);
    // Adding a pointer may move the others, so a reference is good only until the next new finger.
    return known != m_fingers.end() ? *known : m_fingers.emplace_back(finger.Index, PointerButton::Left);
}

}  // namespace hg
