#pragma once

#include "engine/physics/Collider.h"

namespace hg {

class TerrainData;

/// The surface of a terrain whose corner lies at the object. It is not scaled.
class TerrainCollider final : public Collider {
public:
    static void Describe(Type<TerrainCollider>& type);

    const Ref<TerrainData>& GetData() const { return m_data; }

private:
    std::unique_ptr<Shape> MakeShape(Vector3 scale) const override;

    Ref<TerrainData> m_data;
};

}  // namespace hg
