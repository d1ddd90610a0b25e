#pragma once

#include "engine/render/PostProcessing.h"
#include "engine/time/Routine.h"
#include "framework/core/game/Singleton.h"

namespace hg {

/// Blurs the distance while the player aims, and drains the colour when the player dies.
/// It works on a copy of its volume's profile. An effect that the profile lacks is left out.
class PostProcessingManager final : public Singleton<PostProcessingManager> {
public:
    static void Describe(Type<PostProcessingManager>& type);

    void EnableAimBlur(bool enable);
    void DoDeathAnim();

    /// The colour is back by the next frame.
    void RestoreDefaultProfile();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Routine DrainColor();
    float Saturation() const;
    void SetSaturation(float saturation);

    Ref<PostProcessingVolume> m_PPVolume;
    float m_DeathAnimSpeed = 1.0f;
    float m_MinSaturationAmount = -1.0f;  ///< -1 is grey.

    Ref<PostProcessingProfile> m_EditorProfile;
    std::unique_ptr<PostProcessingProfile> m_Profile;
    float m_DefaultSaturation = 0.0f;
    ColorGrading* m_ColorGrading = nullptr;  ///< The copy's own, or none when the profile has no colour grading.
    bool m_PlayerDead = false;
};

}  // namespace hg
