#pragma once

#include "framework/hud/frame/UserInterfaceBehaviour.h"

namespace hg {

class Image;

/// Opens the scene from black, fades out at death and back in after a respawn.
class ScreenFader final : public UserInterfaceBehaviour {
public:
    static void Describe(Type<ScreenFader>& type);

    void OnPostAttachment() override;

private:
    void FadeToBlack();
    void FadeFromBlack();
    Routine Fade(float targetAlpha, float pause);

    Ref<Image> m_Image;
    float m_FadeSpeed = 0.3f;         ///< Alpha per second, at the start of a fade.
    float m_FadePause = 1.0f;         ///< Seconds of black before the picture returns.
    float m_CurrentFadeSpeed = 1.0f;  ///< A factor that grows by one each second of a fade.
};

}  // namespace hg
