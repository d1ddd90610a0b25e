#pragma once

#include "engine/render/DrawQueue.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/outdoors/Painter.h"
#include "engine/terrain/Vegetation.h"

#include <deque>

namespace hg {

/// Draws the plants in view with one instanced call for each kind, level of detail and material.
class VegetationPainter final : public Painter {
public:
    explicit VegetationPainter(const Vegetation& vegetation);

    void Submit(Drawable& owner, DrawQueue& queue) override;
    void Draw(const gl::Program& program, int piece) const override;

private:
    /// The rows of its matrix.
    using Instance = std::array<Vector4, 3>;

    struct Sighting {
        float Distance = 0.0f;
        Plant Shown;  ///< In the world.
    };

    /// The instances of one mesh in one view.
    struct Batch {
        const PlantKind* Kind = nullptr;
        const hg::Mesh* Mesh = nullptr;
        gl::Buffer Instances{GL_ARRAY_BUFFER, GL_STREAM_DRAW};
        std::size_t Count = 0;
    };

    /// A shadow's view has batches of its own, since it may be collected before the camera's is drawn.
    enum Slot : std::size_t { Near, Far, Shadow, SlotCount };

    /// Fills `m_sightings`, nearest first.
    void Sight(std::size_t kindIndex, Vector3 corner, const View& view);
    void SubmitBatch(std::size_t batchIndex, std::span<const Sighting> sightings, Drawable& owner, DrawQueue& queue);

    const Vegetation& m_shown;
    const VegetationData& m_data;
    std::deque<Batch> m_batches;  ///< The slots of each kind in turn.
    std::vector<Sighting> m_sightings;
    std::vector<Instance> m_instances;
};

}  // namespace hg
