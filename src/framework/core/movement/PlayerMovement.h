#pragma once

#include "engine/base/Curve.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Layers.h"
#include "framework/core/entity/Player.h"

#include <optional>

namespace hg {

/// Walks, runs, crouches, jumps and falls by the move input, and keeps the step cycle that the footsteps and the
/// head-bob follow. Lengths are metres, speeds metres per second.
class PlayerMovement final : public PlayerComponent, public ICharacterListener {
public:
    static void Describe(Type<PlayerMovement>& type);

    bool IsGrounded() const { return m_Controller->IsGrounded(); }
    Vector3 Velocity() const { return m_Controller->Velocity(); }
    float SlopeLimit() const { return m_Controller->SlopeLimit(); }

    /// The feet stay where they are.
    void SetHeight(float height);

    /// What a ball as wide as the body would meet on its way up from the crown, or down from the feet.
    std::optional<Hit> DoCollisionCheck(bool checkAbove, float maxDistance) const;

    /// Crouches at once where there is no room to stand, as in a low pipe that a saved game set the player down in.
    void CrouchIfNoHeadroom();

    Vector3 SurfaceNormal;  ///< Of whatever was touched last.
    float DefaultHeight = 0.0f;

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnCharacterHit(const Hit& hit) override { SurfaceNormal = hit.Normal; }

    void SnapToGround();
    Vector3 MotionFor(float deltaTime) const;
    void Land();
    Vector3 TargetVelocity() const;
    void UpdateGrounded(Vector3 targetVelocity, float deltaTime);
    void UpdateGait(Vector3 targetVelocity) const;
    void Slide(float surfaceAngle, float deltaTime);
    void AdvanceStepCycle(float deltaTime);
    float TargetStepLength() const;
    void UpdateAirborne(Vector3 targetVelocity, float deltaTime);
    void OnGroundingChanged(bool isGrounded);

    bool TryRun();
    bool TryJump();
    bool TryCrouch();
    bool TryUncrouch();

    Ref<CharacterController> m_Controller;
    LayerMask m_ObstacleCheckMask = LayerMask::Everything();
    float m_Acceleration = 5.0f;      ///< How fast the velocity nears its target, per second.
    float m_Damping = 8.0f;           ///< The same without input.
    float m_AirborneControl = 0.15f;  ///< The share of the acceleration that is left in the air.
    float m_StepLength = 1.2f;
    float m_ForwardSpeed = 2.5f;
    float m_BackSpeed = 2.5f;
    float m_SideSpeed = 2.5f;
    Curve m_SlopeSpeedMult = Curve::Linear(0.0f, 1.0f, 1.0f, 1.0f);  ///< Over the slope's share of the limit.
    float m_AntiBumpFactor = 1.0f;  ///< The push to the ground in each frame, however long that is.

    bool m_EnableRunning = true;
    float m_RunSpeed = 4.5f;
    float m_RunStepLength = 1.9f;

    bool m_EnableJumping = true;
    float m_JumpHeight = 1.0f;
    float m_JumpTimer = 0.3f;  ///< Seconds from a landing to the next jump.

    bool m_EnableCrouching = false;
    float m_CrouchSpeedMult = 0.7f;
    float m_CrouchStepLength = 0.8f;
    float m_CrouchHeight = 1.0f;
    float m_CrouchDuration = 0.3f;    ///< The shortest crouch, in seconds.
    float m_UncrouchedHeight = 0.0f;  ///< Only says how far up to look for room to stand.

    bool m_EnableSliding = false;
    float m_SlideTreeshold = 32.0f;  ///< Degrees.
    float m_SlideSpeed = 15.0f;

    float m_Gravity = 20.0f;

    Vector3 m_DesiredVelocityLocal;
    Vector3 m_SlideVelocity;
    CollisionFlags m_CollisionFlags = CollisionFlags::None;
    bool m_PreviouslyGrounded = false;
    float m_LastLandTime = 0.0f;
    float m_NextTimeCanCrouch = 0.0f;
    float m_DistMovedSinceLastCycleEnded = 0.0f;
    float m_CurrentStepLength = 0.0f;
};

}  // namespace hg
