/*
 * Turns a recoil setting into one push on each of two springs. The position and the rotation kick
 * go through the jitter in separate calls, with the same jitter ranges and the same Distribution.
 */
#include "framework/core/camera/RecoilForce.h"

#include "engine/data/Type.h"
#include "framework/core/motion/VectorMath.h"

namespace hg {

void ForceJitter::Describe(Type<ForceJitter>& type) {
    type.Field("xJitter", &ForceJitter::xJitter);
    type.Field("yJitter", &ForceJitter::yJitter);
    type.Field("zJitter", &ForceJitter::zJitter);
}

void RecoilForce::Describe(Type<RecoilForce>& type) {
    type.Field("RotForce", &RecoilForce::RotForce);
    type.Field("PosForce", &RecoilForce::PosForce);
    type.Field("Distribution", &RecoilForce::Distribution);
    type.Field("JitterForce", &RecoilForce::JitterForce);
}

void RecoilForce::PlayRecoilForce(float forceMultiplier, Spring* rotationSpring, Spring* positionSpring) const {
    const Vector3 jitter(JitterForce.xJitter, JitterForce.yJitter, JitterForce.zJitter);
    // PosForce is in hundredths, so 5 goes in as 0.05, while RotForce is used as it stands. The
    // multiplier comes after the jitter, so it scales the variation along with the force.
    if (positionSpring)
        positionSpring->AddForce(Vector3Utils::JitterVector(PosForce / 100.0f, jitter) * forceMultiplier, Distribution);
    if (rotationSpring)
        rotationSpring->AddForce(Vector3Utils::JitterVector(RotForce, jitter) * forceMultiplier, Distribution);
}

}  // namespace hg
