/*
 * Holds the settings of a sound emitter and starts, stops and pauses its sounds. A source keeps no
 * list of what it plays: each sound is an entry in the list that `Audio` owns, pointing back to
 * its source, and the methods here search that list. `Audio` reads the settings through that
 * pointer as it advances and mixes. Disabling must therefore remove every entry of the source,
 * one-shots included.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/data/Type.h"

#include <algorithm>

namespace hg {
namespace {

// Above 0, so that time moves on and a sound that does not loop comes to its end.
constexpr float MinPitch = 0.01f;
constexpr float MaxPitch = 4.0f;

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Priority(EnginePriority);
    // Fields given a setter go through its checks when they are written; those bound to a member
    // are stored as they come.
    type.Field("Clip", &AudioSource::Clip, &AudioSource::SetClip);
    type.Field("Group", &AudioSource::m_group);
    type.Field("Volume", &AudioSource::Volume, &AudioSource::SetVolume);
    type.Field("Pitch", &AudioSource::Pitch, &AudioSource::SetPitch);
    type.Field("SpatialBlend", &AudioSource::SpatialBlend, &AudioSource::SetSpatialBlend);
    type.Field("MinDistance", &AudioSource::m_minDistance);
    type.Field("MaxDistance", &AudioSource::m_maxDistance);
    type.Field("Loop", &AudioSource::m_isLooping);
    type.Field("Mute", &AudioSource::m_isMuted);
    type.Field("PlayOnEnable", &AudioSource::m_playsOnEnable);
    type.State("IsPlaying", &AudioSource::IsPlaying);
    type.State("PlayTime", &AudioSource::PlayTime);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("Stop", &AudioSource::Stop);
    type.Operation("Pause", &AudioSource::Pause);
    type.Operation("Resume", &AudioSource::Resume);
}

void AudioSource::OnEnable() {
    if (m_playsOnEnable)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    // Removing the old entry makes `Play` a restart and keeps at most one own clip per source,
    // which lets `PlayTime` return the first match.
    StopOwnClip();
    if (IsRunning() && m_clip)
        Audio::Instance().m_sounds.push_back({.Clip = m_clip.Get(), .Source = this, .IsOneShot = false});
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volume) {
    // Nothing is removed first, so one-shots overlap. At a source volume of 0.5, a `volume` of 0.5
    // is heard at 0.25.
    if (IsRunning() && clip)
        Audio::Instance().m_sounds.push_back({.Clip = clip.Get(), .Source = this, .Volume = volume});
}

void AudioSource::Stop() {
    std::erase_if(Audio::Instance().m_sounds, [this](const Sound& sound) { return sound.Source == this; });
}

void AudioSource::StopOwnClip() {
    if (IsRunning())
        std::erase_if(Audio::Instance().m_sounds, [this](const Sound& sound) { return sound.IsOwnClipOf(*this); });
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::Resume() {
    SetPaused(false);
}

void AudioSource::SetPaused(bool paused) {
    for (Sound& sound : Audio::Instance().m_sounds) {
        // A paused entry stays in the list with its time standing still, but its gain drops to 0,
        // so the next mix takes its voice away.
        if (sound.Source == this)
            sound.IsPaused = paused;
    }
}

bool AudioSource::IsPlaying() const {
    const auto isUnderWay = [this](const Sound& sound) { return sound.Source == this && !sound.IsPaused; };
    return IsRunning() && std::ranges::any_of(Audio::Instance().m_sounds, isUnderWay);
}

float AudioSource::PlayTime() const {
    if (!IsRunning())
        return 0.0f;
    for (const Sound& sound : Audio::Instance().m_sounds) {
        // Counted in the clip's seconds, not the listener's: one second of play at a pitch of 2
        // adds 2. A loop wraps back to 0.
        if (sound.IsOwnClipOf(*this))
            return static_cast<float>(sound.Time);
    }
    return 0.0f;
}

void AudioSource::SetClip(const Ref<AudioClip>& clip) {
    // Setting the same clip again lets it play on. A different one is not started until `Play`.
    if (clip != m_clip)
        StopOwnClip();
    m_clip = clip;
}

void AudioSource::SetVolume(float volume) {
    // NaN and both infinities become 0, so an infinite volume is silent and not full.
    m_volume = IsFinite(volume) ? Clamp01(volume) : 0.0f;
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = IsFinite(pitch) ? Clamp(pitch, MinPitch, MaxPitch) : 1.0f;
}

void AudioSource::SetSpatialBlend(float blend) {
    m_spatialBlend = IsFinite(blend) ? Clamp01(blend) : 0.0f;
}

}  // namespace hg
