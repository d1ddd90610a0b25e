/*
 * Plays a gaunt against the player and checks its sight, memory, blows, wounds and death, and then
 * how patrol points are picked. LoadGaunt loads a field, puts the gaunt at the wanted distance,
 * and hooks the hub so that what it announces lands in m_heard as words, in order. A test then
 * moves the player, raises a wall or shoots, lets time pass and compares the words. Each load
 * hooks the hub and empties the list anew, so a test may load several times.
 */
#include "engine/audio/AudioSource.h"
#include "shell/game/GameCoreController.h"
#include "support/FieldTest.h"
#include "world/monsters/ai/AI.h"
#include "world/monsters/ai/PatrolController.h"
#include "world/monsters/ai/VisionController.h"
#include "world/monsters/body/HealthController.h"
#include "world/monsters/body/VulnerableChunk.h"
#include "world/player/PlayerActionSystem.h"

namespace hg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MonsterTest : public FieldTest {
protected:
    /// The gaunt stands that far north of the player, looks south, and has nowhere to patrol to.
    void LoadGaunt(float distance, ComplicationType diffusity = ComplicationType::Normal) {
        GameConroller::SetCurrentDiffusity(diffusity);
        LoadField(R"({"name": "Wall", "active": false, "components": {"BoxCollider": {"Size": [40, 8, 0.1]}}},
            {"name": "Gaunt", "template": "templates/monsters/gaunt.json", "position": [0, 0, -25],
             "rotation": [0, 180, 0], "components": {"PatrolController": {"navigationType": "RandomInGroup"}}})");
        // At z = -25, looking south, it has the player behind it while the field loads. Moved to
        // the north with the same heading, it faces the player.
        Put("Gaunt", {0.0f, 0.0f, distance});

        m_heard.clear();
        PlayerActionSystem& hub = *PlayerActionSystem::Instance();
        Listen(hub.WhenPlayerDetected, "detected");
        Listen(hub.WhenPlayerLosted, "lost");
        Listen(hub.OnRecieveDamage, "hit");
        Listen(hub.OnMissDamage, "missed");
        Listen(hub.OnPlayerKill, "killed");
    }

    // Fits a hook of any signature by ignoring the arguments, and adds its word each time the hook
    // fires.
    template <class... Args>
    void Listen(Hook<Args...>& hook, std::string word) {
        hook.AddListener([this, word = std::move(word)](const Args&...) { m_heard.push_back(word); });
    }

    static void RaiseWall(float z) {
        // Moved before it is switched on, so that it never blocks anything at its old place.
        Put("Wall", {0.0f, 0.0f, z});
        At("Wall").SetActive(true);
    }

    static void Shoot(std::string_view bone, float damage) {
        Find::Named(bone)->Get<IHitZone>()->TakeShot({.Delta = -damage, .Source = ThePlayer()});
    }

    static AI& Gaunt() { return At<AI>("Gaunt"); }

    std::vector<std::string> m_heard;
};

TEST_F(MonsterTest, SeesWithinItsConeOrCloseByUnlessSomethingIsInTheWay) {
    // The gaunt is at z = 20, looking south. It sees 23 m ahead but not 25 m, and 3 m behind but
    // not 5 m. The player at (10, 10) is 45 degrees off its line and seen, the one at (16, 10) is
    // 58 degrees off and not. The wall at z = 18 hides the player even 3 m away.
    const struct {
        Vector3 Player;
        bool HasWall;
        bool IsSeen;
    } cases[] = {{{0, 0, -3}, false, true},   {{0, 0, -5}, false, false}, {{10, 0, 10}, false, true},
                 {{16, 0, 10}, false, false}, {{0, 0, 23}, false, true},  {{0, 0, 25}, false, false},
                 {{0, 0, 10}, true, false},   {{0, 0, 17}, true, false}};
    for (const auto& each : cases) {
        LoadGaunt(20.0f);
        Put("Player", each.Player);
        if (each.HasWall)
            RaiseWall(18.0f);
        RunFrames();
        EXPECT_EQ(Gaunt().vision->IsPlayerVisibled(), each.IsSeen) << each.Player.x << ", " << each.Player.z;
    }
}

