#pragma once

#include "world/monsters/body/MonsterSoundsController.h"

namespace hg {

/// The main monster's voice: beside the ordinary monster's sounds, its roars from afar, its growls nearby, and the
/// sounds of its catch, its fall, its rising and its burning.
class HollowgrinSounds final : public MonsterSoundsController {
public:
    static void Describe(Type<HollowgrinSounds>& type);

    void PlayFarSound() const { Play(farSounds); }
    void PlayNearSound() const { Play(nearSounds); }
    void PlayFallenGetHitSound() const { Play(fallenGetHitSound); }
    // These three are for its animations' events.
    void PlayCatched() const { Play(playerCatched); }
    void PlayFallSound() const { Play(fallSound); }
    void PlayStandupSound() const { Play(standupSound); }

private:
    Sources CollectAllSources() const override;

    SoundProperties nearSounds;
    SoundProperties farSounds;
    SoundProperties playerCatched;
    SoundProperties fallSound;
    SoundProperties standupSound;
    SoundProperties fallenGetHitSound;
};

}  // namespace hg
