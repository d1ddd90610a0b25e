/*
 * Keeps an image and a sound alive for a short time after each call of UseEffect, and lets OnFrame
 * end both once the calls stop.
 */
#include "framework/hud/displays/RadiationDisplayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace hg {
namespace {

// Silence to full volume takes seven frames: six reach 0.9, the seventh stops at 1.
constexpr float VolumeStepPerFrame = 0.15f;

}  // namespace

void RadiationDisplayer::Describe(Type<RadiationDisplayer>& type) {
    type.Field("_effect", &RadiationDisplayer::_effect);
    type.Field("_sourceActive", &RadiationDisplayer::_sourceActive);
    type.Field("_delayAfterNotUse", &RadiationDisplayer::_delayAfterNotUse);
    type.State("SoundEnabled", &RadiationDisplayer::SoundEnabled);
    type.Operation("UseEffect", &RadiationDisplayer::UseEffect);
}

void RadiationDisplayer::UseEffect(bool withSound) {
    _effect->SetEnabled(true);
    lastTimeUse = Time::Now();
    SoundEnabled = withSound;
}

void RadiationDisplayer::OnFrame() {
    // Zero means not used yet; without this check the effect could stay on during the first
    // second.
    if (lastTimeUse == 0.0f || Time::Now() - lastTimeUse > _delayAfterNotUse) {
        _effect->SetEnabled(false);
        SoundEnabled = false;
    }
    if (_sourceActive)
        _sourceActive->SetVolume(MoveTowards(_sourceActive->Volume(), SoundEnabled ? 1.0f : 0.0f, VolumeStepPerFrame));
}

}  // namespace hg
