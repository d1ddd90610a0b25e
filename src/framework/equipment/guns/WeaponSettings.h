#pragma once

#include "engine/base/Curve.h"
#include "framework/equipment/guns/FireMode.h"
#include "framework/equipment/item/DelayedEffects.h"

namespace hg {

/// How a weapon fires. Durations are seconds.
struct FireModeSettings {
    static void Describe(Type<FireModeSettings>& type);

    FireMode Modes = FireMode::SemiAuto;

    /// Multiplies the rate of fire, by the share of a magazine fired in this run of shots.
    Curve FireRateOverTime{{{1.0f, 1.0f}, {1.0f, 1.0f}}};

    float FireDuration = 0.22f;  ///< Between single shots.
    int BurstLength = 3;
    float BurstDuration = 0.3f;
    float BurstPause = 0.35f;
    int RoundsPerMinute = 450;
    bool HasDryFireAnim = false;
    bool HasAlternativeFireAnim = false;
    float FireAnimationSpeed = 1.0f;
};

/// How a weapon is loaded. Durations are seconds.
struct ReloadSettings {
    enum class Type {
        Once,        ///< The whole magazine.
        Progressive  ///< A start, then one cartridge at a time, then an end.
    };

    static void Describe(hg::Type<ReloadSettings>& type);

    Type ReloadType = Type::Once;
    float ReloadStartDuration = 0.0f;
    float ReloadDuration = 0.0f;
    float ReloadEndDuration = 0.0f;
    bool HasEmptyReload = false;  ///< An empty weapon has a movement of its own.
    float EmptyReloadDuration = 0.0f;
    bool ProgressiveEmptyReload = false;  ///< Otherwise an empty weapon gets all of its cartridges at once.
    float ReloadAnimationSpeed = 0.0f;
    float EmptyReloadAnimationSpeed = 0.0f;
};

void Describe(EnumType<ReloadSettings::Type>& type);

struct CameraForcesModule {
    static void Describe(Type<CameraForcesModule>& type);

    std::vector<DelayedCameraForce> ReloadLoopCamForces;
    std::vector<DelayedCameraForce> ReloadStartCamForces;
    std::vector<DelayedCameraForce> ReloadEndCamForces;
    std::vector<DelayedCameraForce> EmptyReloadLoopCamForces;
    std::vector<DelayedCameraForce> HandlingCamForces;  ///< With each shot.
};

struct WeaponAudioSetttings {
    static void Describe(Type<WeaponAudioSetttings>& type);

    SoundPlayer FireSounds;
    SoundPlayer FireTailSounds;                ///< After a run of shots.
    std::vector<DelayedSound> HandlingSounds;  ///< With each shot.
    SoundPlayer AimSounds;
    std::vector<DelayedSound> ReloadSounds;
    std::vector<DelayedSound> ReloadStartSounds;
    std::vector<DelayedSound> ReloadEndSounds;
    std::vector<DelayedSound> EmptyReloadSounds;
    SoundPlayer EmptyGunSounds;
    std::vector<DelayedSound> ShellDropSounds;  ///< One of them with each shot.
    std::vector<DelayedSound> FireModeChangeSounds;
};

}  // namespace hg
