/*
 * Toggles the map on the key and keeps the crosshair in the opposite state.
 */
#include "shell/screens/MapUI.h"

#include "engine/data/Type.h"
#include "engine/scene/Find.h"
#include "framework/core/entity/Player.h"
#include "framework/core/input/PlayerInput.h"

namespace hg {

void MapUI::Describe(Type<MapUI>& type) {
    type.Base<UIGroup>();
    type.Field("crosshair", &MapUI::crosshair);
}

void MapUI::SetIsVisibled(bool value) {
    UIGroup::SetIsVisibled(value);
    crosshair->SetActive(!value);
}

void MapUI::OnStart() {
    player = Find::First<Player>();
}

void MapUI::OnFrame() {
    // The player is tested first because the search may have found none, and touch players are
    // skipped before the key is read.
    if (player && !player->MobileController && player->CurrentInput->Map())
        SetIsVisibled(!IsVisibled());
}

}  // namespace hg
