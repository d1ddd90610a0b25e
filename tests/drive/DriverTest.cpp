/*
 * Runs the driver program as a separate process on short scripts and judges it by its exit status
 * and by what it prints or writes. A test puts its scenes and script into a temporary folder,
 * `Drive` starts the program there, and `Read` fetches the reports and pictures that it leaves
 * behind. The tests rely on a scale of statuses: 0 for a run that went through, 1 for a sound
 * script whose demands were not met, and 2 for a script or an option that cannot be used. Runs
 * within one test share the folder, so a later one overwrites the script and a report of the same
 * name.
 */
#include "engine/data/Json.h"
#include "engine/model/Picture.h"
#include "support/Command.h"
#include "support/ProjectFolder.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace hg {
namespace {

using testing::HasSubstr;

class DriverTest : public testing::Test {
protected:
    DriverTest() {
        Folder.Write("Yard.json", R"({"objects": [{"name": "Barn", "position": [1, 2, 3]}]})");
        Folder.Write("Broken.json", R"({"objects": [{"name": "Barn", "position": "here"}]})");
    }

    // Changes into the folder first, so that relative names in the script and the options, such as
    // `cost.json`, mean files in it. The options are pasted in unquoted for the shell to split
    // into words, so none of them may hold a space.
    CommandResult Drive(std::string_view script, std::string_view options = {}) const {
        Folder.Write("script.txt", script);
        return RunCommand(fmt::format("cd '{}' && {} {} script.txt", Folder.Path().string(),
                                      BuiltProgram("hollowgrin-drive"), options));
    }

    // A file that cannot be opened gives an empty string rather than an error, so a missing report
    // shows up only when its text is parsed.
    std::string Read(std::string_view file) const {
        std::ostringstream text;
        text << std::ifstream(Folder.Path() / file).rdbuf();
        return text.str();
    }

