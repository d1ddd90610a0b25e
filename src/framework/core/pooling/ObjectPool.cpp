/*
 * Keeps a limited stock of copies in two lists, spare and in use, and moves them between the
 * lists. m_CurrentSize counts both lists together, so whatever adds or drops an entry must adjust
 * it. Copies destroyed elsewhere stay listed until the next one is taken or shrinking reaches
 * them.
 */
#include "framework/core/pooling/ObjectPool.h"

#include "engine/base/Log.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "framework/core/pooling/PoolingManager.h"

#include <algorithm>

namespace hg {
namespace {

constexpr float IdleSecondsBeforeShrinking = 60.0f;
constexpr float SecondsBetweenShrinks = 0.5f;

}  // namespace

// m_MaxSize is computed from m_MinSize, so the header must declare them in that order. A minSize
// of -3 with a maxSize of -1 gives 0 for both. Without an original the pool stays uninitialized,
// and later requests are logged and refused.
ObjectPool::ObjectPool(std::string id, const Ref<SceneObject>& original, int minSize, int maxSize, bool autoShrink,
                       float autoReleaseDelay, Transform& parent)
    : m_Parent(parent),
      m_Id(std::move(id)),
      m_MinSize(std::max(minSize, 0)),
      m_MaxSize(std::max(maxSize, m_MinSize)),
      m_AutoShrink(autoShrink),
      m_AutoReleaseDelay(autoReleaseDelay) {
    if (!original) {
        Log::Error("You want to create an object pool for an object that is null!!");
        return;
    }
    m_Template = Objects::Copy(*original, {.Parent = m_Parent});
    m_Template->SetActive(false);

    m_AvailableObjects.reserve(m_MaxSize);
    m_InUseObjects.reserve(m_MaxSize);
    while (m_CurrentSize < m_MinSize)
        m_AvailableObjects.push_back(MakeCopy());
    m_Initialized = true;
}

Ref<PoolableObject> ObjectPool::GetObject() {
    const Ref<PoolableObject> object = CheckUsable() ? TakeCopy() : nullptr;
    if (!object)
        return nullptr;

    m_LastObjectGetTime = Time::Now();
    const Ref<PoolingManager> manager = PoolingManager::Instance();
    // A copy that is handed out while still in use may have a release queued from its earlier use,
    // which would take it from the new user too soon.
    manager->CancelObjectRelease(object);
    object->Object().SetActive(true);
    object->OnUse();
    if (IsFinite(m_AutoReleaseDelay))
        manager->QueueObjectRelease(object, m_AutoReleaseDelay);
    return object;
}

bool ObjectPool::TryPoolObject(const Ref<PoolableObject>& object) {
    if (!CheckUsable())
        return false;
    if (!object) {
        Log::Error("The object you want to pool is null!!");
        return false;
    }
    if (object->PoolId() != m_Id) {
        Log::Error("You want to put an object back in this pool, but it doesn't belong here!!");
        return false;
    }
    // Whatever isn't in use is already back. Adding it again would list it twice and let two users
    // get the same copy.
    if (std::erase(m_InUseObjects, object) == 0)
        return true;

    m_AvailableObjects.push_back(object);
    // Runs before the object is moved and switched off, so listeners still find it under the
    // parent it was used with.
    object->OnReleased();
    object->GetTransform().SetParent(m_Parent);
    object->Object().SetActive(false);
    return true;
}

void ObjectPool::Shrink() {
    const float now = Time::Now();
    const bool isIdle = now > m_LastObjectGetTime + IdleSecondsBeforeShrinking;
    // Only spare copies are held against m_MinSize. With 12 spares and a minimum of 10, two are
    // destroyed, at least half a second apart.
    if (!m_AutoShrink || !isIdle || now <= m_NextShrinkTime || std::ssize(m_AvailableObjects) <= m_MinSize)
        return;

    // The spare may be gone already; its entry is dropped and uncounted all the same.
    if (const Ref<PoolableObject> spare = m_AvailableObjects.back())
        spare->Object().Destroy();
    m_AvailableObjects.pop_back();
    --m_CurrentSize;
    m_NextShrinkTime = now + SecondsBetweenShrinks;
}

bool ObjectPool::CheckUsable() const {
    if (!m_Initialized)
        Log::Error("This pool can not be used, it's not initialized properly!");
    return m_Initialized;
}

Ref<PoolableObject> ObjectPool::MakeCopy() {
    const Ref<SceneObject> copy = Objects::Copy(*m_Template, {.Parent = m_Parent});
    Ref<PoolableObject> object = copy->Get<PoolableObject>();
    if (!object)
        object = copy->Add<PoolableObject>();
    object->Init(m_Id);
    ++m_CurrentSize;
    return object;
}

Ref<PoolableObject> ObjectPool::TakeCopy() {
    // Comes first because entries of destroyed copies could be handed out, or take up room below
    // m_MaxSize.
    ForgetDestroyed();
    if (!m_AvailableObjects.empty()) {
        m_InUseObjects.push_back(m_AvailableObjects.back());
        m_AvailableObjects.pop_back();
    } else if (m_CurrentSize < m_MaxSize) {
        m_InUseObjects.push_back(MakeCopy());
    } else if (!m_InUseObjects.empty()) {
        // Each branch leaves its choice at the back. Here A, B, C becomes C, B, A, and A is handed
        // out.
        std::swap(m_InUseObjects.front(), m_InUseObjects.back());
    }
    return m_InUseObjects.empty() ? nullptr : m_InUseObjects.back();
}

void ObjectPool::ForgetDestroyed() {
    // A copy that was put under another object is destroyed with it.
    const auto isGone = [](const Ref<PoolableObject>& object) { return !object; };
    m_CurrentSize -=
        static_cast<int>(std::erase_if(m_InUseObjects, isGone) + std::erase_if(m_AvailableObjects, isGone));
}

}  // namespace hg
