/*
 * Keeps the player's stamina, health and radiation, and plays the sounds that go with them. Player
 * activities drive it: starting a run, a jump or a crouch calls in through handlers attached in
 * OnStart, while OnFrame drains or restores stamina and lets the master volume recover. Every
 * stamina change here passes through ModifyStamina, and m_StaminaRegeneration is paused by each
 * effort, so recovery waits until the player rests.
 */
#include "framework/core/vitals/PlayerVitals.h"

#include "engine/audio/Audio.h"
#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/camera/ShakeManager.h"
#include "framework/core/healing/RadiationManager.h"
#include "framework/equipment/item/EquipmentItem.h"

namespace hg {
namespace {

using enum ItemSelection::Method;

constexpr float RecentUseSeconds = 0.1f;

}  // namespace

void PlayerVitals::Describe(Type<PlayerVitals>& type) {
    type.Base<EntityVitals>();

    // It starts before the movement, whose rule for running then replaces the one here.
    type.Priority(-1);
    type.Field("m_StaminaDepletionRate", &PlayerVitals::m_StaminaDepletionRate);
    type.Field("m_StaminaRegeneration", &PlayerVitals::m_StaminaRegeneration);
    type.Field("m_BreathingHeavyAudio", &PlayerVitals::m_BreathingHeavyAudio);
    type.Field("m_BreathingHeavyDuration", &PlayerVitals::m_BreathingHeavyDuration);
    type.Field("m_JumpStaminaTake", &PlayerVitals::m_JumpStaminaTake);
    type.Field("m_JumpAudio", &PlayerVitals::m_JumpAudio);
    type.Field("m_CrouchAudio", &PlayerVitals::m_CrouchAudio);
    type.Field("m_StandUpAudio", &PlayerVitals::m_StandUpAudio);
    type.Field("m_EarRingingAudio", &PlayerVitals::m_EarRingingAudio);
    type.Field("m_EarRingingAudioVolumeDecrease", &PlayerVitals::m_EarRingingAudioVolumeDecrease);
    type.Field("m_EarRingVolumeGainSpeed", &PlayerVitals::m_EarRingVolumeGainSpeed);
}

void PlayerVitals::ModifyStamina(float delta) {
    Value<float>& stamina = GetPlayer()->Stamina;
    // A jump that takes 15 from a stamina of 10 leaves 0, not -5, so the exact test for 0 in
    // BreatheIfExhausted can succeed.
    stamina.Set(Clamp(stamina.Get() + delta, 0.0f, FullVital));
}

void PlayerVitals::OnStart() {
    Player& player = *GetPlayer();
    player.Run.AddStartTryer({this, &PlayerVitals::TryRun});
    player.Jump.AddStartListener({this, &PlayerVitals::OnJump});
    player.Crouch.AddStartListener({this, &PlayerVitals::OnCrouchStart});
    player.Crouch.AddStopListener({this, &PlayerVitals::OnCrouchEnd});
    // This event belongs to the class and not to the player, so it can outlive this component;
    // that is why OnDestroy detaches from it.
    ShakeManager::ShakeEvent().AddListener({this, &PlayerVitals::OnShakeEvent});
}

void PlayerVitals::OnFrame() {
    EntityVitals::OnFrame();
    UpdateStamina();
    BreatheIfExhausted();
    // Only the pause happens here; the item's stamina cost is not taken from the player at this
    // point.
    if (HasJustUsedTiringItem())
        m_StaminaRegeneration.Pause();
    // Undoes the dip set by OnShakeEvent. With the defaults, a shake of strength 1 drops the
    // volume to 0.5, and at 0.15 per second it is full again after about 3.3 seconds.
    Audio::SetMasterVolume(MoveTowards(Audio::MasterVolume(), 1.0f, m_EarRingVolumeGainSpeed * Time::Delta()));
}

void PlayerVitals::OnDestroy() {
    ShakeManager::ShakeEvent().RemoveListener({this, &PlayerVitals::OnShakeEvent});
}

bool PlayerVitals::Try_ChangeHealth(const HealthEventData& data) {
    // The base class decides first, so a refused change makes no sound.
    if (!EntityVitals::Try_ChangeHealth(data))
        return false;
    if (data.DamageType != DamageType::Radiation)
        Scream();
    return true;
}

bool PlayerVitals::Try_ChangeRadiation(const RadiationEventData& data) {
    const Ref<RadiationManager> protection = GetPlayer()->Object().GetInChildren<RadiationManager>();
    // Without a RadiationManager below the player no radiation change is accepted, not even one
    // that would lower it.
    if (IsDead() || !protection)
        return false;
    const float radiation = Entity()->Radiation.Get() + protection->RecalculateRadiation(data.Value);
    SetRadiation(Clamp(radiation, 0.0f, FullVital));
    return true;
}

Ref<Player> PlayerVitals::GetPlayer() const {
    // Looked up on first use and then kept, which is why the member is mutable.
    if (!m_Player)
        m_Player = Object().GetInParents<Player>();
    return m_Player;
}

void PlayerVitals::UpdateStamina() {
    if (GetPlayer()->Run.Active()) {
        m_StaminaRegeneration.Pause();
        // At the default rate of 30 a second, a full stamina of 100 lasts about 3.3 seconds of
        // running.
        ModifyStamina(-m_StaminaDepletionRate * Time::Delta());
    } else if (m_StaminaRegeneration.CanRegenerate() && GetPlayer()->Stamina.Get() < FullVital) {
        ModifyStamina(m_StaminaRegeneration.RegenDelta());
    }
}

void PlayerVitals::BreatheIfExhausted() {
    // Empty stamina alone is not enough: regeneration must also still be held back, so the panting
    // stops repeating once recovery may begin.
    const bool isExhausted = !m_StaminaRegeneration.CanRegenerate() && GetPlayer()->Stamina.Is(0.0f);
    if (!isExhausted || Time::Now() - m_LastHeavyBreathTime <= m_BreathingHeavyDuration)
        return;
    m_BreathingHeavyAudio.Play2D();
    m_LastHeavyBreathTime = Time::Now();
}

bool PlayerVitals::HasJustUsedTiringItem() const {
    const Ref<EquipmentItem> item = GetPlayer()->ActiveEquipmentItem.Get();
    // With a last use at 5.0 seconds this holds until just before 5.1, so several frames in a row
    // renew the pause.
    const bool wasJustUsed = Time::Now() < GetPlayer()->UseOnce.LastExecutionTime() + RecentUseSeconds;
    return wasJustUsed && item && item->StaminaTakePerUse() > 0.0f;
}

bool PlayerVitals::TryRun() {
    // The pause comes before the answer, so even a refused attempt to run delays recovery.
    m_StaminaRegeneration.Pause();
    return GetPlayer()->Stamina.Get() > 0.0f;
}

void PlayerVitals::OnJump() {
    ModifyStamina(-m_JumpStaminaTake);
    m_JumpAudio.Play(RandomExcludeLast, m_AudioSource);
    m_StaminaRegeneration.Pause();
}

void PlayerVitals::OnCrouchStart() {
    m_CrouchAudio.Play(RandomExcludeLast, m_AudioSource);
}

void PlayerVitals::OnCrouchEnd() {
    m_StandUpAudio.Play(RandomExcludeLast, m_AudioSource);
}

void PlayerVitals::OnShakeEvent(const ShakeEventData& shake) {
    const float strength = shake.StrengthAt(GetPlayer()->GetTransform().Position());
    Audio::SetMasterVolume(1.0f - m_EarRingingAudioVolumeDecrease * strength);
    m_EarRingingAudio.Play(RandomExcludeLast, m_AudioSource, strength);
}

}  // namespace hg
