#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Hit.h"
#include "engine/physics/shapes/Shape.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

#include <algorithm>

class btCollisionObject;
struct btDbvtNode;

namespace hg {

class DynamicBody;
struct PhysicsWorld;

/// A collider as the physics world knows it. Changes are only noted, and caught up with when somebody asks.
class Proxy final : public TransformWatcher {
public:
    explicit Proxy(Collider& owner);

    /// Null for a collider that is not running.
    static Proxy* Of(const Collider& collider) { return collider.IsRunning() ? collider.m_proxy.get() : nullptr; }

    void Enable();
    void Disable();

    /// Leaves the world, to enter it afresh at the next refresh: as a trigger, on another layer, in another body.
    void Renew();
    void DiscardShape();

    void Refresh();

    Collider& Owner() const { return m_owner; }
    bool IsInWorld() const { return m_isInWorld; }

    // These hold while it is in the world.
    const Shape& GetShape() const { return *m_shape; }
    Layer GetLayer() const { return m_layer; }
    const Ref<RigidBody>& Body() const { return m_body; }
    bool IsTrigger() const { return m_owner.m_isTrigger; }
    float Friction() const { return std::max(m_owner.m_friction, 0.0f); }
    float Bounciness() const { return m_owner.m_bounciness; }

    /// On a body, or a character.
    bool IsMobile() const { return m_isCharacter || m_body; }

    /// The simulated body that it is a solid part of, or null.
    DynamicBody* PartOf() const { return m_partOf; }

    /// Whether the layers, the bodies and the game allow the two to meet.
    bool MayMeet(const Proxy& other) const;

    Hit ToHit(const Touch& touch) const;

private:
    friend class ColliderIndex;
    friend class Obstacles;

    void OnTransformChanged() override;
    Ref<RigidBody> FindBody() const;
    void Enter(const Pose& pose);
    void Move(const Pose& pose);
    void Withdraw();
    bool Shuns(const Proxy& other) const;

    PhysicsWorld& m_world;
    Collider& m_owner;
    std::unique_ptr<Shape> m_shape;
    Pose m_pose;  ///< With the scale at which the shape was made.
    Ref<RigidBody> m_body;
    DynamicBody* m_partOf = nullptr;
    Layer m_layer;
    bool m_isCharacter;
    bool m_isInWorld = false;

    // Its places in the index and among the obstacles.
    btDbvtNode* m_leaf = nullptr;
    btDbvtNode* m_watchfulLeaf = nullptr;
    int m_staleSlot = -1;
    int m_changedSlot = -1;
    btCollisionObject* m_obstacle = nullptr;
};

}  // namespace hg
