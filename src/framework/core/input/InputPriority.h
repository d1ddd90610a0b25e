#pragma once

namespace hg {

// A finger reaches the player within its own frame: the controls run first, then the input, then all that acts on it.
inline constexpr int TouchControlPriority = -200;
inline constexpr int PlayerInputPriority = -100;

}  // namespace hg
