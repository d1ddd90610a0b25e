#pragma once

#include "engine/scene/Hook.h"
#include "framework/core/game/Singleton.h"

namespace hg {

/// Pauses and ends the game, and tells of both. Pauses are not counted: the last call wins.
class GameCoreController final : public SingletoneBehaviour<GameCoreController> {
public:
    static void Describe(Type<GameCoreController>& type);

    /// `Pause` and `GameEnd` on the scene's controller. In a scene without one, such as the menu, they do nothing.
    static void SetPause(bool value);
    static void GameEnded();

    /// Whether the player has been revived in this game. It is a preference.
    static bool WasRaised();
    static void SetWasRaised(bool wasRaised);

    /// The listeners hear of it before the time scale changes.
    void Pause(bool value) const;

    /// Only the first call counts.
    void GameEnd();
    bool IsGameEnded() const { return m_isGameEnded; }

    Hook<bool> OnGamePaused;
    Hook<> OnGameEnded;

private:
    bool m_isGameEnded = false;
};

}  // namespace hg
