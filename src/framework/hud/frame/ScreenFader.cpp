/*
 * Drives the alpha of one full-screen image in answer to the player's death and respawn. Only one
 * fade may run at a time, so each new one stops the others and goes on from the alpha it finds.
 */
#include "framework/hud/frame/ScreenFader.h"

#include "engine/data/Type.h"
#include "engine/time/Routine.h"
#include "engine/time/Wait.h"
#include "engine/ui/Image.h"
#include "framework/core/entity/Player.h"

namespace hg {

void ScreenFader::Describe(Type<ScreenFader>& type) {
    type.Field("m_Image", &ScreenFader::m_Image);
    type.Field("m_FadeSpeed", &ScreenFader::m_FadeSpeed);
    type.Field("m_FadePause", &ScreenFader::m_FadePause);
}

void ScreenFader::OnPostAttachment() {
    GetPlayer()->Death.AddListener({this, &ScreenFader::FadeToBlack});
    GetPlayer()->Respawn.AddListener({this, &ScreenFader::FadeFromBlack});
    m_Image->SetAlpha(1.0f);
    FadeFromBlack();
}

void ScreenFader::FadeToBlack() {
    // Without this, two fades with opposite targets would pull at the same image.
    StopAllRoutines();
    StartRoutine(Fade(1.0f, 0.0f));
}

void ScreenFader::FadeFromBlack() {
    StopAllRoutines();
    StartRoutine(Fade(0.0f, m_FadePause));
}

Routine ScreenFader::Fade(float targetAlpha, float pause) {
    m_CurrentFadeSpeed = 1.0f;
    co_await Wait::Seconds(pause);
    // MoveTowards lands exactly on the target, so the comparison can end the loop. As the factor
    // grows, a full fade at the default speed takes about 1.8 seconds instead of 3.3.
    while (m_Image->Alpha() != targetAlpha) {
        m_Image->SetAlpha(MoveTowards(m_Image->Alpha(), targetAlpha, Time::Delta() * m_FadeSpeed * m_CurrentFadeSpeed));
        m_CurrentFadeSpeed += Time::Delta();
        co_await Wait::NextFrame();
    }
}

}  // namespace hg
