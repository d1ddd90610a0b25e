/*
 * Plays adverts on their placard and checks which events come, in which order, and what becomes of
 * the scene and the cursor meanwhile. The fixture sets the time scale to zero, so loads and
 * countdowns have to run on unscaled time. Its listeners write events of both kinds into one list,
 * as the unit's name and a word, such as "r loaded", and that list is how a test sees their order.
 */
#include "engine/adverts/Adverts.h"
#include "engine/adverts/AdvertMediator.h"
#include "engine/host/Cursor.h"
#include "engine/time/Time.h"
#include "support/InterfaceTest.h"

namespace hg {
namespace {

using enum AdvertKind;
using testing::ElementsAre;
using testing::IsEmpty;

class AdvertsTest : public InterfaceTest {
protected:
    /// The game is paused throughout.
    AdvertsTest() {
        Time::SetScale(0.0f);
        for (const AdvertKind kind : {Rewarded, Interstitial}) {
            AdvertEvents& events = AdvertMediator::EventsOf(kind);
            Record(events.Loaded, "loaded");
            Record(events.LoadFailed, "failed");
            Record(events.Displayed, "displayed");
            Record(events.Hidden, "hidden");
        }
        AdvertMediator::SetKey("key");
        AdvertMediator::Start();
        RunSeconds(0.2f);
    }

    void WatchAndClose() {
        RunSeconds(3.1f);
        Tap(CenterOf("Placard/Close"));
        RunFrames();
    }

    // Empties the list as well, so each check covers just the events since the last one.
    std::vector<std::string> TakeEvents() { return std::exchange(m_events, {}); }

private:
    void Record(Event<std::string>& event, std::string what) {
        event.AddListener(
            [this, what = std::move(what)](const std::string& unit) { m_events.push_back(unit + " " + what); });
    }

    std::vector<std::string> m_events;
};

TEST_F(AdvertsTest, APlacardClosesOnlyAfterItsCountdownAndOutlastsASceneLoad) {
    AdvertMediator::Load(Rewarded, "r");
    RunSeconds(0.5f);
    EXPECT_TRUE(AdvertMediator::IsReady(Rewarded, "r"));
    EXPECT_FALSE(AdvertMediator::IsReady(Interstitial, "r"));

    AdvertMediator::Show(Rewarded, "r");
    RunFrames(2);
    // This tap comes before the countdown is over and must do nothing: no "hidden" may appear in
    // the events taken below.
    Tap(CenterOf("Placard/Timer"));
    LoadCanvas(R"({"name": "Menu", "components": {"Image": {}}})");
    EXPECT_TRUE(Canvases::ObjectAt({1.0f, 1.0f})->Location().starts_with("/Placard"));
    EXPECT_THAT(TakeEvents(), ElementsAre("r loaded", "r displayed"));

    WatchAndClose();
    EXPECT_THAT(TakeEvents(), ElementsAre("r hidden"));
    EXPECT_FALSE(Adverts::IsShowing());
    EXPECT_FALSE(AdvertMediator::IsReady(Rewarded, "r"));
}

TEST_F(AdvertsTest, ShowingsWaitForASlowLoadAndForEachOther) {
    Adverts::Conditions().LoadSeconds = 5.0f;
    for (const auto& [kind, unit] : {std::pair{Rewarded, "r"}, {Interstitial, "i"}}) {
        AdvertMediator::Load(kind, unit);
        AdvertMediator::Show(kind, unit);
    }
    // Both loads end at 5 s, between the checks at 4.9 s and 5.1 s. The second advert is then
    // loaded but waits for the first to be hidden.
    RunSeconds(4.9f);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    RunSeconds(0.2f);
    WatchAndClose();
    EXPECT_THAT(TakeEvents(), ElementsAre("r loaded", "r displayed", "i loaded", "r hidden", "i displayed"));
}

TEST_F(AdvertsTest, AFailedLoadForgetsTheShowing) {
    Adverts::Conditions().FailsLoads = true;
    AdvertMediator::Load(Rewarded, "r");
    AdvertMediator::Show(Rewarded, "r");
    RunSeconds(0.5f);
    Adverts::Conditions().FailsLoads = false;
    AdvertMediator::Load(Rewarded, "r");
    RunSeconds(0.5f);
    // No "displayed" follows the second load, since the showing asked for earlier went with the
    // failed one.
    EXPECT_THAT(TakeEvents(), ElementsAre("r failed", "r loaded"));
}

TEST_F(AdvertsTest, ACursorThatTheGameLocksStaysFreeUntilThePlacardCloses) {
    AdvertSlot slot(1234567);
    slot.Load();
    slot.Show();
    RunSeconds(0.5f);
    // The lock is remembered while the placard needs the cursor, and takes effect once it closes.
    Cursor::SetLocked(true);
    RunFrames();
    EXPECT_FALSE(Cursor::IsLocked());
    WatchAndClose();
    EXPECT_TRUE(Cursor::IsLocked());
}

}  // namespace

}  // namespace hg
