#pragma once

#include "engine/base/Random.h"
#include "engine/physics/Hit.h"
#include "engine/time/Routine.h"
#include "framework/equipment/item/FPEquipmentComponent.h"

#include <optional>

namespace hg {

class ProjectileBasedWeapon;

/// Turns a gun's shots into pooled effects: a tracer for every ray, and for every shot a muzzle flash, a light pulse
/// and a casing thrown out of the ejection port; a reload throws out the magazine. Every object comes from pools made
/// before the first frame, sized by the magazine, so firing creates nothing.
class GunVisualEffects final : public FPEquipmentComponent {
public:
    struct VisualEffectsSettings {
        static void Describe(Type<VisualEffectsSettings>& type);

        Ref<SceneObject> MuzzleFlash;          ///< A template, or none.
        Vector3 MuzzleFlashOffset{0.0f};       ///< In the muzzle's space.
        Vector2 MuzzleFlashRandomScale{1.0f};  ///< The least and the most uniform scale.
        Vector3 MuzzleFlashRandomRot{0.0f};    ///< Degrees to either side, per axis.
        Ref<SceneObject> Tracer;               ///< A template that flies along its +Z, or none.
        Vector3 TracerOffset{0.0f};            ///< In the muzzle's space.
        Vector3 LightOffset{0.0f};             ///< Added to the rig's light position when the gun is wielded.
    };

    struct CasingEjectionSettings {
        static void Describe(Type<CasingEjectionSettings>& type);

        Ref<SceneObject> Casing;  ///< A template with a rigid body, or none.
        float SpawnDelay = 0.0f;  ///< Seconds after the shot.
        float CasingScale = 1.0f;
        float Spin = 0.0f;            ///< Radians a second, at most, to either side on each axis.
        Vector3 SpawnOffset{0.0f};    ///< In the ejection point's space.
        Vector3 SpawnVelocity{0.0f};  ///< Metres a second, in this object's space; varied a little on each shot.
    };

    struct MagazineEjectionSettings {
        static void Describe(Type<MagazineEjectionSettings>& type);

        Ref<SceneObject> Magazine;              ///< A template with a rigid body, or none.
        float SpawnDelay = 0.0f;                ///< Seconds after the reload begins.
        Vector3 MagazineOffset{0.0f};           ///< In the ejection point's space.
        Vector3 MagazineAngularVelocity{0.0f};  ///< A torque in the magazine's own space.
    };

    static void Describe(Type<GunVisualEffects>& type);

    void Initialize(Ref<EquipmentHandler> handler) override;

    /// Once for each ray; a miss has no hit.
    void SpawnEffects(const std::optional<Hit>& hit);

    /// When a reload begins.
    void SpawnMagazine();

private:
    void OnStart() override;
    void OnDestroy() override;

    void CreatePools();
    void SpawnTracer(const std::optional<Hit>& hit);
    void SpawnMuzzleFlash();
    void PlayLight();
    Routine SpawnCasing();
    Routine EjectMagazine();

    VisualEffectsSettings m_ParticleEffects;
    CasingEjectionSettings m_CasingEjection;
    MagazineEjectionSettings m_MagazineEjection;
    Ref<ProjectileBasedWeapon> m_Weapon;
    float m_CasingSpawnDelay = 0.0f;    ///< Seconds, taken from the settings at start.
    float m_MagazineSpawnDelay = 0.0f;  ///< Seconds, taken from the settings at start.
    Ref<EquipmentHandler> m_EquipHandler;
    float m_NextTimeCanSpawnVfx = 0.0f;  ///< Game time.

    /// The effects only decorate, so they leave the game's own random numbers alone.
    RandomGenerator m_Random;
};

}  // namespace hg
