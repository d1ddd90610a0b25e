#pragma once

#include "engine/base/Curve.h"
#include "engine/physics/Hit.h"
#include "engine/scene/Hook.h"
#include "engine/scene/Layers.h"
#include "engine/time/Routine.h"
#include "framework/core/events/Message.h"
#include "framework/core/sound/SoundPlayer.h"
#include "framework/core/surfaces/SurfaceInfo.h"
#include "framework/equipment/thrown/Projectile.h"

namespace hg {

class AudioSource;
class Collider;
class Hitbox;
class ItemPickup;
class RigidBody;
class Trail;

/// An arrow or a bolt. It looks a little way ahead every physics step; the first thing it meets is hurt by its speed
/// and pushed, and, where sticking is allowed, it stays in it and can be picked up again.
class ShaftedProjectile final : public Projectile {
public:
    struct TwangSettings {
        static void Describe(Type<TwangSettings>& type);

        Vector3 MovementPivot{0.0f};  ///< Where it wobbles about, in its own axes.
        float Duration = 1.0f;        ///< Seconds.
        float Range = 18.0f;          ///< Degrees at the start, dying away to none.
        SoundPlayer Audio;
    };

    struct ImpactInfo {
        Ref<hg::Hitbox> Hitbox;  ///< Of the collider that it met, if that has one.
    };

    static void Describe(Type<ShaftedProjectile>& type);

    /// Once only: a second launch is a mistake, logged and ignored.
    void Launch(const Ref<LivingEntity>& launcher) override;

    /// Looks `m_MaxDistance` ahead of `position`, and strikes what it finds there.
    void CheckForSurfaces(Vector3 position, Vector3 direction);

    bool IsLaunched() const { return m_Launched; }
    bool IsDone() const { return m_Done; }
    Ref<Transform> Pivot() const { return m_Pivot; }

    Message<ImpactInfo> Impact;
    Message<> Launched;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    void OnLaunched();
    void OnSurfacePenetrated();
    void Strike(const Hit& hit, Vector3 direction);
    void StickInto(const Hit& hit);
    Routine Twang();

    LayerMask m_Mask;
    float m_MaxDistance = 2.0f;  ///< Metres ahead.
    Ref<Trail> m_Trail;
    bool m_AllowSticking = false;
    float m_MaxDamageSpeed = 50.0f;  ///< Metres per second of full damage.
    float m_MaxDamage = 100.0f;

    /// The share of the damage, by how far short of full speed it is: 0 at full speed, 1 at rest.
    Curve m_DamageCurve{{{0.0f, 1.0f}, {0.8f, 0.5f}, {1.0f, 0.0f}}};
    float m_ImpactForce = 15.0f;       ///< Newton seconds.
    float m_PenetrationOffset = 0.2f;  ///< Metres past the point of impact at which it rests.
    Vector2 m_RandomRotation{0.0f};    ///< Degrees of tilt either way, about x and y.
    bool m_PlayTwangAnimation = false;
    Hook<> m_OnImpact;
    TwangSettings m_TwangSettings;
    Ref<AudioSource> m_AudioSource;
    SurfaceEffects m_PenetrationEffect = SurfaceEffects::Stab;
    bool m_EnablePickupOnImpact = true;
    Ref<ItemPickup> m_Pickup;

    Ref<LivingEntity> m_Launcher;
    Ref<Collider> m_Collider;
    Ref<RigidBody> m_Rigidbody;
    bool m_Done = false;
    bool m_Launched = false;
    Ref<Transform> m_Pivot;
};

}  // namespace hg
