#pragma once

#include "engine/physics/Collider.h"

namespace hg {

class VegetationData;

/// All the trunks of a `VegetationData` as one collider, with the corner of their terrain at the object.
/// It is not scaled.
class TrunkCollider final : public Collider {
public:
    static void Describe(Type<TrunkCollider>& type);

private:
    std::unique_ptr<Shape> MakeShape(Vector3 scale) const override;

    Ref<VegetationData> m_data;
};

}  // namespace hg
