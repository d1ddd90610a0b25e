/*
 * Drops copies of listed pickups at random places within a box collider's bounds. SpawnItems picks
 * the templates at once, in list order or at random, and hands them to the SpawnOneByOne routine,
 * which lets them out with pauses and plays a sound at either end. Each copy gets a delayed
 * destruction of its own. OnStart has to run first, since it finds the collider and sets the
 * pause.
 */
#include "framework/items/BoxSpawner.h"

#include "engine/data/Type.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/SimpleColliders.h"
#include "engine/scene/Objects.h"
#include "framework/items/ItemPickup.h"

namespace hg::Vexmark {
namespace {

Vector3 RandomBetween(Vector3 min, Vector3 max) {
    return {Random::Range(min.x, max.x), Random::Range(min.y, max.y), Random::Range(min.z, max.z)};
}

}  // namespace

void Describe(EnumType<ItemSpawner::ItemSpawnSuccesion>& type) {
    type.Value("InOrder", ItemSpawner::ItemSpawnSuccesion::InOrder);
    type.Value("Random", ItemSpawner::ItemSpawnSuccesion::Random);
}

void ItemSpawner::ItemToSpawn::Describe(Type<ItemToSpawn>& type) {
    type.Field("ItemPickup", &ItemToSpawn::ItemPickup);
    type.Field("Amount", &ItemToSpawn::Amount);
}

void ItemSpawner::Describe(Type<ItemSpawner>& type) {
    type.Field("OneTimeSpawn", &ItemSpawner::OneTimeSpawn);
    type.Field("m_SpawnType", &ItemSpawner::m_SpawnType);
    type.Field("m_ItemsToSpawn", &ItemSpawner::m_ItemsToSpawn);
    type.Field("m_RandomRotation", &ItemSpawner::m_RandomRotation);
    type.Field("m_ParticleEffects", &ItemSpawner::m_ParticleEffects);
    type.Field("m_CanSpawnDelay", &ItemSpawner::m_CanSpawnDelay);
    type.Field("m_InitialItemSpawnDelay", &ItemSpawner::m_InitialItemSpawnDelay);
    type.Field("m_DelayBetweenItemSpawns", &ItemSpawner::m_DelayBetweenItemSpawns);
    type.Field("m_ItemDestroyDelay", &ItemSpawner::m_ItemDestroyDelay);
    type.Field("m_StartSpawnAudio", &ItemSpawner::m_StartSpawnAudio);
    type.Field("m_EndSpawnAudio", &ItemSpawner::m_EndSpawnAudio);
    type.Operation("SpawnItems", &ItemSpawner::SpawnItems);
}

void ItemSpawner::SpawnItems(int maxSpawnCount) {
    // Calls during the cooldown or after a finished one-time spawn do nothing.
    if (Time::Now() <= m_NextTimeCanSpawn || !m_CanSpawn)
        return;
    m_NextTimeCanSpawn = Time::Now() + m_CanSpawnDelay;

    // The limit can't exceed the number of entries, which ChooseAtRandom relies on: with 4
    // entries, a request for 10 becomes 4 and -1 becomes 0.
    const int max = Clamp(maxSpawnCount, 0, static_cast<int>(m_ItemsToSpawn.size()));
    StartRoutine(SpawnOneByOne(m_SpawnType == ItemSpawnSuccesion::InOrder ? ChooseInOrder(max) : ChooseAtRandom(max)));
}

void ItemSpawner::OnStart() {
    m_Collider = Object().Get<BoxCollider>();
    m_AudioSource = Object().Get<AudioSource>();
    // Taken once at the start, so later changes to m_DelayBetweenItemSpawns have no effect.
    m_TimeBetweenSpawns = m_DelayBetweenItemSpawns;
}

ItemSpawner::Templates ItemSpawner::ChooseInOrder(int max) {
    Templates chosen;
    for (const ItemToSpawn& entry : m_ItemsToSpawn) {
        for (int i = 0; i < entry.Amount && m_ItemsToSpawnCount < max; ++i) {
            chosen.push_back(entry.ItemPickup);
            ++m_ItemsToSpawnCount;
        }
    }
    return chosen;
}

ItemSpawner::Templates ItemSpawner::ChooseAtRandom(int max) {
    Templates chosen;
    for (int i = 0; i < max; ++i) {
        ItemToSpawn& next = m_ItemsToSpawn.at(i);
        // Draws from the entries not yet taken, so none is picked twice: with 4 entries, i = 1
        // draws from 1 to 3. The swap reorders the list itself, and Amount plays no part.
        ItemToSpawn& drawn = m_ItemsToSpawn.at(Random::Range(i, static_cast<int>(m_ItemsToSpawn.size())));
        if (next.ItemPickup != drawn.ItemPickup)
            std::swap(next, drawn);
        chosen.push_back(next.ItemPickup);
    }
    return chosen;
}

// Takes the list by value, because the routine goes on after SpawnItems has returned.
Routine ItemSpawner::SpawnOneByOne(Templates pickups) {
    co_await Wait::Seconds(m_InitialItemSpawnDelay);
    m_StartSpawnAudio.Play(m_AudioSource);

    for (const Ref<ItemPickup>& pickup : pickups) {
        if (!pickup)
            continue;
        Spawn(*pickup);
        // The pause also follows the last pickup. With 1 s at first and 0.5 s between, three
        // pickups come at 1, 1.5 and 2 s, and the end sound at 2.5 s.
        co_await Wait::Seconds(m_TimeBetweenSpawns);
    }

    if (OneTimeSpawn)
        m_CanSpawn = false;
    m_ItemsToSpawnCount = 0;
    m_EndSpawnAudio.Play(m_AudioSource);
}

void ItemSpawner::Spawn(const ItemPickup& original) const {
    // A range of (10, 0, 90) turns x by -10 to 10 and z by -90 to 90, and leaves y alone.
    const Quaternion rotation = FromEuler(RandomBetween(-m_RandomRotation, m_RandomRotation));
    const Bounds box = m_Collider->WorldBounds();
    const CopyPlace place{.Position = RandomBetween(box.Min, box.Max), .Rotation = rotation};

    const Ref<ItemPickup> pickup = Objects::Copy(original, place);
    pickup->StartRoutine(pickup->C_DelayedDestroy(m_ItemDestroyDelay));
    if (m_ParticleEffects)
        Objects::Copy(*m_ParticleEffects, place);
}

}  // namespace hg::Vexmark
