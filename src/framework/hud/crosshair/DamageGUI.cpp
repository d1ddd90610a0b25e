/*
 * Answers a loss of health with two fading images, one for the blood and one for the direction of
 * the hit. OnHealthChanged filters the event and starts the faders, each of which runs one routine
 * that fades in, waits and fades out. While the marker's fader is busy, OnFrame turns the marker
 * anew, so it keeps pointing at the stored hit point as the player moves and looks around.
 */
#include "framework/hud/crosshair/DamageGUI.h"

#include "engine/base/Log.h"
#include "engine/data/Type.h"
#include "engine/time/Wait.h"
#include "engine/ui/Image.h"
#include "framework/core/entity/Player.h"

namespace hg {
namespace {

/// A blend never arrives, so it jumps the last of the way.
constexpr float AlphaTolerance = 0.01f;

Vector3 Heading(Vector3 direction) {
    return Normalized(ProjectOnPlane(direction, Axis::Up));
}

}  // namespace

void DamageGUI::ImageFader::Describe(Type<ImageFader>& type) {
    type.Field("m_Image", &ImageFader::m_Image);
    type.Field("m_MinAlpha", &ImageFader::m_MinAlpha);
    type.Field("m_FadeInSpeed", &ImageFader::m_FadeInSpeed);
    type.Field("m_FadeOutSpeed", &ImageFader::m_FadeOutSpeed);
    type.Field("m_FadeOutPause", &ImageFader::m_FadeOutPause);
    type.State("Fading", &ImageFader::Fading);
}

void DamageGUI::ImageFader::DoFadeCycle(Component& parent, float targetAlpha) {
    if (!m_Image) {
        Log::Error("[ImageFader] - The image to fade is not assigned!");
        return;
    }
    // Two cycles at once would pull the same alpha in different directions.
    m_FadeHandler.Stop();
    // Damage arrives as a negative share, hence the absolute value. With the default minimum of
    // 0.4, -0.25 becomes 0.4, -0.7 becomes 0.7 and -1.5 is cut to 1.
    m_FadeHandler = parent.StartRoutine(FadeCycle(Clamp01(std::max(std::abs(targetAlpha), m_MinAlpha))));
}

Routine DamageGUI::ImageFader::FadeCycle(float targetAlpha) {
    m_isFading = true;
    co_await FadeTo(targetAlpha, m_FadeInSpeed);
    if (m_FadeOutPause > 0.0f)
        co_await Wait::Seconds(m_FadeOutPause);
    co_await FadeTo(0.0f, m_FadeOutSpeed);
    m_isFading = false;
}

// At speed 25 a frame of 0.02 s halves the gap, so 0 to 1 takes seven frames. At speed 0.3 the way
// from 1 to 0 lasts about 15 seconds.
Routine DamageGUI::ImageFader::FadeTo(float alpha, float speed) {
    while (std::abs(m_Image->Alpha() - alpha) > AlphaTolerance) {
        m_Image->SetAlpha(Lerp(m_Image->Alpha(), alpha, Time::Delta() * speed));
        co_await Wait::NextFrame();
    }
    m_Image->SetAlpha(alpha);
}

void DamageGUI::Describe(Type<DamageGUI>& type) {
    type.Field("m_BloodScreenFader", &DamageGUI::m_BloodScreenFader);
    type.Field("m_DamageIndicatorRT", &DamageGUI::m_DamageIndicatorRT);
    type.Field("m_DamageIndicatorFader", &DamageGUI::m_DamageIndicatorFader);
    type.Field("m_DamageIndicatorDistance", &DamageGUI::m_DamageIndicatorDistance);
}

void DamageGUI::OnPostAttachment() {
    GetPlayer()->ChangeHealth.AddListener({this, &DamageGUI::OnHealthChanged});
}

void DamageGUI::OnFrame() {
    if (!m_DamageIndicatorFader.Fading())
        return;
    const Player& player = *GetPlayer();
    const Vector3 facing = Heading(player.LookDirection.Get());
    const Vector3 toHit = Heading(m_LastHitPoint - player.GetTransform().Position());
    // Angle gives only the size; the dot product with the sideways vector adds the side.
    const float degreesToLeft = Angle(facing, toHit) * Sign(Dot(toHit, Cross(facing, Axis::Up)));

    Transform& marker = m_DamageIndicatorRT->GetTransform();
    marker.SetLocalEulerAngles({0.0f, 0.0f, degreesToLeft});
    // Up is read after the turn, so the marker moves out along its new direction.
    marker.SetLocalPosition(marker.Up() * static_cast<float>(m_DamageIndicatorDistance));
}

void DamageGUI::OnHealthChanged(const HealthEventData& change) {
    if (change.DamageType == DamageType::Radiation || change.Delta >= 0.0f)
        return;
    if (GetPlayer()->Health.Get() > 0.0f)
        m_BloodScreenFader.DoFadeCycle(*this, change.Delta / FullVital);
    // A zero vector stands for damage without a place, which moves no marker.
    if (change.HitPoint != Vector3()) {
        m_LastHitPoint = change.HitPoint;
        m_DamageIndicatorFader.DoFadeCycle(*this, 1.0f);
    }
}

}  // namespace hg
