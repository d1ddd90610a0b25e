/*
 * Checks that each request for a rewarded advert gets exactly one answer, whichever network serves
 * it and however loading goes, and that adverts between levels keep their distance. Tests ask
 * through the Monetization facade, let simulated time pass, close the advert on the screen and
 * compare the answers noted in the fixture, in the order in which they came. The Conditions of
 * Adverts decide whether loads fail, so a test sets them before the load that they are meant for.
 */
#include "engine/adverts/Adverts.h"
#include "engine/adverts/Placard.h"
#include "engine/scene/ComponentType.h"
#include "engine/time/Time.h"
#include "shell/ads/GameMonetization.h"
#include "shell/ads/Monetization.h"
#include "shell/game/ShellLinks.h"
#include "support/GameTest.h"

namespace hg {
namespace {

using testing::ElementsAre;

constexpr std::string_view Facade = R"({"name": "Ads", "template": "templates/services/monetization.json"})";

class AdsTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Notes the answer as "name yes" or "name no".
    AdsCallback Note(std::string name) {
        return
            [this, name = std::move(name)](bool wasShown) { m_answers.push_back(name + (wasShown ? " yes" : " no")); };
    }

    void Ask(std::string name) { Monetization::Instance()->ShowRewarded(Placements::Hint, Note(std::move(name))); }

    // The assertion leaves only this helper and not the test that called it, and it needs a
    // function that returns void. The two frames give the closing time to reach the callback.
    void CloseAdvert() {
        ASSERT_TRUE(Adverts::IsShowing());
        Find::First<Placard>()->Close();
        RunFrames(2);
    }

    std::vector<std::string> m_answers;
};

/// Each network, with the game paused as its callers leave it.
class SchemeTest : public AdsTest, public testing::WithParamInterface<bool> {
protected:
    // The facade must be loaded before a network can be chosen on it. With the time scale at zero,
    // anything counted in game time would stand still, so loads and waits have to run on unscaled
    // time.
    void Start() {
        LoadScene(Facade);
        Monetization::Instance()->CreateInstance(GetParam());
        Time::SetScale(0.0f);
        RunSeconds(0.5f);
    }

