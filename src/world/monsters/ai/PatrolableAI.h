#pragma once

#include "engine/scene/Hook.h"
#include "engine/time/Task.h"
#include "engine/time/Wait.h"
#include "shell/game/Difficulty.h"
#include "world/monsters/ai/NavigableBehaviour.h"

namespace hg {

class HealthController;
class PatrolController;
class VisionController;
struct HealthEventData;

/// The base of every monster. It strolls from point to point, walks at whoever shot it, and dies with its health.
class PatrolableAI : public NavigableBehaviour, public IComplicationReciever {
public:
    static void Describe(Type<PatrolableAI>& type);

    void SetupComplication(ComplicationType diffusity) override;

    Ref<VisionController> vision;
    Ref<PatrolController> patrol;
    Ref<HealthController> health;
    Hook<> OnDamageOriginIsClear;  ///< The walk after a hit is over.
    Hook<> OnPatrolPointEnter;

protected:
    PatrolableAI() = default;

    /// Monsters count their waits in whole milliseconds.
    static int ToMilliseconds(float seconds);

    void OnStart() override;
    /// Patrols and reacts to hits. A monster that is chasing leaves this call out.
    void OnFrame() override;

    virtual void FindComponents();
    /// For every hit but the killing one.
    virtual void TakeDamage(const HealthEventData& data);
    virtual void Dead();
    virtual void Patrol();
    virtual void CheckDamageOrigin();
    virtual void AnimatedMove(Vector3 target, bool isRunning);

    float destroyAfterDeadTimer = 5.0f;  ///< Seconds for which the corpse stays.
    bool canRun = true;
    bool LockMoveOnPatrolPoints = false;
    Vector3 dangerDirection;   ///< Where the last hit came from; zero for no danger.
    bool lockMoving = false;   ///< Stands still, and neither patrols nor reacts to hits.
    bool checkOrigin = false;  ///< Set by a hit reaction. The patrol waits until a subclass clears it.
    bool playNotBreakableAnimation = false;

private:
    void OnValidate() override { FindComponents(); }
    Task<> PauseAtPatrolPoint();

    float normalSpeed = 1.2f;
    float runningSpeed = 2.0f;
    Vector2 delayOnPatrolPoints{1.0f, 5.0f};  ///< The shortest and the longest pause, in seconds.
    float patrolCheckDistance = 0.5f;         ///< Keep it above the agent's stopping distance.
    float afterShootReactionDelay = 2.0f;     ///< Seconds of walking toward the player after a hit.
    ChangableValue healthing;
    float playerDetectTime = 0.0f;
    bool lockPatrol = false;
};

}  // namespace hg
