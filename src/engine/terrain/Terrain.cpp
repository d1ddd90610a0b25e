/*
 * Places a TerrainData in the scene and leaves the drawing to a painter. Submit makes the painter
 * on first use and Draw uses it unchecked, so Draw relies on an earlier Submit with data set.
 */
#include "engine/terrain/Terrain.h"

#include "engine/data/Type.h"

namespace hg {

void Terrain::Describe(Type<Terrain>& type) {
    type.Base<Drawable>();
    type.Field("Data", &Terrain::m_data);
}

Terrain::Terrain() {
    CastsShadow = false;
}

Bounds Terrain::WorldBounds() {
    const Vector3 corner = GetTransform().Position();
    return {corner, corner + (m_data ? m_data->Size() : Vector3())};
}

void Terrain::Submit(DrawQueue& queue) {
    if (!m_data)
        return;
    if (!m_painter)
        m_painter = Painter::Of(*m_data);
    m_painter->Submit(*this, queue);
}

void Terrain::Draw(const gl::Program& program, int piece) {
    m_painter->Draw(program, piece);
}

}  // namespace hg
