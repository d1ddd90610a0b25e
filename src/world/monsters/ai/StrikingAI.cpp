/*
 * Supplies the chase and the timed strike that a subclass calls from its own frame logic. Strike
 * raises playNotBreakableAnimation and lockMoving, turns the body through WindUp frame by frame,
 * then lands DealBlow and waits out the clip. IsFreeToPursue reads the first flag, so a caller
 * that asks it before attacking cannot overlap strikes. Position and sight come from the vision
 * component, whose target must be set.
 */
#include "world/monsters/ai/StrikingAI.h"

#include "engine/base/Random.h"
#include "engine/data/Type.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/core/entity/Player.h"
#include "world/monsters/ai/VisionController.h"
#include "world/monsters/body/HealthController.h"
#include "world/monsters/body/MonsterSoundsController.h"
#include "world/player/PlayerActionSystem.h"

namespace hg {

void StrikingAI::Describe(Type<StrikingAI>& type) {
    type.Base<PatrolableAI>();
    type.Field("beforeAttackRotationSmoothing", &StrikingAI::beforeAttackRotationSmoothing);
    type.Field("attackDistance", &StrikingAI::attackDistance);
    type.Field("attackDelay", &StrikingAI::attackDelay);
    type.Field("damaging", &StrikingAI::damaging);
    type.Field("damageRange", &StrikingAI::damageRange);
    type.State("playerPursiut", &StrikingAI::playerPursiut);
}

void StrikingAI::SetupComplication(ComplicationType diffusity) {
    PatrolableAI::SetupComplication(diffusity);
    damageRange = damaging.GetByDiffusity(diffusity);
}

// The target must carry a Player component, as the result is dereferenced without a test.
Player& StrikingAI::Prey() const {
    return *vision->target->Object().Get<Player>();
}

float StrikingAI::DistanceToPlayer() const {
    return Distance(GetTransform().Position(), vision->target->Position());
}

bool StrikingAI::IsFreeToPursue() const {
    return vision->IsPlayerVisibled() && !playNotBreakableAnimation;
}

// playerPursiut makes the cry and the event happen once per chase; a subclass has to lower it when
// the player is lost.
void StrikingAI::BeginPursuit(const MonsterSoundsController& voice) {
    if (playerPursiut)
        return;
    voice.PlayPlayerDetectedSound();
    playerPursiut = true;
    PlayerActionSystem::Raise(&PlayerActionSystem::WhenPlayerDetected, this);
}

void StrikingAI::RunAtPlayer() {
    agent->SetStopped(false);
    AnimatedMove(vision->target->Position(), canRun);
    // Seeing the player replaces the walk toward a hit.
    dangerDirection = Vector3();
}

void StrikingAI::FacePlayer() const {
    // Turning a corpse would drag its ragdoll round.
    if (!health->IsDead())
        GetTransform().LookAt(vision->target->Position());
}

Task<> StrikingAI::Strike(float clipLength) {
    playNotBreakableAnimation = true;
    lockMoving = true;

    // A delay of 0 skips the loop, so the blow falls at once and nothing is divided by zero. With
    // a delay of 0.5 and 0.3 left, progress is 0.4.
    for (float timer = attackDelay; timer > 0.0f;) {
        WindUp(1.0f - timer / attackDelay);
        timer -= Time::Delta();
        co_await Wait::NextFrame();
        // Checked after the wait, so a fall during the last frame still prevents the blow. Both
        // flags stay set, and whoever cut the strike short must clear them.
        if (IsStrikeCutShort())
            co_return;
    }
    FacePlayer();
    DealBlow();

    const int total = ToMilliseconds(clipLength);
    // A clip of 1.2 seconds with a delay of 0.5 leaves 700 milliseconds; a clip shorter than the
    // delay leaves 0.
    co_await Wait::Milliseconds(Clamp(total - ToMilliseconds(attackDelay), 0, total));
    lockMoving = false;
    playNotBreakableAnimation = false;
}

void StrikingAI::WindUp(float progress) {
    if (health->IsDead())
        return;
    Transform& body = GetTransform();
    const Quaternion look = LookRotation(vision->target->Position() - body.Position());
    const Quaternion aim = Lerp(body.Rotation(), look, progress);
    // The step is capped per frame, so a wide turn may be unfinished when FacePlayer snaps the
    // body round before the blow.
    body.SetRotation(RotateTowards(body.Rotation(), aim, beforeAttackRotationSmoothing));
}

void StrikingAI::DealBlow() {
    if (!CanHitPlayer()) {
        PlayerActionSystem::Raise(&PlayerActionSystem::OnMissDamage, this);
        return;
    }
    // Damage is a negative change: a range of 15 to 35 gives a delta between -15 and -35.
    const HealthEventData blow{.Delta = -Random::Range(damageRange.x, damageRange.y)};
    Prey().ChangeHealth.Try(blow);
    PlayerActionSystem::Raise(&PlayerActionSystem::OnRecieveDamage, blow, this);
}

bool StrikingAI::CanHitPlayer() const {
    return PlayerIsNear() && vision->IsDirectVisibled();
}

}  // namespace hg
