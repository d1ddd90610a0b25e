/*
 * Checks the record that PlayerStatsWatcher keeps of shots, hits, kills, deaths and time, and that
 * a continued game gets it back. The tests put an item straight into the player's hands, then send
 * him the events or change a monster's health, and read the counters from the same component. What
 * is held at that moment decides whether a use is a shot and whether a kill is also a hit. One
 * monster is placed and one is spawned, so both ways for a monster to come under watch are
 * covered.
 */
#include "framework/core/entity/Player.h"
#include "framework/items/ItemDatabase.h"
#include "framework/items/SaveableItem.h"
#include "shell/game/GameConroller.h"
#include "shell/game/GameCoreController.h"
#include "support/GameTest.h"
#include "world/monsters/ai/AI.h"
#include "world/monsters/body/HealthController.h"
#include "world/monsters/spawning/MonsterSpawn.h"
#include "world/player/PlayerStatsWatcher.h"

namespace hg {
namespace {

/// A player who keeps statistics, one monster placed by hand and one spawned at the start, 10 m ahead. Both vanish
/// once the player is more than 20 m away.
constexpr std::string_view Range = R"(
    {"name": "Services", "components": {"GameCoreController": {}, "DataHandler": {}, "PlayerActionSystem": {}}},
    {"name": "Ground", "layer": "Ground", "components": {
        "BoxCollider": {"Center": [0, -0.5, 0], "Size": [80, 1, 80]}, "NavigationSurface": {"Layers": ["Ground"]}}},
    {"name": "Player", "tag": "Player", "layer": "Player", "components": {
        "Player": {}, "Camera": {}, "PlayerStatsWatcher": {},
        "CharacterController": {"Radius": 0.3, "Height": 1.8, "Center": [0, 0.9, 0]}}},
    {"name": "Monsters", "components": {
        "PreparedMonsters": {"AllList": ["Placed"]},
        "MonsterSpawn": {"monsters": [{"MonsterTag": "Gaunt", "Template": "Original"}], "playerCamera": "Player",
                         "spawnGroup": {"pointsParent": "."}, "maxMonstersCount": 1, "SpawnAtStart": true}},
     "children": [{"name": "Point", "position": [3, 0, 10]}]},
    {"name": "Original", "template": "templates/monsters/gaunt.json", "active": false,
     "components": {"AI": {"lockMoving": true, "destroyDistanceFromPlayer": 20}}},
    {"name": "Placed", "template": "templates/monsters/gaunt.json", "position": [-3, 0, 10],
     "components": {"AI": {"lockMoving": true, "destroyDistanceFromPlayer": 20}}})";

class StatsTest : public GameTest {
protected:
    void LoadRange() {
        // The new-game flag has to be set before the scene loads. The test of a continued game
        // clears it and loads Range itself instead of calling this again.
        GameConroller::SetIsNewGame(true);
        LoadScene(Range);
        RunFrames();
    }

    static Player& ThePlayer() { return At<Player>("Player"); }
    static const PlayerStats& Stats() { return At<PlayerStatsWatcher>("Player").Current; }
    // Looked up afresh at each call, since the spawner puts another monster in this place once the
    // first has died.
    static AI& Spawned() { return *At<MonsterSpawn>("Monsters").CurrentMonsters.at(0); }

    // Sets the held item directly, without the EquipItem attempt and without a bag. An empty name
    // stands for empty hands.
    static void Hold(std::string_view item) {
        ThePlayer().EquippedItem.Set(
            item.empty() ? nullptr : std::make_shared<SaveableItem>(*ItemDatabase::Default()->GetItemData(item)));
    }

    // Takes one point of health, too little to kill, so that a hit can be counted without a kill.
    // A hit that is not the player's has no source at all.
    void Hit(const AI& monster, bool byPlayer) {
        monster.health->TakeDamage({.Delta = -1.0f, .Source = byPlayer ? Ref<LivingEntity>(&ThePlayer()) : nullptr});
        RunFrames();
    }

