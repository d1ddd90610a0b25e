/*
 * Describes surfaces to the data system and answers the questions by which a surface is
 * recognised: does it carry this tag, or this texture. OnLoaded turns the texture list into a set
 * of instance numbers, and HasTexture looks only at that set.
 */
#include "framework/core/surfaces/SurfaceInfo.h"

#include "engine/data/Type.h"

#include <algorithm>

namespace hg {

void Describe(EnumType<SurfaceEffects>& type) {
    type.Value("SoftFootstep", SurfaceEffects::SoftFootstep);
    type.Value("HardFootstep", SurfaceEffects::HardFootstep);
    type.Value("FallImpact", SurfaceEffects::FallImpact);
    type.Value("BulletHit", SurfaceEffects::BulletHit);
    type.Value("Slash", SurfaceEffects::Slash);
    type.Value("Stab", SurfaceEffects::Stab);
    type.Value("Hit", SurfaceEffects::Hit);
}

void SurfaceInfo::EffectPair::Describe(Type<EffectPair>& type) {
    type.Field("AudioEffect", &EffectPair::AudioEffect);
    type.Field("VisualEffect", &EffectPair::VisualEffect);
}

void SurfaceInfo::Describe(Type<SurfaceInfo>& type) {
    type.Field("RegisteredTextures", &SurfaceInfo::RegisteredTextures);
    type.Field("RegisterdTags", &SurfaceInfo::RegisterdTags);
    type.Field("SoftFootstepEffect", &SurfaceInfo::SoftFootstepEffect);
    type.Field("HardFootstepEffect", &SurfaceInfo::HardFootstepEffect);
    type.Field("FallImpactEffect", &SurfaceInfo::FallImpactEffect);
    type.Field("BulletHitEffect", &SurfaceInfo::BulletHitEffect);
    type.Field("SlashEffect", &SurfaceInfo::SlashEffect);
    type.Field("StabEffect", &SurfaceInfo::StabEffect);
}

void SurfaceInfo::OnLoaded() {
    for (const Ref<Texture>& texture : RegisteredTextures) {
        // Empty entries in the list are skipped. A texture added to RegisteredTextures after this
        // has run is not recognised until it runs again.
        if (texture)
            m_CachedTextures.insert(texture->InstanceNumber());
    }
}

std::unique_ptr<SurfaceInfo> SurfaceInfo::Clone() const {
    // The copy takes the filled texture set along, so it recognises textures without an OnLoaded
    // of its own.
    auto clone = std::make_unique<SurfaceInfo>(*this);
    // The name has to stay the same, because SurfaceManager matches the default surface and each
    // SurfaceIdentity by name.
    clone->Rename(std::string(Name()));
    return clone;
}

bool SurfaceInfo::HasTag(std::string_view tag) const {
    // The whole tag must match, upper and lower case included.
    return std::ranges::find(RegisterdTags, tag) != RegisterdTags.end();
}

void SurfaceIdentity::Describe(Type<SurfaceIdentity>& type) {
    type.Field("m_Surface", &SurfaceIdentity::m_Surface);
    type.Field("m_SurfaceTexture", &SurfaceIdentity::m_SurfaceTexture);
}

}  // namespace hg
