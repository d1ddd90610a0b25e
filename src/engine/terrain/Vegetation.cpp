#include "engine/terrain/Vegetation.h"

#include "engine/data/Type.h"

namespace hg {
namespace {

/// Metres that a plant may reach beyond its terrain.
constexpr float Overhang = 30.0f;

}  // namespace

void Vegetation::Describe(Type<Vegetation>& type) {
    type.Base<Drawable>();
    type.Field("Data", &Vegetation::m_data);
}

Bounds Vegetation::WorldBounds() {
    const Vector3 corner = GetTransform().Position();
    return {corner - Overhang, corner + (m_data ? m_data->Ground().Size() : Vector3()) + Overhang};
}

void Vegetation::Submit(DrawQueue& queue) {
    if (!m_data)
        return;
    if (!m_painter)
        m_painter = Painter::Of(*m_data);
    m_painter->Submit(*this, queue);
}

void Vegetation::Draw(const gl::Program& program, int piece) {
    m_painter->Draw(program, piece);
}

}  // namespace hg
