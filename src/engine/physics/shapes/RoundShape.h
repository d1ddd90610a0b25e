#pragma once

#include "engine/physics/shapes/Shape.h"

namespace hg {

/// A sphere or a capsule.
class RoundShape final : public Shape {
public:
    /// The core reaches `halfLength` to either side of the centre, along axis 0, 1 or 2.
    RoundShape(Vector3 center, float radius, float halfLength = 0.0f, int axis = 1);

    Capsule WorldCapsule() const;

private:
    std::optional<Touch> LocalFirstTouch(const Sweep& sweep) const override;
    std::optional<Touch> LocalOverlap(const Capsule& capsule) const override;
    void AppendLocalTriangles(std::vector<Vector3>& corners) const override;

    Capsule m_capsule;
    int m_axis;
};

}  // namespace hg
