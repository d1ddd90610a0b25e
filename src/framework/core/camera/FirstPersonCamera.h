#pragma once

#include "framework/core/camera/CameraHeadBob.h"
#include "framework/core/camera/CameraShake.h"
#include "framework/core/camera/RecoilForce.h"

#include <optional>

namespace hg {

class Camera;
class Player;
struct HealthEventData;
struct ShakeEventData;

/// Moves the camera under its parent by the sum of four pairs of springs: forces, head-bob, shakes and recoil.
class FirstPersonCamera final : public Component {
public:
    struct SpringsModule {
        static void Describe(Type<SpringsModule>& type);

        float SpringLerpSpeed = 25.0f;
        SpringSettings ForceSprings = SpringSettings::Default();
        SpringSettings HeadbobSprings = SpringSettings::Default();
    };

    struct HeadbobsModule {
        static void Describe(Type<HeadbobsModule>& type);

        CameraHeadBob WalkHeadbob;
        CameraHeadBob CrouchHeadbob;
        CameraHeadBob RunHeadbob;
    };

    struct ShakesModule {
        static void Describe(Type<ShakesModule>& type);

        Spring::Data ShakeSpringSettings;
        CameraShakeSettings ExplosionShake;
        CameraShakeSettings DeathShake;
    };

    struct FallImpactModule {
        static void Describe(Type<FallImpactModule>& type);

        Vector2 FallImpactRange;  ///< Metres per second: no kick up to x, and the full kick from y.
        SpringForce PosForce;     ///< In world space.
        SpringForce RotForce;
    };

    struct JumpForceModule {
        static void Describe(Type<JumpForceModule>& type);

        SpringForce PosForce;
        SpringForce RotForce;
    };

    struct GettingHitForceModule {
        static void Describe(Type<GettingHitForceModule>& type);

        float PosForce = 0.0f;
        float RotForce = 0.0f;
    };

    static void Describe(Type<FirstPersonCamera>& type);

    Ref<Camera> GetCamera() const { return m_Camera; }

    /// The wielded item's sway while aiming; none keeps the view still.
    const std::optional<CameraHeadBob>& AimHeadBob() const { return m_AimHeadBob; }
    void SetAimHeadBob(const std::optional<CameraHeadBob>& headBob);

    /// Both also keep the head-bob faded out for a second. `distribution` is in physics steps.
    void AddPositionForce(Vector3 positionForce, int distribution = 1);
    void AddRotationForce(Vector3 rotationForce, int distribution = 1);

    void AdjustRecoilSettings(const Spring::Data& rotSpringData, const Spring::Data& posSpringData);
    void ApplyRecoil(const RecoilForce& force, float forceMultiplier = 1.0f);

    void DoShake(const CameraShakeSettings& shake, float scale = 1.0f);
    void AddExplosionShake(float scale);

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDestroy() override;

    void CreateSprings();

    /// In the order in which they act: the two that override come before those that add.
    std::array<Spring*, 8> Springs();

    void UpdateHeadbob(float deltaTime);
    const CameraHeadBob* ChooseHeadbob() const;
    void UpdateHeadbobFades(float deltaTime);
    void UpdateHeadbobOffsets(float deltaTime);
    void FadeOutShowingHeadbob();
    void MuteHeadbob();
    Vector3 HeadbobPositionForce() const;
    Vector3 HeadbobRotationForce() const;

    void OnMoveCycleChanged(float cycle);
    void OnJump();
    void OnFallImpact(float speed);
    void OnHealthChanged(const HealthEventData& data);
    void OnShakeEvent(const ShakeEventData& shake);

    Ref<Camera> m_Camera;
    Ref<Player> m_Player;
    SpringsModule m_Springs;
    HeadbobsModule m_Headbobs;
    ShakesModule m_CamShakes;
    FallImpactModule m_FallImpact;
    JumpForceModule m_JumpForce;
    GettingHitForceModule m_GettingHitForce;

    Spring m_PositionSpring_Force;
    Spring m_RotationSpring_Force;
    Spring m_PositionSpring_Headbob;
    Spring m_RotationSpring_Headbob;
    Spring m_PositionShakeSpring;
    Spring m_RotationShakeSpring;
    Spring m_PositionRecoilSpring;
    Spring m_RotationRecoilSpring;

    std::optional<CameraHeadBob> m_AimHeadBob;
    const CameraHeadBob* m_CurrentHeadbob = nullptr;  ///< One of this camera's own, or null.
    float m_CurrentBobParam = 0.0f;                   ///< Radians.
    Vector3 m_FadeOutBob_Pos;
    Vector3 m_FadeOutBob_Rot;
    Vector3 m_FadeInBob_Pos;
    Vector3 m_FadeInBob_Rot;
    float m_FadeOutBobMult = 0.0f;
    float m_FadeInBobMult = 0.0f;
    float m_FadeInStartTime = 0.0f;
    int m_LastFootDown = 0;

    std::vector<CameraShake> m_Shakes;  ///< Those that are done wait here to be used again.
};

}  // namespace hg
