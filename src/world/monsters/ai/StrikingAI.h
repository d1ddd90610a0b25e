#pragma once

#include "world/monsters/ai/PatrolableAI.h"

namespace hg {

class MonsterSoundsController;
class Player;

/// The steps of a hunt, for a monster that runs the player down and strikes. The subclass decides when each is due.
class StrikingAI : public PatrolableAI {
public:
    static void Describe(Type<StrikingAI>& type);

    void SetupComplication(ComplicationType diffusity) override;

    bool IsPursuing() const { return playerPursiut; }
    /// Within striking distance.
    bool PlayerIsNear() const { return DistanceToPlayer() < attackDistance; }

protected:
    StrikingAI() = default;

    /// The player that its sight is on.
    Player& Prey() const;
    float DistanceToPlayer() const;

    /// The player is seen or remembered, and no uninterruptible animation is playing.
    bool IsFreeToPursue() const;
    /// Cries out and tells the hub, unless the chase is already on.
    void BeginPursuit(const MonsterSoundsController& voice);
    void RunAtPlayer();
    void FacePlayer() const;

    /// Goes with an attack clip that has just been started: winds up, deals the blow, and holds the monster until
    /// the clip's seconds are over. A strike cut short ends at once, without a blow.
    Task<> Strike(float clipLength);
    /// Whether something has felled the monster in the middle of a strike.
    virtual bool IsStrikeCutShort() const { return false; }
    /// One frame of the wind-up, with `progress` rising from 0 to 1.
    virtual void WindUp(float progress);
    /// Hurts the player or misses, and tells the hub which.
    virtual void DealBlow();
    virtual bool CanHitPlayer() const;

    bool playerPursiut = false;

private:
    float beforeAttackRotationSmoothing = 0.1f;  ///< The most degrees that it turns in a frame of the wind-up.
    float attackDistance = 0.5f;                 ///< Keep it above the agent's stopping distance.
    float attackDelay = 0.5f;                    ///< Seconds from the start of the clip to the blow.
    ChangableRange damaging;
    Vector2 damageRange{15.0f, 35.0f};
};

}  // namespace hg