    TemporaryFolder Folder;
};

TEST_F(DriverTest, SaysWhereAndWhyALineWentWrongAndWhoseFaultItWas) {
    struct Case {
        std::string_view Line;
        int Status;
        std::string_view Complaint;
    };
    // Status 1 marks lines that are well formed but fail against the running game, status 2 those
    // that could not be right in any game. So an unknown object is a 1, while an unknown component
    // type or member is a 2.
    const Case cases[] = {
        {"expect Barn:Transform.Position.x == 2", 1, "expected Barn:Transform.Position.x == 2, but it is 1"},
        {"expect Barn:Transform.Position.x != 1", 1, "but it is 1"},
        {"expect Barn:Transform.Position.x < 1", 1, "but it is 1"},
        {"expect Barn:Transform.Position.x >= 2", 1, "but it is 1"},
        {"expect Barn:Transform.Position > 0", 1, "but it is [1"},
        {"expect Barn:Transform.Position ~ [1, 2, 3.2] 0.1", 1, "within 0.1"},
        {"expect Shed:SceneObject.Active != true", 1, "there is no object 'Shed'"},
        {"until Engine.Time > 1 0.5", 1, "after 0.5 s"},
        {"set Barn:Transform.LocalScale [2, 2, 2]\tjunk", 2, "unexpected 'junk'"},
        {"scene Broken.json", 1, "Broken.json: object 'Barn'"},
        {"scene Nowhere", 1, "scenes/Nowhere.json"},
        {"dance", 2, "there is no word 'dance'"},
        {"wait -1", 2, "SECONDS"},
        {"disk kill -1", 2, "within 0"},
        {"key Any tap", 2, "there is no key 'Any'"},
        {"finger 0 move 0.5 0.5", 2, "finger 0 is not down"},
        {"expect Engine.Scene == Menu", 2, "expected JSON"},
        {"expect Engine.Scene == \"Menu", 2, "no partner"},
        {"get Unicorn.Horn", 2, "there is no component type 'Unicorn'"},
        {"get Barn:Transform.Colour", 2, "has no member 'Colour'"},
        {"set Barn:Transform.Position true", 2, "Barn:Transform.Position: "},
        {"set Barn:Transform.Forward [0, 0, 1]", 2, "cannot be set"},
        {"call Barn:Transform.Position", 2, "not an operation"},
        {"random 10 -1", 2, "SEED within"},
        {"trips 4 10", 2, "COUNT within"},
        {"repeat 0", 2, "COUNT within"},
        {"repeat 2", 2, "this 'repeat' has no 'end'"},
        {"end", 2, "there is no 'repeat' for this 'end'"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Line);
        // The blank second line puts the line under test third, so the `script.txt:3: ` expected
        // below also shows that blank lines are counted.
        const CommandResult result = Drive(fmt::format("scene Yard.json\n\n{}\n", each.Line));
        EXPECT_EQ(result.Status, each.Status);
        EXPECT_THAT(result.Output, testing::AllOf(HasSubstr("script.txt:3: "), HasSubstr(each.Complaint)));
    }
}

// A block between `repeat` and `end` is played so many times over, blocks within it as well, and each copy of a line
// answers for itself by the line's own number.
TEST_F(DriverTest, PlaysARepeatedBlockSoManyTimes) {
    const CommandResult result = Drive("scene Yard.json\n"
                                       "repeat 2\n"
                                       "  repeat 3\n"
                                       "    wait 0.5\n"
                                       "  end\n"
                                       "end\n"
                                       "repeat 3\n"
                                       "  wait 1\n"
                                       "  expect Engine.Time < 5\n"
                                       "end\n");
    EXPECT_EQ(result.Status, 1);
    EXPECT_THAT(result.Output, HasSubstr("script.txt:9: expected Engine.Time < 5, but it is 5.0"));
}

TEST_F(DriverTest, AnErrorInTheGamesLogFailsTheRun) {
    // The tower's scale makes the bell's local position 1e38 / 1e-3 = 1e41, which is more than a
    // float can hold. The `set` line is well formed, so the failure has to come from the logged
    // error.
    Folder.Write("Tower.json", R"({"objects": [{"name": "Tower", "scale": 1e-3, "children": [{"name": "Bell"}]}]})");
    const CommandResult result = Drive("scene Tower.json\nset Tower/Bell:Transform.Position [1e38, 0, 0]");
    EXPECT_EQ(result.Status, 1);
    EXPECT_THAT(result.Output, HasSubstr("script.txt:2: the game logged an error"));
}

TEST_F(DriverTest, DescribesEveryTypeWithItsDefaults) {
    const CommandResult result = RunCommand(BuiltProgram("hollowgrin-drive") + " --describe");
    ASSERT_EQ(result.Status, 0) << result.Output;
    EXPECT_EQ(ParseJson(result.Output).At("AudioSource").At("Volume").AsFloat(), 1.0f);
}

TEST_F(DriverTest, RefusesBadOptionsAndAMissingScript) {
    // The script is empty, so the refusal can only be due to the window without a width. The next
    // check shows that a script's `# options:` line is read as options, although it looks like a
    // comment.
    EXPECT_EQ(Drive("", "--window 0x5").Status, 2);
    EXPECT_EQ(Drive("# options: --loud").Status, 2);
    EXPECT_EQ(RunCommand(BuiltProgram("hollowgrin-drive") + " /nowhere.txt").Status, 2);
}

TEST_F(DriverTest, TheCommandLineOverridesTheScriptsOwnOptions) {
    // The two sets of options are merged: the window comes from the command line, while
    // `--offline` still holds from the script. The `\r\n` line ends check that a carriage return
    // does not stick to the last word of a line.
    const CommandResult result = Drive(
        "# options: --offline --window 640x480\r\nget Engine.NetworkReachable\r\nexpect Engine.ScreenSize.x == 800",
        "--window 800x600");
    EXPECT_EQ(result.Status, 0);
    EXPECT_THAT(result.Output, testing::EndsWith("false\n"));
}

TEST_F(DriverTest, ReportsWhatTheFramesCost) {
    // More fingers than anyone has, so that a few frames must allocate.
    std::string script = "scene Yard.json\nwait 1.5\n";
    for (int finger = 0; finger < 30; ++finger)
        script += fmt::format("finger {} down 0 0\n", finger);
    ASSERT_EQ(Drive(script, "--report cost.json").Status, 0);

    const Data report = ParseJson(Read("cost.json"));
    // Waiting 1.5 s takes 90 frames at 60 a second, and each of the 30 `finger` lines takes one
    // more. The scene's load is not among them; it has its own figure, `load_ms`.
    EXPECT_EQ(report.At("frames").AsInt(), 120);
    EXPECT_GT(report.At("start_ms").AsFloat(), 0.0f);
    EXPECT_GT(report.At("load_ms").AsFloat(), 0.0f);
    EXPECT_GT(report.At("peak_mb").AsFloat(), 0.0f);
    EXPECT_GT(report.At("simulate_ms").At("max").AsFloat(), 0.0f);
    // The 90 frames of waiting outnumber the 30 with a new finger, so the median stays at zero as
    // long as an ordinary frame allocates nothing. The fingers show only in the maximum, which
    // proves that allocations are counted at all.
    EXPECT_EQ(report.At("allocations").At("median").AsFloat(), 0.0f);
    if (!__has_feature(address_sanitizer))
        EXPECT_GT(report.At("allocations").At("max").AsFloat(), 0.0f);

    // The folder `nowhere` does not exist, so the script runs but its report cannot be written.
    EXPECT_EQ(Drive("", "--report nowhere/cost.json").Status, 1);
}

TEST_F(DriverTest, ASceneThatTheGameLoadsCountsAsALoadAndNotAsFrames) {
    Folder.Write("Game.json", R"({"objects": [{"name": "Game", "components": {"GameManager": {}}}]})");
    ASSERT_EQ(Drive("scene Game.json\ncall GameManager.StartGame -1\nwait 1\nexpect Engine.Scene == \"Game.json\"",
                    "--report cost.json")
                  .Status,
              0);
    // The call and the second of waiting are 61 frames, some of which went to the load.
    const int frames = ParseJson(Read("cost.json")).At("frames").AsInt();
    // How many frames the load takes is not fixed, hence a range: below 61 shows that at least one
    // was left out, above 50 that the second of waiting was not left out with it.
    EXPECT_LT(frames, 61);
    EXPECT_GT(frames, 50);
}

TEST_F(DriverTest, DrawsForAShotOrWhenAskedTo) {
    Folder.Write("View.json", R"({"objects": [
        {"name": "Eye", "components": {"Camera": {}}},
        {"name": "Rock", "template": "models/rocks/boulder.glb", "position": [0, -0.3, 4]}]})");
    // Reads the report afresh at each call, so it speaks of the latest run and must be called
    // before the next one overwrites the file.
    const auto drawCalls = [&] { return ParseJson(Read("cost.json")).At("draw_calls").At("median").AsFloat(); };

    const CommandResult result =
        Drive("scene View.json\nshot rock.png\ncall Rock:SceneObject.SetActive false\nshot bare.png\nwait 0.1",
              "--window 160x90 --report cost.json");
    ASSERT_EQ(result.Status, 0) << result.Output;
    const Picture rock = Picture::Decode(Read("rock.png"));
    EXPECT_EQ(rock.Width, 160);
    // The middle pixel shows the rock in the first shot and what lies behind it in the second,
    // after the rock was switched off.
    EXPECT_NE(rock.At(80, 45), Picture::Decode(Read("bare.png")).At(80, 45));
    // The six frames of `wait 0.1` draw nothing and outnumber the two shots, so the median is
    // zero. With `--render` below, waiting frames draw too.
    EXPECT_EQ(drawCalls(), 0.0f);

    ASSERT_EQ(Drive("scene View.json\nwait 0.1", "--window 160x90 --report cost.json --render").Status, 0);
    EXPECT_GT(drawCalls(), 0.0f);

    EXPECT_EQ(Drive("shot nowhere/shot.png", "--window 160x90").Status, 1);
}

