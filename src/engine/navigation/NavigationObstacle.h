#pragma once

#include "engine/scene/Transform.h"

namespace hg {

struct Footprint;

/// A box that is cut out of the navigation mesh while it is enabled and active. It follows its object's pose and
/// scale. Colliders on and below its object are left out of the bake.
class NavigationObstacle final : public Component, private TransformWatcher {
public:
    static void Describe(Type<NavigationObstacle>& type);

    /// The upright box that holds it as it stands now.
    Footprint GetFootprint() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTransformChanged() override;

    Vector3 m_center;
    Vector3 m_size{1.0f};
};

}  // namespace hg
