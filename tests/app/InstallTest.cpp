#include "support/Command.h"
#include "support/ProjectFolder.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace hg {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Long enough for the game to reach its menu and draw it for a while.
constexpr int SecondsToPlay = 3;

/// Starts the installed game from `folder` with no display, then asks it to quit as closing its window would: the
/// terminate signal reaches the game as the same quit event.
CommandResult PlayInstalledGame(const fs::path& prefix, const fs::path& folder) {
    return RunCommand(fmt::format("cd '{}' && SDL_VIDEODRIVER=offscreen timeout --preserve-status --signal=TERM {} "
                                  "'{}/bin/hollowgrin' --data-dir user",
                                  folder.string(), SecondsToPlay, prefix.string()));
}

std::vector<std::string> Programs(const fs::path& prefix) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(prefix / "bin"))
        names.push_back(entry.path().filename());
    return names;
}

TEST(InstalledGameTest, RunsFromAnyFolderWhereverItIsMovedButNotWithoutItsData) {
    const TemporaryFolder scratch;
    const fs::path installed = scratch.Path() / "installed";
    const fs::path moved = scratch.Path() / "elsewhere" / "games";
    const fs::path desktop = scratch.Path() / "desktop";

    const CommandResult install =
        RunCommand(fmt::format("cmake --install '{}' --prefix '{}'", BuildFolder().string(), installed.string()));
    ASSERT_EQ(install.Status, 0) << install.Output;
    fs::create_directories(moved.parent_path());
    fs::rename(installed, moved);
    fs::create_directories(desktop);

    // A player gets the game alone, and all that it reads in the build folder.
    EXPECT_THAT(Programs(moved), ElementsAre("hollowgrin"));
    const CommandResult comparison =
        RunCommand(fmt::format("diff -r '{0}/data' '{1}/data' && diff -r '{0}/built-data' '{1}/built-data'",
                               BuildFolder().string(), (moved / "share" / "hollowgrin").string()));
    EXPECT_EQ(comparison.Status, 0) << comparison.Output;

    const CommandResult played = PlayInstalledGame(moved, desktop);
    EXPECT_EQ(played.Status, 0) << played.Output;
    EXPECT_THAT("\n" + played.Output, Not(HasSubstr("\nerror: ")));

    fs::rename(moved / "share", scratch.Path() / "share");
    const CommandResult stranded = PlayInstalledGame(moved, desktop);
    EXPECT_EQ(stranded.Status, 1) << stranded.Output;
    EXPECT_THAT(stranded.Output, HasSubstr("no such file"));
}

}  // namespace
}  // namespace hg
