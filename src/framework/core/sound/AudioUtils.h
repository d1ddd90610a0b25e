#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/time/Routine.h"
#include "framework/core/events/Value.h"
#include "framework/core/game/Singleton.h"

#include <map>
#include <optional>

namespace hg {

class LivingEntity;

/// Where a shot was heard, and who fired it.
struct Gunshot {
    Vector3 Position;
    Ref<LivingEntity> Source;

    bool operator==(const Gunshot&) const = default;
};

/// The scene's shared source for sounds that come from nowhere, and volume fades for any source.
class AudioUtils final : public Singleton<AudioUtils> {
public:
    static void Describe(Type<AudioUtils>& type);

    /// A source on a new object of its own.
    static AudioSource& CreateAudioSource(std::string name, const Ref<Transform>& parent, Vector3 localPosition,
                                          bool is2D, float startVolume, float minDistance);

    /// Without a shared source nothing plays.
    void Play2D(const Ref<AudioClip>& clip, float volume) const;

    /// Replaces the source's running fade. `speed` is in volume per second. A fade that reaches 0 stops the source.
    void LerpVolumeOverTime(AudioSource& audioSource, float targetVolume, float speed);

    Value<std::optional<Gunshot>> LastGunshot;

private:
    Routine FadeVolume(Ref<AudioSource> audioSource, float targetVolume, float speed);

    std::map<std::uint64_t, RoutineHandle> m_LevelSetters;  ///< By the source's instance number.
    Ref<AudioSource> m_2DAudioSource;
};

}  // namespace hg
