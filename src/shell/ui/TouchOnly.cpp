/*
 * Decides once, at start, whether its object stays active. A scene without a player counts as one
 * without touch controls.
 */
#include "shell/ui/TouchOnly.h"

#include "engine/scene/Find.h"
#include "framework/core/entity/Player.h"

namespace hg {

void TouchOnly::OnStart() {
    const Ref<Player> player = Find::First<Player>();
    Object().SetActive(player && player->MobileController);
}

}  // namespace hg
