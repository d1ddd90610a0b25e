#pragma once

#include "engine/base/Curve.h"
#include "engine/data/Context.h"
#include "engine/scene/Layers.h"

namespace hg::GunSettings {

/// What one ray does to what it hits, by how far it has come.
class HitscanImpact {
public:
    static void Describe(Type<HitscanImpact>& type);

    float GetDamageAtDistance(float distance, float maxDistance) const;

    /// Newton seconds.
    float GetImpulseAtDistance(float distance, float maxDistance) const;

private:
    float StrengthAt(float distance, float maxDistance) const;

    float m_MaxDamage = 15.0f;
    float m_MaxImpulse = 15.0f;
    Curve m_DistanceCurve{{{0.0f, 1.0f}, {0.8f, 0.5f}, {1.0f, 0.0f}}};  ///< By the share of the greatest distance.
};

struct Shooting {
    static void Describe(Type<Shooting>& type);

    LayerMask Mask;
    float MaxDistance = 150.0f;  ///< Metres.
    int RayCount = 1;
    HitscanImpact RayImpact;
    float AimThreeshold = 0.35f;  ///< Seconds from the start of one aim to the next.

    /// Degrees, by the share of a magazine fired in this run of shots.
    Curve SpreadOverTime{{{0.0f, 0.8f}, {1.0f, 1.0f}}};

    float AimSpreadFactor = 0.8f;
    float CrouchSpreadFactor = 0.95f;
    float WalkSpreadFactor = 0.95f;
    float RunSpreadFactor = 0.95f;
    float JumpSpreadFactor = 1.5f;
};

}  // namespace hg::GunSettings
