/*
 * Checks model clips in an animator's blended state, on a bare hierarchy driven by a ClipPlayer,
 * and in a damaged file. The tests that need the monster call LoadGaunt first, which also sets the
 * name under which Bone searches.
 */
#include "MonsterClipTest.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/data/DataFiles.h"
#include "support/Near.h"

namespace hg {
namespace {

class ModelClipTest : public MonsterClipTest {
protected:
    void LoadGaunt() {
        LoadMonster("Gaunt", "models/monsters/gaunt.glb", R"(
            "Parameters": {"moving": 0},
            "States": {"Moving": {"Clips": ["Idle", "Walk", "Run"], "BlendBy": "moving", "Loop": true},
                       "Attack1": {"Clip": "Attack1"}})");
    }
};

TEST_F(ModelClipTest, TheGauntWalksUprightWithItsLeftFootOnTheLeftAndPushesTheGroundBack) {
    LoadGaunt();
    Animation().SetFloat("moving", 1.0f);
    RunFrames();
    float groundCovered = 0.0f;
    for (int frame = 0; frame < 84; ++frame) {
        const Transform& planted = PlantedToes();
        const float before = planted.Position().z;
        RunFrames();
        groundCovered += before - planted.Position().z;

        EXPECT_NEAR(planted.Position().y, 0.0f, 0.15f);
        EXPECT_GT(Bone("Head").Position().y, 1.3f);
        // Facing +z, left is the side of lower x; a mirrored model would fail here.
        EXPECT_LT(Bone("FootLeft").Position().x, Bone("FootRight").Position().x);
    }
    EXPECT_GT(groundCovered, 0.7f);
}

TEST_F(ModelClipTest, AClipPlaysOnAnotherRigThatHasOnlySomeOfItsBones) {
    LoadGaunt();
    Animation().Play("Attack1");
    Pass(0.5f);
    // Copied before the next scene, which reuses the name Gaunt so that Bone finds the new
    // hierarchy. Both clips are read after 0.5 s.
    const Pose hips = Bone("Hips").LocalPose();
    const Quaternion arm = Bone("UpperArmRight").LocalRotation();

    LoadScene(R"({"name": "Gaunt", "children": [{"name": "Hips", "children": [{"name": "UpperArmRight"}]}],
        "components": {"ClipPlayer": {"Clip": "models/monsters/gaunt.glb#Attack1", "PlayAtOnce": true}}})");
    EXPECT_FLOAT_EQ(At<ClipPlayer>("Gaunt").Clip()->Length(), 1.3f);
    Pass(0.5f);
    EXPECT_TRUE(Near(Bone("Hips").LocalPosition(), hips.Position));
    EXPECT_LT(Angle(Bone("UpperArmRight").LocalRotation(), arm), 0.1f);
}

TEST_F(ModelClipTest, AChannelThatCannotBePlayedRefusesTheModel) {
    // The replacement is padded with three spaces to the same length, because a glb stores the
    // sizes of its chunks. The first rotation channel in the file is the one changed.
    std::string model = DataFiles::Read("models/monsters/gaunt.glb");
    const std::string channel = R"("path":"rotation")";
    model.replace(model.find(channel), channel.size(), R"("path":"scale"   )");
    WriteData("broken.glb", model);
    EXPECT_THAT([] { Resources::Load<AnimationClip>("broken.glb#Walk"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("broken.glb")));
}

}  // namespace
}  // namespace hg
