/*
 * Turns requests for strikes, flinches and searches into animator triggers, and gives the lengths
 * of the clips behind them. A strike begins with SetAttack, which remembers the chosen clip for
 * AttackLength, and ends with ResetAttack.
 */
#include "world/monsters/body/MonsterAnimations.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/base/RandomElement.h"
#include "engine/data/Type.h"

namespace hg {

using AttackClip = MonsterAnimations::AttackClip;

void AttackClip::Describe(Type<AttackClip>& type) {
    type.Field("clip", &AttackClip::clip);
    type.Field("speedPlay", &AttackClip::speedPlay);
    type.Field("triggerName", &AttackClip::triggerName);
}

// The result refers into the given list, so callers copy it to keep it. RandomAttack is tested
// first; another negative index becomes a huge one in the cast, and at() throws.
const AttackClip& AttackClip::Trigger(const std::vector<AttackClip>& clips, int attackType, Animator& animator) {
    const AttackClip& chosen =
        attackType == RandomAttack ? Random::Element(clips) : clips.at(static_cast<std::size_t>(attackType));
    animator.SetTrigger(chosen.triggerName);
    return chosen;
}

// A clip of 2 seconds at speed 2 lasts 1 second. It needs a clip and a speed other than 0, so
// AttackLength has to wait for a first SetAttack.
float AttackClip::Length() const {
    return clip->Length() / speedPlay;
}

void MonsterAnimations::Describe(Type<MonsterAnimations>& type) {
    type.Base<AIAnimations>();
    type.Field("playerLostTrigger", &MonsterAnimations::playerLostTrigger);
    type.Field("takeDamageTrigger", &MonsterAnimations::takeDamageTrigger);
    type.Field("attackBool", &MonsterAnimations::attackBool);
    type.Field("takeDamageClip", &MonsterAnimations::takeDamageClip);
    type.Field("attackClips", &MonsterAnimations::attackClips);
}

void MonsterAnimations::SetAttack(int attackType) {
    animator->SetBool(attackBool, true);
    m_currentAttackClip = AttackClip::Trigger(attackClips, attackType, *animator);
}

void MonsterAnimations::ResetAttack() const {
    // Clears the triggers of all the strikes, whichever of them was chosen.
    for (const AttackClip& attack : attackClips)
        animator->ResetTrigger(attack.triggerName);
    animator->SetBool(attackBool, false);
    animator->ResetTrigger(takeDamageTrigger);
}

void MonsterAnimations::SetTakeDamage() const {
    animator->SetTrigger(takeDamageTrigger);
}

void MonsterAnimations::SetPlayerLosted() const {
    animator->SetTrigger(playerLostTrigger);
}

float MonsterAnimations::DamageLength() const {
    return takeDamageClip->Length();
}

}  // namespace hg
