/*
 * Keeps a collider's shape, body and index entry in step with its transform. A change of transform
 * only marks the proxy stale in the index, and `Refresh` does the work later: it withdraws a proxy
 * whose scale or body has changed, then enters it afresh or moves it. `Withdraw` undoes `Enter`
 * and may be called on a proxy that is not in the world.
 */
#include "engine/physics/world/Proxy.h"

#include "engine/base/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <algorithm>
#include <utility>

namespace hg {
namespace {

/// Animation makes the scale of a bone flicker in its last digits, which is no reason for a new shape.
bool IsSameScale(Vector3 a, Vector3 b) {
    // Relative to the first scale: at (1, 1, 1) a difference up to about 0.0017 long counts as the
    // same.
    constexpr float Tolerance = 1e-3f;
    return LengthSquared(a - b) <= LengthSquared(a) * Tolerance * Tolerance;
}

}  // namespace

Proxy::Proxy(Collider& owner)
    : m_world(PhysicsWorld::Get()), m_owner(owner), m_isCharacter(dynamic_cast<CharacterController*>(&owner)) {}

void Proxy::Enable() {
    m_owner.GetTransform().AddWatcher(*this);
    Renew();
}

void Proxy::Disable() {
    m_owner.GetTransform().RemoveWatcher(*this);
    Withdraw();
}

void Proxy::Renew() {
    Withdraw();
    // Cleared so that `FindBody` asks the owner again, but only after `Withdraw`, whose waking
    // still uses it.
    m_body = nullptr;
    m_layer = m_owner.Object().GetLayer();
    if (m_owner.IsRunning())
        m_world.Index.MarkStale(*this);
}

void Proxy::DiscardShape() {
    // Withdrawing comes first, because waking the neighbours reads the bounds of the shape.
    Renew();
    m_shape.reset();
}

void Proxy::Refresh() {
    const Pose& pose = m_owner.GetTransform().WorldPose();
    if (!IsSameScale(m_pose.Scale, pose.Scale)) {
        Withdraw();
        m_shape.reset();
    } else if (m_isInWorld && FindBody() != m_body) {
        Withdraw();
    }

    if (!m_isInWorld)
        Enter(pose);
    else if (pose.Position != m_pose.Position || pose.Rotation != m_pose.Rotation)
        Move(pose);
}

bool Proxy::MayMeet(const Proxy& other) const {
    const bool areOne = this == &other || (m_body && m_body == other.m_body);
    // Asking one side's partners is enough as they are symmetric, but a collider may be ignored by
    // one side only.
    return !areOne && m_world.Settings.Partners(m_layer).Contains(other.m_layer) && !Shuns(other) &&
           !other.Shuns(*this);
}

Hit Proxy::ToHit(const Touch& touch) const {
    return {m_owner, m_body, touch.Point, touch.Normal, touch.Distance, touch.TriangleIndex};
}

void Proxy::OnTransformChanged() {
    m_world.Index.MarkStale(*this);
}

Ref<RigidBody> Proxy::FindBody() const {
    const bool isOwn = m_body && &m_body->Object() == &m_owner.Object();
    return isOwn ? m_body : m_owner.Body();
}

void Proxy::Enter(const Pose& pose) {
    if (!m_shape) {
        m_pose.Scale = pose.Scale;
        m_shape = m_owner.MakeShape(pose.Scale);
    }
    // Without a shape the proxy stays out, and the next refresh tries to make one again.
    if (!m_shape)
        return;

    m_shape->Solid().setUserPointer(this);
    m_shape->Place(pose.Position, pose.Rotation);
    // Keeps the scale at which the shape was made, so small changes add up until they exceed the
    // tolerance.
    m_pose = {pose.Position, pose.Rotation, m_pose.Scale};
    m_body = FindBody();
    m_partOf = IsTrigger() ? nullptr : DynamicBody::Of(m_body);
    if (m_partOf && !m_shape->Solid().isConvex()) {
        Log::Error("{}: only a convex collider can be part of a body that is not kinematic", m_owner.Location());
        m_partOf = nullptr;
    }
    m_isInWorld = true;
    if (m_partOf)
        m_partOf->AddPart(*this);
    m_world.Index.Insert(*this);
}

void Proxy::Move(const Pose& pose) {
    // What rested on it must not be left hanging in the air. The step sees to those at its new place.
    if (m_obstacle)
        m_world.Simulation.WakeAround(*this);

    m_shape->Place(pose.Position, pose.Rotation);
    m_pose = {pose.Position, pose.Rotation, m_pose.Scale};
    m_world.Index.Move(*this);
    if (m_partOf)
        m_partOf->CheckPlaceOf(*this);
    else if (m_obstacle)
        m_world.Simulation.GetObstacles().Move(*this);
}

void Proxy::Withdraw() {
    if (m_obstacle || m_partOf)
        m_world.Simulation.WakeAround(*this);
    if (m_obstacle)
        m_world.Simulation.GetObstacles().Dismiss(*this);
    // The pointer is already null when `RemovePart` runs.
    if (m_partOf)
        std::exchange(m_partOf, nullptr)->RemovePart(*this);
    m_world.Index.Forget(*this);
    m_isInWorld = false;
}

bool Proxy::Shuns(const Proxy& other) const {
    // A part does not meet the colliders of the body that its own body hangs from.
    if (m_partOf && other.m_body && m_partOf->HangsFrom == other.m_body)
        return true;
    return std::ranges::any_of(m_owner.m_ignored,
                               [&](const Ref<Collider>& each) { return each.Get() == &other.m_owner; });
}

}  // namespace hg
