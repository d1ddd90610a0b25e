#pragma once

#include "engine/base/Curve.h"
#include "engine/time/Routine.h"
#include "framework/core/camera/CameraShake.h"
#include "framework/core/camera/RecoilForce.h"
#include "framework/core/collections/CloneableObject.h"
#include "framework/core/motion/Easings.h"
#include "framework/equipment/item/FPEquipmentComponent.h"

#include <vector>

namespace hg {

class MouseLook;
class ProjectileBasedWeapon;

/// The kick of a gun, on the held item's springs.
struct WeaponRecoilModule : CloneableObject<WeaponRecoilModule> {
    static void Describe(Type<WeaponRecoilModule>& type);

    /// A multiplier over the shots of this run as a share of the magazine, so a long burst can climb.
    Curve RecoilOverTime{{{0.0f, 1.0f}, {1.0f, 1.0f}}};
    Spring::Data PositionSpring = Spring::Data::Default();  ///< The held item's springs while firing from the hip.
    Spring::Data RotationSpring = Spring::Data::Default();
    RecoilForce ShootForce;
    RecoilForce AimShootForce;
    RecoilForce DryFireForce;
    RecoilForce ChangeFireModeForce;
};

/// The kick of a gun on the camera, and the pattern that climbs the view while the trigger is held.
struct CameraRecoilModule : CloneableObject<CameraRecoilModule> {
    static void Describe(Type<CameraRecoilModule>& type);

    float AimMultiplier = 0.75f;  ///< On the camera's kick and on the pattern while aiming.
    float RecoilPatternMultiplier = 1.0f;

    /// Degrees per second for each shot of a run: x turns the view down when positive, y turns it right.
    /// The last entry serves every later shot; with none, neither the pattern nor its recovery runs.
    std::vector<Vector2> RecoilPattern;
    Easings::Function RecoilControlEasing = Easings::Function::QuadraticEaseInOut;
    float RecoilControlDelay = 1.0f;     ///< Seconds after the trigger is let go before the view is pulled back.
    float RecoilControlDuration = 3.0f;  ///< Seconds; the longer, the slower the pull back.
    Spring::Data SpringData = Spring::Data::Default();
    RecoilForce ShootForce;
    CameraShakeSettings ShootShake;  ///< Played only when both amplitudes are set.
};

/// Gives every shot of its gun a kick of the held item and of the camera, climbs the view along a pattern while the
/// trigger is held, and afterwards pulls the view back by what the player did not correct by hand.
class WeaponRecoil final : public FPEquipmentComponent {
public:
    static void Describe(Type<WeaponRecoil>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void AddImpulseRecoil(bool succeeded, bool continuous);
    void StartRecoil();
    void StopRecoil();
    void OnFireModeChanged();
    Routine RecoverAfterDelay();

    void FollowPattern();
    void Recover();
    void PlayOnHeldItem(const RecoilForce& force, float multiplier) const;
    bool IsAiming() const;

    WeaponRecoilModule m_WeaponModelRecoil;
    CameraRecoilModule m_CameraRecoil;
    Ref<ProjectileBasedWeapon> m_AttachedWeapon;
    bool m_ChangedSpring = false;
    bool m_AdditiveRecoilActive = false;
    bool m_RecoilControlActive = false;
    Easer m_RecoilControlLerper;
    float m_RecoilStartTime = 0.0f;  ///< Game time.
    Vector2 m_RecoilToAdd{0.0f};     ///< Degrees that the pattern climbed and the player did not take back.
    Vector2 m_RecoilFrameRemove{0.0f};

    Ref<MouseLook> m_Look;
    RoutineHandle m_Recovery;
};

}  // namespace hg
