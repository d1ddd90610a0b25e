#pragma once

#include "engine/base/Tracked.h"

namespace hg {

/// The cursor of a player who has keys and a mouse. With touch controls it is left alone.
namespace DesktopCursor {

/// Shown and free, or hidden and locked. It stays free while a `CursorHold` is taken.
void SetEnabled(bool isEnabled);

}  // namespace DesktopCursor

/// Keeps the desktop cursor free for one screen. Screens may close in any order: the last one to let go puts the
/// cursor back as the first one found it.
class CursorHold final : public Tracked {
public:
    /// Taking it again, or releasing one that is not taken, does nothing.
    void Take();
    void Release();
};

}  // namespace hg
