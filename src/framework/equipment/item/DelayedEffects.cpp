/*
 * Describes the delayed sounds and camera forces of an item, and draws the delay of a sound.
 */
#include "framework/equipment/item/DelayedEffects.h"

#include "engine/data/Type.h"

#include <cmath>

namespace hg {

void DelayedSound::Describe(Type<DelayedSound>& type) {
    type.Field("Sound", &DelayedSound::Sound);
    type.Field("DelayRange", &DelayedSound::DelayRange);
}

float DelayedSound::GetDelay() const {
    // A fixed delay uses up no random number: 0.2 to 0.2 gives 0.2.
    if (DelayRange.x == DelayRange.y)
        return DelayRange.x;
    return Random::ForSounds().Range(std::abs(DelayRange.x), std::abs(DelayRange.y));
}

void DelayedCameraForce::Describe(Type<DelayedCameraForce>& type) {
    type.Field("Delay", &DelayedCameraForce::Delay);
    type.Field("Force", &DelayedCameraForce::Force);
}

}  // namespace hg
