/*
 * Gives the volume its own copy of the profile, then edits blur and saturation in that copy.
 * DoDeathAnim sets a flag and starts a routine that drains the colour for as long as the flag
 * stays set. RestoreDefaultProfile only clears the flag, and the routine itself puts the
 * saturation back.
 */
#include "framework/core/camera/PostProcessingManager.h"

#include "engine/data/Type.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"

namespace hg {

void PostProcessingManager::Describe(Type<PostProcessingManager>& type) {
    type.Field("m_PPVolume", &PostProcessingManager::m_PPVolume);
    type.Field("m_DeathAnimSpeed", &PostProcessingManager::m_DeathAnimSpeed);
    type.Field("m_MinSaturationAmount", &PostProcessingManager::m_MinSaturationAmount);
    type.State("Saturation", &PostProcessingManager::Saturation);
}

void PostProcessingManager::EnableAimBlur(bool enable) {
    if (m_Profile && m_Profile->DepthOfField)
        m_Profile->DepthOfField->Active = enable;
}

void PostProcessingManager::DoDeathAnim() {
    m_PlayerDead = true;
    StartRoutine(DrainColor());
}

void PostProcessingManager::RestoreDefaultProfile() {
    m_PlayerDead = false;
}

void PostProcessingManager::OnCreate() {
    m_EditorProfile = m_PPVolume->Profile;
    m_Profile = std::make_unique<PostProcessingProfile>(*m_EditorProfile);
    m_PPVolume->Profile = *m_Profile;
    m_ColorGrading = m_Profile->ColorGrading ? &*m_Profile->ColorGrading : nullptr;
    // Must come after m_ColorGrading is set, since Saturation reads through that pointer and
    // returns 0 without it.
    m_DefaultSaturation = Saturation();
}

void PostProcessingManager::OnDestroy() {
    // The copy dies with this object, so the volume must not go on using it.
    if (m_PPVolume)
        m_PPVolume->Profile = m_EditorProfile;
}

Routine PostProcessingManager::DrainColor() {
    const float target = m_MinSaturationAmount * 100.0f;
    float saturation = Saturation();
    while (m_PlayerDead) {
        // Each frame covers a share of what is left: with a target of -100 and a share of 0.02, 0
        // goes to -2 and then to -3.96.
        saturation = Lerp(saturation, target, Time::Delta() * m_DeathAnimSpeed);
        SetSaturation(saturation);
        co_await Wait::NextFrame();
    }
    SetSaturation(m_DefaultSaturation);
}

float PostProcessingManager::Saturation() const {
    return m_ColorGrading ? m_ColorGrading->Saturation : 0.0f;
}

void PostProcessingManager::SetSaturation(float saturation) {
    if (m_ColorGrading)
        m_ColorGrading->Saturation = saturation;
}

}  // namespace hg
