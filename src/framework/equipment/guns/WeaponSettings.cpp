/*
 * Registers the fields of a weapon's fire, reload, camera and audio settings with the type
 * description, each as a text name beside a pointer to its member. The functions keep no state and
 * only fill the Type they are given. The names are plain strings, so renaming a member leaves its
 * registered name as it was, and a field without a line here stays unknown to the description.
 * Default values come from the structs' own initializers.
 */
#include "framework/equipment/guns/WeaponSettings.h"

#include "engine/data/Type.h"

namespace hg {

void FireModeSettings::Describe(Type<FireModeSettings>& type) {
    type.Field("Modes", &FireModeSettings::Modes);
    type.Field("FireRateOverTime", &FireModeSettings::FireRateOverTime);
    type.Field("FireDuration", &FireModeSettings::FireDuration);
    type.Field("BurstLength", &FireModeSettings::BurstLength);
    type.Field("BurstDuration", &FireModeSettings::BurstDuration);
    type.Field("BurstPause", &FireModeSettings::BurstPause);
    // A rate among fields that are otherwise mostly durations: the default of 450 comes to 60 /
    // 450, or about 0.133 seconds a shot.
    type.Field("RoundsPerMinute", &FireModeSettings::RoundsPerMinute);
    type.Field("HasDryFireAnim", &FireModeSettings::HasDryFireAnim);
    type.Field("HasAlternativeFireAnim", &FireModeSettings::HasAlternativeFireAnim);
    type.Field("FireAnimationSpeed", &FireModeSettings::FireAnimationSpeed);
}

// The engine's template needs its hg:: here, because inside ReloadSettings the bare word Type
// means the nested enum.
void ReloadSettings::Describe(hg::Type<ReloadSettings>& type) {
    type.Field("ReloadType", &ReloadSettings::ReloadType);
    type.Field("ReloadStartDuration", &ReloadSettings::ReloadStartDuration);
    type.Field("ReloadDuration", &ReloadSettings::ReloadDuration);
    type.Field("ReloadEndDuration", &ReloadSettings::ReloadEndDuration);
    type.Field("HasEmptyReload", &ReloadSettings::HasEmptyReload);
    type.Field("EmptyReloadDuration", &ReloadSettings::EmptyReloadDuration);
    type.Field("ProgressiveEmptyReload", &ReloadSettings::ProgressiveEmptyReload);
    type.Field("ReloadAnimationSpeed", &ReloadSettings::ReloadAnimationSpeed);
    type.Field("EmptyReloadAnimationSpeed", &ReloadSettings::EmptyReloadAnimationSpeed);
}

void CameraForcesModule::Describe(Type<CameraForcesModule>& type) {
    type.Field("ReloadLoopCamForces", &CameraForcesModule::ReloadLoopCamForces);
    type.Field("ReloadStartCamForces", &CameraForcesModule::ReloadStartCamForces);
    type.Field("ReloadEndCamForces", &CameraForcesModule::ReloadEndCamForces);
    type.Field("EmptyReloadLoopCamForces", &CameraForcesModule::EmptyReloadLoopCamForces);
    type.Field("HandlingCamForces", &CameraForcesModule::HandlingCamForces);
}

// The fire, fire tail, aim and empty gun sounds are single players with no delay of their own,
// while the other fields are lists whose entries each carry a delay range.
void WeaponAudioSetttings::Describe(Type<WeaponAudioSetttings>& type) {
    type.Field("FireSounds", &WeaponAudioSetttings::FireSounds);
    type.Field("FireTailSounds", &WeaponAudioSetttings::FireTailSounds);
    type.Field("HandlingSounds", &WeaponAudioSetttings::HandlingSounds);
    type.Field("AimSounds", &WeaponAudioSetttings::AimSounds);
    type.Field("ReloadSounds", &WeaponAudioSetttings::ReloadSounds);
    type.Field("ReloadStartSounds", &WeaponAudioSetttings::ReloadStartSounds);
    type.Field("ReloadEndSounds", &WeaponAudioSetttings::ReloadEndSounds);
    type.Field("EmptyReloadSounds", &WeaponAudioSetttings::EmptyReloadSounds);
    type.Field("EmptyGunSounds", &WeaponAudioSetttings::EmptyGunSounds);
    type.Field("ShellDropSounds", &WeaponAudioSetttings::ShellDropSounds);
    type.Field("FireModeChangeSounds", &WeaponAudioSetttings::FireModeChangeSounds);
}

// A free function, since an enum can't have a static member. Values are registered by name, and a
// new enumerator needs a line of its own here to get one.
void Describe(EnumType<ReloadSettings::Type>& type) {
    type.Value("Once", ReloadSettings::Type::Once);
    type.Value("Progressive", ReloadSettings::Type::Progressive);
}

}  // namespace hg
