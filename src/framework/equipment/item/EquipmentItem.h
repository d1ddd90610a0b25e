#pragma once

#include "framework/core/camera/CameraHeadBob.h"
#include "framework/equipment/item/DelayedEffects.h"
#include "framework/equipment/item/FPEquipmentComponent.h"
#include "framework/items/ItemProperty.h"

namespace hg {

class Camera;

/// What the player holds. The manager decides when an operation may run; by itself an item can be wielded and aimed,
/// and refuses all else. The magazine's count is kept in the held instance, and the reserve is the inventory's.
class EquipmentItem : public FPEquipmentComponent {
public:
    struct AmmoInfo {
        static void Describe(Type<AmmoInfo>& type);
        bool operator==(const AmmoInfo&) const = default;

        int CurrentInMagazine = 0;
        int CurrentInStorage = 0;
    };

    struct GeneralSettings {
        static void Describe(Type<GeneralSettings>& type);

        float FieldOfView = 45.0f;  ///< Degrees, of the camera that draws the arms.
        bool EnableAiming = false;
        bool UseAimBlur = false;
        bool UseWhileAirborne = false;
        bool CanStopReloading = false;  ///< A use may break off a reload.
        float StaminaTakePerUse = 0.0f;
    };

    struct AnimationSettings {
        static void Describe(Type<AnimationSettings>& type);

        float EquipSpeed = 1.0f;
        float EquipTime = 0.6f;  ///< Seconds.
        float UnequipSpeed = 1.0f;
        float UnequipTime = 0.5f;  ///< Seconds.
    };

    struct AudioSettings {
        static void Describe(Type<AudioSettings>& type);

        std::vector<DelayedSound> EquipSounds;
        SoundPlayer UnequipSounds;
    };

    struct CameraSettings {
        static void Describe(Type<CameraSettings>& type);

        CameraHeadBob AimCamHeadbob;
        std::vector<DelayedCameraForce> EquipCamForces;
        std::vector<DelayedCameraForce> UnequipCamForces;
    };

    struct AmmoSettings {
        static void Describe(Type<AmmoSettings>& type);

        std::string AmmoItem;
        int MagazineSize = 0;
        int StorageSize = 0;  ///< The largest reserve that is reported.
    };

    struct AmmoSettingsModule {
        static void Describe(Type<AmmoSettingsModule>& type);

        bool NeedAmmoToUse = false;
        AmmoSettings Settings;
    };

    static void Describe(Type<EquipmentItem>& type);

    bool EnableAiming() const { return m_GeneralSettings.EnableAiming; }
    void SetEnableAiming(bool enable) { m_GeneralSettings.EnableAiming = enable; }
    float FieldOfView() const { return m_GeneralSettings.FieldOfView; }
    float WieldTime() const { return m_BaseAnimation.EquipTime; }
    float UnWieldtime() const { return m_BaseAnimation.UnequipTime; }
    float StaminaTakePerUse() const { return m_GeneralSettings.StaminaTakePerUse; }
    bool UseAimBlur() const { return m_GeneralSettings.UseAimBlur; }
    bool UseWhileAirborne() const { return m_GeneralSettings.UseWhileAirborne; }
    bool CanStopReloading() const { return m_GeneralSettings.CanStopReloading; }
    bool NeedsAmmoToUse() const { return m_Ammo.NeedAmmoToUse; }
    bool UseClickBuffer() const { return m_UseClickBuffer; }
    const CameraHeadBob& AimCamHeadbob() const { return m_BaseCamera.AimCamHeadbob; }

    /// These two take the camera that shows the world.
    virtual bool TryUseOnce(Camera&) { return false; }
    virtual bool TryUseContinuously(Camera&) { return false; }

    virtual bool TryStartReloading() { return false; }

    /// Asked every frame of a reload, which it also carries on.
    virtual bool IsDoneReloading() { return false; }

    /// Whether the reload was finished or broken off.
    virtual void OnReloadEnd() {}

    virtual bool CanAim() const { return true; }
    virtual void OnAimStart();
    virtual void OnAimEnd();
    virtual bool ChangeFireMode() { return false; }

    /// Seconds.
    virtual float GetTimeBetweenUses() const { return m_UseThreshold; }

    /// After every use that succeeds.
    virtual void OnUseStart() {}

    /// Once, when a run of uses is over.
    virtual void OnUseEnd() {}

    /// `item` is null for bare hands.
    virtual void Wield(const std::shared_ptr<SaveableItem>& item);
    virtual void Unwield();

    void UpdateAmmoInfo();

    /// 100 while no item instance is held.
    int TryGetMagazineSize() const;

    /// The cartridges in all of the player's containers.
    int GetAmmoCount() const;

    /// Takes cartridges out of the ammunition pouches, and returns how many there were to take.
    int GetAmmoFromInventory(int amount);

    Value<AmmoInfo> CurrentAmmoInfo;

protected:
    int CartridgesInMagazine() const { return CurrentAmmoInfo.Get().CurrentInMagazine; }

    /// Stays within the magazine's size. Without an "Ammo" property it does nothing.
    void AdjustMagazine(int cartridges);

    /// Empty when the held instance has no such property, or none is held.
    Ref<ItemProperty::Value> FindHeldProperty(std::string_view name) const;

    // For the arms' animator. They do nothing without one.
    void SetAnimatorValue(std::string_view parameter, float value) const;
    void SetAnimatorTrigger(std::string_view trigger) const;

    GeneralSettings m_GeneralSettings;
    AnimationSettings m_BaseAnimation;
    AudioSettings m_BaseAudio;
    CameraSettings m_BaseCamera;
    AmmoSettingsModule m_Ammo;
    float m_UseThreshold = 0.1f;    ///< The least seconds between uses.
    float m_NextTimeCanUse = 0.0f;  ///< Game time.
    Ref<ItemProperty::Value> m_AmmoProperty;
    int m_AmmoToAdd = 0;            ///< Cartridges that the running reload has yet to load.
    bool m_UseClickBuffer = false;  ///< The input tries a refused use again for a moment.
};

}  // namespace hg
