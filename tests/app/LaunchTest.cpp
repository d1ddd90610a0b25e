/*
 * Checks two sides of starting up: that a launch switch beats the scene's own data, and that a
 * start that fails ends with status 1 and a single line. The first runs inside the test's engine,
 * the second runs the built program through a shell.
 */
#include "app/LaunchSwitches.h"
#include "engine/scene/ComponentType.h"
#include "support/Command.h"
#include "support/EngineTest.h"

namespace hg {
namespace {

using testing::HasSubstr;

struct Switchboard final : Component {
    static void Describe(Type<Switchboard>& type) { type.Field("Power", &Switchboard::Power); }

    // Keeps what Power was at this moment, since a switch applied later would leave Power true but
    // this false.
    void OnCreate() override { HadPowerAtCreation = Power; }

    bool Power = false;
    bool HadPowerAtCreation = false;
};

using LaunchSwitchTest = EngineTest;

TEST_F(LaunchSwitchTest, OverridesTheScenesDataBeforeCreation) {
    ComponentTypes::Register<Switchboard>();
    // Set before the scene loads; its data says false, so a true can only come from here.
    SwitchOnInEveryScene("Switchboard", "Power");
    LoadScene(
        R"({"name": "Cellar", "children": [{"name": "Board", "components": {"Switchboard": {"Power": false}}}]})");
    EXPECT_TRUE(At<Switchboard>("Cellar/Board").HadPowerAtCreation);
}

TEST(ProgramTest, WhatKeepsItFromStartingIsOneLineAndAFailure) {
    const TemporaryFolder install;
    // The array is never closed, so reading it fails.
    install.Write("data/settings/layers.json", "[\"Default\"");
    const std::string folder = install.Path().string();
    const std::string program = BuiltProgram("hollowgrin");

    // The last case copies the program beside the broken settings.
    const std::pair<std::string, std::string_view> cases[] = {
        {fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='{}' {}", folder, program),
         "display"},
        {fmt::format("SDL_VIDEODRIVER=dummy {}", program), "OpenGL ES 3.0"},
        {fmt::format("cp {1} '{0}' && SDL_VIDEODRIVER=offscreen '{0}/hollowgrin'", folder, program), "settings/"},
    };
    for (const auto& [command, complaint] : cases) {
        SCOPED_TRACE(command);
        // The option lands after the last command of a chain, so the game gets it and not cp.
        const CommandResult result = RunCommand(fmt::format("{} --data-dir '{}/user'", command, folder));
        EXPECT_EQ(result.Status, 1);
        EXPECT_THAT(result.Output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(result.Output, '\n'), 1) << result.Output;
    }
}

}  // namespace
}  // namespace hg
