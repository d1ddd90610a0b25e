#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/sound/SoundPlayer.h"

namespace hg {

class ParticleSystem;

/// The sound and the particles of one blow on one surface. It lives in a pool.
class SurfaceEffect final : public Component {
public:
    static void Describe(Type<SurfaceEffect>& type);

    /// Only the first call counts. `visualEffect` may be empty. A sound that is not spatialised is heard the same
    /// wherever it plays.
    void Init(const SoundPlayer& audioEffect, const Ref<SceneObject>& visualEffect, bool spatializeAudio);

    /// Before `Init` it logs an error and plays nothing.
    void Play(float audioVolume);

private:
    SoundPlayer m_Audio;
    std::vector<Ref<ParticleSystem>> m_Particles;
    Ref<AudioSource> m_AudioSource;
    bool m_Initialized = false;
};

}  // namespace hg
