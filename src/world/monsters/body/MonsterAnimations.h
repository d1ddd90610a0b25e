#pragma once

#include "world/monsters/body/AIAnimations.h"

#include <vector>

namespace hg {

class AnimationClip;

/// Starts the ordinary monster's strikes, its flinch and its search for a lost player.
class MonsterAnimations final : public AIAnimations {
public:
    /// In place of an index into the attack clips.
    static constexpr int RandomAttack = -1;

    struct AttackClip {
        static void Describe(Type<AttackClip>& type);

        /// Sets the trigger of the clip at that index, or of a random one, and returns the clip. A bad index throws.
        static const AttackClip& Trigger(const std::vector<AttackClip>& clips, int attackType, Animator& animator);

        /// Seconds, at the speed it is played with.
        float Length() const;

        Ref<AnimationClip> clip;
        float speedPlay = 1.0f;
        std::string triggerName;
    };

    static void Describe(Type<MonsterAnimations>& type);

    void SetAttack(int attackType);
    /// Also takes back a flinch that has not begun.
    void ResetAttack() const;
    void SetTakeDamage() const;
    void SetPlayerLosted() const;

    const AttackClip& CurrentAttackClip() const { return m_currentAttackClip; }
    float AttackLength() const { return m_currentAttackClip.Length(); }
    float DamageLength() const;

private:
    std::string playerLostTrigger = "playerLost";
    std::string takeDamageTrigger = "takeDamage";
    std::string attackBool = "attack";
    Ref<AnimationClip> takeDamageClip;
    std::vector<AttackClip> attackClips;
    AttackClip m_currentAttackClip;
};

}  // namespace hg
