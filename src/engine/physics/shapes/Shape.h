#pragma once

#include "engine/base/Rotation.h"
#include "engine/physics/shapes/Proximity.h"

#include <memory>
#include <vector>

class btCollisionShape;

namespace hg {

/// The form of a collider at one scale, and where it is. Its public calls speak of the world; a derived class works
/// in a space of its own, which is also that of its Bullet shape.
class Shape {
public:
    virtual ~Shape();

    /// Takes the pose of the collider's object.
    void Place(Vector3 position, Quaternion rotation);

    Vector3 Origin() const { return m_origin; }
    Quaternion Rotation() const { return m_rotation; }
    const Bounds& WorldBounds() const { return m_worldBounds; }
    const Bounds& LocalBounds() const { return m_localBounds; }
    btCollisionShape& Solid() const { return *m_solid; }

    /// A ball about the middle of a convex shape that fits inside it, in the shape's own space.
    virtual Capsule InnerBall() const;

    std::optional<Touch> FirstTouch(const Sweep& sweep) const;

    /// The deepest overlap with a capsule.
    std::optional<Touch> Overlap(const Capsule& capsule) const;

    void AppendTriangles(std::vector<Vector3>& corners) const;

protected:
    /// `offset` leads from the object to the shape's own origin.
    Shape(Vector3 offset, const Bounds& localBounds, std::unique_ptr<btCollisionShape> solid);

    virtual std::optional<Touch> LocalFirstTouch(const Sweep& sweep) const = 0;
    virtual std::optional<Touch> LocalOverlap(const Capsule& capsule) const = 0;
    virtual void AppendLocalTriangles(std::vector<Vector3>& corners) const = 0;

private:
    Capsule ToLocal(const Capsule& capsule) const;
    std::optional<Touch> ToWorld(std::optional<Touch> touch) const;

    Vector3 m_offset;
    Vector3 m_origin;
    Quaternion m_rotation;
    Bounds m_localBounds;
    Bounds m_worldBounds;
    std::unique_ptr<btCollisionShape> m_solid;
};

}  // namespace hg
