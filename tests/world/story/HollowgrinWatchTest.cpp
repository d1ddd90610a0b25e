/*
 * Checks what is counted and said about Hollowgrin, the main monster, for which other rules hold
 * than for ordinary ones. Shots go through a hit zone into its health and its stun meter; the
 * statistics and the remarks both follow from that, or from events raised on the hub by hand. Each
 * remark in Lair has its own scenario number, and the spoken text is that number, so a test can
 * tell which rule spoke. Where number 3 is shared, a test uses one of its rules at a time.
 */
#include "framework/items/ItemDatabase.h"
#include "framework/items/SaveableItem.h"
#include "support/FieldTest.h"
#include "support/RemarksTest.h"
#include "world/monsters/ai/HollowgrinAI.h"
#include "world/monsters/body/HealthController.h"
#include "world/player/PlayerActionSystem.h"
#include "world/player/PlayerStatsWatcher.h"

namespace hg {
namespace {

using Hub = PlayerActionSystem;

/// The main monster 20 m north of the player, looking away, and the remarks on it.
const std::string Lair = std::string(R"(
    {"name": "Hollowgrin", "template": "templates/monsters/hollowgrin.json", "position": [0, 0, 20],
     "components": {"PatrolController": {"navigationType": "RandomInGroup"}}},
    {"name": "Remarks", "components": {)") +
                         std::string(NumberedSpeaker) + R"(,
        "BattleSpecificEvent": {
            "hollowgrinFall": {"ScenariosID": {"Values": [0]}, "TimeReset": 100},
            "hollowgrinDamage": {"ScenariosID": {"Values": [1]}, "DamageForReaction": 120, "TimeReset": 2},
            "hollowgrinFireDamage": {"ScenariosID": {"Values": [3]}},
            "monsterKill": {"ScenariosID": {"Values": [3]}},
            "whenPlayerLostedByHG": {"ScenariosID": {"Values": [2]}, "TimeReset": 2},
            "whenPlayerLongDontShoot": {"ScenariosID": {"Values": [3]}, "DamageForReaction": 4, "TimeReset": 100}}}})";

class HollowgrinWatchTest : public RemarksTest<FieldTest> {
protected:
    // Runs before a test loads the field, so the table and the player's components are in place by
    // then. The table has just these three items, so Hold() accepts no other names.
    HollowgrinWatchTest() {
        WriteData("tables/items.json", R"({"type": "ItemDatabase", "m_Categories": [
            {"m_Name": "Handgun", "m_Items": [{"m_Name": "Pistol"}]},
            {"m_Name": "Medicine", "m_Items": [{"m_Name": "First Aid Kit"}]},
            {"m_Name": "Heavy weapon", "m_Items": [{"m_Name": "Flamethrower"}]}]})");
        PlayerComponents = R"("Player": {"m_Inventory": "."}, "Inventory": {}, "PlayerSystemCore": {"Enabled": false},
            "PlayerStatsWatcher": {}, "Camera": {},
            "CharacterController": {"Radius": 0.3, "Height": 1.8, "Center": [0, 0.9, 0]})";
    }

    void LoadLair() {
        GameConroller::SetCurrentDiffusity(ComplicationType::Normal);
        LoadField(Lair);
        RunFrames();
    }

    static void Hold(std::string_view item) {
        ThePlayer().EquippedItem.Set(std::make_shared<SaveableItem>(*ItemDatabase::Default()->GetItemData(item)));
    }

    /// At the chest, which takes a shot at its full weight.
    void Shoot(float damage, bool byPlayer = true) {
        // A shot by somebody else is one without a source, as in a fall or a trap that has no
        // entity behind it.
        const Ref<LivingEntity> source = byPlayer ? Ref<LivingEntity>(&ThePlayer()) : nullptr;
        Find::Named("Spine")->Get<IHitZone>()->TakeShot({.Delta = -damage, .Source = source});
        RunFrames();
    }

    static HollowgrinAI& Monster() { return At<HollowgrinAI>("Hollowgrin"); }
    static const PlayerStats& Stats() { return At<PlayerStatsWatcher>("Player").Current; }
};

