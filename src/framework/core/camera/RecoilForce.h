#pragma once

#include "framework/core/motion/Spring.h"

namespace hg {

/// By how much of itself each axis of a force may vary, either way.
struct ForceJitter {
    static void Describe(Type<ForceJitter>& type);

    float xJitter = 0.0f;
    float yJitter = 0.0f;
    float zJitter = 0.0f;
};

/// A kick for a pair of springs that comes out a little differently each time.
struct RecoilForce {
    static void Describe(Type<RecoilForce>& type);

    /// Either spring may be null.
    void PlayRecoilForce(float forceMultiplier, Spring* rotationSpring, Spring* positionSpring) const;

    Vector3 RotForce;
    Vector3 PosForce;      ///< In hundredths of the spring's unit.
    int Distribution = 0;  ///< Physics steps. Below 2 it acts at once.
    ForceJitter JitterForce;
};

}  // namespace hg
