#pragma once

#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/base/Service.h"
#include "engine/particles/Sprites.h"
#include "engine/render/outdoors/SpriteBuffers.h"

#include <memory>
#include <vector>

namespace hg {

class DrawQueue;
class Effect;
class Material;
class Texture;

/// Advances the effects that are awake, and holds what they share.
class Effects final : public Service<Effects> {
public:
    Effects();
    ~Effects();

    /// A generator unlike any handed out before, and the same in every run.
    static RandomGenerator NewGenerator() { return RandomGenerator(++Instance().m_lastSeed); }

    /// Adds an item without an owner for every look that has been loaded, awake or not, to warm up its shader.
    static void SubmitSamples(DrawQueue& queue);

    void Update();

private:
    friend class Effect;

    void ChainNeighbours();
    const Material& MaterialFor(const Ref<Texture>& texture, bool isAdditive);

    std::vector<Effect*> m_awake;
    std::vector<Effect*> m_carriers;
    std::vector<std::unique_ptr<Material>> m_materials;
    Sprites m_sprites;
    SpriteBuffers m_buffers;
    std::uint64_t m_lastSeed = 0;
};

void RegisterParticleComponents();

}  // namespace hg
