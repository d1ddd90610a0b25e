#include "app/GameWindow.h"

#include "engine/scene/Scenes.h"

namespace hg {

GameWindow::GameWindow(const LaunchOptions& options) : m_window(options.Window), m_game(options, AudioOutput::Device) {
    // The scene should come to life on the screen that it really has.
    m_window.Poll();
    Scenes::LoadNow(FirstScene);
}

void GameWindow::RunFrame() {
    const float seconds = m_pacer.WaitForNextFrame();
    m_window.Poll();
    m_game.RunFrame(seconds);
    m_window.Present();
}

}  // namespace hg
