#include "MonsterClipTest.h"

namespace hg {
namespace {

// The crawler's clips, played on its own model. It walks on its hands as well as its feet, so all four must bear it
// without sliding, and its bite must have reached the player when the monster's code deals the damage.
class CrawlerClipTest : public MonsterClipTest {
protected:
    void SetUp() override {
        LoadMonster("Crawler", "models/monsters/crawler.glb", R"(
            "States": {"Idle": {"Clip": "Idle", "Loop": true}, "Walk": {"Clip": "Walk", "Loop": true},
                       "Run": {"Clip": "Run", "Loop": true}, "Attack1": {"Clip": "Attack1"},
                       "Attack2": {"Clip": "Attack2"}, "Hit": {"Clip": "Hit"}, "PlayerLost": {"Clip": "PlayerLost"}})");
    }

    [[nodiscard]] float Reach() const {
        return std::max({Bone("Jaw").Position().z, Bone("ClawsLeft").Position().z, Bone("ClawsRight").Position().z});
    }
};

TEST_F(CrawlerClipTest, EachHandAndFootThatBearsItStaysDownAndIsPushedBackAtTheGroundsSpeed) {
    struct Gait {
        std::string_view State;
        float Seconds;
        float Speed;
    };
    // The height of the knuckles and of the ball of the foot when they are down.
    const std::vector<std::pair<std::string_view, float>> limbs = {
        {"FingersLeft", 0.045f}, {"FingersRight", 0.045f}, {"ToesLeft", 0.024f}, {"ToesRight", 0.024f}};
    for (const Gait gait : {Gait{"Walk", 1.0f, 1.5f}, Gait{"Run", 22.0f / 30.0f, 5.0f}}) {
        SCOPED_TRACE(gait.State);
        PlayFor(gait.State, 0.0f);
        std::vector<float> covered(limbs.size()), downFor(limbs.size());
        for (int frame = 0; frame < RoundToInt(gait.Seconds / FrameSeconds); ++frame) {
            std::vector<Vector3> before;
            before.reserve(limbs.size());
            for (const auto& [name, height] : limbs)
                before.push_back(Bone(name).Position());
            RunFrames();
            for (std::size_t limb = 0; limb < limbs.size(); ++limb) {
                const Vector3 after = Bone(limbs[limb].first).Position();
                if (std::max(before[limb].y, after.y) > limbs[limb].second + 0.003f)
                    continue;
                SCOPED_TRACE(limbs[limb].first);
                EXPECT_LT(after.z, before[limb].z + 0.002f);
                // Between the clip's samples the joints turn on arcs, which wobbles a hand by a few millimetres.
                EXPECT_NEAR(after.x, before[limb].x, 0.01f);
                covered[limb] += before[limb].z - after.z;
                downFor[limb] += FrameSeconds;
            }
            EXPECT_GT(Lowest(), -0.03f);
        }
        for (std::size_t limb = 0; limb < limbs.size(); ++limb) {
            SCOPED_TRACE(limbs[limb].first);
            ASSERT_GT(downFor[limb], 0.15f * gait.Seconds);
            EXPECT_NEAR(covered[limb] / downFor[limb], gait.Speed, 0.1f * gait.Speed);
        }
    }
}

TEST_F(CrawlerClipTest, BothStrikesHaveReachedAheadWhenTheirDamageIsDealt) {
    for (const std::string_view strike : {"Attack1", "Attack2"}) {
        SCOPED_TRACE(strike);
        PlayFor(strike, 0.0f);
        const float start = Reach();
        Pass(0.35f);
        EXPECT_GT(Reach(), start + 0.15f);
        EXPECT_GT(Reach(), 0.9f);
        EXPECT_GT(Lowest(), -0.03f);
    }
}

}  // namespace
}  // namespace hg
