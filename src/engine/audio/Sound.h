#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/Vector.h"

namespace hg {

class Voice;

/// A sound's hold on one of the device's few voices. Letting go of it stops the voice.
using VoiceLease = std::unique_ptr<Voice, void (*)(Voice*)>;

/// One playing of a clip. It runs its course whether or not it has a voice to be heard through.
struct Sound {
    bool IsOwnClipOf(const AudioSource& source) const { return Source == &source && !IsOneShot; }
    bool IsLooping() const { return !IsOneShot && Source->IsLooping(); }
    float Pitch() const { return Source ? Source->Pitch() : 1.0f; }

    const AudioClip* Clip = nullptr;
    const AudioSource* Source = nullptr;  ///< Null for a sound that was played at `Position`.
    Vector3 Position{};
    float Volume = 1.0f;
    bool IsOneShot = true;
    bool IsPaused = false;
    double Time = 0.0;  ///< Seconds into the clip.

    // How the listener hears it, as of the last mix.
    float Gain = 0.0f;
    Vector3 Direction{};
    VoiceLease Lease{nullptr, nullptr};
};

}  // namespace hg
