/*
 * Passes the game's pause signal on to the monster's sounds, from OnStart until OnDestroy.
 */
#include "world/monsters/body/AIGameUtils.h"

#include "engine/scene/SceneObject.h"
#include "shell/game/GameCoreController.h"
#include "world/monsters/body/MonsterSoundsController.h"

namespace hg {

void AIGameUtils::OnPausedSet(bool paused) const {
    if (sounds)
        sounds->SetPaused(paused);
}

void AIGameUtils::OnStart() {
    sounds = Object().GetInChildren<MonsterSoundsController>();
    gameCore = GameCoreController::Instance();
    if (gameCore)
        gameCore->OnGamePaused.AddListener({this, &AIGameUtils::OnPausedSet});
}

// Names the same object and method as OnStart did, so that the game core stops calling a component
// that is gone.
void AIGameUtils::OnDestroy() {
    if (gameCore)
        gameCore->OnGamePaused.RemoveListener({this, &AIGameUtils::OnPausedSet});
}

}  // namespace hg
