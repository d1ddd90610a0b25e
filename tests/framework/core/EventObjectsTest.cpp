/*
 * Pins down when the event objects call their listeners, refuse a request or record a time.
 * Activity and Attempt ask a tryer first, Message just sends, and Value compares the old with the
 * new. The tests count or collect the calls heard, and move the clock between steps so that a
 * repeated or late stamp would show.
 */
#include "engine/base/Vector.h"
#include "framework/core/events/Activity.h"
#include "framework/core/events/Attempt.h"
#include "framework/core/events/Message.h"
#include "framework/core/events/Value.h"
#include "support/EngineTest.h"

#include <limits>
#include <memory>

namespace hg {
namespace {

using testing::ElementsAre;
using EventObjectsTest = EngineTest;

TEST_F(EventObjectsTest, AnActivityAsksOnlyItsLastTryerAndNeverStartsOrStopsTwice) {
    Activity activity;
    std::string heard;
    activity.AddStartListener([&] { heard += '+'; });
    activity.AddStopListener([&] { heard += '-'; });
    EXPECT_FALSE(activity.TryStart());
    EXPECT_THAT(Logged().Warnings(), ElementsAre(testing::HasSubstr("has no tryer")));

    activity.AddStartTryer([] { return false; });
    activity.AddStartTryer([] { return true; });
    RunSeconds(1.0f);
    EXPECT_TRUE(activity.TryStart());
    RunSeconds(1.0f);
    EXPECT_FALSE(activity.TryStart());
    EXPECT_FALSE(activity.TryStop());
    // It is already active, so this adds no '+' and leaves the start time at 1 s. In the same way
    // the forced stop at 3 s leaves the end time at 2 s.
    activity.ForceStart();

    activity.AddStopTryer([] { return true; });
    EXPECT_TRUE(activity.TryStop());
    RunSeconds(1.0f);
    activity.ForceStop();
    EXPECT_EQ(heard, "+-");
    EXPECT_FLOAT_EQ(activity.StartTime(), 1.0f);
    EXPECT_FLOAT_EQ(activity.EndTime(), 2.0f);
}

TEST_F(EventObjectsTest, OnlyAPlainAttemptSucceedsWithoutATryerAndTimesAreStampedOnlyWhenHeard) {
    RunSeconds(1.0f);
    Attempt<> plain;
    Message<> message;
    EXPECT_TRUE(plain.Try());
    message.Send();
    // Nobody listens yet, so neither time was stamped and both are still 0.
    EXPECT_EQ(plain.LastExecutionTime() + message.LastCallTime(), 0.0f);

    // An attempt is stamped after its listeners have run, so they still see the former time. A
    // message is stamped before, so its listeners see the present one.
    plain.AddListener([&] { EXPECT_EQ(plain.LastExecutionTime(), 0.0f); });
    message.AddListener([&] { EXPECT_FLOAT_EQ(message.LastCallTime(), 1.0f); });
    plain.Try();
    message.Send();
    EXPECT_FLOAT_EQ(plain.LastExecutionTime(), 1.0f);

    Attempt<int> withArgument;
    std::vector<int> heard;
    withArgument.AddListener([&](int value) { heard.push_back(value); });
    EXPECT_FALSE(withArgument.Try(1));
    withArgument.SetTryer([](int value) { return value > 2; });
    EXPECT_FALSE(withArgument.Try(2));
    EXPECT_TRUE(withArgument.Try(3));
    EXPECT_THAT(heard, ElementsAre(3));
}

TEST_F(EventObjectsTest, AValueTellsOnlyOfChangesThatPassItsFilter) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    Value<float> value(1.0f);
    int changes = 0;
    value.AddChangeListener([&](float) { ++changes; });
    for (const float each : {1.0f, NaN, NaN, 2.0f, 2.0f})
        value.Set(each);
    // Of the five, only the first NaN and the first 2 are changes, as a float NaN counts as equal
    // to another.
    EXPECT_EQ(changes, 2);
    // The second 2 moved the previous value on although it was no change; otherwise this would be
    // NaN.
    EXPECT_EQ(value.GetPreviousValue(), 2.0f);

    value.SetFilter([](float previous, float) { return previous; });
    value.Set(3.0f);
    EXPECT_EQ(changes, 2);
    // Forcing calls the listeners but does not bypass the filter, so the value is still 2.
    value.SetAndForceUpdate(3.0f);
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(value.Is(2.0f));
}

TEST_F(EventObjectsTest, AVectorWithANaNAlwaysChangesAndNoObjectEqualsNoObject) {
    const Vector3 broken(1.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f);
    Value<Vector3> vector(broken);
    int vectorChanges = 0;
    vector.AddChangeListener([&](const Vector3&) { ++vectorChanges; });
    vector.Set(broken);
    vector.Set(Vector3(1.0f));
    vector.Set(Vector3(1.0f));
    // Unlike a lone float, the vector with a NaN differs even from itself, so the first call
    // counts. The second call brings a new vector and the third repeats it.
    EXPECT_EQ(vectorChanges, 2);

    Value<std::shared_ptr<int>> reference;
    int referenceChanges = 0;
    reference.AddChangeListener([&](const std::shared_ptr<int>&) { ++referenceChanges; });
    reference.Set(nullptr);
    const auto object = std::make_shared<int>(1);
    reference.Set(object);
    reference.Set(object);
    reference.Set(std::make_shared<int>(1));
    // Pointers are compared by identity: a different object holding the same 1 is a change, while
    // null after null is not.
    EXPECT_EQ(referenceChanges, 2);
}

}  // namespace
}  // namespace hg
