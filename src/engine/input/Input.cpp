/*
 * Turns queued device events into one picture of keys, pointer and fingers per frame. `BeginFrame`
 * clears what belonged to the last frame, then passes events from the front of the queue to the
 * `TryApply` overloads until one refuses; that one and those behind it stay for the next call.
 * Presses and releases are read from two bitsets, held and changed. While the cursor is free, the
 * left mouse button also drives a finger under `Finger::MouseIndex`.
 */
#include "engine/input/Input.h"

#include "engine/base/Text.h"
#include "engine/host/Cursor.h"
#include "engine/host/Screen.h"

#include <algorithm>
#include <functional>

namespace hg {
namespace {

// Enough that play never has to allocate.
constexpr std::size_t UsualEventCount = 256;
constexpr std::size_t UsualFingerCount = 11;

bool IsAnyHeld(const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [](Key key) { return Input::IsHeld(key); });
}

bool HasLandedOrLeft(const Finger& finger) {
    return finger.Phase != FingerPhase::Held;
}

}  // namespace

Input::Input() : m_bindings(Bindings::Load()) {
    m_queue.reserve(UsualEventCount);
    m_fingers.reserve(UsualFingerCount);
}

bool Input::IsHeld(std::string_view button) {
    return IsAnyHeld(Instance().m_bindings.ButtonNamed(button));
}

bool Input::WasPressed(std::string_view button) {
    return std::ranges::any_of(Instance().m_bindings.ButtonNamed(button), [](Key key) { return WasPressed(key); });
}

float Input::Axis(std::string_view name) {
    const AxisBinding& axis = Instance().m_bindings.AxisNamed(name);
    // Keys held on both sides cancel out: 1 - 1 = 0. The motion is added unclamped, so the sum may
    // leave the range of -1 to 1.
    const float fromKeys = (IsAnyHeld(axis.Positive) ? 1.0f : 0.0f) - (IsAnyHeld(axis.Negative) ? 1.0f : 0.0f);
    return fromKeys + Instance().AmountOf(axis.Motion) * axis.Scale;
}

Vector2 Input::MousePosition() {
    return Cursor::IsLocked() ? Screen::Centre() : Instance().m_mousePosition.value_or(Screen::Centre());
}

bool Input::IsMousePointing() {
    return Instance().m_mouseInUse && !Cursor::IsLocked();
}

void Input::BeginFrame() {
    ForgetLastFrame();

    // Has to follow `ForgetLastFrame`, which would set the phase back to `Held`.
    if (Finger* mouse = FingerAt(Finger::MouseIndex); mouse && Cursor::IsLocked())
        mouse->Phase = FingerPhase::Cancelled;

    auto next = m_queue.begin();
    // Stopping at the first refusal, rather than skipping it, keeps the events in order. If a
    // press and a release of one key are queued together, the press applies now, and the release
    // finds the key changed and waits.
    while (next != m_queue.end() && std::visit([this](const auto& event) { return TryApply(event); }, *next))
        ++next;
    m_queue.erase(m_queue.begin(), next);
}

void Input::ForgetLastFrame() {
    m_changed.reset();
    m_typedText.clear();
    m_mouseDelta = {};
    m_wheelNotches = 0.0f;

    std::erase_if(m_fingers, std::mem_fn(&Finger::IsLeaving));
    for (Finger& finger : m_fingers) {
        finger.Phase = FingerPhase::Held;
        finger.Delta = {};
    }
}

bool Input::TryApply(const KeyEvent& event) {
    // A repeated press is used up here without marking the key as changed.
    if (event.Key == Key::None || IsHeld(event.Key) == event.IsDown)
        return true;
    if (HasChanged(event.Key))
        return false;

    if (event.Key == Key::MouseLeft && !Cursor::IsLocked()) {
        const FingerPhase phase = event.IsDown ? FingerPhase::Down : FingerPhase::Up;
        // The finger goes first: if it refuses, the key's bits are still untouched and the whole
        // event can be tried again.
        if (!TryApply(FingerEvent{Finger::MouseIndex, phase, MousePosition()}))
            return false;
    }
    m_held.set(static_cast<std::size_t>(event.Key), event.IsDown);
    m_changed.set(static_cast<std::size_t>(event.Key));
    return true;
}

bool Input::TryApply(const TextEvent& event) {
    AppendUtf8(m_typedText, event.Character);
    return true;
}

bool Input::TryApply(const MouseMoveEvent& event) {
    if (!Cursor::IsLocked()) {
        if (!TryApply(FingerEvent{Finger::MouseIndex, FingerPhase::Held, event.Position}))
            return false;
        m_mousePosition = event.Position;
    }
    m_mouseDelta += event.Delta;
    return true;
}

bool Input::TryApply(const ScrollEvent& event) {
    m_wheelNotches += event.Notches;
    return true;
}

bool Input::TryApply(const FingerEvent& event) {
    Finger* finger = FingerAt(event.Index);
    // A finger keeps its landing or leaving for the whole frame, so later events for it wait.
    // Plain moves do not block each other; their deltas add up.
    if (finger && HasLandedOrLeft(*finger))
        return false;

    m_mouseInUse = event.Index == Finger::MouseIndex;
    if (!finger) {
        if (event.Phase == FingerPhase::Down)
            m_fingers.push_back({event.Index, FingerPhase::Down, event.Position, {}});
    } else if (event.Phase == FingerPhase::Up || event.Phase == FingerPhase::Cancelled) {
        finger->Phase = event.Phase;
    } else {
        finger->Delta += event.Position - finger->Position;
        finger->Position = event.Position;
    }
    return true;
}

bool Input::TryApply(const FocusLostEvent&) {
    if (WasAnyKeyPressed() || std::ranges::any_of(m_fingers, HasLandedOrLeft))
        return false;

    // Must come before the reset: with A held, changed gains A and held is emptied, so
    // `WasReleased` reports A.
    m_changed |= m_held;
    m_held.reset();
    for (Finger& finger : m_fingers)
        finger.Phase = FingerPhase::Cancelled;
    return true;
}

float Input::AmountOf(AxisMotion motion) const {
    switch (motion) {
    case AxisMotion::MouseX: return m_mouseDelta.x;
    case AxisMotion::MouseY: return m_mouseDelta.y;
    case AxisMotion::Wheel: return m_wheelNotches;
    case AxisMotion::None: break;
    }
    return 0.0f;
}

// The pointer leads into `m_fingers`, so adding or erasing a finger invalidates it.
Finger* Input::FingerAt(int index) {
    const auto found = std::ranges::find(m_fingers, index, &Finger::Index);
    return found == m_fingers.end() ? nullptr : &*found;
}

}  // namespace hg
