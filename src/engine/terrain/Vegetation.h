#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/outdoors/Painter.h"
#include "engine/terrain/VegetationData.h"

namespace hg {

/// Shows a `VegetationData`, with the corner of its terrain at the object's position.
/// A `TrunkCollider` makes it solid.
class Vegetation final : public Drawable {
public:
    static void Describe(Type<Vegetation>& type);

    Bounds WorldBounds() override;
    void Submit(DrawQueue& queue) override;
    void Draw(const gl::Program& program, int piece) override;

private:
    Ref<VegetationData> m_data;
    std::unique_ptr<Painter> m_painter;  ///< Made when first drawn.
};

}  // namespace hg
