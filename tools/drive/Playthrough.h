#pragma once

#include "app/Game.h"
#include "drive/DriverOptions.h"
#include "drive/Report.h"
#include "engine/model/Picture.h"
#include "engine/storage/FailingDisk.h"

#include <chrono>
#include <optional>

namespace hg {

/// Throws a `Failure` once the game has logged an error.
void RequireCleanLog();

/// The game at a fixed frame rate, as fast as it will go. An error in its log ends the run with a `Failure`.
class Playthrough {
public:
    Playthrough(const DriverOptions& options, Report& report);

    int FramesIn(float seconds) const;

    /// Also runs the scene's first frame, which the report counts as loading.
    void LoadScene(std::string_view name);

    /// A game that has quit runs no more frames, but can still be looked at. A scene that the game itself loads is
    /// reported as a load, from the frame that asked for it through the new scene's first frame.
    void RunFrames(int count = 1);

    /// Draws the game as it is now, without running a frame.
    Picture TakePicture();

    /// Starts the program afresh in the same user folder, as a player does after quitting, and loads the first scene.
    void Restart();

    std::filesystem::path ScriptFolder() const { return m_options.Script.parent_path(); }
    std::uint64_t Seed() const { return m_options.Launch.Seed.value_or(0); }
    bool HasTouchControls() const { return m_options.Launch.Touch; }

    /// Lets that many file operations through, and kills the process at the next one. A second call starts again.
    void KillAtFileOperation(int operationsAllowed) {
        m_disk.emplace(operationsAllowed, FailingDisk::Mode::KillProcess);
    }
    void MendDisk() { m_disk.reset(); }

private:
    void StartGame();
    FrameCost RunFrame();
    void Draw();

    using Clock = std::chrono::steady_clock;

    const DriverOptions& m_options;
    Report& m_report;
    std::optional<Clock::time_point> m_loadStart;  ///< Set while the game is changing its scene.
    bool m_sceneEntered = false;                   ///< A new scene came in during the last frame.
    std::optional<Window> m_window;                ///< Opened at the first drawing, so that most scripts need no GL.
    std::optional<Game> m_game;                    ///< Empty only while it restarts.
    std::optional<FailingDisk> m_disk;  ///< After the game, so that it lets go while the game's folder is there.
};

}  // namespace hg
