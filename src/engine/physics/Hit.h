#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

namespace hg {

class Collider;
class RigidBody;

/// Where a cast, or a moving character, met a collider.
struct Hit {
    Ref<hg::Collider> Collider;
    Ref<RigidBody> Body;  ///< The body that the collider is part of; empty for scenery.
    Vector3 Point;        ///< On the collider's surface.
    Vector3 Normal;
    float Distance = 0.0f;   ///< How far the ray or the shape had travelled.
    int TriangleIndex = -1;  ///< Of the mesh of a `MeshCollider` that is not convex; otherwise -1.
};

}  // namespace hg
