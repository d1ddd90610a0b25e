/*
 * Wakes and puts to sleep an effect, and lets the first of a chain of neighbours draw for the
 * others. Waking puts it on the shared list in `Effects`, whose update advances it and then
 * rebuilds the chains through `StandAlone`, `CanCarry` and `Carry`. `Submit` queues only the head
 * of a chain, with bounds that span its members, and `Draw` walks the chain to fill one shared set
 * of sprites. `Draw` needs the view that `Submit` stored, so `Submit` must come first.
 */
#include "engine/particles/Effect.h"

#include "engine/data/Type.h"
#include "engine/model/Texture.h"
#include "engine/particles/Effects.h"
#include "engine/render/DrawQueue.h"
#include "engine/scene/SceneObject.h"

namespace hg {
namespace {

/// Effects that share a draw call share its lamps and its place in the order, so they must be close.
constexpr float CarryDistance = 6.0f;

}  // namespace

void Effect::Describe(Type<Effect>& type) {
    type.Base<Drawable>();
    type.Field("Texture", &Effect::m_texture);
    type.Field("IsAdditive", &Effect::m_isAdditive);
}

Effect::Effect() {
    CastsShadow = false;
}

void Effect::Submit(DrawQueue& queue) {
    if (m_isCarried || queue.GetView().IsForShadow)
        return;
    m_view = &queue.GetView();
    const Material& material = Effects::Instance().MaterialFor(m_texture, m_isAdditive);
    queue.Add({.Owner = this, .Material = &material, .Bounds = m_bounds});
}

void Effect::Draw(const gl::Program&, int) {
    Effects& effects = Effects::Instance();
    effects.m_sprites.Begin(*m_view);
    for (Ref<Effect> effect = this; effect; effect = effect->m_nextCarried) {
        // The chain dates from the last update, so a member may have fallen asleep since.
        if (effect->m_isAwake)
            effect->AppendSprites(effects.m_sprites);
    }
    effects.m_buffers.Draw(effects.m_sprites.Vertices());
}

void Effect::OnValidate() {
    // Made now, so that the shader warm-up knows of it before it first shows.
    Effects::Instance().MaterialFor(m_texture, m_isAdditive);
}

void Effect::Wake() {
    if (m_isAwake || !IsRunning())
        return;
    m_isAwake = true;
    Effects::Instance().m_awake.push_back(this);
    Drawable::OnEnable();
}

void Effect::Sleep() {
    if (!m_isAwake)
        return;
    m_isAwake = false;
    std::erase(Effects::Instance().m_awake, this);
    Drawable::OnDisable();
}

void Effect::StandAlone() {
    m_nextCarried = nullptr;
    m_isCarried = false;
    m_bounds = Measure();
    InvalidateBounds();
}

bool Effect::CanCarry(const Effect& other) const {
    return m_texture == other.m_texture && m_isAdditive == other.m_isAdditive && MaxDistance == other.MaxDistance &&
           Object().GetLayer() == other.Object().GetLayer() &&
           Distance(m_bounds.Center(), other.m_bounds.Center()) < CarryDistance;
}

void Effect::Carry(Effect& other) {
    other.m_isCarried = true;
    // A newcomer goes in right behind the head, which saves a walk to the end: A that carries B
    // and then C reads A, C, B.
    other.m_nextCarried = m_nextCarried;
    m_nextCarried = other;
    m_bounds.Include(other.m_bounds);
}

}  // namespace hg
