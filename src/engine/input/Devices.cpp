/*
 * Translates SDL events into the engine's own and queues them on `Input`, with positions in pixels
 * counted from the bottom left. Only fingers need memory between events: each keeps one slot of
 * `m_fingerIds` from landing to lifting, and the slot's index is the number the game sees.
 */
#include "engine/input/Devices.h"

#include "engine/base/Text.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

namespace hg {
namespace {

Key KeyOf(SDL_Scancode code) {
    // A phone's back button does what Escape does.
    if (code == SDL_SCANCODE_AC_BACK)
        return Key::Escape;

    // Up to the last modifier, scancodes are the USB numbers too.
    return code <= SDL_SCANCODE_RGUI ? static_cast<Key>(code) : Key::None;
}

// Further buttons become `Key::None`.
Key KeyOf(const SDL_MouseButtonEvent& event) {
    switch (event.button) {
    case SDL_BUTTON_LEFT: return Key::MouseLeft;
    case SDL_BUTTON_RIGHT: return Key::MouseRight;
    case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
    default: return Key::None;
    }
}

FingerPhase PhaseOf(const SDL_TouchFingerEvent& event) {
    if (event.type == SDL_FINGERMOTION)
        return FingerPhase::Held;
    // Called only for the three finger events, so what is neither motion nor down is a lift.
    return event.type == SDL_FINGERDOWN ? FingerPhase::Down : FingerPhase::Up;
}

/// The system counts from the top.
void QueueMouseMove(Vector2 position, Vector2 delta) {
    Input::Queue(MouseMoveEvent{{position.x, Screen::Size().y - position.y}, {delta.x, -delta.y}});
}

void QueueText(std::string_view text) {
    // Ends because `TakeCodePoint` takes each character it returns off the front of `text`.
    while (!text.empty())
        Input::Queue(TextEvent{TakeCodePoint(text)});
}

}  // namespace

void Devices::Translate(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: Input::Queue(KeyEvent{KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN}); break;
    case SDL_TEXTINPUT: QueueText(event.text.text); break;
    case SDL_MOUSEMOTION:
        // With 2 pixels to a point, (100, 50) becomes (200, 100), which on a screen 720 high is
        // queued as (200, 620).
        QueueMouseMove(Vector2(event.motion.x, event.motion.y) * pixelsPerPoint,
                       Vector2(event.motion.xrel, event.motion.yrel));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: Input::Queue(KeyEvent{KeyOf(event.button), event.type == SDL_MOUSEBUTTONDOWN}); break;
    case SDL_MOUSEWHEEL: Input::Queue(ScrollEvent{event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: TranslateFinger(event.tfinger); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The lift of a finger may not be reported once the focus is gone, and its slot would
            // stay taken.
            m_fingerIds.fill(std::nullopt);
            Input::Queue(FocusLostEvent{});
        }
        break;
    default: break;
    }
}

void Devices::TranslateFinger(const SDL_TouchFingerEvent& event) {
    // A laptop's touchpad reports fingers too, but they are not on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;

    const FingerPhase phase = PhaseOf(event);
    const std::optional<std::int64_t> id = event.fingerId;
    // A landing finger takes the first empty slot, any other event looks for its own id. If
    // fingers 71 and 72 hold slots 0 and 1 and 71 lifts, the next to land gets 0 while 72 keeps 1.
    const auto slot = std::ranges::find(m_fingerIds, phase == FingerPhase::Down ? std::nullopt : id);
    // Drops an eleventh finger, and later events of one that has no slot.
    if (slot == m_fingerIds.end())
        return;

    *slot = phase == FingerPhase::Up ? std::nullopt : id;
    const auto index = static_cast<int>(slot - m_fingerIds.begin());
    // SDL gives finger positions as fractions from the top: 0.25 on a screen 720 high becomes 0.75
    // * 720 = 540.
    Input::Queue(FingerEvent{index, phase, Vector2(event.x, 1.0f - event.y) * Screen::Size()});
}

}  // namespace hg
