/*
 * Checks which remark follows an event about items, places or ordinary monsters, and when none
 * does. StartLevel builds a scene with a speaker, the event hub and the watcher under test; events
 * are then raised on the hub, or a state is changed for the watcher to notice. Said() gives the
 * number of the scenario that was spoken, or nothing. A speaker that is still busy refuses the
 * next remark, and several tests rely on this to show that a refused remark is neither used up nor
 * cooling down.
 */
#include "framework/items/ItemDatabase.h"
#include "support/GameTest.h"
#include "support/RemarksTest.h"
#include "world/levels/LevelsPartManager.h"
#include "world/monsters/ai/AI.h"
#include "world/player/PlayerActionSystem.h"
#include "world/story/AdditionalSpeaker.h"
#include "world/story/InventorySpecificEvent.h"

namespace hg {
namespace {

using Hub = PlayerActionSystem;
using testing::ElementsAre;
using testing::HasSubstr;

class ReactionsTest : public RemarksTest<GameTest> {
protected:
    // The watcher is a fragment of JSON that lands inside the components of Remarks. Objects come
    // before Remarks in the list and must end with a comma of their own, since the format adds
    // none.
    void StartLevel(std::string_view watcher, std::string_view objects = "") {
        LoadScene(fmt::format(R"({} {{"name": "Remarks", "components": {{{}, "PlayerActionSystem": {{}}, {}}}}})",
                              objects, NumberedSpeaker, watcher));
        RunFrames();
    }

    static Ref<const ItemData> Item(std::string_view name) { return ItemDatabase::Default()->GetItemData(name); }
};

TEST_F(ReactionsTest, OnlyTheFirstFittingItemRemarkIsMadeAndARefusedOneIsNotUsedUp) {
    // The order of the entries matters. The first is not for adding and is passed over; the second
    // fits coins from Ads alone; the third is the first to fit a coin found in the game, and it
    // hides the fourth.
    StartLevel(R"("InventorySpecificEvent": {"itemsWithReactions": [
        {"ItemName": "Coin", "ScenariosID": {"Values": [3]}},
        {"ItemName": "Coin", "WhenAdd": true, "NeededSource": "Ads", "ScenariosID": {"Values": [2]}},
        {"ItemName": "Coin", "WhenAdd": true, "IsOnce": true, "ScenariosID": {"Values": [1]}},
        {"ItemName": "Coin", "WhenAdd": true, "ScenariosID": {"Values": [0]}},
        {"ItemName": "Antiradin", "WhenAdd": true},
        {"ItemName": "Pistol", "WhenAdd": true, "ScenariosID": {"Values": [7]}}]})");

    Hub::Raise(&Hub::OnItemAdded, Item("Coin"), ItemSourceType::Ads);
    // Comes while the remark for the first coin is still being spoken, so it is refused. Its entry
    // is meant for one use, and must still have it.
    Hub::Raise(&Hub::OnItemAdded, Item("Coin"), ItemSourceType::Game);
    EXPECT_EQ(Said(), "2");

    // The first coin uses up the entry for one use. The second coin stays silent: a spent entry is
    // still the first that fits, and the one after it does not step in. Antiradin has no scenarios
    // to choose from, and the Pistol names one that the speaker lacks.
    const std::pair<const char*, const char*> finds[] = {
        {"Coin", "1"}, {"Coin", ""}, {"Antiradin", ""}, {"Pistol", ""}};
    for (const auto& [item, remark] : finds) {
        Hub::Raise(&Hub::OnItemAdded, Item(item), ItemSourceType::Game);
        EXPECT_EQ(Said(), remark) << item;
    }
    // Exactly one error: an empty list of scenarios is no mistake, an unknown number is.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Not have scenario with ID: 7")));
}

TEST_F(ReactionsTest, ARemarkCoolsDownOnlyOnceItHasBeenMade) {
    StartLevel(R"("InventorySpecificEvent": {
        "weaponsEmptyReactions": {"GunsName": ["Pistol"], "TimeReset": 4, "ScenariosID": {"Values": [1]}},
        "slotmachine": {"ScenariosID": {"Values": [2]}}})");

    // Keeps the speaker busy, so that the Pistol's click right after it is refused.
    At<InventorySpecificEvent>("Remarks").TryPlayInSlotMachine();
    Hub::Raise(&Hub::OnBulletsEnded, Item("Pistol"));
    EXPECT_EQ(Said(), "2");

    // No frames are run between the clicks here, so the time passes within Said(). The reset of 4
    // s covers the two clicks after the remark and is over by the third. A cool-down begun by the
    // refused click above would likewise have silenced the first Pistol in this list.
    const std::pair<const char*, const char*> clicks[] = {
        {"Assault Rifle", ""}, {"Pistol", "1"}, {"Pistol", ""}, {"Pistol", ""}, {"Pistol", "1"}};
    for (const auto& [weapon, remark] : clicks) {
        Hub::Raise(&Hub::OnBulletsEnded, Item(weapon));
        EXPECT_EQ(Said(), remark) << weapon;
    }
}

