#pragma once

#include "framework/core/game/Singleton.h"
#include "framework/core/pooling/ObjectPool.h"

#include <map>

namespace hg {

/// Owns the scene's pools by id, and gives objects back to them when their time is up.
class PoolingManager final : public Singleton<PoolingManager> {
public:
    /// When the id is taken, that pool is returned as it is.
    ObjectPool& CreatePool(const Ref<SceneObject>& original, int minSize, int maxSize, bool autoShrink,
                           const std::string& poolId, float autoReleaseDelay);

    /// Empty when there is no such pool. Without a `parent` the object stays under the one it has.
    Ref<PoolableObject> GetObject(std::string_view poolId);
    Ref<PoolableObject> GetObject(std::string_view poolId, Vector3 position, Quaternion rotation,
                                  const Ref<Transform>& parent = nullptr);

    /// From the template's own pool, which is made on first use and releases nothing by itself.
    Ref<PoolableObject> GetObject(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation,
                                  const Ref<Transform>& parent = nullptr);

    bool ReleaseObject(const Ref<PoolableObject>& object);

    /// `delay` is in seconds of game time. One object is released in a frame, so it may take a little longer.
    void QueueObjectRelease(const Ref<PoolableObject>& object, float delay);
    void CancelObjectRelease(const Ref<PoolableObject>& object);

private:
    struct Release {
        float Time = 0.0f;
        Ref<PoolableObject> Object;
    };

    void OnFrame() override;
    void ReleaseEarliestIfDue();

    std::map<std::string, ObjectPool, std::less<>> m_Pools;
    std::vector<Release> m_ObjectsToRelease;  ///< Earliest first.
};

}  // namespace hg
