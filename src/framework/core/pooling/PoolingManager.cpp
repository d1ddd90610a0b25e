/*
 * Routes requests to pools by id and keeps a queue of timed releases. An object carries its pool's
 * id, so giving it back takes nothing but the object. A pool with a finite release delay queues
 * what it hands out, and each frame gives back at most one due object before the pools may shrink.
 */
#include "framework/core/pooling/PoolingManager.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <limits>

namespace hg {
namespace {

constexpr int TemplatePoolMinSize = 10;
constexpr int TemplatePoolMaxSize = 30;
constexpr float Never = std::numeric_limits<float>::infinity();

// Seconds by which a release makes way for another at the same instant.
constexpr float MinShift = 0.05f;
constexpr float MaxShift = 0.5f;

}  // namespace

ObjectPool& PoolingManager::CreatePool(const Ref<SceneObject>& original, int minSize, int maxSize, bool autoShrink,
                                       const std::string& poolId, float autoReleaseDelay) {
    // For a taken id nothing is built, so the new sizes and delay are ignored. The returned
    // reference holds while other pools are added, since a map doesn't move its elements.
    return m_Pools.try_emplace(poolId, poolId, original, minSize, maxSize, autoShrink, autoReleaseDelay, GetTransform())
        .first->second;
}

Ref<PoolableObject> PoolingManager::GetObject(std::string_view poolId) {
    const auto pool = m_Pools.find(poolId);
    return pool == m_Pools.end() ? nullptr : pool->second.GetObject();
}

Ref<PoolableObject> PoolingManager::GetObject(std::string_view poolId, Vector3 position, Quaternion rotation,
                                              const Ref<Transform>& parent) {
    const Ref<PoolableObject> object = GetObject(poolId);
    if (!object)
        return nullptr;
    object->GetTransform().SetPositionAndRotation(position, rotation);
    if (parent)
        object->GetTransform().SetParent(parent);
    return object;
}

Ref<PoolableObject> PoolingManager::GetObject(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation,
                                              const Ref<Transform>& parent) {
    if (!original)
        return nullptr;
    // The same original gives the same id, so later calls find the pool that the first one made.
    const std::string poolId = std::to_string(original->InstanceNumber());
    CreatePool(original, TemplatePoolMinSize, TemplatePoolMaxSize, true, poolId, Never);
    return GetObject(poolId, position, rotation, parent);
}

bool PoolingManager::ReleaseObject(const Ref<PoolableObject>& object) {
    if (!object)
        return false;
    const auto pool = m_Pools.find(object->PoolId());
    if (pool == m_Pools.end()) {
        Log::Error("key not found: {}", object->PoolId());
        return false;
    }
    return pool->second.TryPoolObject(object);
}

void PoolingManager::QueueObjectRelease(const Ref<PoolableObject>& object, float delay) {
    float time = Time::Now() + delay;
    // With a release already due at 12.0, another for 12.0 moves to between 12.05 and 12.5. Both
    // searches need the queue sorted by time, which inserting at the upper bound preserves.
    if (std::ranges::binary_search(m_ObjectsToRelease, time, {}, &Release::Time))
        time += Random::Range(MinShift, MaxShift);
    m_ObjectsToRelease.insert(std::ranges::upper_bound(m_ObjectsToRelease, time, {}, &Release::Time), {time, object});
}

void PoolingManager::CancelObjectRelease(const Ref<PoolableObject>& object) {
    std::erase_if(m_ObjectsToRelease, [&](const Release& release) { return release.Object == object; });
}

void PoolingManager::OnFrame() {
    ReleaseEarliestIfDue();
    for (auto& [id, pool] : m_Pools)
        pool.Shrink();
}

void PoolingManager::ReleaseEarliestIfDue() {
    if (m_ObjectsToRelease.empty() || Time::Now() <= m_ObjectsToRelease.front().Time)
        return;
    // Taken off the queue before the release, whose listeners may queue or cancel others and so
    // change the vector. If the object was destroyed meanwhile, ReleaseObject returns without
    // doing anything.
    const Ref<PoolableObject> object = m_ObjectsToRelease.front().Object;
    m_ObjectsToRelease.erase(m_ObjectsToRelease.begin());
    ReleaseObject(object);
}

}  // namespace hg
