#pragma once

#include "engine/data/Context.h"

#include <cstddef>
#include <cstdint>

namespace hg {

/// A key by its place on the keyboard, named after what a US layout prints there, or a button of the mouse.
/// The numbers of the keys are those that USB keyboards report.
enum class Key : std::uint16_t {
    None = 0,
    // clang-format off
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space,
    RightArrow = 79, LeftArrow, DownArrow, UpArrow,
    LeftControl = 224, LeftShift, LeftAlt,
    RightControl = 228, RightShift, RightAlt,
    MouseLeft = 256, MouseRight, MouseMiddle,
    // clang-format on
};

inline constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::MouseMiddle) + 1;

/// In data a digit key is just its digit: "1".
void Describe(EnumType<Key>& type);

}  // namespace hg
