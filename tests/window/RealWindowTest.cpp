/*
 * Drives a complete game window through real X events and checks what reaches the input, screen,
 * cursor and preferences. Leads sends one xdotool command line and hands over to Eventually, which
 * runs frames until a condition holds. The single test is one long session: focus comes first, as
 * the keys go to the focused window, and the later steps build on the pointer, lock and window
 * state left by the earlier ones. It finishes by quitting through a signal and reading the
 * preferences file from disk.
 */
#include "app/GameWindow.h"
#include "engine/host/Application.h"
#include "engine/host/Cursor.h"
#include "engine/input/Input.h"
#include "engine/model/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "support/Command.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>

namespace hg {
namespace {

/// The game's own window on an X server, worked from outside by xdotool.
class RealWindowTest : public testing::Test {
protected:
    /// Sends the events, then runs frames until they have had their effect.
    template <class Condition>
    bool Leads(std::string_view events, Condition condition) {
        // The command has finished before a frame runs here, but its events may take several
        // frames to show.
        const CommandResult sent = RunCommand(fmt::format("xdotool {}", events));
        EXPECT_EQ(sent.Status, 0) << sent.Output;
        return Eventually(condition);
    }

    template <class Condition>
    bool Eventually(Condition condition) {
        // The condition is tested after every frame, so a state that lasts a single frame, such as
        // WasPressed, is not missed. At least one frame runs; after 30 seconds without success the
        // answer is false.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        do {
            Game->RunFrame();
            if (condition())
                return true;
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }

    // Declared before Game, which is given its path, and so destroyed after it: the folder still
    // exists while the game shuts down.
    TemporaryFolder User;
    std::optional<GameWindow> Game{
        std::in_place,
        LaunchOptions{.UserFolder = User.Path(), .Window = {.Title = GameTitle, .Width = 640, .Height = 360}}};
};

TEST_F(RealWindowTest, FollowsTheKeyboardTheMouseAndTheSystem) {
    // The search fills xdotool's window stack, from which %1 takes the first match for the
    // commands chained after it.
    const std::string window = fmt::format("search --name {}", GameTitle);
    EXPECT_EQ(Scenes::ActiveName(), FirstScene);

    // xdotool counts y from the top and the game from the bottom: in a window 360 high, 60 down is
    // 360 - 60 = 300.
    ASSERT_TRUE(Leads(window + " windowfocus --sync %1 mousemove --window %1 100 60",
                      [] { return Input::MousePosition() == Vector2(100, 300); }));
    EXPECT_TRUE(Leads("keydown w", [] { return Input::Axis("Vertical") == 1.0f; }));
    EXPECT_TRUE(Leads("keyup w", [] { return Input::WasReleased(Key::W); }));
    EXPECT_TRUE(Leads("key 7", [] { return Input::WasPressed(Key::Digit7) && Input::TypedText() == "7"; }));
    EXPECT_TRUE(Leads("click 1", [] { return Input::FindFinger(Finger::MouseIndex) != nullptr; }));
    EXPECT_TRUE(Leads("click 3", [] { return Input::IsHeld("Aim"); }));
    EXPECT_TRUE(Leads("click 4", [] { return Input::Axis("Mouse ScrollWheel") == 0.1f; }));

    Texture picture(Picture{.Width = 2, .Height = 2, .Pixels = std::vector<Color32>(4)});
    Cursor::SetPicture(picture);
    Cursor::SetLocked(true);
    // Runs a frame with the new picture and the lock set before the pointer is moved.
    Game->RunFrame();
    EXPECT_TRUE(Leads("mousemove_relative 900 20", [] { return Input::Axis("Mouse X") > 64.0f; }))
        << "a locked mouse is not stopped by the window's edge";
    Cursor::SetLocked(false);

    EXPECT_TRUE(Leads(window + " windowsize %1 480 320", [] { return Screen::Size() == Vector2(480, 320); }));

    // The system lets go of the keys by itself as the focus goes, but not of a held mouse button.
    EXPECT_TRUE(Leads(window + " mousemove --window %1 50 50 keydown d mousedown 1",
                      [] { return Input::IsHeld(Key::D) && Input::IsHeld(Key::MouseLeft); }));
    // Set before the window is hidden, and looked for on disk below while the game is still
    // running.
    Preferences::SetInt("Mark", 1);
    EXPECT_TRUE(Leads(window + " windowunmap --sync %1", [] {
        // The finger may still be there in its leaving state or be gone already, depending on the
        // frame in which this is asked.
        const Finger* mouse = Input::FindFinger(Finger::MouseIndex);
        return !Input::IsHeld(Key::D) && !Input::IsHeld(Key::MouseLeft) && (!mouse || mouse->IsLeaving());
    }));
    // The button pressed by mousedown is still down for the X server, whatever the game has let go
    // of, so it is released here.
    RunCommand("xdotool mouseup 1");
    EXPECT_TRUE(std::filesystem::exists(User.Path() / Preferences::FileName));

    Preferences::SetInt("Farewell", 1);
    // The signal goes to the test's own process, so the test gets past this line only if the
    // signal is handled as a request to quit.
    std::raise(SIGTERM);
    EXPECT_TRUE(Eventually(&Application::IsQuitting));

    // A change of the last second reaches the disk as the game ends.
    Game.reset();
    // Only the game has been destroyed by now; the user folder lasts until the fixture ends.
    std::ifstream file(User.Path() / Preferences::FileName, std::ios::binary);
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(file), {}), testing::HasSubstr("Farewell"));
}

}  // namespace
}  // namespace hg
