#pragma once

#include "engine/base/Curve.h"
#include "framework/core/motion/Spring.h"

namespace hg {

struct CameraShakeSettings {
    static void Describe(Type<CameraShakeSettings>& type);

    Vector3 PositionAmplitude;
    Vector3 RotationAmplitude;
    Curve Decay = Curve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);  ///< The strength over the share of the duration gone by.
    float Duration = 2.0f;                                   ///< Seconds.
    float Speed = 1.0f;                                      ///< Radians per second.
};

/// One running shake. It keeps its own copy of the settings, since it may outlast the weapon that started it.
class CameraShake {
public:
    /// A shake that is done can be started again, which spares a firing gun an allocation for each shot.
    void Start(const CameraShakeSettings& settings, float scale);
    bool IsDone() const;

    /// Pushes the springs for one physics step.
    void Update(Spring& positionSpring, Spring& rotationSpring) const;

private:
    CameraShakeSettings m_Settings;
    float m_Scale = 0.0f;
    float xSign = 1.0f;
    float ySign = 1.0f;
    float zSign = 1.0f;
    float m_EndTime = 0.0f;
};

}  // namespace hg
