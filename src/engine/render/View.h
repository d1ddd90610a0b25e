#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Matrix.h"
#include "engine/scene/Layers.h"

#include <array>

namespace hg {

/// What a camera sees in this frame, or a light that casts a shadow.
class View {
public:
    struct Lens {
        Vector2 HalfExtent{1.0f};  ///< Half the width and height of the view, one metre in front of the eye.
        float Near = 0.1f;
        float Far = 100.0f;
    };

    View() = default;
    View(Vector3 eye, Quaternion rotation, const Lens& lens);

    Vector3 Eye() const { return m_eye; }
    Quaternion Rotation() const { return m_rotation; }
    const Lens& GetLens() const { return m_lens; }
    const Matrix4& WorldToClip() const { return m_worldToClip; }

    /// From the eye to the nearest point of a box; 0 inside it.
    float DistanceTo(const Bounds& bounds) const { return Distance(m_eye, bounds.ClosestPoint(m_eye)); }

    /// Whether any of a box may show within `Reach`. It errs on the side of yes.
    bool Sees(const Bounds& bounds) const { return Sees(bounds, Reach); }
    bool Sees(Vector3 center, float radius) const { return Sees(center, radius, Reach); }

    /// The same within another distance from the eye.
    bool Sees(const Bounds& bounds, float reach) const;
    bool Sees(Vector3 center, float radius, float reach) const;

    float Reach = 0.0f;     ///< Metres from the eye beyond which nothing shows: the far plane, or the end of the fog.
    float FarReach = 0.0f;  ///< The same for what is seen from afar. It lies between `Reach` and the far plane.
    LayerMask Layers = LayerMask::Everything();
    bool IsForShadow = false;

private:
    Vector3 m_eye;
    Quaternion m_rotation;
    Lens m_lens;
    Matrix4 m_worldToClip;
    std::array<Vector3, 4> m_sides;  ///< The inward normals of the planes through the eye and the picture's edges.
};

}  // namespace hg
