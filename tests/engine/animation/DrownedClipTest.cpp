#include "MonsterClipTest.h"

namespace hg {
namespace {

// The drowned's clips, played on its own model. Its speeds and its reach in the template are taken from them: a slow
// gait whose feet stay on the ground, and blows that have landed when the damage is dealt.
class DrownedClipTest : public MonsterClipTest {
protected:
    void SetUp() override {
        LoadMonster("Drowned", "models/monsters/drowned.glb", R"(
            "States": {"Idle": {"Clip": "Idle", "Loop": true}, "Walk": {"Clip": "Walk", "Loop": true},
                       "Run": {"Clip": "Run", "Loop": true}, "Attack1": {"Clip": "Attack1"},
                       "Attack2": {"Clip": "Attack2"}, "Hit": {"Clip": "Hit"},
                       "PlayerLost": {"Clip": "PlayerLost"}})");
    }

    [[nodiscard]] float Reach() const {
        return std::max(Bone("ClawsLeft").Position().z, Bone("ClawsRight").Position().z) - Bone("Hips").Position().z;
    }
};

TEST_F(DrownedClipTest, BothGaitsKeepTheFootThatBearsItOnTheGroundAndPushItBackAtTheAgentsSpeed) {
    struct Gait {
        std::string_view State;
        float Seconds;  // One cycle.
        float Speed;    // As in the template.
    };
    for (const Gait gait : {Gait{"Walk", 1.6f, 0.8f}, Gait{"Run", 0.9f, 2.5f}}) {
        SCOPED_TRACE(gait.State);
        PlayFor(gait.State, 0.0f);
        float groundCovered = 0.0f;
        float timeOnGround = 0.0f;
        for (int frame = 0; frame < RoundToInt(gait.Seconds / FrameSeconds); ++frame) {
            const Transform& planted = PlantedToes();
            const Vector3 before = planted.Position();
            RunFrames();
            if (before.y < 0.06f) {
                EXPECT_LT(planted.Position().z, before.z + 0.005f);
                EXPECT_NEAR(planted.Position().x, before.x, 0.01f);
                groundCovered += before.z - planted.Position().z;
                timeOnGround += FrameSeconds;
            }
            EXPECT_GT(Bone("Head").Position().y, 1.25f);
            EXPECT_GT(Lowest(), -0.05f);
        }
        // A foot on the ground slides back at the speed that the agent moves the body forward.
        ASSERT_GT(timeOnGround, gait.Seconds * 0.6f);
        EXPECT_NEAR(groundCovered / timeOnGround, gait.Speed, gait.Speed * 0.15f);
    }
}

TEST_F(DrownedClipTest, BothBlowsHaveReachedAheadWhenTheirDamageIsDealt) {
    // The template's wind-up before the hit test.
    constexpr float attackDelay = 0.62f;
    for (const std::string_view strike : {"Attack1", "Attack2"}) {
        SCOPED_TRACE(strike);
        PlayFor(strike, 0.0f);
        const float resting = Reach();
        Pass(attackDelay);
        EXPECT_GT(Reach(), resting + 0.3f);
        EXPECT_GT(Reach(), 0.8f);
        EXPECT_GT(Lowest(), -0.05f);
    }
}

}  // namespace
}  // namespace hg
