/*
 * Switches the cursor between free and locked, and counts the screens that need it free. The holds
 * share one list and one remembered state, so a request to lock is overruled until the list is
 * empty.
 */
#include "shell/ui/DesktopCursor.h"

#include "engine/host/Cursor.h"
#include "engine/scene/Find.h"
#include "framework/core/entity/Player.h"
#include "shell/game/ShellLinks.h"

#include <algorithm>

namespace hg {
namespace {

std::vector<Ref<CursorHold>> holds;
bool wasFreeBeforeHolds = false;

/// A hold that died with its scene no longer counts.
bool IsHeld() {
    std::erase(holds, nullptr);
    return !holds.empty();
}

}  // namespace

void DesktopCursor::SetEnabled(bool isEnabled) {
    const Ref<Player> player = Find::First<Player>();
    if (player && player->MobileController)
        return;

    const bool isFree = isEnabled || IsHeld();
    // A scene with its own cursor switch decides how to do it, and the host cursor is not touched
    // here.
    if (const Ref<ICursorSwitch> cursorSwitch = Find::First<ICursorSwitch>()) {
        cursorSwitch->SwitchCursor(isFree);
        return;
    }
    Cursor::SetVisible(isFree);
    Cursor::SetLocked(!isFree);
}

void CursorHold::Take() {
    // Read before the cursor is freed, and for the first hold alone: a second one would find it
    // free already.
    if (!IsHeld())
        wasFreeBeforeHolds = !Cursor::IsLocked();
    if (std::ranges::find(holds, Ref<CursorHold>(this)) == holds.end())
        holds.emplace_back(this);
    DesktopCursor::SetEnabled(true);
}

void CursorHold::Release() {
    // With A and B taken, releasing A leaves the cursor free because B still counts. Releasing B
    // then restores the remembered state.
    if (std::erase(holds, Ref<CursorHold>(this)) > 0)
        DesktopCursor::SetEnabled(wasFreeBeforeHolds);
}

}  // namespace hg
