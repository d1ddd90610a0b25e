/*
 * Adds the main monster's own kinds of sound to those of the base class, which does the playing
 * and the pausing.
 */
#include "world/monsters/body/HollowgrinSounds.h"

#include "engine/data/Type.h"

namespace hg {

void HollowgrinSounds::Describe(Type<HollowgrinSounds>& type) {
    type.Base<MonsterSoundsController>();
    type.Field("nearSounds", &HollowgrinSounds::nearSounds);
    type.Field("farSounds", &HollowgrinSounds::farSounds);
    type.Field("playerCatched", &HollowgrinSounds::playerCatched);
    type.Field("fallSound", &HollowgrinSounds::fallSound);
    type.Field("standupSound", &HollowgrinSounds::standupSound);
    type.Field("fallenGetHitSound", &HollowgrinSounds::fallenGetHitSound);
    type.Operation("PlayFarSound", &HollowgrinSounds::PlayFarSound);
    type.Operation("PlayNearSound", &HollowgrinSounds::PlayNearSound);
    type.Operation("PlayFallenGetHitSound", &HollowgrinSounds::PlayFallenGetHitSound);
    type.Operation("PlayCatched", &HollowgrinSounds::PlayCatched);
    type.Operation("PlayFallSound", &HollowgrinSounds::PlayFallSound);
    type.Operation("PlayStandupSound", &HollowgrinSounds::PlayStandupSound);
}

// The base class calls this once in OnCreate and pauses just the sources it returns. A new kind of
// sound with its own source must therefore be added here too, or it would play on through a pause.
// The base list comes first, and AddSources leaves out sources that both share.
HollowgrinSounds::Sources HollowgrinSounds::CollectAllSources() const {
    Sources all = MonsterSoundsController::CollectAllSources();
    AddSources(all, {nearSounds.uniqueSource, farSounds.uniqueSource, playerCatched.uniqueSource,
                     fallSound.uniqueSource, standupSound.uniqueSource, fallenGetHitSound.uniqueSource});
    return all;
}

}  // namespace hg
