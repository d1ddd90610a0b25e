/*
 * Builds the sound source and the particles of an effect once, then replays them at each use. In
 * the surface pools, Init runs on the original and Play on the pooled objects.
 */
#include "framework/core/surfaces/SurfaceEffect.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Objects.h"

namespace hg {

void SurfaceEffect::Describe(Type<SurfaceEffect>& type) {
    type.Field("m_Audio", &SurfaceEffect::m_Audio);
    type.Field("m_Particles", &SurfaceEffect::m_Particles);
    type.Field("m_AudioSource", &SurfaceEffect::m_AudioSource);
    // Nothing calls Init on the pooled objects, so Play relies on this flag and the fields above
    // coming over from the original.
    type.Field("m_Initialized", &SurfaceEffect::m_Initialized);
}

void SurfaceEffect::Init(const SoundPlayer& audioEffect, const Ref<SceneObject>& visualEffect, bool spatializeAudio) {
    if (m_Initialized)
        return;
    m_Audio = audioEffect;
    m_AudioSource = Object().Add<AudioSource>();
    m_AudioSource->SetSpatialBlend(spatializeAudio ? 1.0f : 0.0f);

    Transform& place = GetTransform();
    if (visualEffect)
        Objects::Copy(*visualEffect, {.Parent = place, .Position = place.Position(), .Rotation = place.Rotation()});
    // Gathered only after the visual has been copied in under this object, or its particle systems
    // would be missed.
    m_Particles = Object().GetAllInChildren<ParticleSystem>();
    m_Initialized = true;
}

void SurfaceEffect::Play(float audioVolume) {
    if (!m_Initialized) {
        Log::Error("Trying to play a surface effect, but it's not initialized!");
        return;
    }
    m_Audio.Play(ItemSelection::Method::RandomExcludeLast, m_AudioSource, audioVolume);
    for (const Ref<ParticleSystem>& particles : m_Particles)
        particles->Play();
}

}  // namespace hg
