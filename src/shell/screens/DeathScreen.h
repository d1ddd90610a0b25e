#pragma once

#include "engine/time/Task.h"
#include "shell/screens/StoreGroup.h"
#include "shell/ui/DesktopCursor.h"

namespace hg {

/// Lets time run down when the player dies, and then offers a revive for an advert.
/// The respawn waits in game time, so it comes only once the revive has unpaused the game.
class DeathScreen final : public UIGroup {
public:
    static void Describe(Type<DeathScreen>& type);

    void OnDead();

    /// Slows the game to a stop over `delay` unscaled seconds, and shows the screen.
    Task<> Falldown(float delay);
    void Raise();
    void PauseDialogue(bool isPaused) const;

private:
    void OnStart() override;
    void OnOptionChosen(const StoreGroup::StoreItem& item, const StoreGroup::ItemPurchaseDetails& details);
    void OnAdvertAnswered(bool wasWatched);

    StoreGroup::StoreItem reborn;
    float _showDelay = 2.0f;  ///< Unscaled seconds.
    Ref<Player> _player;
    CursorHold m_cursor;
};

}  // namespace hg
