/*
 * Checks what goes into a navigation mesh and when a stored one is baked again. The first tests
 * let the scene build its mesh while loading and ask whether points can be reached. The others
 * call Bake, which writes a scene file, bakes its mesh into a temporary folder and reports the
 * outcome; that folder then serves as a data folder from which scenes load the mesh.
 */
#include "NavigationTest.h"
#include "engine/data/DataError.h"
#include "engine/data/DataFiles.h"
#include "engine/navigation/bake/SceneBaker.h"
#include "engine/scene/Scenes.h"

namespace hg {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Outcome = SceneBaker::Outcome;

class BakeTest : public NavigationTest {
protected:
    static constexpr const char* InFile = R"("File": "navigation/Yard.mesh")";

    // Successive calls overwrite the same scene file and share the folder, so each outcome depends
    // on what the call before left there.
    Outcome Bake(const std::string& objects) {
        WriteData("scenes/Yard.json", fmt::format(R"({{"objects": [{}]}})", objects));
        // Without this, the baked mesh would not be found when a scene or a test reads it by its
        // data path.
        DataFiles::AddFolder(m_generated.Path());
        return SceneBaker(m_generated.Path()).Bake("scenes/Yard.json");
    }

    TemporaryFolder m_generated;
};

TEST_F(BakeTest, OnlyFixedSceneryThatIsTooHighOrTooLowBlocksTheWay) {
    // The heights enclose the limits: a top at 0.3 can be stepped over and one at 0.7 cannot,
    // while an underside at 2.2 leaves headroom and one at 1.7 does not. An inactive barrier still
    // blocks; triggers, rigid bodies, agents and layers that are not listed do not.
    const std::pair<std::string, bool> sceneryAndPassable[] = {
        {Barrier(), false},
        {Barrier(R"("active": false,)"), false},
        {Barrier(R"("layer": "Debris",)"), true},
        {Barrier("", R"("BoxCollider": {"IsTrigger": true})"), true},
        {Barrier("", R"("BoxCollider": {}, "RigidBody": {})"), true},
        {Barrier("", R"("BoxCollider": {}, "NavigationAgent": {})"), true},
        {Box("Kerb", {0, 0.15f, 0}, {32, 0.3f, 1}), true},
        {Box("Bench", {0, 0.35f, 0}, {32, 0.7f, 1}), false},
        {Box("HighBeam", {0, 2.7f, 0}, {32, 1, 1}), true},
        {Box("LowBeam", {0, 2.2f, 0}, {32, 1, 1}), false},
    };
    for (const auto& [scenery, passable] : sceneryAndPassable) {
        LoadScene(Yard(scenery, R"("Layers": ["Default"])"));
        EXPECT_EQ(CanCrossYard(), passable) << scenery;
    }
    EXPECT_FALSE(Navigation::CanReach({0, 0, -5}, {0, 0, -17})) << "off the mesh";
}

TEST_F(BakeTest, SlopesAreWalkableUpToTheLimit) {
    for (const auto& [degrees, walkable] : {std::pair{43.0f, true}, {48.0f, false}}) {
        // A negative turn about X lifts the forward end. The extra 30 degrees about Y keep the
        // slope from lining up with the world axes. The point asked for is 10 up the ramp's half
        // length of 12.
        LoadScene(Yard(Box("Ramp", {}, {4, 0.01f, 24}, fmt::format(R"("rotation": [{}, 30, 0],)", -degrees))));
        EXPECT_EQ(Navigation::CanReach({-10, 0, -10}, At("Ramp").GetTransform().Forward() * 10.0f), walkable);
    }
}

TEST_F(BakeTest, BakesAgainOnlyWhenTheSceneryOrTheSettingsChange) {
    EXPECT_EQ(Bake(R"({"name": "Empty"})"), Outcome::NothingToBake);
    EXPECT_EQ(Bake(Yard("", InFile)), Outcome::Baked);
    // An agent is not scenery, so adding one leaves the stored mesh valid.
    EXPECT_EQ(Bake(Yard(Agent("A", {}), InFile)), Outcome::UpToDate);
    EXPECT_EQ(Bake(Yard("", std::string(InFile) + R"(, "Settings": {"MaxSlope": 30})")), Outcome::Baked);
    EXPECT_EQ(Bake(Yard(Barrier(), InFile)), Outcome::Baked);

    // The scene loaded here has no barrier, but the last bake had one. The blocked way proves that
    // the mesh comes from the file and is not built anew.
    LoadScene(Yard("", InFile));
    EXPECT_FALSE(CanCrossYard()) << "the barrier is in the file";
    EXPECT_TRUE(Navigation::CanReach({-12, 0, -5}, {12, 0, -5}));
}

TEST_F(BakeTest, AMissingOrDamagedFileRefusesTheSceneUntilItIsBakedAgain) {
    const auto refusal = ThrowsMessage<DataError>(HasSubstr("navigation/Yard.mesh"));
    // Nothing has been baked yet, so this is the missing file.
    EXPECT_THAT([&] { LoadScene(Yard("", InFile)); }, refusal);

    Bake(Yard("", InFile));
    const std::string whole = DataFiles::Read("navigation/Yard.mesh");
    std::string flipped = whole;
    // Flips a single bit in the middle. The length stays right, so only a check of the contents
    // can notice it.
    flipped[whole.size() / 2] ^= 1;
    for (const std::string& bytes : {std::string(), std::string("{}"), whole.substr(0, whole.size() - 1), flipped}) {
        m_generated.Write("navigation/Yard.mesh", bytes);
        EXPECT_THAT([] { Scenes::LoadNow("Yard"); }, refusal);
    }

    // The scenery is the same as at the first bake, but a damaged file must not pass as up to
    // date.
    EXPECT_EQ(Bake(Yard("", InFile)), Outcome::Baked);
    Scenes::LoadNow("Yard");
    EXPECT_TRUE(CanCrossYard());
}

TEST_F(BakeTest, WhatCannotBeBakedIsRefusedByName) {
    // A cell size of zero, a box that stretches the area enormously, a path that leaves the data
    // folder, and a second surface in one scene.
    const std::pair<std::string, const char*> scenesAndProblems[] = {
        {Yard("", std::string(InFile) + R"(, "Settings": {"CellSize": 0})"), "CellSize"},
        {Yard(Box("Far", {9000, 0, 9000}, {1, 1, 1}), InFile), "too large"},
        {Yard("", R"("File": "../Yard.mesh")"), "inside the data folder"},
        {Yard(Barrier("", R"("NavigationSurface": {})"), InFile), "only one"},
    };
    for (const auto& [scene, problem] : scenesAndProblems) {
        // The message must lead to the scene file, the object that holds the surface, and the
        // problem.
        EXPECT_THAT([&] { Bake(scene); }, ThrowsMessage<DataError>(AllOf(HasSubstr("scenes/Yard.json"),
                                                                         HasSubstr("Ways"), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace hg
