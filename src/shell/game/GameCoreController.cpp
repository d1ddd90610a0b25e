/*
 * Tells listeners of pauses and of the game's end, and has the time scale changed for a pause. The
 * static calls find the current controller and pass the request to it. The revive flag is a
 * preference, so it needs no controller.
 */
#include "shell/game/GameCoreController.h"

#include "engine/data/Type.h"
#include "engine/storage/Preferences.h"
#include "shell/game/GameConroller.h"

namespace hg {
namespace {

constexpr std::string_view WasRaisedKey = "WasRaised";

}  // namespace

void GameCoreController::Describe(Type<GameCoreController>& type) {
    type.Base<SingletoneBehaviour>();
    type.Field("OnGamePaused", &GameCoreController::OnGamePaused);
    type.Field("OnGameEnded", &GameCoreController::OnGameEnded);
    type.State("IsGameEnded", &GameCoreController::IsGameEnded);
    type.Operation("Pause", &GameCoreController::Pause);
    type.Operation("GameEnd", &GameCoreController::GameEnd);
}

void GameCoreController::SetPause(bool value) {
    if (const Ref<GameCoreController> controller = Instance())
        controller->Pause(value);
}

void GameCoreController::GameEnded() {
    if (const Ref<GameCoreController> controller = Instance())
        controller->GameEnd();
}

bool GameCoreController::WasRaised() {
    return Preferences::GetInt(WasRaisedKey) == 1;
}

void GameCoreController::SetWasRaised(bool wasRaised) {
    Preferences::SetInt(WasRaisedKey, wasRaised ? 1 : 0);
}

void GameCoreController::Pause(bool value) const {
    // Repeated values are not filtered: a second `Pause(true)` calls the listeners again.
    OnGamePaused.Invoke(value);
    GameConroller::SetIsPaused(value);
}

void GameCoreController::GameEnd() {
    if (m_isGameEnded)
        return;
    // The flag is set after this, so the listeners still see `IsGameEnded()` as false.
    OnGameEnded.Invoke();
    m_isGameEnded = true;
}

}  // namespace hg
