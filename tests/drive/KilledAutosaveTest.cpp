#include "support/Command.h"
#include "support/ProjectFolder.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

namespace hg {
namespace {

namespace fs = std::filesystem;

/// A new game in the small forest, saved a second time after a few steps, so that the next save must make room.
constexpr std::string_view SavedTwice = R"(# options: --saving
scene "{forest}/Menu.json"
wait 0.1
click Menus/FirstRun/English
click Menus/Main/Play
click Menus/Play/Tab/New/Start
until DataHandler.Slots.Count == 1 30
set Player:Transform.Position [3, 0, 5]
set Player.Health 70
call Zones/Yard:MapChunk.OpenZone
wait 0.5
call DataHandler.Autosave
until DataHandler.IsProcess == false 5
expect DataHandler.Slots.Count == 2
)";

/// The newer slot continued and played on, with a change to each of its four files, and saved again under a disk that
/// kills the game at one of the save's file operations.
constexpr std::string_view PlayedOn = R"(# options: --saving
scene "{forest}/Menu.json"
wait 0.1
click Menus/Main/Play
click Menus/Play/Tabs/Continue
{slot2}
walk Locks/Key
face Locks/Key
key E tap
wait 0.5
set Player:Transform.Position [-2, 0, 9]
set Player.Health 45
set Monsters/MarshGaunt:HealthController.Health 30
call Hazards/Palisade:BreakableComponent.Break
call Zones/Lookout:MapChunk.OpenZone
wait 1.5
disk kill {allowed}
call DataHandler.Autosave
until DataHandler.IsProcess == false 5
disk whole
)";

/// The next run: both listed slots are continued in turn, and what each file keeps is printed.
constexpr std::string_view Continued = R"(# options: --saving
scene "{forest}/Menu.json"
wait 0.1
click Menus/Main/Play
click Menus/Play/Tabs/Continue
expect PlayMenuGroup.items.Count == 2
{slot2}
{carried}
get Hazards/Palisade:BreakableComponent.IsBreaked
get Monsters/MarshGaunt:HealthController.Health
get Zones/Yard:MapChunk.isOpened
get Zones/Lookout:MapChunk.isOpened

key Escape tap
click Pause/Menu/Entries/Leave
wait 0.1
click Menus/Main/Play
click Menus/Play/Tabs/Continue
{slot1}
{carried}
)";

/// Opens a saved slot from the list of saved games and waits until its level has loaded.
std::string ContinueSlot(int slot) {
    return fmt::format(R"(click Menus/Play/Tab/Saved/Slots/Slot{}
until Engine.Scene == "Level_A" 30
until DataHandler.Current != null 10
until DataHandler.IsLoading == false 5)",
                       slot);
}

/// What the player has on them, printed.
constexpr std::string_view Carried = R"(get Player:Transform.Position
get Player.Health
get Inventory.Contents)";

/// Runs the driver, as a phone runs the game, on a user's folder that outlives each run.
class KilledAutosaveTest : public testing::Test {
protected:
    CommandResult Drive(std::string_view script, const fs::path& userFolder, int allowed = 0) const {
        const std::string text =
            fmt::format(fmt::runtime(script), fmt::arg("forest", (ProjectFolder() / "tests/play/forest").string()),
                        fmt::arg("allowed", allowed), fmt::arg("slot1", ContinueSlot(1)),
                        fmt::arg("slot2", ContinueSlot(2)), fmt::arg("carried", Carried));
        const fs::path file = Scratch.Write("script.txt", text);
        // A killed driver leaves its own throw-away folder behind, so it is made in here. The shell's word on the
        // killing is kept with the output, by a shell that lives on after the driver.
        return RunCommand(fmt::format("TMPDIR='{}' {} --data-dir '{}' '{}'; exit $?", Scratch.Path().string(),
                                      BuiltProgram("hollowgrin-drive"), userFolder.string(), file.string()));
    }

    /// What the next run finds in both slots.
    std::string Continue(const fs::path& userFolder) const {
        const CommandResult result = Drive(Continued, userFolder);
        EXPECT_EQ(result.Status, 0) << result.Output;
        return result.Output;
    }

    fs::path CopyOf(const fs::path& userFolder, std::string_view name) const {
        const fs::path copy = Scratch.Path() / name;
        fs::remove_all(copy);
        fs::copy(userFolder, copy, fs::copy_options::recursive);
        return copy;
    }

    /// Kills the game at every `stride`th file operation of the autosave, and continues each time from what it left.
    void KillEvery(int stride) const {
        const fs::path saved = Scratch.Path() / "saved";
        const CommandResult first = Drive(SavedTwice, saved);
        ASSERT_EQ(first.Status, 0) << first.Output;
        const std::string old = Continue(CopyOf(saved, "old"));

        const fs::path whole = CopyOf(saved, "whole");
        const CommandResult played = Drive(PlayedOn, whole, 1'000'000);
        ASSERT_EQ(played.Status, 0) << played.Output;
        const std::string next = Continue(whole);
        ASSERT_NE(old, next);

        int kills = 0;
        for (int allowed = 0;; allowed += stride) {
            const fs::path folder = CopyOf(saved, "killed");
            const CommandResult killed = Drive(PlayedOn, folder, allowed);
            if (killed.Status == 0)
                break;
            ASSERT_EQ(killed.Status, 128 + SIGKILL) << killed.Output;
            const std::size_t lastWords = killed.Output.rfind("Killed at ");
            ASSERT_NE(lastWords, std::string::npos) << killed.Output;
            const std::string where = killed.Output.substr(lastWords, killed.Output.find('\n', lastWords) - lastWords);
            SCOPED_TRACE(fmt::format("{} operations in: {}", allowed, where));

            const std::string found = Continue(folder);
            EXPECT_THAT(found, testing::AnyOf(old, next));
            fmt::print("{:3} {}: {}\n", allowed, where, found == next ? "new" : "old");
            ++kills;
        }
        EXPECT_GT(kills, 0);
    }

    TemporaryFolder Scratch;
};

TEST_F(KilledAutosaveTest, AGameKilledDuringAnAutosaveContinuesTheOldSlotOrTheNew) {
    KillEvery(10);
}

// The whole sweep takes a few minutes: --gtest_also_run_disabled_tests --gtest_filter='*EveryFileOperation*'
TEST_F(KilledAutosaveTest, DISABLED_AGameKilledAtEveryFileOperationOfAnAutosaveContinues) {
    KillEvery(1);
}

}  // namespace
}  // namespace hg
