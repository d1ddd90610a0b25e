/*
 * Checks SaveStore, which holds saved values in memory until Commit writes those of one folder to
 * disk. The tests follow values through Save, Commit and Load, then damage files or make the disk
 * fail part of the way. After a failure the caller's object must be unchanged, and the pending
 * values must still be there for another Commit.
 */
#include "engine/storage/SaveStore.h"
#include "engine/scene/Transform.h"
#include "engine/storage/FailingDisk.h"
#include "support/EngineTest.h"
#include "support/Near.h"

#include <cmath>
#include <fstream>

namespace hg {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm, Angry };

// Names the values of Mood for the type system. The test saves Angry, since Calm is zero and could
// pass for a default.
void Describe(EnumType<Mood>& type) {
    type.Value("Calm", Mood::Calm);
    type.Value("Angry", Mood::Angry);
}

struct SaveStoreTest : EngineTest {
    SaveStoreTest() { UserFolder::CreateFolder(Slot); }

    // File is built from Slot, so Slot has to be declared first.
    std::filesystem::path Slot = UserFolder::PathOf("Slot");
    std::filesystem::path File = Slot / "World.stw";
};

TEST_F(SaveStoreTest, ValuesComeBackExactly) {
    // INT64_MAX - 1 would be rounded if it passed through a double.
    const std::vector<std::int64_t> ids{INT64_MIN, INT64_MAX - 1, 0};
    SaveStore::Save("Ids", ids, File);
    SaveStore::Save("Third", 1.0f / 3.0f, File);
    SaveStore::Save("Broken", NAN, File);
    SaveStore::Save("Name", std::string("\"Ёж\"\n"), File);
    SaveStore::Commit(Slot);
    // The second commit adds to a file that already holds four keys, and those must survive it.
    SaveStore::Save("Mood", Mood::Angry, File);
    SaveStore::Save("Place", Vector3(1.1f, -2e-9f, 3e12f), File);
    SaveStore::Commit(Slot);
    Restart();

    EXPECT_EQ(SaveStore::Load<std::vector<std::int64_t>>("Ids", File), ids);
    EXPECT_EQ(SaveStore::Load<float>("Third", File), 1.0f / 3.0f);
    EXPECT_EQ(SaveStore::Load<float>("Broken", File), 0.0f);
    EXPECT_EQ(SaveStore::Load<std::string>("Name", File), "\"Ёж\"\n");
    EXPECT_EQ(SaveStore::Load<Mood>("Mood", File), Mood::Angry);
    EXPECT_EQ(SaveStore::Load<Vector3>("Place", File), Vector3(1.1f, -2e-9f, 3e12f));
}

TEST_F(SaveStoreTest, ATransformReturnsToItsPlaceInTheWorldUnderAnyParent) {
    LoadScene(R"({"name": "Saved"}, {"name": "Cart", "children": [{"name": "Loaded"}]})");
    At<Transform>("Saved").SetLocalPose({{1, 2, 3}, FromEuler(10, 20, 30), Vector3(2.0f)});
    // Position and rotation are saved in world space and scale in local space. Had the local
    // position been used, the moved and turned cart would put Loaded near x = 50 instead of 1.
    At<Transform>("Cart").SetPositionAndRotation({50, 0, 0}, FromEuler(0, 90, 0));
    SaveStore::Save("Place", At<Transform>("Saved"), File);
    SaveStore::Commit(Slot);

    Transform& loaded = At<Transform>("Cart/Loaded");
    SaveStore::LoadInto("Place", File, loaded);
    EXPECT_TRUE(Near(loaded.Position(), {1, 2, 3}));
    EXPECT_TRUE(Near(loaded.EulerAngles(), {10, 20, 30}));
    EXPECT_EQ(loaded.LocalScale(), Vector3(2.0f));
}

TEST_F(SaveStoreTest, WritesWaitInMemoryForTheirOwnFolder) {
    // "Slot 2" begins with the text "Slot", so a commit that compared paths as plain text would
    // take in the neighbour too.
    const std::filesystem::path neighbour = UserFolder::PathOf("Slot 2") / "World.stw";
    SaveStore::Save("Count", 1, File);
    SaveStore::Save("Count", 2, neighbour);
    EXPECT_TRUE(SaveStore::HasKey("Count", File));
    EXPECT_FALSE(UserFolder::Exists(File));

    SaveStore::Commit(Slot);
    EXPECT_TRUE(UserFolder::Exists(File));
    EXPECT_EQ(SaveStore::Load<int>("Count", neighbour), 2);
    SaveStore::Discard(neighbour.parent_path());
    EXPECT_FALSE(SaveStore::HasKey("Count", neighbour));
}

TEST_F(SaveStoreTest, AValueThatDoesNotFitNamesItsKeyAndChangesNothing) {
    // The 100,000 open brackets would exhaust the stack of a parser that recurses without a limit.
    WriteKeyedFile(File, {{"Mixed", "[1, \"two\"]"}, {"Cut", "[1,"}, {"Deep", std::string(100'000, '[')}});
    for (const char* key : {"Mixed", "Cut", "Deep", "Missing"}) {
        std::vector<int> list{7};
        EXPECT_THAT([&] { SaveStore::LoadInto(key, File, list); }, ThrowsMessage<StorageError>(HasSubstr(key)));
        EXPECT_EQ(list, std::vector{7});
    }
}

TEST_F(SaveStoreTest, AnyCutOrFlippedBitIsNoticed) {
    SaveStore::Save("Health", 75.0f, File);
    SaveStore::Commit(Slot);
    const std::string whole = *UserFolder::Read(File);

    for (std::size_t position = 0; position < whole.size(); ++position) {
        std::string flipped = whole;
        // Flips bit 0 in the first byte, bit 1 in the second and so on, starting over after eight.
        // The cut at position 0 leaves an empty file, which must count as damaged and not as
        // having no keys.
        flipped[position] ^= static_cast<char>(1 << position % 8);
        for (const std::string& damaged : {whole.substr(0, position), flipped}) {
            std::ofstream(File, std::ios::binary) << damaged;
            EXPECT_THROW(SaveStore::HasKey("Health", File), StorageError) << position;
        }
    }
}

TEST_F(SaveStoreTest, ACommitThatFailsAtAnyStepCanBeTriedAgain) {
    const std::filesystem::path files[] = {File, Slot / "Player.stw"};
    bool diskFailed = true;
    // Each round lets one more disk operation through before the single failure, so the failure
    // moves through the commit step by step. The loop ends once a commit finishes before its
    // failure is due.
    for (int round = 0; diskFailed; ++round) {
        for (const std::filesystem::path& file : files)
            SaveStore::Save("Round", round, file);
        try {
            const FailingDisk disk(round, FailingDisk::Mode::Once);
            SaveStore::Commit(Slot);
            diskFailed = disk.HasFailed();
        } catch (const StorageError&) {
            // The failing disk is already gone here, as unwinding destroyed it. Nothing is saved
            // again, so this commit has to find both values still waiting.
            SaveStore::Commit(Slot);
        }
        for (const std::filesystem::path& file : files)
            EXPECT_EQ(ReadKeyedFile(file).at("Round"), std::to_string(round));
    }
}

}  // namespace
}  // namespace hg
