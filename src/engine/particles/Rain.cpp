/*
 * Ties the main camera's surroundings and the rain's strength to the volume of the sound loops. In
 * each late frame with rain, `FollowCamera` has the cover measured around the eye and eases the
 * shelter value, which `MixLoops` then turns into loudness. `MixLoops` runs at strength 0 too,
 * since that is what silences the loops.
 */
#include "engine/particles/Rain.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace hg {
namespace {

constexpr float ShelterSeconds = 0.6f;

}  // namespace

void RainLoop::Describe(Type<RainLoop>& type) {
    type.Field("Source", &RainLoop::Source);
    type.Field("Volume", &RainLoop::Volume);
}

void Rain::Describe(Type<Rain>& type) {
    type.Priority(EnginePriority);
    type.Field("Intensity", &Rain::Intensity, &Rain::SetIntensity);
    type.Field("IsMuted", &Rain::m_isMuted);
    type.Field("CoverLayers", &Rain::m_coverLayers);
    type.Field("Loops", &Rain::m_loops);
    type.Field("ShelteredVolume", &Rain::m_shelteredVolume);
}

void Rain::SetIntensity(float intensity) {
    m_intensity = std::isnan(intensity) ? 0.0f : Clamp01(intensity);
}

void Rain::OnLateFrame() {
    if (Strength() > 0.0f)
        FollowCamera();
    MixLoops();
}

void Rain::FollowCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Vector3 eye = camera->GetTransform().Position();
    m_cover.Follow(eye, m_coverLayers);
    // A spot that is not yet measured has its landing height at infinity, and so counts as
    // covered.
    const bool isCovered = m_cover.LandingHeight(eye) > eye.y;
    m_shelter = MoveTowards(m_shelter, isCovered ? 1.0f : 0.0f, Time::UnscaledDelta() / ShelterSeconds);
}

void Rain::MixLoops() const {
    const float strength = Strength();
    // Halfway into shelter, a sheltered volume of 0.45 gives 0.725. Strength 0 means silence, even
    // if a loop's curve is above 0 there.
    const float loudness = strength > 0.0f ? Lerp(1.0f, m_shelteredVolume, m_shelter) : 0.0f;
    for (const RainLoop& loop : m_loops) {
        if (loop.Source)
            loop.Source->SetVolume(loop.Volume.Evaluate(strength) * loudness);
    }
}

}  // namespace hg
