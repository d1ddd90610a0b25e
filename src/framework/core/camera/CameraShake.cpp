/*
 * Runs one timed shake: Start copies the settings, picks a random sign for each axis and fixes the
 * end time, and Update then pushes both springs along sine and cosine waves until IsDone.
 */
#include "framework/core/camera/CameraShake.h"

#include "engine/base/Random.h"
#include "engine/data/Type.h"
#include "engine/time/Time.h"

namespace hg {
namespace {

float RandomSign() {
    return Random::Range(0, 100) > 50 ? 1.0f : -1.0f;
}

}  // namespace

void CameraShakeSettings::Describe(Type<CameraShakeSettings>& type) {
    type.Field("PositionAmplitude", &CameraShakeSettings::PositionAmplitude);
    type.Field("RotationAmplitude", &CameraShakeSettings::RotationAmplitude);
    type.Field("Decay", &CameraShakeSettings::Decay);
    type.Field("Duration", &CameraShakeSettings::Duration);
    type.Field("Speed", &CameraShakeSettings::Speed);
}

void CameraShake::Start(const CameraShakeSettings& settings, float scale) {
    m_Settings = settings;
    m_Scale = scale;
    xSign = RandomSign();
    ySign = RandomSign();
    zSign = RandomSign();
    m_EndTime = Time::Now() + settings.Duration;
}

bool CameraShake::IsDone() const {
    // A duration of zero or less counts as done, which also keeps Update from dividing by it.
    return Time::Now() > m_EndTime || m_Settings.Duration <= 0.0f;
}

void CameraShake::Update(Spring& positionSpring, Spring& rotationSpring) const {
    if (IsDone())
        return;
    const float timeLeft = m_EndTime - Time::Now();
    const float phase = timeLeft * m_Settings.Speed;
    // Decay is read at the share gone by: with a duration of 2 and 0.5 seconds left, at 0.75. The
    // phase runs down with the time left and nears zero at the end.
    const float strength = m_Scale * m_Settings.Decay.Evaluate(1.0f - timeLeft / m_Settings.Duration);
    const Vector3 swing(xSign * std::sin(phase), ySign * std::cos(phase), zSign * std::sin(phase));
    positionSpring.AddForce(m_Settings.PositionAmplitude * swing * strength);
    rotationSpring.AddForce(m_Settings.RotationAmplitude * swing * strength);
}

}  // namespace hg