TEST_F(ReactionsTest, OnlyTheIslandIsRemarkedOn) {
    StartLevel(R"("LevelsPartManager": {},
                  "MoveSpecificEvent": {"onIslandEnter": {"IsOnce": true, "ScenariosID": {"Values": [3]}}})");

    // Part 1 is the island. The last visit repeats it and must stay silent, as its remark is made
    // once.
    const std::pair<int, const char*> visits[] = {{2, ""}, {1, "3"}, {1, ""}};
    for (const auto& [part, remark] : visits) {
        At<LevelsPartManager>("Remarks").CurrentScene = part;
        // The part is set directly, without an event, so the watcher needs a frame to see the
        // change.
        RunFrames();
        EXPECT_EQ(Said(), remark) << part;
    }
}

TEST_F(ReactionsTest, OfAnOrdinaryMonsterOnlyItsDeathIsRemarkedOn) {
    // All the remarks meant for Hollowgrin share scenario 2, so whichever of them reacted to the
    // wrong monster would be heard as 2.
    StartLevel(R"("BattleSpecificEvent": {
        "monsterKill": {"ScenariosID": {"Values": [1]}, "TimeReset": 2.5},
        "hollowgrinDamage": {"ScenariosID": {"Values": [2]}}, "hollowgrinFall": {"ScenariosID": {"Values": [2]}},
        "hollowgrinAttackSuccess": {"ScenariosID": {"Values": [2]}},
        "hollowgrinAttackMiss": {"ScenariosID": {"Values": [2]}},
        "whenPlayerDetectByHG": {"ScenariosID": {"Values": [2]}},
        "whenPlayerLostedByHG": {"ScenariosID": {"Values": [2]}}})",
               R"({"name": "Player", "components": {"Player": {}}},
                  {"name": "Gaunt", "template": "templates/monsters/gaunt.json", "active": false},)");
    // It is switched off and does nothing by itself; the events below merely name it.
    const Ref<PatrolableAI> gaunt = &At<AI>("Gaunt");

    Hub::Raise(&Hub::OnSendDamage, {.Delta = -500.0f}, gaunt);
    Hub::Raise(&Hub::OnRecieveDamage, {.Delta = -10.0f}, gaunt);
    Hub::Raise(&Hub::OnMissDamage, gaunt);
    Hub::Raise(&Hub::WhenPlayerDetected, gaunt);
    Hub::Raise(&Hub::WhenPlayerLosted, gaunt);
    EXPECT_EQ(Said(), "");

    // The second kill falls within the 2.5 s of the first remark, the third after them.
    for (const char* remark : {"1", "", "1"}) {
        Hub::Raise(&Hub::OnPlayerKill, gaunt);
        EXPECT_EQ(Said(), remark);
    }
}

TEST_F(ReactionsTest, ALongStayIndoorsIsRemarkedOnOnceItHasLasted) {
    // DamageForReaction is a time here as well: five seconds indoors. The long reset leaves room
    // for one remark in the test.
    StartLevel(R"("BattleSpecificEvent": {
        "whenPlayerLongInBuilding": {"DamageForReaction": 5, "TimeReset": 100, "ScenariosID": {"Values": [2]}}})",
               R"({"name": "Game", "components": {"GameCoreController": {}, "DataHandler": {}}},
                  {"name": "Player", "components": {"Player": {}}},
                  {"name": "Yard"}, {"name": "Cellar", "active": false, "position": [100, 0, 0]},
                  {"name": "Parts", "template": "templates/levels/level_parts.json", "components": {
                      "LevelsPartManager": {"Player": "Player", "Scenes": [
                          {"ID": 2, "EnterPoint": "Cellar", "ExitPoint": "Yard",
                           "Objects": {"enable": ["Cellar"], "disable": ["Yard"]}}]}}},)");
    LevelsPartManager& parts = At<LevelsPartManager>("Parts");
    // Longer than the five seconds, but out of doors, so it must not count.
    RunSeconds(6.0f);
    EXPECT_EQ(Said(), "");

    parts.LoadScene(2);
    RunSeconds(3.5f);
    ASSERT_TRUE(parts.InBuilding());
    // Six seconds have now passed since LoadScene() and there is still no remark, because the stay
    // is counted from when he is inside and not from the call. The next 1.5 s complete it.
    RunSeconds(2.5f);
    EXPECT_EQ(Said(), "");
    RunSeconds(1.5f);
    EXPECT_EQ(Said(), "2");
}

}  // namespace
}  // namespace hg
