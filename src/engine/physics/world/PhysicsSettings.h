#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Layers.h"

#include <array>

namespace hg {

/// The contents of "settings/physics.json". A faulty file is a `DataError`.
class PhysicsSettings {
public:
    PhysicsSettings();

    Vector3 Gravity() const { return m_gravity; }

    /// The layers that `layer` collides with.
    LayerMask Partners(Layer layer) const { return m_partners[layer.Index]; }

private:
    void Separate(Layer layer, LayerMask others);

    Vector3 m_gravity;
    std::array<LayerMask, Layers::Count> m_partners;
};

}  // namespace hg
