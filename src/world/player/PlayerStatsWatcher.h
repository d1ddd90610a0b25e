#pragma once

#include "framework/core/entity/Player.h"
#include "shell/game/PlayerStats.h"
#include "shell/saves/SaveSlot.h"

namespace hg {

class AI;
class HollowgrinAI;
class MonsterSpawn;
class PlayerSystemCore;
class PreparedMonsters;
struct HealthEventData;

/// Counts what the win screen shows: play time, shots, hits, kills and deaths. It hears the player and the monsters'
/// health directly, and saves the record with the player.
class PlayerStatsWatcher final : public PlayerComponent, public ISavable, public IStatsKeeper {
public:
    static void Describe(Type<PlayerStatsWatcher>& type);

    const PlayerStats& GetStats() const override { return Current; }

    Task<> Save(SaveSlot slot) override;
    /// Takes the whole record from the slot, the difficulty included.
    Task<> Load(SaveSlot slot) override;

    PlayerStats Current;

private:
    void OnCreate() override;
    void OnFrame() override;

    /// A handgun, an assault rifle or a double shotgun is in hand.
    bool CountedWeaponEquipped() const;
    bool FlamethrowerEquipped() const;
    void OnShot();
    void OnMainMonsterDamaged();
    void WatchMonster(const Ref<AI>& monster);
    void OnMonsterDamaged(const HealthEventData& data);
    void OnMonsterDead(const Ref<AI>& monster);

    Ref<HollowgrinAI> hollowgrin;  ///< The main monster, which is never counted as a kill here.
    Ref<PlayerSystemCore> system;
    Ref<MonsterSpawn> monstersSpawner;
    Ref<PreparedMonsters> monstersPrepared;
};

}  // namespace hg
