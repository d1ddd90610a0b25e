/*
 * Plays a den that fills a roster of gaunts from points near the player, beside two gaunts that
 * stand in the scene from the start, and checks the roster's limits and what a save keeps of both
 * kinds. The tests kill through Kill, which empties the health and runs the frame in which the
 * death is noticed and the roster refilled.
 */
#include "support/FieldTest.h"
#include "support/Near.h"
#include "world/monsters/ai/AI.h"
#include "world/monsters/body/HealthController.h"
#include "world/monsters/spawning/MonsterSpawn.h"
#include "world/monsters/spawning/PreparedMonsters.h"

namespace hg {
namespace {

// The first test finds two monsters, so the 2.9 of the Ghost row is cut down and not rounded. Hard
// has no row and keeps the plain count of 1.
constexpr std::string_view Den = R"(
    {"name": "Den", "components": {
        "PreparedMonsters": {"AllList": ["First", "Second"]},
        "MonsterSpawn": {
            "monsters": [{"MonsterTag": "Gaunt", "Template": "Original"}], "playerCamera": "Player",
            "spawnGroup": {"pointsParent": "."}, "maxMonstersCount": 1, "SpawnAtStart": true,
            "monsterCounting": {"settings": [{"diffusity": "Ghost", "value": 2.9}]}}},
     "children": [{"name": "Near", "position": [0, 0, 5]}, {"name": "Right", "position": [0, 0, 10]},
                  {"name": "Far", "position": [0, 0, 15]}]},
    {"name": "Original", "template": "templates/monsters/gaunt.json", "active": false,
     "components": {"AI": {"lockMoving": true}}},
    {"name": "First", "template": "templates/monsters/gaunt.json", "position": [20, 0, 0]},
    {"name": "Second", "template": "templates/monsters/gaunt.json", "position": [-20, 0, 0],
     "components": {"AI": {"lockMoving": true}}})";

class SpawningTest : public FieldTest {
protected:
    static MonsterSpawn& Spawner() { return At<MonsterSpawn>("Den"); }
    static AI& Spawned(std::size_t index) { return *Spawner().CurrentMonsters.at(index); }

    void Kill(const AI& monster) {
        monster.health->Health = 0.0f;
        RunFrames();
    }
};

TEST_F(SpawningTest, FillsTheRosterFromPointsInItsWindowAndReplacesTheDeadWhenItCan) {
    LoadField(Den);
    ASSERT_EQ(Spawner().CurrentMonsters.size(), 2u);
    EXPECT_FALSE(Spawner().SpawnMonster("Gaunt"));
    for (const Ref<AI>& monster : Spawner().CurrentMonsters) {
        // Of the points at 5, 10 and 15 m, the middle one alone lies in the window.
        EXPECT_NEAR(monster->GetTransform().Position().z, 10.0f, 1.0f);
        EXPECT_EQ(monster->health->Health, 60.0f);
    }

    // Held by reference because the places shift: the dead one leaves, this one moves to the front
    // and the replacement joins behind it.
    const Ref<AI> younger = Spawned(1);
    Kill(Spawned(0));
    EXPECT_THAT(Spawner().CurrentMonsters, testing::ElementsAre(younger, testing::_));

    // Now the points are 15, 20 and 25 m away, all outside the window, so the dead one is not
    // replaced.
    Put("Player", {0.0f, 0.0f, -10.0f});
    Kill(Spawned(0));
    EXPECT_EQ(Spawner().CurrentMonsters.size(), 1u);
    Put("Player", {});
    // There is room again, so the refusal is due to the unknown tag.
    EXPECT_FALSE(Spawner().SpawnMonster("Moth"));
    EXPECT_TRUE(Spawner().SpawnMonster("Gaunt"));
}

TEST_F(SpawningTest, ADifficultyWithoutARowKeepsTheCountAndNoDeathIsRecordedWithoutSaving) {
    GameConroller::SetCurrentDiffusity(ComplicationType::Hard);
    LoadField(Den);
    EXPECT_EQ(Spawner().CurrentMonsters.size(), 1u);
    Kill(At<AI>("First"));
    EXPECT_THAT(At<PreparedMonsters>("Den").Deaded, testing::IsEmpty());
}

TEST_F(SpawningTest, AContinuedGameHasTheSameMonstersAndSavesThemAgain) {
    DataHandler::EnabledSaving = true;
    LoadField(Den);
    Kill(At<AI>("First"));
    At("Second").GetTransform().SetPositionAndRotation({-9.0f, 0.0f, 4.0f}, FromEuler(0.0f, 70.0f, 0.0f));
    At<HealthController>("Second").Health = 11.0f;
    Spawned(0).GetTransform().SetPosition({7.0f, 0.0f, -8.0f});
    Spawned(0).health->Health = 22.0f;
    // A saved monster whose tag the den does not list cannot be made again. A new one with 60
    // takes its place, and the 33 is gone.
    Spawned(1).MonsterTag = "NoLongerInTheGame";
    Spawned(1).health->Health = 33.0f;

    // The second round saves a game that was itself continued, so a value that was restored but
    // not saved again would show there.
    for (int round = 0; round < 2; ++round) {
        SaveAndContinue(Den);
        EXPECT_FALSE(Find::AtPath("First"));
        EXPECT_TRUE(Near(At("Second").GetTransform().Position(), {-9.0f, 0.0f, 4.0f}, 0.05f));
        EXPECT_NEAR(At("Second").GetTransform().EulerAngles().y, 70.0f, 0.1f);
        EXPECT_EQ(At<HealthController>("Second").Health, 11.0f);

        ASSERT_EQ(Spawner().CurrentMonsters.size(), 2u);
        EXPECT_TRUE(Near(Spawned(0).GetTransform().Position(), {7.0f, 0.0f, -8.0f}, 0.05f));
        EXPECT_EQ(Spawned(0).health->Health, 22.0f);
        EXPECT_EQ(Spawned(1).health->Health, 60.0f);
    }
}

}  // namespace
}  // namespace hg
