/*
 * Runs the awake effects once per update and then groups those that can share a draw call. The
 * order matters, because the chains are built from bounds that are only right once every effect
 * has advanced. Materials are made on demand, one for each pair of texture and blending, and are
 * kept for later calls.
 */
#include "engine/particles/Effects.h"

#include "engine/model/Material.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Rain.h"
#include "engine/particles/RainSprites.h"
#include "engine/particles/Trail.h"
#include "engine/render/DrawQueue.h"
#include "engine/scene/ComponentType.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace hg {

Effects::Effects() = default;
Effects::~Effects() = default;

void Effects::SubmitSamples(DrawQueue& queue) {
    for (const std::unique_ptr<Material>& material : Instance().m_materials)
        queue.Add({.Material = material.get()});
}

void Effects::Update() {
    // From the back, because an effect that falls asleep takes itself off the list.
    for (std::size_t index = m_awake.size(); index-- > 0;)
        m_awake[index]->Advance(Time::Delta());
    ChainNeighbours();
}

// The first carrier that fits takes the effect, and its box grows with it. Take three small
// effects of one look at x = 0, 5 and 10: the second joins the first, which moves the centre to
// 2.5, so the third is 7.5 away and starts a chain of its own.
void Effects::ChainNeighbours() {
    m_carriers.clear();
    for (Effect* effect : m_awake) {
        effect->StandAlone();
        const auto carrier = std::ranges::find_if(m_carriers, [&](Effect* each) { return each->CanCarry(*effect); });
        if (carrier == m_carriers.end())
            m_carriers.push_back(effect);
        else
            (*carrier)->Carry(*effect);
    }
}

const Material& Effects::MaterialFor(const Ref<Texture>& texture, bool isAdditive) {
    const AlphaMode alpha = isAdditive ? AlphaMode::Additive : AlphaMode::Blend;
    for (const std::unique_ptr<Material>& material : m_materials) {
        if (material->MainTexture == texture && material->Alpha == alpha)
            return *material;
    }
    // Each material has its own allocation, so references handed out earlier stay valid when the
    // vector grows.
    Material& material = *m_materials.emplace_back(std::make_unique<Material>());
    material.Shader = Resources::Load<Shader>(isAdditive ? "shaders/glowing_sprite.json" : "shaders/sprite.json");
    material.MainTexture = texture;
    material.Alpha = alpha;
    material.IsDoubleSided = true;
    return material;
}

void RegisterParticleComponents() {
    ComponentTypes::Register<ParticleSystem, Trail, Rain, RainStreaks, RainSplashes, RainMist>();
}

}  // namespace hg
