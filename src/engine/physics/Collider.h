#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace hg {

class Proxy;
class RigidBody;
class Shape;

/// A shape that casts hit and bodies bump into. It follows its object's pose, scale and layer.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    /// A trigger stops nothing, and reports what enters it to an `ITriggerListener`.
    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger);

    /// The nearest body on its object or above it; empty for scenery.
    Ref<RigidBody> Body() const;

    /// Like `AppendTriangles`, it also works on an object that is inactive or only built.
    Bounds WorldBounds() const;

    /// Appends its surface in world space: three corners a triangle, with `Cross(b - a, c - a)` pointing outward.
    void AppendTriangles(std::vector<Vector3>& corners) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

protected:
    /// Metres, or the like factor of a scale. A shape is never thinner, so that it always has a surface.
    static constexpr float LeastMeasure = 1e-4f;

    /// To be called when anything that `MakeShape` reads has changed.
    void Reshape();

private:
    friend class Physics;
    friend class Proxy;

    /// Null when there is nothing to collide with.
    virtual std::unique_ptr<Shape> MakeShape(Vector3 scale) const = 0;
    std::unique_ptr<Shape> MakePlacedShape() const;

    bool m_isTrigger = false;
    float m_friction = 0.6f;    ///< Two that touch use the geometric mean.
    float m_bounciness = 0.0f;  ///< The share of its speed that a body keeps when it rebounds from scenery.
    std::vector<Ref<Collider>> m_ignored;
    std::unique_ptr<Proxy> m_proxy;  ///< Made when first enabled.
};

}  // namespace hg
