/*
 * Take locks the view and frees the cursor, or hides the touch controls for a player with a mobile
 * controller; Release undoes this for the player remembered in between.
 */
#include "world/interaction/ControlsHold.h"

#include "engine/scene/Find.h"
#include "framework/core/entity/Player.h"
#include "framework/core/touch/UIMobileControlls.h"

namespace hg {
namespace {

void ShowTouchControls(bool isVisible) {
    if (const Ref<UIMobileControlls> controls = Find::First<UIMobileControlls>())
        controls->SetVisible(isVisible);
}

}  // namespace

void ControlsHold::Take(const Ref<Player>& player) {
    m_player = player;
    if (!player)
        return;
    if (player->MobileController) {
        ShowTouchControls(false);
    } else {
        player->ViewLocked.Set(true);
        m_cursor.Take();
    }
}

void ControlsHold::Release() {
    // The player is forgotten first, so a second Release, or one without a Take, ends at the check
    // below.
    const Ref<Player> player = std::exchange(m_player, nullptr);
    if (!player)
        return;
    if (player->MobileController) {
        ShowTouchControls(true);
    } else {
        player->ViewLocked.Set(false);
        m_cursor.Release();
    }
}

void ControlsHold::Maintain() const {
    if (m_player && !m_player->MobileController && !m_player->ViewLocked.Get())
        m_player->ViewLocked.Set(true);
}

}  // namespace hg
