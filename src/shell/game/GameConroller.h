#pragma once

#include "shell/game/Difficulty.h"

#include <string>

/// The game in progress, and what the menu hands over to it. The values are preferences, so they outlast scene loads.
namespace hg::GameConroller {

inline constexpr float PausedTimeScale = 0.0f;
inline constexpr std::string_view MenuSceneName = "Menu";
inline constexpr std::string_view GameSceneName = "Level_A";

ComplicationType CurrentDiffusity();
void SetCurrentDiffusity(ComplicationType diffusity);

/// True until it has been set otherwise.
bool IsNewGame();
void SetIsNewGame(bool isNewGame);

std::string LoadSlotName();
void SetLoadSlotName(std::string_view name);

/// True until it has been set otherwise.
bool IsFirstRun();
void SetIsFirstRun(bool isFirstRun);

/// True at any time scale but 1. Setting it tells nobody; `GameCoreController::SetPause` does.
bool IsPaused();
void SetIsPaused(bool isPaused);

/// Unpause, and load the scene at the end of the frame.
void LoadMenu();
void LoadGame();

/// Does nothing: the menu starts a new game by the values above.
void NewGame();
void QuitGame();

}  // namespace hg::GameConroller
