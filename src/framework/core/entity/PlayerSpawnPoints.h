#pragma once

#include "engine/scene/SceneObject.h"

namespace hg {

/// Where the player comes back: at this object or at any active object below it.
class PlayerSpawnPoints final : public Component {
public:
    static void Describe(Type<PlayerSpawnPoints>& type);

    /// Just above the ground, if that lies within reach below the point. Zero before the component is created.
    Vector3 GetRandomSpawnPoint() const;
    Quaternion GetRandomRotation() const;

private:
    void OnCreate() override;

    float m_MaxVerticalRaycast = 2.0f;  ///< Metres.
    LayerMask m_GroundLayerMask;
    std::vector<Ref<Transform>> m_Spawnpoints;
};

}  // namespace hg
