#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "framework/core/sound/SoundPlayer.h"

namespace hg {

class BoxCollider;
class ItemPickup;

namespace Vexmark {

/// On request scatters pickups inside the box collider on its object. Those that nobody takes vanish after a while.
class ItemSpawner final : public Component {
public:
    enum class ItemSpawnSuccesion { InOrder, Random };

    struct ItemToSpawn {
        static void Describe(Type<ItemToSpawn>& type);

        Ref<hg::ItemPickup> ItemPickup;
        int Amount = 0;  ///< Counts only in order.
    };

    static void Describe(Type<ItemSpawner>& type);

    /// Spawns that many pickups, but no more than there are entries. A request that comes too soon is ignored.
    void SpawnItems(int maxSpawnCount);

    bool OneTimeSpawn = false;

private:
    using Templates = std::vector<Ref<ItemPickup>>;

    void OnStart() override;

    Templates ChooseInOrder(int max);
    Templates ChooseAtRandom(int max);
    Routine SpawnOneByOne(Templates pickups);
    void Spawn(const ItemPickup& original) const;

    ItemSpawnSuccesion m_SpawnType = ItemSpawnSuccesion::InOrder;
    std::vector<ItemToSpawn> m_ItemsToSpawn;
    Vector3 m_RandomRotation;  ///< The largest turn about each axis, either way.
    Ref<ParticleSystem> m_ParticleEffects;

    // Seconds.
    float m_CanSpawnDelay = 10.0f;
    float m_InitialItemSpawnDelay = 0.5f;
    float m_DelayBetweenItemSpawns = 0.1f;
    float m_ItemDestroyDelay = 15.0f;

    SoundPlayer m_StartSpawnAudio;
    SoundPlayer m_EndSpawnAudio;

    Ref<BoxCollider> m_Collider;
    Ref<AudioSource> m_AudioSource;
    int m_ItemsToSpawnCount = 0;
    float m_NextTimeCanSpawn = 0.0f;
    bool m_CanSpawn = true;
    float m_TimeBetweenSpawns = 0.0f;  ///< Seconds; the pause between two pickups, fixed before the first frame.
};

void Describe(EnumType<ItemSpawner::ItemSpawnSuccesion>& type);

}  // namespace Vexmark
}  // namespace hg
