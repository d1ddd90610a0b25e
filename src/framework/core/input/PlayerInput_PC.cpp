/*
 * Locks the cursor at the start, and takes an unlocked one as the sign that a screen has the
 * device.
 */
#include "framework/core/input/PlayerInput_PC.h"

#include "engine/data/Type.h"
#include "engine/host/Cursor.h"

namespace hg {

void PlayerInput_PC::Describe(Type<PlayerInput_PC>& type) {
    type.Base<PlayerInput>();
}

bool PlayerInput_PC::IsLentToScreen() const {
    return !Cursor::IsLocked();
}

void PlayerInput_PC::OnStart() {
    PlayerInput::OnStart();
    Cursor::SetVisible(true);
    Cursor::SetLocked(true);
}

}  // namespace hg
