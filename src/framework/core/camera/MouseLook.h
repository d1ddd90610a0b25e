#pragma once

#include "engine/base/Rotation.h"
#include "framework/core/entity/Player.h"

namespace hg {

/// Turns the look input into the pitch of the view and the yaw of the body, once the frame's recoil is in.
class MouseLook final : public PlayerComponent {
public:
    static void Describe(Type<MouseLook>& type);

    /// Pitch and yaw in degrees. A change shows, within the limits, at the next look step.
    Vector2 LookAngles() const { return m_LookAngles; }
    void SetLookAngles(Vector2 angles) { m_LookAngles = angles; }
    void MoveCamera(float verticalMove, float horizontalMove);

    /// What the last look step added to the angles.
    Vector2 LastMovement() const { return m_LastMovement; }

    /// Degrees for one unit of look input, before `SensitivityFactor`.
    float m_Sensitivity() const;
    float m_AimSensitivity() const;

    float SensitivityFactor = 1.0f;
    Vector2 MinAndMaxSensetive{0.0f, 5.0f};  ///< The player's setting is multiplied by y, and x is taken off.
    Vector2 MinAndMaxAimSensetive{0.0f, 5.0f};

private:
    void OnStart() override;
    void OnLateFrame() override;

    void TakeYawFromPlayerRoot();
    void LookAround();

    Ref<Transform> m_LookRoot;
    Ref<Transform> m_PlayerRoot;
    bool m_Invert = false;
    Vector2 m_DefaultLookLimits{-60.0f, 90.0f};  ///< Of the pitch; negative looks up.

    Vector2 m_LookAngles;
    Vector2 m_LastMovement;
    Quaternion m_KnownRootRotation;  ///< To notice when something else has turned the player.
};

}  // namespace hg
