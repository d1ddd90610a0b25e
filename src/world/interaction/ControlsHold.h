#pragma once

#include "engine/base/Ref.h"
#include "shell/ui/DesktopCursor.h"

namespace hg {

class Player;

/// Takes the player's controls away for as long as a screen covers the view: with keys and mouse the view is locked
/// and the cursor freed, and the touch controls are hidden. Without a player it does nothing.
class ControlsHold {
public:
    void Take(const Ref<Player>& player);

    /// Does nothing unless it is taken.
    void Release();

    /// To be called every frame, since the pause menu unlocks the view whatever it closes over.
    void Maintain() const;

private:
    Ref<Player> m_player;
    CursorHold m_cursor;
};

}  // namespace hg