TEST_F(DriverTest, RandomPlayEndsAsItWentForTheSameSeed) {
    // How much memory the process holds is the system's affair, and may differ from run to run.
    const auto play = [&](std::string_view options) {
        // The `get` lines add the final state to the output, so comparing two outputs compares
        // where the plays ended as well as what was reported on the way.
        const std::string script = "random 120\nget Engine.Scene\nget Engine.Time\nget Engine.CursorLocked\n";
        const CommandResult result = Drive(script, options);
        EXPECT_EQ(result.Status, 0) << result.Output;
        return std::regex_replace(result.Output, std::regex("; [0-9.]+ MB .* at the end"), "");
    };
    const std::string first = play("--saving --seed 4");
    EXPECT_THAT(first, HasSubstr("random play: 120 s of game time"));

    EXPECT_EQ(play("--saving --seed 4"), first);
    // Without this check a driver that ignored its seed would pass.
    EXPECT_NE(play("--saving --seed 5"), first);
}

TEST_F(DriverTest, TheStoryEndsAsItWentForTheSameSeed) {
    // Where it ends, and what the player and the world have come to on the way there.
    constexpr std::string_view State = R"(
get Engine.Scene
get Engine.Time
get StoryScreen/Task/Title:Label.Text
get GameEventController._currentEvent
get Player:Transform.Position
get MouseLook.LookAngles
get Player.Health
get Player.Stamina
get Player.Radiation
get Inventory.Contents
get EquipmentHandler.CurrentItem.CurrentAmmoInfo
get PlayerStatsWatcher.Current
get Monsters/Spawned:Transform.ChildCount
get WeatherController.Current
)";
    std::ostringstream story;
    story << std::ifstream(ProjectFolder() / "tests/play/story.txt").rdbuf();
    const auto play = [&] {
        // `State` begins with a line break, so its first `get` starts a line of its own even if
        // the story's last line has no end.
        const CommandResult result = Drive(story.str() + std::string(State));
        EXPECT_EQ(result.Status, 0) << result.Output;
        return result.Output;
    };
    const std::string first = play();
    // Two runs that broke off early could agree as well, so the first must show that the story got
    // as far as the level.
    EXPECT_THAT(first, HasSubstr("\"Level_A\"\n"));
    EXPECT_THAT(first, HasSubstr("\"TimeInGame\""));
    EXPECT_EQ(play(), first);
}

TEST_F(DriverTest, RandomPlayFailsWhereNothingThatItDoesShows) {
    // The yard holds nothing but a bare object, so no play can change the picture. The 90 s asked
    // for leave room for the 60 s limit to run out first.
    const CommandResult result = Drive("scene Yard.json\nrandom 90");
    EXPECT_EQ(result.Status, 1);
    EXPECT_THAT(result.Output,
                HasSubstr("nothing that the player can see has changed for 60 s of play: in 'Yard.json'"));
}

}  // namespace
}  // namespace hg
