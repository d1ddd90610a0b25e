/*
 * Connects a collider with the `Proxy` that stands for it in the physics world, and builds its
 * shape on request. The proxy appears at the first enabling and outlives later disabling, so
 * changes made earlier have nobody to tell, hence the null tests. `WorldBounds` and
 * `AppendTriangles` build a shape of their own and need no proxy.
 */
#include "engine/physics/Collider.h"

#include "engine/data/Type.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/world/Proxy.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace hg {

void Collider::Describe(Type<Collider>& type) {
    type.Priority(EnginePriority);
    type.Field("IsTrigger", &Collider::IsTrigger, &Collider::SetTrigger);
    type.Field("Friction", &Collider::m_friction);
    type.Field("Bounciness", &Collider::m_bounciness);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    // The value is stored in any case, but the proxy is renewed only if it differs.
    if (std::exchange(m_isTrigger, isTrigger) != isTrigger && m_proxy)
        m_proxy->Renew();
}

Ref<RigidBody> Collider::Body() const {
    return Object().GetInParents<RigidBody>();
}

Bounds Collider::WorldBounds() const {
    const std::unique_ptr<Shape> shape = MakePlacedShape();
    // Without a shape, this is a box of no size at the object's position.
    return shape ? shape->WorldBounds() : Bounds::FromCenter(GetTransform().Position(), {});
}

void Collider::AppendTriangles(std::vector<Vector3>& corners) const {
    if (const std::unique_ptr<Shape> shape = MakePlacedShape())
        shape->AppendTriangles(corners);
}

void Collider::OnEnable() {
    if (!m_proxy)
        m_proxy = std::make_unique<Proxy>(*this);
    m_proxy->Enable();
}

void Collider::OnDisable() {
    // Relies on `OnEnable` having run before, which made the proxy.
    m_proxy->Disable();
}

void Collider::OnLayerChanged() {
    if (m_proxy)
        m_proxy->Renew();
}

void Collider::Reshape() {
    if (m_proxy)
        m_proxy->DiscardShape();
}

std::unique_ptr<Shape> Collider::MakePlacedShape() const {
    const Pose& pose = GetTransform().WorldPose();
    // The scale goes into the making of the shape, and only position and rotation into its
    // placing.
    std::unique_ptr<Shape> shape = MakeShape(pose.Scale);
    if (shape)
        shape->Place(pose.Position, pose.Rotation);
    return shape;
}

}  // namespace hg