TEST_F(MonsterTest, RemembersAHiddenPlayerForAWhileAndForEverOutsideItsCone) {
    LoadGaunt(20.0f);
    // With its AI off it stays where it is, while its vision goes on working.
    Gaunt().SetEnabled(false);
    RunFrames();
    RaiseWall(15.0f);
    RunSeconds(4.9f);
    EXPECT_TRUE(Gaunt().vision->IsPlayerVisibled());

    // About 72 degrees off its line and still behind the wall. By now 7.9 s have passed since the
    // wall went up, and it still remembers.
    Put("Player", {19.0f, 0.0f, 14.0f});
    RunSeconds(3.0f);
    EXPECT_TRUE(Gaunt().vision->IsPlayerVisibled());

    // Back inside the cone but behind the wall, the player is forgotten within a frame, as the
    // time for a hidden one has run out.
    Put("Player", {});
    RunFrames();
    EXPECT_FALSE(Gaunt().vision->IsPlayerVisibled());
    RunSeconds(5.1f);
    EXPECT_THAT(m_heard, ElementsAre("lost"));
}

TEST_F(MonsterTest, TheBlowComesAfterTheWindUpAndMissesAPlayerWhoLeftOrHid) {
    // The player stays, steps back from 1.4 m to 2.4 m, or gets a wall in between at z = 0.6.
    const std::pair<void (*)(), std::string> cases[] = {
        {[] {}, "hit"}, {[] { Put("Player", {0.0f, 0.0f, -1.0f}); }, "missed"}, {[] { RaiseWall(0.6f); }, "missed"}};
    for (const auto& [dodge, outcome] : cases) {
        LoadGaunt(1.4f);
        // At 0.45 s it has noticed the player but not yet struck, so the dodge falls within the
        // wind-up. By 1.25 s the blow has been decided.
        RunSeconds(0.45f);
        EXPECT_THAT(m_heard, ElementsAre("detected"));
        dodge();
        RunSeconds(0.8f);
        EXPECT_THAT(m_heard, ElementsAre("detected", outcome));
    }
}

TEST_F(MonsterTest, SparesAPlayerWhoIsLockedOrDeadAndIgnoresAGhost) {
    LoadGaunt(1.4f);
    ThePlayer().LockedByGame.Set(true);
    RunSeconds(1.0f);
    // No frame runs between unlocking and dying, so there is no moment in which a blow could land.
    ThePlayer().LockedByGame.Set(false);
    ThePlayer().Health.Set(0.0f);
    RunSeconds(1.0f);
    EXPECT_THAT(m_heard, ElementsAre("detected"));

    LoadGaunt(1.4f, ComplicationType::Ghost);
    RunSeconds(1.0f);
    EXPECT_THAT(m_heard, IsEmpty());
}

TEST_F(MonsterTest, AShotFromAfarMakesItFlinchWalkAtThePlayerAndSearch) {
    LoadGaunt(29.0f);
    // The player is 30 m away, beyond its sight, so what follows comes from the shot alone.
    Put("Player", {0.0f, 0.0f, -1.0f});
    Shoot("Chest", 10.0f);
    RunSeconds(0.55f);
    EXPECT_NEAR(Gaunt().GetTransform().Position().z, 29.0f, 0.01f);
    // It stood still for the flinch, then covered about 2.2 m. It gives up between 7.45 s and 7.85
    // s after the shot, and "lost" comes without a "detected" before it.
    RunSeconds(6.9f);
    EXPECT_NEAR(Gaunt().GetTransform().Position().z, 26.8f, 0.2f);
    EXPECT_THAT(m_heard, IsEmpty());
    RunSeconds(0.4f);
    EXPECT_THAT(m_heard, ElementsAre("lost"));
}

TEST_F(MonsterTest, AZoneScalesTheDamageForTheHealthButNotForTheHub) {
    LoadGaunt(29.0f);
    HealthController& health = *Gaunt().health;
    std::vector<float> felt;
    health.OnDamage.AddListener([&](const HealthEventData& data) { felt.push_back(data.Delta); });
    PlayerActionSystem::Instance()->OnSendDamage.AddListener(
        [](const HealthEventData& data, const Ref<PatrolableAI>& to) {
            // The hub hears the shot as it was fired, -20, while the health feels -50 from the
            // head, 2.5 times as much.
            EXPECT_EQ(data.Delta, -20.0f);
            EXPECT_EQ(to.Get(), &Gaunt());
        });
    Listen(PlayerActionSystem::Instance()->OnSendDamage, "shot");

    Shoot("Head", 20.0f);
    health.CanChangeHP = false;
    Shoot("Head", 20.0f);
    EXPECT_EQ(health.Health, 50.0f);

    health.CanChangeHP = true;
    Shoot("Head", 20.0f);
    Shoot("Head", 20.0f);
    EXPECT_THAT(felt, ElementsAre(-50.0f, -50.0f));
    // Four shots reach the hub, though the second finds the health closed and the fourth finds it
    // dead. The third takes the last 50, and its "killed" comes before its own "shot".
    EXPECT_THAT(m_heard, ElementsAre("shot", "shot", "killed", "shot", "shot"));
}

