/*
 * Drives a monster that chases and strikes the player, on top of what StrikingAI does. Each frame
 * first checks whether the player is too far away, then pursues if it may, and otherwise leaves
 * the frame to the base class. Flinching, striking and searching are coroutines that run on across
 * frames and hold the monster through flags such as lockMoving.
 */
#include "world/monsters/ai/AI.h"

#include "engine/data/Type.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/core/entity/Player.h"
#include "world/monsters/ai/VisionController.h"
#include "world/monsters/body/HealthController.h"
#include "world/monsters/body/MonsterAnimations.h"
#include "world/monsters/body/MonsterSoundsController.h"
#include "world/player/PlayerActionSystem.h"

namespace hg {

void AI::Describe(Type<AI>& type) {
    type.Base<StrikingAI>();
    type.Field("playerLostDelay", &AI::playerLostDelay);
    type.Field("destroyDistanceFromPlayer", &AI::destroyDistanceFromPlayer);
    type.Field("MonsterTag", &AI::MonsterTag);
    type.Field("CanPlayerDecect", &AI::CanPlayerDecect);
}

void AI::SetupComplication(ComplicationType diffusity) {
    StrikingAI::SetupComplication(diffusity);
    // On Ghost the monster never starts a pursuit from OnFrame(). This overwrites the value set in
    // the scene.
    CanPlayerDecect = diffusity != ComplicationType::Ghost;
}

bool AI::OverDeathDistance() const {
    // Without a target there is no distance to judge by, so the monster stays.
    return vision->target && DistanceToPlayer() > destroyDistanceFromPlayer;
}

void AI::OnStart() {
    StrikingAI::OnStart();
    vision->OnPlayerLost.AddListener({this, &AI::OnPlayerLostedSuccess});
    OnDamageOriginIsClear.AddListener({this, &AI::OnPlayerLostedSuccess});
    OnPatrolPointEnter.AddListener({this, &AI::StandStill});
}

void AI::OnFrame() {
    UpdateDestroyByDistance();
    if (CanPlayerDecect && IsFreeToPursue()) {
        BeginPursuit(*sounds);
        PursuitPlayer();
    }
    // Read after the pursuit has had its turn, so the base's work is skipped in the very frame the
    // flag is set.
    if (!playerPursiut)
        StrikingAI::OnFrame();
}

void AI::FindComponents() {
    StrikingAI::FindComponents();
    sounds = Object().GetInChildren<MonsterSoundsController>();
    animations = Object().Get<MonsterAnimations>();
}

void AI::TakeDamage(const HealthEventData& data) {
    StrikingAI::TakeDamage(data);
    Flinch();
}

void AI::Dead() {
    animations->SetEnabled(false);
    StrikingAI::Dead();
    // A monster removed for distance also dies through here, and must not be counted as the
    // player's kill.
    if (!OverDeathDistance())
        PlayerActionSystem::Raise(&PlayerActionSystem::OnPlayerKill, this);
}

void AI::AnimatedMove(Vector3 target, bool isRunning) {
    StrikingAI::AnimatedMove(target, isRunning);
    animations->SetMoving(isRunning ? AIAnimations::Running : AIAnimations::Walking);
}

void AI::UpdateDestroyByDistance() {
    if (!OverDeathDistance())
        return;
    // Cuts the time before removal to a single frame's length, set before the health drops to
    // zero. With the default 500, a player 501 away triggers this.
    destroyAfterDeadTimer = Time::Delta();
    health->Health = 0.0f;
}

void AI::PursuitPlayer() {
    if (!PlayerIsNear()) {
        RunAtPlayer();
        // Calls off an attack begun while the player was still near.
        animations->ResetAttack();
    } else if (vision->IsDirectVisibled() && !Prey().LockedByGame.Get()) {
        PlayerAttack();
    }
}

Task<> AI::PlayerAttack() {
    animations->SetMoving(AIAnimations::Standing);
    if (Prey().Health.Get() <= 0.0f)
        co_return;
    animations->SetAttack(MonsterAnimations::RandomAttack);
    // The attack is picked before its length is asked for, so the strike is timed by the animation
    // now set.
    co_await Strike(animations->AttackLength());
}

Task<> AI::Flinch() {
    lockMoving = true;
    animations->SetTakeDamage();
    co_await Wait::Milliseconds(ToMilliseconds(animations->DamageLength()));
    lockMoving = false;
}

// Ends the pursuit at once, then keeps the monster searching on the spot for playerLostDelay, 5
// seconds by default. The other systems hear of the loss only after that wait, when it may move
// again.
Task<> AI::OnPlayerLostedSuccess() {
    playNotBreakableAnimation = true;
    lockMoving = true;
    playerPursiut = false;
    animations->SetMoving(AIAnimations::Standing);
    animations->SetPlayerLosted();

    co_await Wait::Milliseconds(ToMilliseconds(playerLostDelay));

    lockMoving = false;
    checkOrigin = false;
    playNotBreakableAnimation = false;
    PlayerActionSystem::Raise(&PlayerActionSystem::WhenPlayerLosted, this);
}

void AI::StandStill() const {
    agent->SetStopped(true);
    animations->SetMoving(AIAnimations::Standing);
}

}  // namespace hg