    // Empties the health without any damage event, so a hit counted afterwards can come only from
    // the death itself and the item held at that time.
    void Kill(const AI& monster) {
        monster.health->Health = 0.0f;
        RunFrames(2);
    }
};

TEST_F(StatsTest, OnlyUsesOfAGunAreShotsAndOnlyThePlayersHitsCount) {
    LoadRange();
    // The number is what one use should add. The last entry is empty hands, where there is no item
    // to ask about.
    const std::pair<const char*, int> uses[] = {{"Pistol", 1},        {"Assault Rifle", 1}, {"Double Shotgun", 1},
                                                {"First Aid Kit", 0}, {"Coin", 0},          {"", 0}};
    for (const auto& [item, shots] : uses) {
        Hold(item);
        const int before = Stats().ShootsMaked;
        ThePlayer().UseOnce.Try();
        EXPECT_EQ(Stats().ShootsMaked - before, shots) << item;
        // Every shot of a held trigger counts as well.
        ThePlayer().UseContinuously.Try();
        ThePlayer().UseContinuously.Try();
        // One single use and two continuous ones are made by now: 3 for a gun, 0 for the rest.
        EXPECT_EQ(Stats().ShootsMaked - before, 3 * shots) << item;
    }

    Hold("Pistol");
    Hit(At<AI>("Placed"), true);
    Hit(Spawned(), true);
    Hit(Spawned(), false);
    // The placed and the spawned monster give one each; the third hit, without a source, adds
    // nothing.
    EXPECT_EQ(Stats().ShootsHitted, 2);
}

TEST_F(StatsTest, AKillWithAGunIsAHitAndAKillWhileADespawnIsNeither) {
    LoadRange();
    Hold("Pistol");
    Kill(At<AI>("Placed"));
    EXPECT_EQ(Stats().ShootsHitted, 1);
    EXPECT_EQ(Stats().MonstersKilled, 1);

    Hold("First Aid Kit");
    // Kept for comparison, because Spawned() will soon return the replacement.
    const Ref<AI> first = &Spawned();
    Kill(*first);
    EXPECT_EQ(Stats().ShootsHitted, 1);
    EXPECT_EQ(Stats().MonstersKilled, 2);

    // The spawner's replacement is watched too, and vanishes when the player walks off.
    const Ref<AI> second = &Spawned();
    // Without a real replacement, the rest would only look at the monster that was already
    // counted.
    ASSERT_NE(second, first);
    // With a gun in hand, a despawn mistaken for a kill would raise both counters.
    Hold("Pistol");
    // The monsters stand at z = 10, so 35 m away, well past their 20 m.
    At("Player").GetTransform().SetPosition({0.0f, 0.0f, -25.0f});
    RunFrames(3);
    EXPECT_TRUE(!second || second->health->IsDead());
    EXPECT_EQ(Stats().ShootsHitted, 1);
    EXPECT_EQ(Stats().MonstersKilled, 2);
}

TEST_F(StatsTest, TimeRunsOnlyWhileThePlayerIsFreeAndEachDeathCountsOnce) {
    LoadRange();
    const float start = Stats().TimeInGame;
    RunSeconds(1.0f);
    EXPECT_NEAR(Stats().TimeInGame - start, 1.0f, 0.02f);

    GameCoreController::SetPause(true);
    RunSeconds(1.0f);
    GameCoreController::SetPause(false);
    ThePlayer().LockedByGame.Set(true);
    RunSeconds(1.0f);
    ThePlayer().LockedByGame.Set(false);
    // Three seconds have run, but the paused one and the locked one must not count, which leaves
    // 1.
    EXPECT_NEAR(Stats().TimeInGame - start, 1.0f, 0.02f);

    ThePlayer().Death.Send();
    ThePlayer().Death.Send();
    EXPECT_EQ(Stats().Deathes, 2);
}

TEST_F(StatsTest, AContinuedGameHasTheSavedRecordWithItsDifficulty) {
    DataHandler::EnabledSaving = true;
    // Set before loading, so that the new record starts with Hard.
    GameConroller::SetCurrentDiffusity(ComplicationType::Hard);
    LoadRange();
    EXPECT_EQ(Stats().GameDiffusity, ComplicationType::Hard);
    Hold("Pistol");
    ThePlayer().UseOnce.Try();
    Hit(At<AI>("Placed"), true);
    // The hit before gives one and this kill with a gun in hand another, hence the 2 hits for a
    // single shot below.
    Kill(At<AI>("Placed"));
    ThePlayer().Death.Send();
    RunSeconds(0.5f);
    DataHandler& saves = At<DataHandler>("Services");
    saves.Autosave();
    RunFrames(8);
    // Copies, not references: the scene they are read from does not outlive the restart.
    const PlayerStats saved = Stats();
    const std::string slot = saves.Current.value().Name;

    Restart();
    GameConroller::SetIsNewGame(false);
    GameConroller::SetLoadSlotName(slot);
    // A different difficulty from the saved one, so that Hard can only have come from the file.
    GameConroller::SetCurrentDiffusity(ComplicationType::Easy);
    LoadScene(Range);
    RunFrames(8);
    const PlayerStats& loaded = Stats();
    // The clock goes on during the frames around saving and loading, so the time is compared
    // within a window and not exactly.
    EXPECT_GE(loaded.TimeInGame, saved.TimeInGame);
    EXPECT_LT(loaded.TimeInGame, saved.TimeInGame + 0.2f);
    EXPECT_EQ(loaded.ShootsMaked, 1);
    EXPECT_EQ(loaded.ShootsHitted, 2);
    EXPECT_EQ(loaded.MonstersKilled, 1);
    EXPECT_EQ(loaded.Deathes, 1);
    EXPECT_EQ(loaded.GameDiffusity, ComplicationType::Hard);
}

}  // namespace
}  // namespace hg
