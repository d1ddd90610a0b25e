#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/shapes/MeshShape.h"
#include "engine/physics/world/ColliderIndex.h"
#include "engine/physics/world/ContactTracker.h"
#include "engine/physics/world/PhysicsSettings.h"
#include "engine/physics/world/Simulation.h"
#include "engine/physics/world/TriggerTracker.h"

namespace hg {

/// All that lies behind `Physics`, for the engine's physics components to reach.
struct PhysicsWorld {
    static PhysicsWorld& Get() { return *Physics::Instance().m_world; }

    PhysicsSettings Settings;
    MeshShapes Meshes;
    ColliderIndex Index;
    hg::Simulation Simulation{Settings, Index};
    ContactTracker Contacts;
    TriggerTracker Triggers{Settings, Index, Simulation.World()};
};

}  // namespace hg
