/*
 * Plays one hollowgrin against the player and checks where damage goes: standing, its hits fill a
 * stun meter; lying, it loses health to a flamethrower. LoadLair sets the difficulty, loads the
 * field and then hooks the player's hub, which writes hits, misses and kills into m_heard in the
 * order they happen. The tests shoot at the chest, let time pass and read the monster, its health,
 * animator and material. Those about continued games turn on saving before the load and go through
 * SaveAndContinue, which brings the monster back from the same scene text.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/model/Material.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/render/Renderers.h"
#include "engine/storage/SaveStore.h"
#include "framework/items/ItemDatabase.h"
#include "framework/items/SaveableItem.h"
#include "support/FieldTest.h"
#include "support/Near.h"
#include "world/monsters/ai/HollowgrinAI.h"
#include "world/monsters/ai/VisionController.h"
#include "world/monsters/body/HealthController.h"
#include "world/monsters/body/HollowgrinAnimations.h"
#include "world/player/PlayerActionSystem.h"
#include "world/props/BreakableComponent.h"

namespace hg {
namespace {

using testing::ElementsAre;

/// It stands 20 m north of the player and looks north, away from the player, with nowhere to patrol to.
constexpr std::string_view Lair = R"(
    {"name": "Hollowgrin", "template": "templates/monsters/hollowgrin.json", "position": [0, 0, 20],
     "components": {"PatrolController": {"navigationType": "RandomInGroup"}}},
    {"name": "NearFence", "template": "templates/props/palisade.json", "position": [4, 0, 0.3], "rotation": [0, 90, 0]},
    {"name": "FarFence", "template": "templates/props/palisade.json", "position": [-7, 0, 0.3], "rotation": [0, 90, 0]})";

class HollowgrinTest : public FieldTest {
protected:
    // The constructor does this so that the table and the player's components are in place before
    // a test loads the field.
    HollowgrinTest() {
        // Enough of an item list for the player to hold a gun or a flamethrower.
        WriteData("tables/items.json", R"({"type": "ItemDatabase", "m_Categories": [
            {"m_Name": "Handgun", "m_Items": [{"m_Name": "Pistol"}]},
            {"m_Name": "Heavy weapon", "m_Items": [{"m_Name": "Flamethrower"}]}]})");
        PlayerComponents = R"("Player": {"m_Inventory": "."}, "Inventory": {}, "PlayerSystemCore": {"Enabled": false},
            "Camera": {}, "CharacterController": {"Radius": 0.3, "Height": 1.8, "Center": [0, 0.9, 0]})";
    }

    void LoadLair(ComplicationType diffusity = ComplicationType::Normal) {
        // The difficulty goes first so that the field loads under it. Listening goes last because
        // the hub is dereferenced at once and has to exist by then.
        GameConroller::SetCurrentDiffusity(diffusity);
        LoadField(Lair);
        Listen();
    }

    void Listen() {
        m_heard.clear();
        PlayerActionSystem& hub = *PlayerActionSystem::Instance();
        hub.OnRecieveDamage.AddListener([this](const HealthEventData&, const Ref<PatrolableAI>&) { Heard("hit"); });
        hub.OnMissDamage.AddListener([this](const Ref<PatrolableAI>&) { Heard("missed"); });
        hub.OnPlayerKill.AddListener([this](const Ref<PatrolableAI>&) { Heard("killed"); });
    }

    void Heard(std::string word) { m_heard.push_back(std::move(word)); }

    // Puts a new item straight into the player's hand. The name must be in the table written by
    // the constructor, since the entry found is dereferenced unchecked. The tests run a frame
    // after this before they shoot.
    static void Hold(std::string_view item) {
        ThePlayer().EquippedItem.Set(std::make_shared<SaveableItem>(*ItemDatabase::Default()->GetItemData(item)));
    }

    /// The chest takes a shot at its full weight.
    static void Shoot(float damage, int times = 1) {
        // Damage travels as a negative change: Shoot(50) sends -50. No time passes between the
        // shots of one call, so they all land in the same frame.
        for (int shot = 0; shot < times; ++shot)
            Find::Named("Spine")->Get<IHitZone>()->TakeShot({.Delta = -damage, .Source = ThePlayer()});
    }

    // Nine shots of 50 make 450. A meter at 400 still leaves it standing and 450 does not, so this
    // works from an empty meter as well as a part-filled one. A failed ASSERT leaves this helper
    // but not the test that called it.
    static void KnockDown() {
        Shoot(50.0f, 9);
        ASSERT_TRUE(Monster().Stunned());
    }

    static HollowgrinAI& Monster() { return At<HollowgrinAI>("Hollowgrin"); }
    static HealthController& Health() { return *Monster().health; }
    /// As its body is drawn.
    static float Burn() {
        return At("Hollowgrin").GetInChildren<SkinnedMeshRenderer>()->Materials.at(0)->GetFloat("_Burn");
    }

    std::vector<std::string> m_heard;
};

TEST_F(HollowgrinTest, OrdinaryHitsOnlyFillTheMeterUntilItOverflowsAndKnocksItDown) {
    LoadLair();
    Shoot(50.0f, 8);
    EXPECT_EQ(Monster().CurrentDamageToStun(), 400.0f);
    EXPECT_FALSE(Monster().Stunned());

    // The hit that knocks it down, and another in the same frame, as from one blast of a shotgun.
    Shoot(50.0f, 2);
    EXPECT_TRUE(Monster().Stunned());
    // The ninth hit empties the meter, and the tenth, which finds it lying, must not start to fill
    // it again.
    EXPECT_EQ(Monster().CurrentDamageToStun(), 0.0f);
    EXPECT_EQ(Health().Health, 300.0f);
    EXPECT_TRUE(Monster().WasAttacked());
    RunSeconds(2.0f);
    EXPECT_EQ(At<Animator>("Hollowgrin").StateName(), "StunLie");
}

TEST_F(HollowgrinTest, OnlyAFlamethrowerHurtsItAndOnlyWhileItLies) {
    LoadLair();
    Hold("Flamethrower");
    RunFrames();
    // Still standing, so even the flamethrower's 50 goes to the meter and not to the health.
    Shoot(50.0f);
    EXPECT_EQ(Health().Health, 300.0f);
    EXPECT_EQ(Monster().CurrentDamageToStun(), 50.0f);

    // The meter already holds 50, so the eighth of the nine shots brings it to 450 and the ninth
    // lands on a lying monster. With a flamethrower in hand that ninth shot would cost health and
    // spoil the numbers below.
    Hold("Pistol");
    RunFrames();
    KnockDown();
    Shoot(50.0f);
    EXPECT_EQ(Health().Health, 300.0f);
    EXPECT_EQ(Monster().CurrentDamageToStun(), 0.0f);
    EXPECT_FALSE(At("Hollowgrin/Fire").IsActive());

    Hold("Flamethrower");
    RunFrames();
    Shoot(50.0f);
    EXPECT_EQ(Health().Health, 250.0f);
    // One frame after the hit the burn is still near 1; a hundred frames later it has faded to 0
    // and the fire is off.
    RunFrames();
    EXPECT_GT(Burn(), 0.95f);
    EXPECT_TRUE(At("Hollowgrin/Fire").IsActive());
    RunFrames(100);
    EXPECT_EQ(Burn(), 0.0f);
    EXPECT_FALSE(At("Hollowgrin/Fire").IsActive());
}

TEST_F(HollowgrinTest, CriesOutAtAHitOnlyAfterAPauseAndLyingOnlyWhileItBurns) {
    const struct {
        bool IsLying;
        std::string_view Weapon;
        std::string_view Cry;
    } cases[] = {{false, "Pistol", "near_growl"}, {true, "Pistol", ""}, {true, "Flamethrower", "fallen_hit"}};
    for (const auto& each : cases) {
        // A new field for each row, so that neither the meter nor the pause between cries carries
        // over.
        LoadLair();
        AudioSource& voice = At<AudioSource>("Hollowgrin/Voice");
        if (each.IsLying)
            KnockDown();
        Hold(each.Weapon);
        RunFrames();
        Shoot(1.0f);
        // Cuts off whatever the first shot set off, so that the next check tells of the second
        // shot alone.
        voice.Stop();
        RunSeconds(0.9f);
        Shoot(1.0f);
        EXPECT_FALSE(voice.IsPlaying());
        // The third shot comes 3.1 s after the first and 2.2 s after the second, when the pause is
        // over. A monster knocked down at the start is still lying then, as its stun lasts about
        // ten seconds.
        RunSeconds(2.2f);
        Shoot(1.0f);
        const std::string cry(voice.IsPlaying() ? voice.Clip()->Name() : "");
        EXPECT_THAT(cry, testing::HasSubstr(each.Cry)) << each.Weapon;
        EXPECT_EQ(cry.empty(), each.Cry.empty()) << each.Weapon;
    }
}

TEST_F(HollowgrinTest, RisesAfterItsStunTimeUnhurtAndImmuneAgain) {
    LoadLair();
    KnockDown();
    // The checks fall 10.15 s, 11.75 s and 12.05 s after the fall: getting up, still held, and
    // free. Stunned() stays true through the rise and not just while it lies.
    RunSeconds(10.15f);
    EXPECT_TRUE(Monster().Stunned());
    EXPECT_EQ(At<Animator>("Hollowgrin").StateName(), "StunRise");
    // The template holds it still for most of its stand-up, 1.9 s of the 2 s.
    RunSeconds(1.6f);
    EXPECT_TRUE(Monster().Stunned());
    EXPECT_TRUE(At<NavigationAgent>("Hollowgrin").IsStopped());
    RunSeconds(0.3f);
    EXPECT_FALSE(Monster().Stunned());
    EXPECT_EQ(Health().Health, 300.0f);
    // With its health closed to change again, the flame below fills the meter as it did before the
    // fall.
    EXPECT_FALSE(Health().CanChangeHP);

    Hold("Flamethrower");
    RunFrames();
    Shoot(50.0f);
    EXPECT_EQ(Health().Health, 300.0f);
    EXPECT_EQ(Monster().CurrentDamageToStun(), 50.0f);
}

TEST_F(HollowgrinTest, ItsFootHoldsTheGroundWhileItRunsAtThePlayer) {
    LoadLair();
    // Turned round to face the player, 20 m away, which leaves it room to run for the whole
    // measurement.
    At("Hollowgrin").GetTransform().SetPositionAndRotation({0.0f, 0.0f, 20.0f}, FromEuler(0.0f, 180.0f, 0.0f));
    RunSeconds(1.0f);
    // Without a real run the foot would prove nothing, so the test stops here.
    ASSERT_GT(Length(At<NavigationAgent>("Hollowgrin").Velocity()), 5.0f);

    // Over a stride each foot comes down once and stays where it came down until it lifts again.
    const Transform& toes = At("Hollowgrin/Hollowgrin/Hips/ThighLeft/ShinLeft/FootLeft/ToesLeft").GetTransform();
    int plantedFrames = 0;
    float slide = 0.0f;
    Vector3 before = toes.Position();
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        const Vector3 now = toes.Position();
        // The toes count as planted when they are below 8 cm in this frame and in the one before.
        // Asking for both leaves out the frames of landing and lifting, where the foot may rightly
        // move. Height is left out of the slide.
        if (now.y < 0.08f && before.y < 0.08f) {
            ++plantedFrames;
            slide = std::max(slide, Length(Vector3(now.x - before.x, 0.0f, now.z - before.z)));
        }
        EXPECT_GT(now.y, 0.0f);
        before = now;
    }
    // Without this a foot that never came down would pass with a slide of 0.
    EXPECT_GT(plantedFrames, 5);
    EXPECT_LT(slide, 0.02f);  // metres in a frame
}

TEST_F(HollowgrinTest, StrikesEvenOnGhostAndBreaksThePropsAroundItHitOrMiss) {
    const std::pair<ComplicationType, std::string> cases[] = {{ComplicationType::Ghost, "hit"},
                                                              {ComplicationType::Normal, "missed"}};
    for (const auto& [diffusity, outcome] : cases) {
        LoadLair(diffusity);
        std::vector<float> blows;
        // Records the blow where it reaches the player. It has to be set after the load, on the
        // player of that field.
        ThePlayer().ChangeHealth.SetTryer([&blows](const HealthEventData& blow) {
            blows.push_back(blow.Delta);
            return true;
        });
        At("Hollowgrin").GetTransform().SetPositionAndRotation({0.0f, 0.0f, 2.5f}, FromEuler(0.0f, 180.0f, 0.0f));
        // The lock is what makes the second case a miss; in the first the player stands free.
        ThePlayer().LockedByGame.Set(outcome == "missed");
        RunSeconds(2.0f);
        ASSERT_FALSE(m_heard.empty());
        // The first word decides, as two seconds may leave room for more.
        EXPECT_EQ(m_heard.front(), outcome);
        // A hit means one blow in that time, taking between 4.5 and 10.
        if (outcome == "hit")
            EXPECT_THAT(blows, ElementsAre(testing::AllOf(testing::Le(-4.5f), testing::Ge(-10.0f))));
        else
            EXPECT_THAT(blows, testing::IsEmpty());
        // Both fences stand at the same depth, one 4 m to the side and the other 7 m, and the
        // strike's reach ends between them. A miss breaks the near one too.
        EXPECT_TRUE(At<BreakableComponent>("NearFence").IsBreaked());
        EXPECT_FALSE(At<BreakableComponent>("FarFence").IsBreaked());
    }
}

// Knocked down in the middle of its swing, it falls without finishing the blow and lies without turning.
TEST_F(HollowgrinTest, AStrikeCutShortByAFallNeitherLandsNorBreaksAnything) {
    LoadLair(ComplicationType::Ghost);
    std::vector<float> blows;
    ThePlayer().ChangeHealth.SetTryer([&blows](const HealthEventData& blow) {
        blows.push_back(blow.Delta);
        return true;
    });
    // Facing 15 degrees off the player leaves it something to turn towards, so a monster that went
    // on turning while down would show in the last check.
    At("Hollowgrin").GetTransform().SetPositionAndRotation({0.0f, 0.0f, 2.5f}, FromEuler(0.0f, 165.0f, 0.0f));
    RunSeconds(0.2f);
    // Makes sure that the fall comes before the blow has landed.
    ASSERT_TRUE(m_heard.empty());
    KnockDown();
    const Quaternion fallen = At("Hollowgrin").GetTransform().Rotation();
    RunSeconds(1.0f);
    EXPECT_THAT(m_heard, testing::IsEmpty());
    EXPECT_THAT(blows, testing::IsEmpty());
    EXPECT_FALSE(At<BreakableComponent>("NearFence").IsBreaked());
    EXPECT_LT(Angle(At("Hollowgrin").GetTransform().Rotation(), fallen), 0.1f);
}

TEST_F(HollowgrinTest, AContinuedGameFindsItWhereItStoodAndLyingAsLongAgain) {
    DataHandler::EnabledSaving = true;
    LoadLair();
    // A place and a heading that the scene text does not have, so finding them again proves that
    // they come from the save.
    At("Hollowgrin").GetTransform().SetPositionAndRotation({6.0f, 0.0f, 15.0f}, FromEuler(0.0f, 40.0f, 0.0f));
    Shoot(30.0f, 4);
    SaveAndContinue(Lair);
    EXPECT_TRUE(Near(At("Hollowgrin").GetTransform().Position(), {6.0f, 0.0f, 15.0f}, 0.05f));
    EXPECT_NEAR(At("Hollowgrin").GetTransform().EulerAngles().y, 40.0f, 0.1f);
    EXPECT_EQ(Monster().CurrentDamageToStun(), 120.0f);
    EXPECT_FALSE(Monster().Stunned());

    KnockDown();
    // Neither full nor empty, to tell a restored health from a fresh 300.
    Health().Health = 180.0f;
    RunSeconds(6.0f);
    SaveAndContinue(Lair);
    EXPECT_TRUE(Monster().Stunned());
    EXPECT_EQ(Health().Health, 180.0f);
    // It lay for 6 s before the save and lies 9.5 s after it, 15.5 s in all and more than one stun
    // lasts. The time therefore starts over when the game is continued.
    RunSeconds(9.5f);
    EXPECT_TRUE(Monster().Stunned());
    RunSeconds(2.5f);  // the rest of its time, and getting up
    EXPECT_FALSE(Monster().Stunned());
}

TEST_F(HollowgrinTest, ItDiesBurntAndStaysDeadInSlotsSavedAfterItsBodyIsGone) {
    DataHandler::EnabledSaving = true;
    LoadLair();
    // Gives the services time to have a current slot; value() throws if there is none.
    RunFrames(8);
    const SaveSlot first = At<DataHandler>("Services").Current.value();
    KnockDown();
    Hold("Flamethrower");
    RunFrames();
    // Three shots of 100 take exactly its 300.
    Shoot(100.0f, 3);
    EXPECT_TRUE(Health().IsDead());
    EXPECT_THAT(m_heard, ElementsAre("killed"));
    EXPECT_EQ(Burn(), 1.0f);
    // The death is already in the slot that was current before the fight, though the test has not
    // asked for a save.
    EXPECT_EQ(SaveStore::Load<float>("Hollowgrin_Health", first.MonstersFilePath()), 0.0f);

    for (int round = 0; round < 2; ++round) {
        RunSeconds(12.1f);
        // The save below has to be made with no body left in the scene. The second round shows
        // that a slot made from such a game passes the death on again.
        ASSERT_FALSE(Find::AtPath("Hollowgrin"));
        SaveAndContinue(Lair);
        EXPECT_TRUE(Health().IsDead());
        EXPECT_EQ(Burn(), 1.0f);
    }

    // Dying again, it marked the slot that it came from, which holds nothing else of it and still loads.
    const SaveSlot last = At<DataHandler>("Services").Current.value();
    EXPECT_FALSE(SaveStore::HasKey("Hollowgrin_Transform", last.MonstersFilePath()));
    // Continues from that slot by name, without making another save first.
    Restart();
    GameConroller::SetIsNewGame(false);
    GameConroller::SetLoadSlotName(last.Name);
    LoadField(Lair);
    RunFrames(8);
    EXPECT_TRUE(Health().IsDead());
}

}  // namespace
}  // namespace hg
