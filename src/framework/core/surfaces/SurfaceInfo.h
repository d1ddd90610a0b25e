#pragma once

#include "engine/model/Texture.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/sound/SoundPlayer.h"

#include <unordered_set>

namespace hg {

/// `Hit` has no effect on any surface.
enum class SurfaceEffects { SoftFootstep, HardFootstep, FallImpact, BulletHit, Slash, Stab, Hit };

void Describe(EnumType<SurfaceEffects>& type);

/// A kind of material: how it is recognised, and what is heard and seen when something strikes it.
class SurfaceInfo final : public Asset {
public:
    struct EffectPair {
        static void Describe(Type<EffectPair>& type);

        SoundPlayer AudioEffect;
        Ref<SceneObject> VisualEffect;  ///< A template with particle systems, facing out of the surface. May be empty.
    };

    static void Describe(Type<SurfaceInfo>& type);
    void OnLoaded() override;

    /// A copy of the same name.
    std::unique_ptr<SurfaceInfo> Clone() const;

    bool HasTag(std::string_view tag) const;
    bool HasTexture(const Texture& texture) const { return m_CachedTextures.contains(texture.InstanceNumber()); }

    std::vector<Ref<Texture>> RegisteredTextures;
    std::vector<std::string> RegisterdTags;

    EffectPair SoftFootstepEffect;
    EffectPair HardFootstepEffect;
    EffectPair FallImpactEffect;
    EffectPair BulletHitEffect;
    EffectPair SlashEffect;
    EffectPair StabEffect;

private:
    std::unordered_set<std::uint64_t> m_CachedTextures;  ///< Their instance numbers.
};

/// Fixes the surface of the colliders on its object, whatever they look like.
class SurfaceIdentity final : public Component {
public:
    static void Describe(Type<SurfaceIdentity>& type);

    Ref<SurfaceInfo> Surface() const { return m_Surface; }
    Ref<Texture> SurfaceTexture() const { return m_SurfaceTexture; }
    Ref<Texture> GetSurfaceTexture() const { return m_SurfaceTexture; }

private:
    Ref<SurfaceInfo> m_Surface;
    Ref<Texture> m_SurfaceTexture;  ///< Plays no part in finding the surface.
};

}  // namespace hg
