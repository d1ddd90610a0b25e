#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Service.h"
#include "engine/render/Atmosphere.h"

#include <vector>

namespace hg {

class Camera;
class Drawable;
class DrawQueue;
class Light;
class PostProcessingVolume;

/// The running components that make up the picture. Each joins when it is enabled and leaves when it is disabled.
class RenderScene final : public Service<RenderScene> {
public:
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void InvalidateBounds(const Drawable& drawable);

    /// Fills a queue with what its view sees, in the order for drawing.
    void Collect(DrawQueue& queue);

    /// Fills a queue without culling.
    void CollectAll(DrawQueue& queue);

    // In the order in which they were enabled.
    std::vector<Camera*> Cameras;
    std::vector<Light*> Lights;
    std::vector<PostProcessingVolume*> Volumes;
    std::vector<Atmosphere*> Atmospheres;

    Atmosphere DefaultAtmosphere;

private:
    /// Culling runs through these side by side in memory, and touches only the drawables that pass.
    struct Place {
        hg::Bounds Bounds;
        Drawable* Owner = nullptr;
        bool IsStale = true;
    };

    std::vector<Place> m_places;
};

}  // namespace hg
