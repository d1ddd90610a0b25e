/*
 * Runs a monster's behaviour outside a chase: OnFrame sets the agent's stop, then handles the last
 * hit, then patrols. TakeDamage only stores a position, and CheckDamageOrigin turns it into a
 * timed walk over later frames, during which checkOrigin holds the patrol back. The pause at a
 * patrol point is a task that signals OnFrame through lockPatrol and, if configured, lockMoving.
 * OnStart has to come first, because it finds the components and subscribes to the health events.
 */
#include "world/monsters/ai/PatrolableAI.h"

#include "engine/base/Random.h"
#include "engine/data/Type.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/core/entity/LivingEntity.h"
#include "world/monsters/ai/PatrolController.h"
#include "world/monsters/ai/VisionController.h"
#include "world/monsters/body/HealthController.h"

namespace hg {

void PatrolableAI::Describe(Type<PatrolableAI>& type) {
    type.Base<NavigableBehaviour>();
    type.Field("destroyAfterDeadTimer", &PatrolableAI::destroyAfterDeadTimer);
    type.Field("normalSpeed", &PatrolableAI::normalSpeed);
    type.Field("canRun", &PatrolableAI::canRun);
    type.Field("runningSpeed", &PatrolableAI::runningSpeed);
    type.Field("delayOnPatrolPoints", &PatrolableAI::delayOnPatrolPoints);
    type.Field("patrolCheckDistance", &PatrolableAI::patrolCheckDistance);
    type.Field("afterShootReactionDelay", &PatrolableAI::afterShootReactionDelay);
    type.State("dangerDirection", &PatrolableAI::dangerDirection);
    type.State("playerDetectTime", &PatrolableAI::playerDetectTime);
    type.Field("healthing", &PatrolableAI::healthing);
    type.Field("OnDamageOriginIsClear", &PatrolableAI::OnDamageOriginIsClear);
    type.Field("OnPatrolPointEnter", &PatrolableAI::OnPatrolPointEnter);
    type.Field("lockMoving", &PatrolableAI::lockMoving);
    type.State("lockPatrol", &PatrolableAI::lockPatrol);
    type.State("checkOrigin", &PatrolableAI::checkOrigin);
    type.State("playNotBreakableAnimation", &PatrolableAI::playNotBreakableAnimation);
    type.Field("LockMoveOnPatrolPoints", &PatrolableAI::LockMoveOnPatrolPoints);
}

// Overwrites current health, so a call in mid-game would also undo damage.
void PatrolableAI::SetupComplication(ComplicationType diffusity) {
    health->Health = healthing.GetByDiffusity(diffusity);
}

// 0.3 seconds gives 300; rounding keeps float error from losing a millisecond.
int PatrolableAI::ToMilliseconds(float seconds) {
    return RoundToInt(seconds * 1000.0f);
}

void PatrolableAI::OnStart() {
    FindComponents();
    health->OnDead.AddListener({this, &PatrolableAI::Dead});
    health->OnDamage.AddListener({this, &PatrolableAI::TakeDamage});
}

void PatrolableAI::OnFrame() {
    // An uninterruptible animation halts the agent but, unlike lockMoving, lets the checks below
    // go on.
    agent->SetStopped(lockMoving || playNotBreakableAnimation);
    if (lockMoving)
        return;
    CheckDamageOrigin();
    Patrol();
}

void PatrolableAI::FindComponents() {
    vision = Object().GetInChildren<VisionController>();
    patrol = Object().Get<PatrolController>();
    health = Object().Get<HealthController>();
}

// A hit without a source leaves dangerDirection as it was and starts no walk.
void PatrolableAI::TakeDamage(const HealthEventData& data) {
    if (data.Source)
        dangerDirection = data.Source->GetTransform().Position();
}

// Everything is halted before the delayed destruction, because the corpse stays in the scene
// meanwhile.
void PatrolableAI::Dead() {
    agent->SetStopped(true);
    lockMoving = true;
    patrol->SetEnabled(false);
    vision->SetEnabled(false);
    SetEnabled(false);
    Object().Destroy(destroyAfterDeadTimer);
}

void PatrolableAI::Patrol() {
    if (lockPatrol || checkOrigin)
        return;

    const Vector3 point = patrol->CurrentPoint();
    if (point == Vector3())
        patrol->GeneratePoint();
    else if (Distance(GetTransform().Position(), point) < patrolCheckDistance)
        PauseAtPatrolPoint();
    else
        AnimatedMove(point, false);
}

// The monster is still within reach of its point while it waits, so lockPatrol is what prevents
// Patrol from starting another pause each frame.
Task<> PatrolableAI::PauseAtPatrolPoint() {
    OnPatrolPointEnter.Invoke();
    const float pause = Random::Range(delayOnPatrolPoints.x, delayOnPatrolPoints.y);
    if (LockMoveOnPatrolPoints)
        lockMoving = true;
    lockPatrol = true;

    co_await Wait::Milliseconds(ToMilliseconds(pause));

    lockPatrol = false;
    if (LockMoveOnPatrolPoints)
        lockMoving = false;
    // Without a new point, the next patrol frame would find the old one still in reach and pause
    // again.
    patrol->GeneratePoint();
}

// The first frame records the time and later ones walk: noted at 10 with a delay of 2, the walk
// lasts through 12. It heads for the vision target's present position; dangerDirection serves only
// as a nonzero mark. Another hit during the walk does not extend it.
void PatrolableAI::CheckDamageOrigin() {
    if (dangerDirection == Vector3())
        return;

    if (!checkOrigin) {
        checkOrigin = true;
        playerDetectTime = Time::Now();
    } else if (Time::Now() - playerDetectTime <= afterShootReactionDelay) {
        AnimatedMove(vision->target->Position(), false);
    } else {
        OnDamageOriginIsClear.Invoke();
        dangerDirection = Vector3();
    }
}

void PatrolableAI::AnimatedMove(Vector3 target, bool isRunning) {
    agent->SetSpeed(isRunning ? runningSpeed : normalSpeed);
    MoveTo(target);
}

}  // namespace hg
