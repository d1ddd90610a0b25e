/*
 * Keeps what the menu and the game tell each other in preferences, and pauses, loads scenes and
 * quits. Each getter reads its preference anew, and flags are stored as 1 or 0. The pause has no
 * flag: it is read back from the time scale.
 */
#include "shell/game/GameConroller.h"

#include "engine/host/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "shell/game/GameCoreController.h"

namespace hg::GameConroller {
namespace {

constexpr std::string_view DiffusityKey = "Diffusity";
constexpr std::string_view NewGameKey = "NewGame";
constexpr std::string_view LoadSlotNameKey = "LoadSlotName";
constexpr std::string_view FirstRunKey = "FirstRun";

// The pause is lifted through the controller, so its listeners hear of it before the load is asked
// for. Without a controller the time scale stays as it is.
void UnpauseAndLoad(std::string_view scene) {
    GameCoreController::SetPause(false);
    Scenes::Load(scene);
}

}  // namespace

ComplicationType CurrentDiffusity() {
    return ToComplicationType(Preferences::GetInt(DiffusityKey));
}

void SetCurrentDiffusity(ComplicationType diffusity) {
    Preferences::SetInt(DiffusityKey, static_cast<int>(diffusity));
}

bool IsNewGame() {
    // The default of 1 makes a missing preference count as true.
    return Preferences::GetInt(NewGameKey, 1) == 1;
}

void SetIsNewGame(bool isNewGame) {
    Preferences::SetInt(NewGameKey, isNewGame ? 1 : 0);
}

std::string LoadSlotName() {
    return Preferences::GetString(LoadSlotNameKey);
}

void SetLoadSlotName(std::string_view name) {
    Preferences::SetString(LoadSlotNameKey, name);
}

bool IsFirstRun() {
    return Preferences::GetInt(FirstRunKey, 1) == 1;
}

void SetIsFirstRun(bool isFirstRun) {
    Preferences::SetInt(FirstRunKey, isFirstRun ? 1 : 0);
}

bool IsPaused() {
    // The exact comparison holds because `SetIsPaused` writes exactly 1 to resume.
    return Time::Scale() != 1.0f;
}

void SetIsPaused(bool isPaused) {
    Time::SetScale(isPaused ? PausedTimeScale : 1.0f);
}

void LoadMenu() {
    UnpauseAndLoad(MenuSceneName);
}

void LoadGame() {
    UnpauseAndLoad(GameSceneName);
}

void NewGame() {}

void QuitGame() {
    Application::Quit();
}

}  // namespace hg::GameConroller
