#pragma once

#include "framework/core/collections/CloneableObject.h"
#include "framework/core/motion/Spring.h"
#include "framework/core/sound/SoundPlayer.h"

namespace hg {

/// A sound that falls some way into an item's movement.
struct DelayedSound {
    static void Describe(Type<DelayedSound>& type);

    /// Seconds; a new draw each time. Equal bounds are taken as they are, and others without their signs.
    float GetDelay() const;

    SoundPlayer Sound;
    Vector2 DelayRange{0.0f};
};

/// A turn of the camera that falls some way into an item's movement.
struct DelayedCameraForce : CloneableObject<DelayedCameraForce> {
    static void Describe(Type<DelayedCameraForce>& type);

    float Delay = 0.0f;  ///< Seconds.
    SpringForce Force;
};

}  // namespace hg
