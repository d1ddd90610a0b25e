/*
 * Takes copies from pools, queues their release and runs time to see when they come back. Pools
 * are reached through one manager, either by template or by a name given to CreatePool. Copies
 * hang below the manager's object, so counting its children shows how far a pool has grown. Timing
 * checks lean on the fixed frame length of the test loop.
 */
#include "engine/base/Random.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "framework/core/pooling/PoolingManager.h"
#include "support/GameTest.h"

namespace hg {
namespace {

class PoolingTest : public GameTest {
protected:
    PoolingTest() {
        LoadScene(R"({"name": "Pools", "components": {"PoolingManager": {}}}, {"name": "Casing"}, {"name": "Wall"})");
    }

    static PoolingManager& Pools() { return *PoolingManager::Instance(); }
    static int ActiveCopies() { return static_cast<int>(At("Pools").GetAllInChildren<PoolableObject>().size()); }
    // One child of Pools is not a copy and is taken off.
    static int AllCopies() { return At("Pools").GetTransform().ChildCount() - 1; }
};

TEST_F(PoolingTest, ATemplatesPoolGrowsToThirtyThenReusesAndLaterShrinks) {
    std::vector<Ref<PoolableObject>> taken;
    taken.reserve(31);
    // One request more than the limit of 30, so the last one has to hand out the first copy again.
    for (int i = 0; i < 31; ++i)
        taken.push_back(Pools().GetObject(At("Casing"), {}, {}));
    EXPECT_EQ(AllCopies(), 30);
    EXPECT_EQ(taken.back(), taken.front());

    // The first copy is in the list twice, at both ends, so its second release must succeed too.
    for (const Ref<PoolableObject>& object : taken)
        EXPECT_TRUE(Pools().ReleaseObject(object));
    RunSeconds(59.0f, 0.1f);
    EXPECT_EQ(AllCopies(), 30);
    RunSeconds(30.0f, 0.1f);
    EXPECT_EQ(AllCopies(), 10);
}

TEST_F(PoolingTest, ReleasesDueAtOneInstantAllHappenOneAFrame) {
    Pools().CreatePool(At("Casing"), 20, 20, false, "casings", 1.0f);
    for (int i = 0; i < 20; ++i)
        Pools().GetObject("casings");
    for (int frame = 0; frame < 150; ++frame) {
        const int before = ActiveCopies();
        RunFrames();
        // Nothing may return during the first 59 frames, as the delay of one second is not over.
        // The other 91 frames are ample for 20 releases at one a frame.
        EXPECT_LE(before - ActiveCopies(), frame < 59 ? 0 : 1);
    }
    EXPECT_EQ(ActiveCopies(), 0);
}

TEST_F(PoolingTest, ReleasesThatStillMeetAfterTheShiftAreAllKept) {
    std::vector<Ref<PoolableObject>> taken;
    taken.reserve(3);
    for (int i = 0; i < 3; ++i)
        taken.push_back(Pools().GetObject(At("Casing"), {}, {}));
    // Seeding, drawing and seeding again reveals the shift that the manager will draw next. It
    // works only while the range here equals the manager's and nothing else draws in between.
    Random::Seed(7);
    const float shift = Random::Range(0.05f, 0.5f);
    Random::Seed(7);

    // The third release is shifted from the first one's time onto the second one's.
    const float due = Time::Now() + 1.0f;
    const float shiftedDelay = due + shift - Time::Now();
    // Adding and subtracting floats can lose the last bit, and then the two times would not meet
    // and the test would prove nothing.
    ASSERT_EQ(Time::Now() + shiftedDelay, due + shift);
    Pools().QueueObjectRelease(taken[0], 1.0f);
    Pools().QueueObjectRelease(taken[1], shiftedDelay);
    Pools().QueueObjectRelease(taken[2], 1.0f);
    RunSeconds(2.0f);
    EXPECT_EQ(ActiveCopies(), 0);
}

TEST_F(PoolingTest, TakingAnObjectAgainCancelsItsEarlierRelease) {
    Pools().CreatePool(At("Casing"), 1, 1, false, "casings", 1.0f);
    Pools().GetObject("casings");
    RunSeconds(0.8f);
    // The pool holds a single copy, so this takes the same one again at 0.8 seconds. Its release
    // moves from 1.0 to 1.8: it is still out at 1.6 and back at 1.9.
    Pools().GetObject("casings");
    RunSeconds(0.8f);
    EXPECT_EQ(ActiveCopies(), 1);
    RunSeconds(0.3f);
    EXPECT_EQ(ActiveCopies(), 0);
}

TEST_F(PoolingTest, ACopyDestroyedWithItsParentIsReplacedAndMisuseIsLogged) {
    ObjectPool& pool = Pools().CreatePool(At("Casing"), 1, 1, false, "holes", 1.0f);
    Pools().GetObject("holes", {}, {}, At("Wall").GetTransform());
    // The copy was parented to the wall and dies with it. The pool must notice the dead entry
    // rather than hand it out, even though its limit is 1.
    At("Wall").DestroyNow();
    EXPECT_TRUE(Pools().GetObject("holes"));

    PoolableObject& stranger = Objects::Create("Stranger").Add<PoolableObject>();
    stranger.Init("elsewhere");
    EXPECT_FALSE(Pools().ReleaseObject(stranger));
    EXPECT_FALSE(pool.TryPoolObject(stranger));
    EXPECT_FALSE(Pools().GetObject("elsewhere"));
    // Three calls are refused but only two errors are logged, and their order is checked as well.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("key not found: elsewhere", testing::HasSubstr("doesn't belong")));
}

}  // namespace
}  // namespace hg
