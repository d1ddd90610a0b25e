/*
 * Plays states of one monster's graph by name and measures where its bones are in the world. SetUp
 * builds the object before each test; PlayFor then restarts a state and runs time on, after which
 * Bone, PlantedToes, Lowest and Reach read the pose of that moment. Forward is +z, so a foot that
 * bears the body moves towards lower z.
 */
#include "MonsterClipTest.h"

namespace hg {
namespace {

// The Hollowgrin's clips, played on its own model. The monster's code leans on what these check: a gait that stays on
// the ground, a strike that has reached its target when the damage is dealt, and a fall that ends where lying begins.
class HollowgrinClipTest : public MonsterClipTest {
protected:
    void SetUp() override {
        LoadMonster("Hollowgrin", "models/monsters/hollowgrin.glb", R"(
            "States": {"Idle": {"Clip": "Idle", "Loop": true}, "Walk": {"Clip": "Walk", "Loop": true},
                       "Run": {"Clip": "Run", "Loop": true}, "Attack_Swipe": {"Clip": "Attack_Swipe"},
                       "Attack_Slam": {"Clip": "Attack_Slam"}, "Attack_Grab": {"Clip": "Attack_Grab"},
                       "Stun_Fall": {"Clip": "Stun_Fall"}, "Stun_Lie": {"Clip": "Stun_Lie", "Loop": true},
                       "Stun_Rise": {"Clip": "Stun_Rise"}, "Hit": {"Clip": "Hit"}, "Roar": {"Clip": "Roar"}})");
    }

    // How far the foremost hand is ahead of the hips. Taking off the hips' z leaves out any
    // distance the body itself has moved.
    [[nodiscard]] float Reach() const {
        return std::max(Bone("ClawsLeft").Position().z, Bone("ClawsRight").Position().z) - Bone("Hips").Position().z;
    }
};

TEST_F(HollowgrinClipTest, BothGaitsKeepTheFootThatBearsItOnTheGroundAndPushItBack) {
    struct Gait {
        std::string_view State;
        float Seconds;
        float GroundCovered;
    };
    for (const Gait gait : {Gait{"Walk", 1.7f, 1.8f}, Gait{"Run", 0.9f, 1.5f}}) {
        SCOPED_TRACE(gait.State);
        PlayFor(gait.State, 0.0f);
        float groundCovered = 0.0f;
        for (int frame = 0; frame < RoundToInt(gait.Seconds / FrameSeconds); ++frame) {
            // The foot is picked before the frame and the same one is measured after it, even if
            // the other is lower by then.
            const Transform& planted = PlantedToes();
            const Vector3 before = planted.Position();
            RunFrames();
            // Frames with both feet in the air add nothing, so a gait that hovers fails at the
            // total below.
            if (before.y < 0.1f) {
                EXPECT_LT(planted.Position().z, before.z + 0.01f);
                groundCovered += before.z - planted.Position().z;
            }
            EXPECT_GT(Bone("Head").Position().y, 2.4f);
            EXPECT_GT(Lowest(), -0.05f);
        }
        EXPECT_GT(groundCovered, gait.GroundCovered);
    }
}

TEST_F(HollowgrinClipTest, EveryStrikeHasReachedFarAheadWhenItsDamageIsDealt) {
    for (const std::string_view strike : {"Attack_Swipe", "Attack_Slam", "Attack_Grab"}) {
        SCOPED_TRACE(strike);
        PlayFor(strike, 0.0f);
        // Starting below 1.2 and ending above 2.0, the strike itself must add more than 0.8.
        EXPECT_LT(Reach(), 1.2f);
        Pass(0.5f);
        EXPECT_GT(Reach(), 2.0f);
        EXPECT_LT(std::max(Bone("ClawsLeft").Position().y, Bone("ClawsRight").Position().y), 2.6f);
        EXPECT_GT(Lowest(), -0.05f);
    }
}

TEST_F(HollowgrinClipTest, ItFallsOnItsFaceLiesWhereItFellAndRisesToItsFullHeight) {
    PlayFor("Idle", 0.0f);
    const float standing = Bone("Head").Position().y;
    EXPECT_GT(standing, 3.0f);

    PlayFor("Stun_Fall", 1.8f);
    const Vector3 fallen = Bone("Head").Position();
    EXPECT_LT(fallen.y, 0.8f);
    EXPECT_LT(Bone("Hips").Position().y, 0.6f);
    EXPECT_GT(Lowest(), -0.05f);

    // Each round starts the loop anew and compares with the one fallen point, so small drifts
    // cannot add up unseen.
    for (const float seconds : {0.0f, 1.3f, 2.7f}) {
        PlayFor("Stun_Lie", seconds);
        EXPECT_LT(Distance(Bone("Head").Position(), fallen), 0.1f) << seconds;
        EXPECT_GT(Lowest(), -0.05f) << seconds;
    }

    PlayFor("Stun_Rise", 0.0f);
    EXPECT_LT(Distance(Bone("Head").Position(), fallen), 0.1f);
    PlayFor("Stun_Rise", 2.0f);
    EXPECT_NEAR(Bone("Head").Position().y, standing, 0.1f);
}

}  // namespace
}  // namespace hg
