#pragma once

#include "app/Game.h"
#include "engine/host/FramePacer.h"
#include "engine/host/Window.h"

namespace hg {

/// The game as a player runs it: in a window, in real time, from the first scene.
class GameWindow {
public:
    /// Throws a `WindowError` or a `DataError`.
    explicit GameWindow(const LaunchOptions& options);

    /// Throws the `DataError` of a scene that cannot be loaded.
    void RunFrame();

private:
    Window m_window;
    Game m_game;
    FramePacer m_pacer;
};

}  // namespace hg
