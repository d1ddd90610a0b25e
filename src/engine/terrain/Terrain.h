#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/outdoors/Painter.h"
#include "engine/terrain/TerrainData.h"

namespace hg {

/// Shows a `TerrainData`, with its lowest corner at the object's position. A `TerrainCollider` makes it solid.
class Terrain final : public Drawable {
public:
    static void Describe(Type<Terrain>& type);

    Terrain();

    /// A terrain without data shows nothing.
    Ref<TerrainData> GetData() const { return m_data; }

    Bounds WorldBounds() override;
    void Submit(DrawQueue& queue) override;
    void Draw(const gl::Program& program, int piece) override;

private:
    Ref<TerrainData> m_data;
    std::unique_ptr<Painter> m_painter;  ///< Made when first drawn.
};

}  // namespace hg
