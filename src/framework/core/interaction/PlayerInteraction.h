#pragma once

#include "engine/scene/Layers.h"
#include "framework/core/entity/Player.h"

namespace hg {

class Camera;
class Collider;
class InteractiveObject;

/// Finds what the player looks at, publishes it as `Player::RaycastData`, and uses it while `WantsToInteract` is on.
class PlayerInteraction final : public PlayerComponent {
public:
    static void Describe(Type<PlayerInteraction>& type);

    /// A save slot is written over several frames, and a thing taken between the writing of the inventory and that of
    /// the world would be in neither. While suspended, the player starts no new interaction.
    static void SetSuspended(bool suspended) { s_isSuspended = suspended; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnWantsToInteractChanged(bool wantsToInteract);

    void LookAlongRay();
    void LookAround();
    bool IsInSight(const Collider& collider) const;
    void SetInView(Collider& collider);
    void ClearView();

    Ref<Camera> m_WorldCamera;
    float m_InteractionDistance = 2.0f;   ///< Metres.
    float m_MaxInteractionAngle = 30.0f;  ///< Degrees off the view, when looking around.
    bool m_InteractOnlyOne = true;  ///< One ray through the view's centre, instead of the best-aimed thing around.
    LayerMask m_LayerMask;

    static inline bool s_isSuspended = false;

    Ref<InteractiveObject> m_InteractedObject;
    std::vector<Ref<Collider>> m_CollidersInReach;  ///< Kept for its memory.
};

}  // namespace hg
