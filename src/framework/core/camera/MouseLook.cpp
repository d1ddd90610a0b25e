/*
 * Adds each frame's look input to the pitch and yaw in m_LookAngles and writes them to two
 * transforms, pitch to the look root and yaw to the player root. OnLateFrame first takes over a
 * yaw changed from outside, then looks around unless the player is locked or dead, and last
 * records the movement. MoveCamera and SetLookAngles only change the stored angles, so the
 * transforms follow no earlier than the next LookAround.
 */
#include "framework/core/camera/MouseLook.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/scene/Transform.h"
#include "framework/core/game/PlayerOptions.h"

namespace hg {
namespace {

constexpr float FullTurn = 360.0f;

float SensitivityWithin(Vector2 range) {
    // A setting of 0.5 with a range of (0, 5) gives 2.5.
    return PlayerOptions::Current().LookSensitivity() * range.y - range.x;
}

float ClampPitch(float pitch, Vector2 limits) {
    // One whole turn comes off before the clamp, so 370 becomes 10 rather than the upper limit.
    if (std::abs(pitch) > FullTurn)
        pitch -= Sign(pitch) * FullTurn;
    return Clamp(pitch, limits.x, limits.y);
}

}  // namespace

void MouseLook::Describe(Type<MouseLook>& type) {
    type.Field("m_LookRoot", &MouseLook::m_LookRoot);
    type.Field("m_PlayerRoot", &MouseLook::m_PlayerRoot);
    type.Field("m_Invert", &MouseLook::m_Invert);
    type.Field("MinAndMaxSensetive", &MouseLook::MinAndMaxSensetive);
    type.Field("MinAndMaxAimSensetive", &MouseLook::MinAndMaxAimSensetive);
    type.Field("m_DefaultLookLimits", &MouseLook::m_DefaultLookLimits);
    type.State("SensitivityFactor", &MouseLook::SensitivityFactor);
    type.State("LastMovement", &MouseLook::LastMovement);
    type.State("LookAngles", &MouseLook::LookAngles, &MouseLook::SetLookAngles);
}

float MouseLook::m_Sensitivity() const {
    return SensitivityWithin(MinAndMaxSensetive);
}

float MouseLook::m_AimSensitivity() const {
    return SensitivityWithin(MinAndMaxAimSensetive);
}

void MouseLook::MoveCamera(float verticalMove, float horizontalMove) {
    m_LookAngles += Vector2(verticalMove, horizontalMove);
}

void MouseLook::OnStart() {
    if (!m_LookRoot) {
        Log::Error("Assign the look root in the inspector!");
        SetEnabled(false);
        return;
    }
    // Euler angles read back within 0..360, where 350 is a look slightly upward.
    m_LookAngles.x = DeltaAngle(0.0f, GetTransform().LocalEulerAngles().x);
    TakeYawFromPlayerRoot();
}

void MouseLook::OnLateFrame() {
    // A respawn or a loaded game has turned the player.
    if (m_PlayerRoot->LocalRotation() != m_KnownRootRotation)
        TakeYawFromPlayerRoot();

    // Read after the yaw is taken over, so that a turn from outside does not count as movement.
    const Vector2 before = m_LookAngles;
    const Player& player = *GetPlayer();
    if (!player.ViewLocked.Get() && player.Health.Get() > 0.0f && !player.LockedByGame.Get())
        LookAround();
    m_LastMovement = m_LookAngles - before;
}

void MouseLook::TakeYawFromPlayerRoot() {
    m_LookAngles.y = m_PlayerRoot->LocalEulerAngles().y;
    m_KnownRootRotation = m_PlayerRoot->LocalRotation();
}

void MouseLook::LookAround() {
    Player& player = *GetPlayer();
    const Vector2 input = player.LookInput.Get();
    // A value that is not finite would stay in the summed angles for good.
    if (!IsFinite(input))
        return;

    const float sensitivity = (player.Aim.Active() ? m_AimSensitivity() : m_Sensitivity()) * SensitivityFactor;
    m_LookAngles += Vector2(m_Invert ? input.y : -input.y, input.x) * sensitivity;
    m_LookAngles.x = ClampPitch(m_LookAngles.x, m_DefaultLookLimits);

    m_LookRoot->SetLocalEulerAngles({m_LookAngles.x, 0.0f, 0.0f});
    m_PlayerRoot->SetLocalEulerAngles({0.0f, m_LookAngles.y, 0.0f});
    // Read back after the write: without this, the next frame would take this turn for one from
    // outside and reload the yaw from the root.
    m_KnownRootRotation = m_PlayerRoot->LocalRotation();
    player.LookDirection.Set(m_LookRoot->Forward());
}

}  // namespace hg
