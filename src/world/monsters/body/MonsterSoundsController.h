#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

#include <initializer_list>
#include <vector>

namespace hg {

class AudioClip;
class AudioSource;

/// A monster's voice and steps. A sound cuts off whatever its source was playing.
class MonsterSoundsController : public Component {
public:
    /// One kind of sound. Without a clip, or without any source, it is silent.
    struct SoundProperties {
        static void Describe(Type<SoundProperties>& type);

        bool NeedMainAudioSource() const { return !uniqueSource; }
        /// Throws when there are no clips.
        Ref<AudioClip> GetRandom() const;

        Ref<AudioSource> uniqueSource;
        std::vector<Ref<AudioClip>> sounds;
    };

    static void Describe(Type<MonsterSoundsController>& type);

    void PlayPlayerDetectedSound() const { Play(playerDetectedSounds); }
    void PlayGetHitSound() const { Play(getHitSounds); }
    void PlayAttackSound() const { Play(attackSounds); }
    void PlayRoarSound() const { Play(roarSounds); }
    void PlayStepSound() const { Play(stepSounds); }
    virtual void SetPaused(bool paused);

protected:
    using Sources = std::vector<Ref<AudioSource>>;

    /// Appends those that are set and not yet listed.
    static void AddSources(Sources& list, std::initializer_list<Ref<AudioSource>> sources);

    virtual Sources CollectAllSources() const;
    void Play(const SoundProperties& kind) const;

private:
    void OnCreate() override;

    Ref<AudioSource> source;
    SoundProperties stepSounds;
    SoundProperties roarSounds;
    SoundProperties attackSounds;
    SoundProperties getHitSounds;
    SoundProperties playerDetectedSounds;
    Sources CachedSouces;
};

}  // namespace hg
