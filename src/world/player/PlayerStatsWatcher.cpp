#include "world/player/PlayerStatsWatcher.h"

#include "engine/data/Type.h"
#include "engine/scene/Find.h"
#include "engine/time/Time.h"
#include "shell/game/GameConroller.h"
#include "world/monsters/ai/AI.h"
#include "world/monsters/ai/HollowgrinAI.h"
#include "world/monsters/body/HealthController.h"
#include "world/monsters/spawning/MonsterSpawn.h"
#include "world/monsters/spawning/PreparedMonsters.h"
#include "world/player/PlayerSystemCore.h"

namespace hg {

void PlayerStatsWatcher::Describe(Type<PlayerStatsWatcher>& type) {
    type.Base<PlayerComponent>();
    type.State("Current", &PlayerStatsWatcher::Current);
}

void PlayerStatsWatcher::OnCreate() {
    system = Object().Get<PlayerSystemCore>();
    hollowgrin = Find::First<HollowgrinAI>(Inactive::Include);
    monstersSpawner = Find::First<MonsterSpawn>();
    monstersPrepared = Find::First<PreparedMonsters>();
    Current.GameDiffusity = GameConroller::CurrentDiffusity();

    Player& player = *GetPlayer();
    player.Death.AddListener({this, [this] { ++Current.Deathes; }});
    // A held trigger succeeds once for every shot that it fires, as a single press does.
    player.UseOnce.AddListener({this, &PlayerStatsWatcher::OnShot});
    player.UseContinuously.AddListener({this, &PlayerStatsWatcher::OnShot});

    // The level may lack any of these; a part that is missing or gone is simply not heard.
    if (hollowgrin && hollowgrin->health)
        hollowgrin->health->OnDamage.AddListener({this, [this](const HealthEventData&) { OnMainMonsterDamaged(); }});
    if (monstersSpawner)
        monstersSpawner->OnMonsterSpawned.AddListener({this, &PlayerStatsWatcher::WatchMonster});
    if (monstersPrepared) {
        for (const Ref<AI>& monster : monstersPrepared->AllList)
            WatchMonster(monster);
    }
}

void PlayerStatsWatcher::OnFrame() {
    if (!GetPlayer()->LockedByGame.Get())
        Current.TimeInGame += Time::Delta();
}

// Read from the player's hands, so that a level without the game's player layer still counts.
bool PlayerStatsWatcher::CountedWeaponEquipped() const {
    return PlayerInventoryView::IsGun(GetPlayer()->EquippedItem.Get());
}

bool PlayerStatsWatcher::FlamethrowerEquipped() const {
    return PlayerInventoryView::IsFlamethrower(GetPlayer()->EquippedItem.Get());
}

void PlayerStatsWatcher::OnShot() {
    if (CountedWeaponEquipped())
        ++Current.ShootsMaked;
}

void PlayerStatsWatcher::OnMainMonsterDamaged() {
    if (CountedWeaponEquipped())
        ++Current.ShootsHitted;
}

void PlayerStatsWatcher::WatchMonster(const Ref<AI>& monster) {
    if (!monster || !monster->health)
        return;
    monster->health->OnDamage.AddListener({this, &PlayerStatsWatcher::OnMonsterDamaged});
    monster->health->OnDead.AddListener({this, [this, monster] { OnMonsterDead(monster); }});
}

void PlayerStatsWatcher::OnMonsterDamaged(const HealthEventData& data) {
    if (data.Source && data.Source.Get() == GetPlayer().Get() && !FlamethrowerEquipped())
        ++Current.ShootsHitted;
}

void PlayerStatsWatcher::OnMonsterDead(const Ref<AI>& monster) {
    // A monster left far behind vanishes through the same death, but nobody killed it.
    if (monster && monster->OverDeathDistance())
        return;
    if (CountedWeaponEquipped())
        ++Current.ShootsHitted;
    ++Current.MonstersKilled;
}

Task<> PlayerStatsWatcher::Save(SaveSlot slot) {
    Current.Save(slot.PlayerFilePath());
    co_return;
}

Task<> PlayerStatsWatcher::Load(SaveSlot slot) {
    Current.Load(slot.PlayerFilePath());
    co_return;
}

}  // namespace hg
