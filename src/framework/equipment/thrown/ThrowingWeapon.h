#pragma once

#include "engine/time/Routine.h"
#include "framework/equipment/item/EquipmentItem.h"
#include "framework/equipment/thrown/Projectile.h"

namespace hg {

/// A held item that is thrown whole: far on use, near on aim. The item leaves the inventory with the throw.
class ThrowingWeapon final : public EquipmentItem {
public:
    struct ThrowingWeaponGeneralModule {
        static void Describe(Type<ThrowingWeaponGeneralModule>& type);

        Ref<hg::Projectile> Projectile;  ///< The template that is thrown.
        Ref<SceneObject> ObjectToSpawn;  ///< Taken from a pool at the throw; may be empty.
        Vector3 ObjectToSpawnOffset{0.0f};
    };

    struct ThrowingSettings {
        static void Describe(Type<ThrowingSettings>& type);

        float ThrowVelocity = 15.0f;     ///< Metres per second along the projectile's forward axis.
        float AngularSpeed = 0.0f;       ///< Radians per second about a random axis.
        Vector3 SpawnOffset{0.0f};       ///< From the weapon, in the camera's axes.
        float AnimThrowSpeed = 1.0f;     ///< Speeds the clip up, and shortens both waits by as much.
        float ModelDisableDelay = 0.9f;  ///< Seconds until the held model is hidden.
        float SpawnDelay = 1.0f;         ///< Seconds until the projectile is made.
        std::vector<DelayedCameraForce> CameraForces;
        std::vector<DelayedSound> ThrowAudio;
    };

    static void Describe(Type<ThrowingWeapon>& type);

    bool IsThrown() const { return m_IsThrown; }

    /// The long throw. Refused while a throw is under way.
    bool TryUseOnce(Camera& camera) override;

    /// The short throw, unless one is under way.
    void OnAimStart() override;

    void Wield(const std::shared_ptr<SaveableItem>& item) override;

    /// Putting it away breaks off a throw under way, which would otherwise spend whatever is held next.
    void Unwield() override;

private:
    void OnCreate() override;
    void OnStart() override;

    void StartThrow(ThrowingSettings& settings, std::string_view speedParameter, std::string_view trigger,
                    Camera& camera);
    /// The settings are one of this weapon's own, so they outlive the routine.
    Routine Throw(const ThrowingSettings* settings, Ref<Camera> camera);
    void SpawnProjectile(const ThrowingSettings& settings, const Transform& camera);
    void SpawnExtraObject(const Transform& camera);

    ThrowingWeaponGeneralModule m_ThrowingWeaponSettings;
    ThrowingSettings m_LongThrowSettings;
    ThrowingSettings m_ShortThrowSettings;
    bool m_IsThrown = false;
    RoutineHandle m_Throw;
};

}  // namespace hg
