/*
 * Lends Bullet a static collision object for each proxy that is admitted, and takes it back when
 * the proxy is dismissed. The object's user pointer and the proxy's `m_obstacle` refer to each
 * other, so `Move` and `Dismiss` need a proxy that was admitted before.
 */
#include "engine/physics/world/Obstacles.h"

#include "engine/physics/world/ColliderIndex.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace hg {

Obstacles::Obstacles(btCollisionWorld& world) : m_world(world) {}

Obstacles::~Obstacles() = default;

void Obstacles::Admit(Proxy& proxy) {
    if (proxy.m_obstacle)
        return;
    const Shape& shape = proxy.GetShape();
    btCollisionObject& object = *m_objects.emplace_back(std::make_unique<btCollisionObject>());
    object.setUserPointer(&proxy);
    // Bullet keeps only a pointer, so the proxy must be dismissed before its shape is destroyed.
    object.setCollisionShape(&shape.Solid());
    object.setWorldTransform(ToBullet(shape.Origin(), shape.Rotation()));
    object.setActivationState(ISLAND_SLEEPING);

    // Bullet multiplies the values of both sides.
    object.setFriction(std::sqrt(proxy.Friction()));
    object.setRestitution(1.0f);

    m_world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
    proxy.m_obstacle = &object;
}

void Obstacles::Move(const Proxy& proxy) {
    proxy.m_obstacle->setWorldTransform(ToBullet(proxy.GetShape().Origin(), proxy.GetShape().Rotation()));
    m_world.updateSingleAabb(proxy.m_obstacle);
}

void Obstacles::Dismiss(Proxy& proxy) {
    // The object must leave the world before `erase_if` destroys it.
    m_world.removeCollisionObject(proxy.m_obstacle);
    std::erase_if(m_objects, [&](const auto& object) { return object.get() == proxy.m_obstacle; });
    proxy.m_obstacle = nullptr;
}

void Obstacles::Weed(const ColliderIndex& index) {
    if (m_objects.empty())
        return;
    // Looks at one object per call. With three objects and a turn of 0 the indices are 1, 2, 0.
    Proxy& proxy = *static_cast<Proxy*>(m_objects[++m_turn % m_objects.size()]->getUserPointer());
    bool isNeeded = false;
    index.ForEachWatchfulIn(Grown(proxy.GetShape().WorldBounds(), Reach),
                            [&](const Proxy& other) { isNeeded |= other.PartOf() != nullptr; });
    if (!isNeeded)
        Dismiss(proxy);
}

}  // namespace hg
