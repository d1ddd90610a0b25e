/*
 * Enabled listeners add themselves to a list of plain pointers in `Audio`, which hears through the
 * last entry, so each must leave it when disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/data/Type.h"

namespace hg {

void AudioListener::Describe(Type<AudioListener>& type) {
    type.Priority(EnginePriority);
    type.State("MasterVolume", [](const AudioListener&) { return Audio::MasterVolume(); });
}

void AudioListener::OnEnable() {
    Audio::Instance().m_listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Audio::Instance().m_listeners, this);
}

}  // namespace hg