    float SecondsUntilAnswered() {
        const float start = Time::UnscaledNow();
        m_answers.clear();
        Ask("it");
        // Gives up after 100 seconds, well above the longest wait of 64, so that a lost answer
        // fails the test instead of hanging it. Steps of 0.05 keep the result within the tolerance
        // of 0.15.
        while (m_answers.empty() && Time::UnscaledNow() < start + 100.0f)
            RunFrames(1, 0.05f);
        return Time::UnscaledNow() - start;
    }
};

TEST_P(SchemeTest, ANewerRequestTakesOverTheAdvertUntilItIsOnTheScreen) {
    Start();
    Ask("first");
    Ask("second");
    RunSeconds(1.0f);
    ASSERT_TRUE(Adverts::IsShowing());
    Ask("third");
    // The second request pushes out the first while nothing is shown yet. The third comes too late
    // and is refused, and the second keeps its advert.
    EXPECT_THAT(m_answers, ElementsAre("first no", "third no"));

    CloseAdvert();
    RunSeconds(1.0f);
    EXPECT_THAT(m_answers, ElementsAre("first no", "third no", "second yes"));
    EXPECT_FALSE(Adverts::IsShowing());
}

TEST_P(SchemeTest, FailuresInARowWaitLongerUntilALoadSucceeds) {
    Adverts::Conditions().FailsLoads = true;
    Start();
    // The load at the start was the first failure.
    for (const float wait : {4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 64.0f}) {
        EXPECT_NEAR(SecondsUntilAnswered(), wait + Adverts::Conditions().LoadSeconds, 0.15f);
        EXPECT_THAT(m_answers, ElementsAre("it no"));
    }

    Adverts::Conditions().FailsLoads = false;
    RunSeconds(1.0f);
    EXPECT_FALSE(Adverts::IsShowing()) << "nothing is shown after a refusal";

    Ask("lucky");
    RunSeconds(1.0f);
    // Set before the advert closes, so that the next load already fails.
    Adverts::Conditions().FailsLoads = true;
    CloseAdvert();
    // The success has put the wait back to 2 seconds, half of the 4 that the series above began
    // with after one failure.
    EXPECT_NEAR(SecondsUntilAnswered(), 2.25f, 0.15f);
}

TEST_P(SchemeTest, AnOldFailureDoesNotRefuseALaterRequest) {
    Adverts::Conditions().FailsLoads = true;
    Start();
    Adverts::Conditions().FailsLoads = false;
    Ask("later");
    RunSeconds(3.0f);
    CloseAdvert();
    EXPECT_THAT(m_answers, ElementsAre("later yes"));
}

// Runs every SchemeTest twice, passing false and then true to CreateInstance.
INSTANTIATE_TEST_SUITE_P(MediatorAndSecondNetwork, SchemeTest, testing::Bool());

class OfflineAdsTest : public AdsTest {
protected:
    OfflineAdsTest() : AdsTest({.Offline = true}) {}
};

TEST_F(OfflineAdsTest, BothNetworksRefuseAtOnceAndOnlyOnce) {
    LoadScene(Facade);
    QuilladScheme second({{.CodeName = "Inter", .SlotId = 1234567}});
    RunSeconds(0.2f);

    Ask("mediator");
    // The second network is asked directly, and for a name missing from its list, which must still
    // be answered.
    second.Show({.CodeName = "Unlisted", .Result = Note("second")});
    EXPECT_THAT(m_answers, ElementsAre("mediator no", "second no"));
    RunSeconds(5.0f);
    EXPECT_EQ(m_answers.size(), 2u);
}

TEST_F(AdsTest, RefusesUntilStartedAndInDesktopMode) {
    LoadScene(Facade);
    Ask("unstarted");
    RunFrames();
    Ask("starting");
    RunSeconds(1.0f);
    Monetization::Instance()->Desktop = true;
    Ask("desktop");
    // The last request is refused although a second has passed, which is enough for an advert
    // elsewhere.
    EXPECT_THAT(m_answers, ElementsAre("unstarted no", "starting no", "desktop no"));
}

TEST_F(AdsTest, TheFirstFacadeServesEveryLaterScene) {
    LoadScene(Facade);
    RunSeconds(1.0f);
    Ask("across");
    for (int load = 0; load < 3; ++load) {
        LoadScene(Facade);
        RunSeconds(0.5f);
    }
    CloseAdvert();
    EXPECT_THAT(m_answers, ElementsAre("across yes"));
    // Four loads leave two facades: the first, which lives on, and the one in the present scene.
    EXPECT_EQ(Find::All<Monetization>().size(), 2u);
}

TEST_F(AdsTest, TheSecondNetworkRejectsAPlacementListedTwice) {
    EXPECT_THAT([] { QuilladScheme({{"Shop", 1}, {"Shop", 2}}); },
                testing::ThrowsMessage<std::exception>("Ads Service have: Shop"));
}

// Stands in for a level switcher, so that the test can announce a switch by raising the event
// itself.
class TwoRooms final : public Component, public ILevelSwitcher {
public:
    Event<int>& SwitchBegan() override { return m_began; }

private:
    Event<int> m_began;
};

TEST_F(AdsTest, InterstitialsKeepTheirDistance) {
    // The type must be known before the scene below names it.
    ComponentTypes::Register<TwoRooms>();
    LoadScene(std::string(Facade) + R"(, {"name": "Level", "components": {"TwoRooms": {}, "GameMonetization": {
        "RateBetweenLoadingInter": {"settings": [{"diffusity": "Hard", "value": 60}]}}}})");
    At<GameMonetization>("Level").SetupComplication(ComplicationType::Hard);
    const auto showsAfter = [this](float seconds) {
        RunSeconds(seconds, 0.1f);
        At<TwoRooms>("Level").SwitchBegan().Raise(1);
        RunFrames(2);
        const bool isShowing = Adverts::IsShowing();
        if (isShowing)
            CloseAdvert();
        return isShowing;
    };

    EXPECT_TRUE(showsAfter(1.0f));
    EXPECT_FALSE(showsAfter(10.0f));
    // A refused advert does not restart the count: 10 and 51 seconds make 61, past the 60 set for
    // Hard.
    EXPECT_TRUE(showsAfter(51.0f));
    RunSeconds(50.0f, 0.1f);
    At<GameMonetization>("Level").ResetTime();
    // 70 seconds have passed since the last advert, but only 20 since the reset, and those are
    // what count.
    EXPECT_FALSE(showsAfter(20.0f));
}

}  // namespace

}  // namespace hg
