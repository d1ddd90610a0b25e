#pragma once

#include "engine/base/Vector.h"
#include "engine/input/Finger.h"
#include "engine/input/Key.h"

#include <variant>

namespace hg {

struct KeyEvent {
    hg::Key Key = Key::None;
    bool IsDown = false;
};

struct TextEvent {
    char32_t Character = 0;
};

struct MouseMoveEvent {
    Vector2 Position;  ///< Pixels from the bottom left.
    Vector2 Delta;     ///< Pixels, up being positive. It goes on while a locked cursor stands still.
};

struct ScrollEvent {
    float Notches = 0.0f;  ///< Away from the player is positive.
};

/// `Held` moves the finger. One that leaves does so where it last was.
struct FingerEvent {
    int Index = 0;
    FingerPhase Phase = FingerPhase::Down;
    Vector2 Position;  ///< Pixels from the bottom left.
};

/// Releases every key and cancels every finger, whose own releases would never arrive.
struct FocusLostEvent {};

/// Something that a device did.
using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, ScrollEvent, FingerEvent, FocusLostEvent>;

}  // namespace hg
