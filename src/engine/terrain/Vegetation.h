#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/outdoors/Painter.h"
#include "engine/scene/Layers.h"
#include "engine/terrain/VegetationData.h"

namespace hg {

class Collider;

/// Shows a `VegetationData`, with the corner of its terrain at the object's position.
/// A `TrunkCollider` makes it solid.
///
/// No grass or undergrowth grows where fixed scenery covers the ground: under a floor, a low roof or a rock, or in a
/// prop that stands on it. This is settled once, when the scene has been built, from the colliders that are there
/// then. Trees are left where their maps put them, since their trunks are solid and part of the navigation mesh.
class Vegetation final : public Drawable {
public:
    static void Describe(Type<Vegetation>& type);

    void OnValidate() override;

    /// Empty when there is none.
    const Ref<VegetationData>& Data() const { return m_data; }

    /// The plants of one kind, by its index, that grow in this scene.
    const PlantGrid& Plants(std::size_t kind) const;

    Bounds WorldBounds() override;
    void Submit(DrawQueue& queue) override;
    void Draw(const gl::Program& program, int piece) override;

private:
    void LayOut();
    bool IsCover(const Collider& collider) const;
    void ClearBeneath(Vector3 a, Vector3 b, Vector3 c);

    Ref<VegetationData> m_data;
    LayerMask m_coverLayers = LayerMask::Of(Layer{});  ///< The layers whose scenery covers the ground.
    float m_coverHeight = 5.0f;  ///< Metres over a plant's foot past which scenery covers nothing; 0 turns it off.

    std::vector<PlantGrid> m_plants;     ///< Until it is laid out, those of the data grow.
    std::unique_ptr<Painter> m_painter;  ///< Made when first drawn.
};

}  // namespace hg