TEST_F(HollowgrinWatchTest, EveryGunHitOnItCountsWhoeverMadeItButNeitherFireNorItsDeathDoes) {
    LoadLair();
    Hold("Pistol");
    Shoot(10.0f);
    Shoot(10.0f, false);
    Hold("First Aid Kit");
    Shoot(10.0f);
    // The two with the Pistol count, even the one without a source; the one with the First Aid Kit
    // in hand does not.
    EXPECT_EQ(Stats().ShootsHitted, 2);

    Hold("Pistol");
    // Enough to fill the meter of 400 at one blow, and itself the third hit.
    Shoot(400.0f);
    ASSERT_TRUE(Monster().Stunned());
    Hold("Flamethrower");
    // Each shot deals all the health that is left. The limit of three keeps the test from hanging
    // if the monster survives, and the assertion below then reports it.
    for (int burn = 0; burn < 3 && !Monster().health->IsDead(); ++burn)
        Shoot(Monster().health->Health);
    RunFrames(2);
    ASSERT_TRUE(Monster().health->IsDead());
    EXPECT_EQ(Stats().ShootsHitted, 3);
    EXPECT_EQ(Stats().MonstersKilled, 0);
}

TEST_F(HollowgrinWatchTest, HitsAreSummedIntoARemarkUntilTheNextOneWouldKnockItDown) {
    LoadLair();
    Hold("Pistol");
    // The meter stands at 100 and then 150 of 400: only the second passes the remark's 120.
    Shoot(100.0f);
    EXPECT_EQ(Said(), "");
    Shoot(50.0f);
    EXPECT_EQ(Said(), "1");

    // Once cooled down, the sum begins again from nothing.
    RunSeconds(1.0f);
    // The sum is 100 again, short of 120. The meter did not start over: it goes from 150 to 250,
    // and a further 100 would not fill it, so no fall is announced either.
    Shoot(100.0f);
    EXPECT_EQ(Said(), "");

    // This hit takes the meter to 350, and one more like it would fill it, so the fall is announced. The hit that
    // fells it, and those on the fallen monster, say nothing.
    Shoot(100.0f);
    EXPECT_EQ(Said(), "0");
    // Brings the meter from 350 to 410, past its 400.
    Shoot(60.0f);
    ASSERT_TRUE(Monster().Stunned());
    Shoot(200.0f);
    EXPECT_EQ(Said(), "");
}

TEST_F(HollowgrinWatchTest, LosingThePlayerEveryFrameIsHeardOncePerCoolDownAndItsDeathIsNoKill) {
    LoadLair();
    int remarks = 0;
    // The event is raised in each frame for five seconds. With a cool-down of 2 s the remark comes
    // at about 0, 2 and 4 s, which makes three.
    for (const float end = Time::Now() + 5.0f; Time::Now() < end; RunFrames()) {
        Hub::Raise(&Hub::WhenPlayerLosted, &Monster());
        remarks += TakeRemark() == "2";
    }
    EXPECT_EQ(remarks, 3);

    // The kill remark is set to scenario 3, so it would be heard here if this monster counted as a
    // kill.
    Hub::Raise(&Hub::OnPlayerKill, &Monster());
    EXPECT_EQ(Said(), "");
}

TEST_F(HollowgrinWatchTest, AMonsterLeftAloneAfterAHitIsRemarkedOnWhileItDoesNotSeeThePlayer) {
    LoadLair();
    // Longer than the 4 s of the remark, but no hit has been made yet, so there is nothing to
    // count from.
    RunSeconds(5.0f);
    EXPECT_EQ(Said(), "");

    Hold("Pistol");
    Shoot(10.0f);
    // For this remark DamageForReaction is a time in seconds: 3 s after the hit are too few, 4.5 s
    // are enough.
    RunSeconds(3.0f);
    EXPECT_EQ(Said(), "");
    RunSeconds(1.5f);
    EXPECT_EQ(Said(), "3");
}

TEST_F(HollowgrinWatchTest, NothingFailsOnceItIsGone) {
    LoadLair();
    // The watchers still run after this, with a monster that no longer exists, and then get an
    // event that names none.
    Monster().Object().Destroy();
    RunSeconds(1.0f);
    Hub::Raise(&Hub::WhenPlayerLosted, nullptr);
    RunSeconds(1.0f);
    EXPECT_EQ(Said(), "");
}

}  // namespace
}  // namespace hg
