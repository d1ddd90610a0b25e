#pragma once

#include "engine/scene/Component.h"
#include "framework/core/sound/SoundPlayer.h"

#include <map>
#include <memory>
#include <string>

namespace hg {

/// Plays a sound that all objects with the same effect name share, so that no two in a row play the same clip.
class EffectAudio final : public Component {
public:
    static void Describe(Type<EffectAudio>& type);

    void PlayAudio3D(float volume);
    void PlayAudio2D(float volume);

private:
    void OnCreate() override;

    /// Throws when no object of its effect name has been created.
    SoundPlayer& SharedPlayer() const;

    /// The first to be created under a name sets its sounds, for as long as any object of that name is left.
    static inline std::map<std::string, std::weak_ptr<SoundPlayer>> SOUND_PLAYERS;

    std::string m_EffectName;
    SoundPlayer m_SoundPlayer;
    std::shared_ptr<SoundPlayer> m_sharedPlayer;
};

}  // namespace hg
