/*
 * Checks that UserFolder reads, replaces and removes files inside one folder and refuses paths
 * that lead out of it. Replacing must be all or nothing: the last two tests stop it after zero
 * operations, then one, then two, by an error or by killing the process, and expect a whole old or
 * new file each time.
 */
#include "engine/storage/UserFolder.h"
#include "engine/base/Log.h"
#include "engine/storage/FailingDisk.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hg {
namespace {

namespace fs = std::filesystem;

struct UserFolderTest : testing::Test {
    // The order of these members matters: the user folder lies inside Scratch, and PathOf needs
    // Folder to exist. Destruction runs the other way, so Scratch goes last.
    TemporaryFolder Scratch;
    UserFolder Folder{Scratch.Path() / "user/data/"};
    fs::path File = UserFolder::PathOf("File.dat");
};

TEST_F(UserFolderTest, MakesReadsAndRemovesFilesAndFolders) {
    EXPECT_EQ(UserFolder::Read(File), std::nullopt);
    const std::string binary("a\0b", 3);
    UserFolder::Replace(File, "longer than what follows");
    UserFolder::Replace(File, binary);
    EXPECT_EQ(UserFolder::Read(File), binary);

    const fs::path slot = UserFolder::PathOf("2024-02-29 13-45-09");
    // Replace does not create the folder a file belongs in.
    EXPECT_THROW(UserFolder::Replace(slot / "Game", "x"), StorageError);
    UserFolder::CreateFolder(slot);
    UserFolder::Replace(slot / "Game", "x");
    EXPECT_TRUE(UserFolder::Exists(slot / "Game"));
    UserFolder::Remove(slot);
    // Removing what is already gone is no error.
    UserFolder::Remove(slot);
    EXPECT_FALSE(UserFolder::Exists(slot));
}

TEST_F(UserFolderTest, TouchesNothingOutside) {
    // "data-other" begins with "data", so a check that compared only the leading text would let it
    // through.
    const fs::path victim = Scratch.Write("user/data-other/victim", "precious");
    UserFolder::Replace(File, "mine");

    using namespace std::string_literals;
    // The name with a zero inside would become ".." if handed on as a C string. Joining the
    // absolute path of the victim to the folder gives just the victim's path, by the rules of
    // std::filesystem.
    for (const std::string& name : {""s, "."s, ".."s, "../data-other"s, "..\0x"s, victim.string()}) {
        EXPECT_THROW(UserFolder::PathOf(name), StorageError) << name;
        EXPECT_THROW(UserFolder::Remove(UserFolder::Path() / name), StorageError) << name;
        EXPECT_THROW(UserFolder::Replace(UserFolder::Path() / name, ""), StorageError) << name;
    }
    EXPECT_THROW(UserFolder::Remove(UserFolder::Path()), StorageError);

    fs::create_symlink(victim.parent_path(), UserFolder::PathOf("link"));
    // Removes the link itself and does not follow it.
    UserFolder::Remove(UserFolder::PathOf("link"));
    EXPECT_EQ(fs::file_size(victim), 8u);
    EXPECT_EQ(UserFolder::Read(File), "mine");
}

TEST_F(UserFolderTest, NeitherAnEndlessFileNorAPipeHangsARead) {
    UserFolder::CreateFolder(UserFolder::PathOf("folder"));
    fs::create_symlink("/dev/zero", File);
    // A plain open of a pipe for reading waits for a writer, and none ever comes here.
    ASSERT_EQ(mkfifo(UserFolder::PathOf("pipe").c_str(), 0600), 0);

    EXPECT_THROW(UserFolder::Read(File), StorageError);
    EXPECT_THROW(UserFolder::Read(UserFolder::PathOf("folder")), StorageError);
    EXPECT_EQ(UserFolder::Read(UserFolder::PathOf("pipe")), "");
}

TEST_F(UserFolderTest, AnUnreadableFileIsNotMistakenForAMissingOne) {
    UserFolder::Replace(File, "old");
    const FailingDisk disk(0);
    EXPECT_THROW(UserFolder::Read(File), StorageError);
    EXPECT_THROW(UserFolder::Exists(File), StorageError);
}

TEST_F(UserFolderTest, AReplacementThatThrowsLeavesTheOldFileAndNoLitter) {
    const LogCapture log;
    int refusals = 0;
    bool diskFailed = true;
    for (int allowed = 0; diskFailed; ++allowed) {
        UserFolder::Replace(File, "old");
        std::string expected = "new";
        try {
            const FailingDisk disk(allowed);
            // If this throws, diskFailed stays true and the next round allows one operation more.
            UserFolder::Replace(File, "new");
            diskFailed = disk.HasFailed();
        } catch (const StorageError&) {
            expected = "old";
            ++refusals;
        }
        EXPECT_EQ(UserFolder::Read(File), expected) << allowed;
        // The folder may hold one entry, so a leftover temporary file would show.
        EXPECT_EQ(std::distance(fs::directory_iterator(UserFolder::Path()), {}), 1) << allowed;
    }
    // Guards against a disk that never fails, with which the loop would prove nothing.
    EXPECT_GT(refusals, 0);
}

TEST_F(UserFolderTest, AProcessKilledAtAnyStepLeavesAWholeFile) {
    UserFolder::Replace(File, "old");
    for (int allowed = 0;; ++allowed) {
        const pid_t child = fork();
        if (child == 0) {
            const FailingDisk disk(allowed, FailingDisk::Mode::KillProcess);
            UserFolder::Replace(File, "new");
            // Leaves without running destructors, which would otherwise delete the scratch folder
            // the parent is still using.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::optional<std::string> contents = UserFolder::Read(File);
        // A killed child may leave either text, since it can die after the new file is in place.
        // One that finished must leave the new text.
        ASSERT_TRUE(contents == "new" || (contents == "old" && WIFSIGNALED(status))) << allowed;
        if (WIFEXITED(status))
            break;
    }
}

}  // namespace
}  // namespace hg
