/*
 * Creates audio sources, plays sounds on a shared one and runs volume fades as routines. One
 * handle is kept for each fading source, so that a new fade stops the old one instead of both
 * pulling at the same volume.
 */
#include "framework/core/sound/AudioUtils.h"

#include "engine/data/Type.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"

namespace hg {
namespace {

constexpr float CloseEnough = 0.01f;

}  // namespace

void AudioUtils::Describe(Type<AudioUtils>& type) {
    type.Field("m_2DAudioSource", &AudioUtils::m_2DAudioSource);
}

AudioSource& AudioUtils::CreateAudioSource(std::string name, const Ref<Transform>& parent, Vector3 localPosition,
                                           bool is2D, float startVolume, float minDistance) {
    SceneObject& object = Objects::Create(std::move(name), parent);
    object.GetTransform().SetLocalPosition(localPosition);

    AudioSource& source = object.Add<AudioSource>();
    source.SetVolume(startVolume);
    source.SetSpatialBlend(is2D ? 0.0f : 1.0f);
    source.SetMinDistance(minDistance);
    return source;
}

void AudioUtils::Play2D(const Ref<AudioClip>& clip, float volume) const {
    if (m_2DAudioSource)
        m_2DAudioSource->PlayOneShot(clip, volume);
}

void AudioUtils::LerpVolumeOverTime(AudioSource& audioSource, float targetVolume, float speed) {
    // Drops the handles of finished fades, or the map would grow with each source that was ever
    // faded.
    std::erase_if(m_LevelSetters, [](const auto& entry) { return !entry.second.IsRunning(); });
    RoutineHandle& fade = m_LevelSetters[audioSource.InstanceNumber()];
    fade.Stop();
    fade = StartRoutine(FadeVolume(audioSource, targetVolume, speed));
}

Routine AudioUtils::FadeVolume(Ref<AudioSource> audioSource, float targetVolume, float speed) {
    // The source is tested again after each wait, as it may be destroyed during the fade.
    while (audioSource && std::abs(audioSource->Volume() - targetVolume) > CloseEnough) {
        // At a speed of 2, a frame of 0.02 seconds moves the volume by at most 0.04.
        audioSource->SetVolume(MoveTowards(audioSource->Volume(), targetVolume, Time::Delta() * speed));
        co_await Wait::NextFrame();
    }
    if (audioSource && audioSource->Volume() == 0.0f)
        audioSource->Stop();
}

}  // namespace hg
