#pragma once

#include "engine/physics/shapes/FacetedShape.h"

namespace hg {

class TerrainData;

class TerrainShape final : public FacetedShape {
public:
    /// The data must outlive the shape.
    explicit TerrainShape(const TerrainData& terrain);

private:
    void ForEachTriangle(const Bounds& bounds, Visitor visit) const override;

    const TerrainData& m_terrain;
};

}  // namespace hg
