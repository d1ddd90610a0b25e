/*
 * Gives interface elements their way to the player: each finds its manager in the scene tree, and
 * everything else is reached through that.
 */
#include "framework/hud/frame/UserInterfaceBehaviour.h"

#include "engine/data/Type.h"
#include "engine/ui/ElementGroup.h"
#include "framework/core/entity/Player.h"
#include "framework/hud/frame/UIManager.h"

namespace hg {

Ref<UIManager> UserInterfaceBehaviour::Manager() const {
    // The result is kept for later calls. A search that finds nothing is not remembered, so it is
    // repeated the next time.
    if (!m_Manager)
        m_Manager = Object().GetInChildren<UIManager>();
    if (!m_Manager)
        m_Manager = Object().GetInParents<UIManager>();
    return m_Manager;
}

Ref<Player> UserInterfaceBehaviour::GetPlayer() const {
    const Ref<UIManager> manager = Manager();
    // The player is read from the manager on each call, so a later attachment to another player is
    // noticed.
    return manager ? manager->Player : nullptr;
}

Ref<Inventory> UserInterfaceBehaviour::PlayerStorage() const {
    const Ref<Player> player = GetPlayer();
    return player ? player->GetInventory() : nullptr;
}

void HUD_ScreenBehaviour::Describe(Type<HUD_ScreenBehaviour>& type) {
    type.Field("_viewGroup", &HUD_ScreenBehaviour::_viewGroup);
    type.Operation("SetVisible", &HUD_ScreenBehaviour::SetVisible);
}

void HUD_ScreenBehaviour::SetVisible(bool visible) {
    _viewGroup->SetShown(visible);
}

}  // namespace hg
