/*
 * Makes a collider's shape straight from terrain data, leaving the scale out.
 */
#include "engine/physics/TerrainCollider.h"

#include "engine/data/Type.h"
#include "engine/physics/shapes/TerrainShape.h"
#include "engine/terrain/TerrainData.h"

namespace hg {

void TerrainCollider::Describe(Type<TerrainCollider>& type) {
    type.Base<Collider>();
    type.Field("Data", &TerrainCollider::m_data);
}

std::unique_ptr<Shape> TerrainCollider::MakeShape(Vector3 /*scale*/) const {
    // Without data there is no shape, and callers get null.
    return m_data ? std::make_unique<TerrainShape>(*m_data) : nullptr;
}

}  // namespace hg
