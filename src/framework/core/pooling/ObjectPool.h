#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/pooling/PoolableObject.h"

namespace hg {

/// Ready-made copies of one template, handed out and taken back instead of being created and destroyed.
/// Misuse is logged, and never thrown.
class ObjectPool {
public:
    /// Makes `minSize` copies under `parent`. `autoReleaseDelay` is in seconds of game time, or infinite for never.
    ObjectPool(std::string id, const Ref<SceneObject>& original, int minSize, int maxSize, bool autoShrink,
               float autoReleaseDelay, Transform& parent);

    const std::string& Id() const { return m_Id; }

    /// Activates a copy. A full pool hands out one that is still in use; only a pool of size 0 gives nothing.
    Ref<PoolableObject> GetObject();

    /// Giving back what is already back changes nothing.
    bool TryPoolObject(const Ref<PoolableObject>& object);

    /// Destroys a spare copy now and then, once the pool has been left alone for a minute.
    void Shrink();

private:
    bool CheckUsable() const;
    Ref<PoolableObject> MakeCopy();
    Ref<PoolableObject> TakeCopy();
    void ForgetDestroyed();

    Ref<SceneObject> m_Template;  ///< An inactive copy of the original.
    Ref<Transform> m_Parent;
    std::string m_Id;
    std::vector<Ref<PoolableObject>> m_AvailableObjects;
    std::vector<Ref<PoolableObject>> m_InUseObjects;
    int m_MinSize;
    int m_MaxSize;
    int m_CurrentSize = 0;
    bool m_Initialized = false;
    float m_LastObjectGetTime = 0.0f;
    bool m_AutoShrink;
    float m_NextShrinkTime = 0.0f;
    float m_AutoReleaseDelay;
};

}  // namespace hg