TEST_F(MonsterTest, AHealthWrittenToZeroKillsOnceOnTheNextFrameAndAHealIsReported) {
    LoadGaunt(29.0f);
    HealthController& health = *Gaunt().health;
    int deaths = 0;
    std::vector<float> felt;
    health.OnDead.AddListener([&] { ++deaths; });
    health.OnDamage.AddListener([&](const HealthEventData& data) { felt.push_back(data.Delta); });

    Shoot("Chest", -10.0f);
    EXPECT_EQ(health.Health, 110.0f);
    // Writing the field kills nothing by itself. The next frame notices it, brings -5 up to 0 and
    // reports the death, once.
    health.Health = -5.0f;
    EXPECT_FALSE(health.IsDead());
    RunFrames();
    EXPECT_TRUE(health.IsDead());
    EXPECT_EQ(health.Health, 0.0f);
    RunFrames(2);
    Shoot("Chest", 10.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_THAT(felt, ElementsAre(10.0f));
    EXPECT_THAT(m_heard, ElementsAre("killed"));
}

TEST_F(MonsterTest, DespawnsAtOnceAndUnannouncedFarFromThePlayerAndNeedsNoHub) {
    LoadGaunt(29.0f);
    // More than 1.2 km away, it is gone within four frames, with neither "lost" nor "killed".
    Put("Player", {0.0f, 0.0f, -1200.0f});
    RunFrames(4);
    EXPECT_FALSE(Find::First<AI>());
    EXPECT_THAT(m_heard, IsEmpty());

    LoadGaunt(1.4f);
    // Without a hub it still has to get through its strike and its death.
    PlayerActionSystem::Instance()->DestroyNow();
    RunSeconds(1.0f);
    Shoot("Chest", 100.0f);
    EXPECT_TRUE(Gaunt().health->IsDead());
}

TEST_F(MonsterTest, ItsVoiceWaitsWhileTheGameIsPaused) {
    LoadGaunt(10.0f);
    RunFrames(2);
    for (const bool isPaused : {true, false}) {
        GameCoreController::SetPause(isPaused);
        EXPECT_NE(At<AudioSource>("Gaunt/Voice").IsPlaying(), isPaused);
    }
}

TEST_F(MonsterTest, PatrolPointsComeFromTheGroundNearbyOrFromTheNearMembersOfAGroup) {
    LoadField(R"({"name": "Loose", "position": [20, 3, 0], "components": {"PatrolController": {"radiusPatrol": 2}}},
        {"name": "Group", "components": {"PatrolController": {
            "navigationType": "RandomInGroup", "pointsParent": ".", "observedObject": "Player"}},
         "children": [{"name": "Near", "position": [0, 0, 49]}, {"name": "Far", "position": [0, 0, 50]}]})");
    PatrolController& loose = At<PatrolController>("Loose");
    PatrolController& group = At<PatrolController>("Group");
    for (int draw = 0; draw < 10; ++draw) {
        loose.GeneratePoint();
        group.GeneratePoint();
        // The point may lie up to 2 m off along both axes, and the corner of that square is 2 *
        // sqrt(2) = 2.83 m away. The height of 3 m is dropped to the ground.
        EXPECT_LT(Distance(loose.CurrentPoint(), {20.0f, 0.0f, 0.0f}), 2.83f);
        // Distance counts from the observed player: 49 m is near enough and 50 m is not. Ten
        // draws, since the choice is random.
        EXPECT_EQ(group.CurrentPoint().z, 49.0f);
    }

    Put("Loose", {90.0f, 0.0f, 0.0f});
    // One step back puts Near at 50 m as well, so the group has nothing to offer. Both then give
    // the zero point and do not keep their last one.
    Put("Player", {0.0f, 0.0f, -1.0f});
    for (PatrolController* patrol : {&loose, &group}) {
        patrol->GeneratePoint();
        EXPECT_EQ(patrol->CurrentPoint(), Vector3());
    }
}

}  // namespace
}  // namespace hg
