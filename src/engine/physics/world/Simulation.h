#pragma once

#include "engine/physics/shapes/Proximity.h"
#include "engine/physics/world/DynamicBody.h"
#include "engine/physics/world/JointLink.h"
#include "engine/physics/world/Obstacles.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace hg {

class PhysicsSettings;

/// Bullet's world: the dynamic bodies, their joints and what they may bump into. While all sleep it costs nothing.
class Simulation {
public:
    Simulation(const PhysicsSettings& settings, const ColliderIndex& index);

    btDiscreteDynamicsWorld& World() { return m_world; }
    Obstacles& GetObstacles() { return m_obstacles; }

    void Add(DynamicBody& body);
    void Remove(DynamicBody& body);
    void Add(const RagdollJoint& joint);
    void Remove(const RagdollJoint& joint);

    /// Releases the joints that hold a body. They take hold again in the next step.
    void Unlink(const DynamicBody& body);

    /// Notes that some body needs looking at.
    void Stir() { m_isStirred = true; }
    bool IsStirred() const { return m_isStirred; }

    /// Wakes the bodies that a collider may be touching.
    void WakeAround(const Proxy& proxy);

    /// The same for each obstacle that has entered or moved.
    void WakeAroundChanges();

    /// The first thing on the way that would stop `part` and is not itself simulated.
    std::optional<Touch> FirstObstacleAlong(const Sweep& sweep, const Proxy& part) const;

    /// The index must have caught up.
    void Step();

    /// Sets the bodies' transforms to `fraction` of the way through the last step.
    void Show(float fraction);

private:
    void AdmitSurroundings(const DynamicBody& body);
    void SortParentsFirst();

    const PhysicsSettings& m_settings;
    const ColliderIndex& m_index;

    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};

    Obstacles m_obstacles{m_world};
    std::vector<DynamicBody*> m_bodies;
    std::vector<std::unique_ptr<JointLink>> m_links;
    bool m_isStirred = false;
};

}  // namespace hg
