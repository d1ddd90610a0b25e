#pragma once

#include "framework/hud/frame/UserInterfaceBehaviour.h"

namespace hg {

class AudioSource;
class Image;

/// A screen effect and a Geiger counter that last as long as doses of radiation keep coming.
class RadiationDisplayer final : public HUD_DisplayerBehaviour {
public:
    static void Describe(Type<RadiationDisplayer>& type);

    /// Called with every dose.
    void UseEffect(bool withSound = false);

private:
    void OnFrame() override;

    Ref<Image> _effect;
    Ref<AudioSource> _sourceActive;  ///< A running loop, of which only the volume changes. It may be left out.
    float _delayAfterNotUse = 1.0f;  ///< Seconds.
    float lastTimeUse = 0.0f;
    bool SoundEnabled = false;
};

}  // namespace hg
