#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundDevice.h"
#include "engine/data/DataFiles.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace hg {
namespace {

constexpr std::string_view MixerPath = "settings/mixer.json";
constexpr std::size_t ExpectedSounds = 256;

/// A sound below this is not worth a voice, nor decoding.
constexpr float AudibleGain = 0.0011f;

/// A sound that has a voice keeps it against a slightly louder one, so that the two do not take turns.
constexpr float IncumbentAdvantage = 1.2f;

/// The part of the greatest distance at which a sound begins to fade out.
constexpr float FadeOutStart = 0.7f;

float Attenuation(const AudioSource& source, float distance) {
    if (distance <= source.MinDistance())
        return 1.0f;
    const float fade = InverseLerp(source.MaxDistance(), source.MaxDistance() * FadeOutStart, distance);
    return source.MinDistance() / distance * fade;
}

float ClaimToVoice(const Sound& sound) {
    return sound.Lease ? sound.Gain * IncumbentAdvantage : sound.Gain;
}

void MoveOn(Sound& sound, float seconds) {
    if (sound.IsPaused)
        return;
    sound.Time += seconds * sound.Pitch();
    if (sound.IsLooping())
        sound.Time = std::fmod(sound.Time, sound.Clip->Length());
}

bool HasEnded(const Sound& sound) {
    return sound.Time >= sound.Clip->Length();
}

}  // namespace

Audio::Audio(AudioOutput output) : m_device(SoundDevice::Open(output, VoiceCount)) {
    m_sounds.reserve(ExpectedSounds);
    if (DataFiles::Exists(MixerPath))
        m_defaultGroup = Resources::Load<AudioMixer>(MixerPath)->DefaultGroup();
}

Audio::~Audio() = default;

void Audio::SetMasterVolume(float volume) {
    if (IsFinite(volume))
        Instance().m_masterVolume = Clamp01(volume);
}

void Audio::PlayAt(const Ref<AudioClip>& clip, Vector3 position, float volume) {
    if (clip)
        Instance().m_sounds.push_back({.Clip = clip.Get(), .Position = position, .Volume = volume});
}

std::vector<Vector2> Audio::Capture(float seconds) {
    SoundDevice* device = Instance().m_device.get();
    return device ? device->Capture(seconds) : std::vector<Vector2>();
}

void Audio::Advance() {
    for (Sound& sound : m_sounds) {
        MoveOn(sound, Time::UnscaledDelta());

        // The device runs a little behind the clock, and would lose the sound's tail.
        if (HasEnded(sound) && sound.Lease)
            sound.Lease.release()->RingOut();
    }
    std::erase_if(m_sounds, &HasEnded);
}

void Audio::Mix() {
    if (!m_device)
        return;

    const Pose listener = m_listeners.empty() ? Pose() : m_listeners.back()->GetTransform().WorldPose();
    for (Sound& sound : m_sounds)
        Weigh(sound, listener);
    std::ranges::sort(m_sounds, std::greater(), &ClaimToVoice);

    const auto audibleCount = std::ranges::count_if(m_sounds, [](const Sound& sound) { return sound.Gain > 0.0f; });
    const std::size_t heardCount = std::min(static_cast<std::size_t>(audibleCount), VoiceCount);
    for (Sound& sound : std::span(m_sounds).subspan(heardCount))
        sound.Lease.reset();
    for (Sound& sound : std::span(m_sounds).first(heardCount))
        m_device->Play(sound);
}

void Audio::Weigh(Sound& sound, const Pose& listener) const {
    static const AudioSource defaults;
    const AudioSource& source = sound.Source ? *sound.Source : defaults;
    const Vector3 position = sound.Source ? source.GetTransform().Position() : sound.Position;
    const float spatialBlend = sound.Source ? source.SpatialBlend() : 1.0f;

    const Vector3 offset = Inverse(listener.Rotation) * (position - listener.Position);
    const float distance = Length(offset);
    const Ref<AudioGroup> group = source.Group() ? source.Group() : m_defaultGroup;
    const float gain = m_masterVolume * (group ? group->Gain() : 1.0f) * source.Volume() * sound.Volume *
                       Lerp(1.0f, Attenuation(source, distance), spatialBlend);
    sound.Gain = gain >= AudibleGain && !sound.IsPaused && !source.IsMuted() ? gain : 0.0f;

    // A sound at the listener's head, such as its own gun, has no side to speak of.
    constexpr float HeadRadius = 1.0f;
    sound.Direction = Lerp(Axis::Forward, Normalized(offset), spatialBlend * Clamp01(distance / HeadRadius));
}

void RegisterAudioComponents() {
    ComponentTypes::Register<AudioListener, AudioSource>();
}

}  // namespace hg
