#pragma once

#include "engine/base/Vector.h"
#include "engine/data/Context.h"

namespace hg {

/// How the head sways in one gait. The amplitudes are forces on springs, not distances.
struct CameraHeadBob {
    static void Describe(Type<CameraHeadBob>& type);

    // `phase` is in radians, and a whole turn is two steps: the head dips with each and leans with every other.
    Vector3 PositionForce(float phase) const;
    Vector3 RotationForce(float phase) const;

    Vector3 PosAmplitude{0.35f, 0.5f, 0.0f};
    Vector3 RotationAmplitude{0.35f, 0.5f, 0.0f};
    float HeadBobSpeed = 1.0f;  ///< Radians per second, while aiming. The gaits follow the steps instead.
};

}  // namespace hg
