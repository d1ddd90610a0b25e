/*
 * Computes head-bob forces from a phase with cosine waves, scaled down from the described
 * amplitudes.
 */
#include "framework/core/camera/CameraHeadBob.h"

#include "engine/data/Type.h"

namespace hg {
namespace {

constexpr float PositionScale = 0.00001f;
constexpr float RotationScale = 0.001f;

}  // namespace

void CameraHeadBob::Describe(Type<CameraHeadBob>& type) {
    type.Field("PosAmplitude", &CameraHeadBob::PosAmplitude);
    type.Field("RotationAmplitude", &CameraHeadBob::RotationAmplitude);
    type.Field("HeadBobSpeed", &CameraHeadBob::HeadBobSpeed);
}

Vector3 CameraHeadBob::PositionForce(float phase) const {
    // The doubled phase makes y swing twice per turn: its cosine is 1 at 0, -1 at half pi and 1
    // again at pi, while that of x goes from -1 to 1.
    return PosAmplitude * PositionScale * Vector3(-std::cos(phase), std::cos(2.0f * phase), std::cos(phase));
}

Vector3 CameraHeadBob::RotationForce(float phase) const {
    return RotationAmplitude * RotationScale * Vector3(std::cos(2.0f * phase), std::cos(phase), std::cos(phase));
}

}  // namespace hg
