/*
 * Scales a ray's damage and impulse by distance, and registers the settings of a gun's shots. Both
 * values are read from one curve, so they fall off together.
 */
#include "framework/equipment/guns/GunSettings.h"

#include "engine/base/Scalar.h"
#include "engine/data/Type.h"

#include <cmath>

namespace hg::GunSettings {

void HitscanImpact::Describe(Type<HitscanImpact>& type) {
    type.Field("m_MaxDamage", &HitscanImpact::m_MaxDamage);
    type.Field("m_MaxImpulse", &HitscanImpact::m_MaxImpulse);
    type.Field("m_DistanceCurve", &HitscanImpact::m_DistanceCurve);
}

float HitscanImpact::GetDamageAtDistance(float distance, float maxDistance) const {
    return m_MaxDamage * StrengthAt(distance, maxDistance);
}

float HitscanImpact::GetImpulseAtDistance(float distance, float maxDistance) const {
    return m_MaxImpulse * StrengthAt(distance, maxDistance);
}

// The curve is read by the distance as a share of the maximum, whose sign is ignored. With the
// defaults, 120 of 150 metres is a share of 0.8 and a strength of 0.5, so a ray does 7.5 damage.
float HitscanImpact::StrengthAt(float distance, float maxDistance) const {
    return m_DistanceCurve.Evaluate(InverseLerp(0.0f, std::abs(maxDistance), distance));
}

void Shooting::Describe(Type<Shooting>& type) {
    type.Field("Mask", &Shooting::Mask);
    type.Field("MaxDistance", &Shooting::MaxDistance);
    type.Field("RayCount", &Shooting::RayCount);
    type.Field("RayImpact", &Shooting::RayImpact);
    type.Field("AimThreeshold", &Shooting::AimThreeshold);
    type.Field("SpreadOverTime", &Shooting::SpreadOverTime);
    type.Field("AimSpreadFactor", &Shooting::AimSpreadFactor);
    type.Field("CrouchSpreadFactor", &Shooting::CrouchSpreadFactor);
    type.Field("WalkSpreadFactor", &Shooting::WalkSpreadFactor);
    type.Field("RunSpreadFactor", &Shooting::RunSpreadFactor);
    type.Field("JumpSpreadFactor", &Shooting::JumpSpreadFactor);
}

}  // namespace hg::GunSettings
