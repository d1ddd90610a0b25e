/*
 * Switches a light on and off from the hand, with a sound and an animation. TryUseOnce flips the
 * state at once, and FollowSwitch brings the light into line after a delay. Without a light, the
 * sound, the animation and the state still change.
 */
#include "framework/equipment/tools/Flashlight.h"

#include "engine/data/Type.h"
#include "engine/time/Routine.h"
#include "engine/time/Wait.h"
#include "framework/core/behaviours/LightEffect.h"
#include "framework/equipment/arms/EquipmentHandler.h"

namespace hg {

void Flashlight::FlashlightSettings::Describe(Type<FlashlightSettings>& type) {
    type.Field("Light", &FlashlightSettings::Light);
    type.Field("LightFadeIn", &FlashlightSettings::LightFadeIn);
    type.Field("SwitchDuration", &FlashlightSettings::SwitchDuration);
    type.Field("AnimSwitchSpeed", &FlashlightSettings::AnimSwitchSpeed);
}

void Flashlight::FlashlightAudioSettings::Describe(Type<FlashlightAudioSettings>& type) {
    type.Field("SwitchOnClip", &FlashlightAudioSettings::SwitchOnClip);
    type.Field("SwitchOffClip", &FlashlightAudioSettings::SwitchOffClip);
}

void Flashlight::Describe(Type<Flashlight>& type) {
    type.Base<EquipmentItem>();
    type.Field("m_FlashlightSettings", &Flashlight::m_FlashlightSettings);
    type.Field("m_FlashlightAudio", &Flashlight::m_FlashlightAudio);
    type.State("m_LastSwitchState", &Flashlight::m_LastSwitchState);
}

void Flashlight::OnStart() {
    SetAnimatorValue("Use Speed", m_FlashlightSettings.AnimSwitchSpeed);
    // The light's delay is copied here, while TryUseOnce reads the setting afresh, so a later
    // change to the setting moves only the time of the next use.
    SwitchDuration = m_FlashlightSettings.SwitchDuration;
    m_UseThreshold = m_FlashlightSettings.SwitchDuration;
}

bool Flashlight::TryUseOnce(Camera&) {
    if (Time::Now() < m_NextTimeCanUse)
        return false;
    // With the default of 0.5, a use at 10 seconds bars the next until 10.5.
    m_NextTimeCanUse = Time::Now() + m_FlashlightSettings.SwitchDuration;

    // The state still holds the old value here, so a lit torch plays the clip for switching off.
    m_EHandler->PlayDelayedSound(m_LastSwitchState ? m_FlashlightAudio.SwitchOffClip : m_FlashlightAudio.SwitchOnClip);
    SetAnimatorTrigger("Use");
    m_LastSwitchState = !m_LastSwitchState;
    if (m_FlashlightSettings.Light)
        StartRoutine(FollowSwitch());
    return true;
}

Routine Flashlight::FollowSwitch() {
    co_await Wait::Seconds(SwitchDuration);
    // The state is read after the wait, so the light takes whatever state holds by then.
    if (m_LastSwitchState)
        m_FlashlightSettings.Light->Play(m_FlashlightSettings.LightFadeIn);
    else
        m_FlashlightSettings.Light->Stop(m_FlashlightSettings.LightFadeIn);
}

}  // namespace hg
