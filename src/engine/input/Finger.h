#pragma once

#include "engine/base/Vector.h"

namespace hg {

/// A finger is `Down` for one frame, then `Held`, then `Up` or `Cancelled` for one last frame.
enum class FingerPhase {
    Down,
    Held,
    Up,
    Cancelled,  ///< Taken away, not lifted: it must not count as a click.
};

struct Finger {
    /// The index of the mouse while its left button is held with a free cursor.
    static constexpr int MouseIndex = -1;

    int Index = 0;  ///< The same from landing to leaving.
    FingerPhase Phase = FingerPhase::Down;
    Vector2 Position;  ///< Pixels from the bottom left.
    Vector2 Delta;     ///< Pixels moved in this frame.

    bool IsLeaving() const { return Phase == FingerPhase::Up || Phase == FingerPhase::Cancelled; }
};

}  // namespace hg
