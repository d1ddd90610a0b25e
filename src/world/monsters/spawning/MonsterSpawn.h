#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Hook.h"
#include "shell/game/Difficulty.h"
#include "shell/saves/SaveSlot.h"

#include <string>
#include <vector>

namespace hg {

class AI;
class Camera;

/// Keeps a number of ordinary monsters alive around the player, and tries to replace each one that dies or despawns.
class MonsterSpawn final : public Component, public ISavable, public IComplicationReciever {
public:
    struct MonsterInfo {
        static void Describe(Type<MonsterInfo>& type);

        std::string MonsterTag;
        Ref<AI> Template;  ///< An inactive monster in the scene, so that it knows the player and the difficulty.
    };

    struct SpawnPointGroup {
        static void Describe(Type<SpawnPointGroup>& type);

        /// A random point strictly between the two distances from the camera; empty when there is none.
        Ref<Transform> SelectPoint(const Camera& camera, float min, float max) const;

        Ref<Transform> pointsParent;
    };

    struct MonsterData {
        void SetupPosition(Vector3 position);
        Vector3 GetPosition() const { return {monsterPositionX, monsterPositionY, monsterPositionZ}; }

        std::string monsterTag;
        float monsterHealth = 0.0f;
        float monsterPositionX = 0.0f;
        float monsterPositionY = 0.0f;
        float monsterPositionZ = 0.0f;
    };

    struct MonstersHandler {
        std::vector<MonsterData> monsters;
    };

    static void Describe(Type<MonsterSpawn>& type);

    /// One try for each free place.
    void InitStartMonster();
    void TrySpawnRandomMonster();
    void TrySpawnMonster(const std::string& tag) { SpawnMonster(tag); }
    /// False for an unknown tag, a full roster, or when no point is at the right distance.
    bool SpawnMonster(const std::string& tag);
    Ref<Transform> GetPointFromGroup() const;

    Ref<AI> InstantiateNew(const AI& original, const Transform& point);
    Ref<AI> InstantiateNew(const AI& original, Vector3 position);
    /// Empty for an unknown tag.
    Ref<AI> InstantiateNew(std::string_view tag, Vector3 position);

    /// A difficulty without a row leaves the count as it is.
    void SetupComplication(ComplicationType diffusity) override;
    MonstersHandler BuildFromCurrent() const;
    Task<> Save(SaveSlot slot) override;
    Task<> Load(SaveSlot slot) override;

    std::vector<Ref<AI>> CurrentMonsters;  ///< The living ones, oldest first.
    Hook<Ref<AI>> OnMonsterSpawned;

private:
    void OnStart() override;
    void OnMonsterDead() { TrySpawnRandomMonster(); }
    Ref<AI> FindTemplate(std::string_view tag) const;
    int FreePlaces() const { return maxMonstersCount - static_cast<int>(CurrentMonsters.size()); }
    void DestroyCurrent();
    void Restore(int index, const SaveSlot::Path& file);

    Ref<Transform> monstersGroupParent;
    Ref<Camera> playerCamera;
    std::vector<MonsterInfo> monsters;
    SpawnPointGroup spawnGroup;
    int maxMonstersCount = 5;
    ChangableValue monsterCounting;
    Vector2 successDistance{5.0f, 15.0f};  ///< Metres from the camera between which a point must lie.
    bool SpawnAtStart = false;             ///< In a new game.
};

}  // namespace hg
