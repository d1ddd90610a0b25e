#pragma once

#include "engine/base/Service.h"
#include "engine/input/Bindings.h"
#include "engine/input/InputEvent.h"

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hg {

/// The keys, the mouse and the fingers as they stand for this frame.
class Input final : public Service<Input> {
public:
    Input();

    static bool IsHeld(Key key) { return Instance().m_held.test(static_cast<std::size_t>(key)); }

    /// Went down in this frame.
    static bool WasPressed(Key key) { return IsHeld(key) && Instance().HasChanged(key); }
    static bool WasReleased(Key key) { return !IsHeld(key) && Instance().HasChanged(key); }

    /// Buttons of the mouse count too.
    static bool WasAnyKeyPressed() { return (Instance().m_held & Instance().m_changed).any(); }

    /// A named button, by any of its keys. An unknown name throws.
    static bool IsHeld(std::string_view button);
    static bool WasPressed(std::string_view button);

    /// A named axis, unsmoothed: -1, 0 or 1 from keys, or this frame's scaled motion. An unknown name throws.
    static float Axis(std::string_view name);

    /// The characters typed in this frame, in UTF-8 and in the player's own layout.
    static std::string_view TypedText() { return Instance().m_typedText; }

    /// Pixels from the bottom left; the centre of the screen while the cursor is locked, or until it first moves.
    static Vector2 MousePosition();

    /// Turned in this frame; away from the player is positive.
    static float WheelNotches() { return Instance().m_wheelNotches; }

    /// Whether the mouse can hover: the cursor is free, and the mouse has been used since the last touch.
    static bool IsMousePointing();

    /// In the order of their landing, with those that leave in this frame. With a free cursor the mouse is one too.
    static std::span<const Finger> Fingers() { return Instance().m_fingers; }

    /// Null when there is none. Do not keep it beyond the frame.
    static const Finger* FindFinger(int index) { return Instance().FingerAt(index); }

    /// The one way in, for devices and scripts alike. Events count from the next frame, in order. One that would
    /// hide an earlier one waits a frame more, so the briefest tap is held for one whole frame.
    static void Queue(const InputEvent& event) { Instance().m_queue.push_back(event); }

    void BeginFrame();

private:
    void ForgetLastFrame();

    /// Each returns false, having done nothing, when the event has to wait for the next frame.
    bool TryApply(const KeyEvent& event);
    bool TryApply(const TextEvent& event);
    bool TryApply(const MouseMoveEvent& event);
    bool TryApply(const ScrollEvent& event);
    bool TryApply(const FingerEvent& event);
    bool TryApply(const FocusLostEvent& event);

    bool HasChanged(Key key) const { return m_changed.test(static_cast<std::size_t>(key)); }
    float AmountOf(AxisMotion motion) const;
    Finger* FingerAt(int index);

    Bindings m_bindings;
    std::vector<InputEvent> m_queue;
    std::bitset<KeyCount> m_held;
    std::bitset<KeyCount> m_changed;
    std::string m_typedText;
    std::vector<Finger> m_fingers;
    std::optional<Vector2> m_mousePosition;
    Vector2 m_mouseDelta;
    float m_wheelNotches = 0.0f;
    bool m_mouseInUse = false;
};

}  // namespace hg
