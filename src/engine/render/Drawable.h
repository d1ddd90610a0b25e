#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Transform.h"

namespace hg {

class DrawQueue;

namespace gl {
class Program;
}

/// The base of whatever shows in the world. While it runs it is culled by its bounds, and asked for its draws by each
/// view that may see it. A class that overrides `OnEnable` or `OnDisable` must call these too.
class Drawable : public Component, private TransformWatcher {
public:
    static void Describe(Type<Drawable>& type);

    /// A box around all of it, in the world. Culling asks again only after a move or `InvalidateBounds`.
    virtual Bounds WorldBounds() = 0;

    /// Adds an item for each draw call that the queue's view needs. It is never called without a GL context.
    virtual void Submit(DrawQueue& queue) = 0;

    /// Makes the draw call of an item. The program is in use, with the material and the lights set.
    virtual void Draw(const gl::Program& program, int piece) = 0;

    float MaxDistance = 0.0f;  ///< Metres beyond which it is not drawn, scaled by the quality level; 0 for no limit.
    bool CastsShadow = true;

    /// For a landmark: it is drawn past the end of the fog, its lamps shine through it, and what rises above the
    /// forest's crowns stands out against the sky. Each one costs its draws at any distance, so keep them few.
    bool SeenFromAfar = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Says that the bounds have changed. Calling it from `WorldBounds` has them asked for in every frame.
    void InvalidateBounds();

private:
    friend class RenderScene;

    static constexpr std::size_t NoPlace = ~std::size_t{0};

    void OnTransformChanged() override { InvalidateBounds(); }

    std::size_t m_placeIndex = NoPlace;
};

}  // namespace hg
