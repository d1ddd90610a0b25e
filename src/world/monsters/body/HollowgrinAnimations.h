#pragma once

#include "world/monsters/body/MonsterAnimations.h"

namespace hg {

class Material;
class NavigationAgent;

/// Starts the main monster's strikes and its fall, and lets its body smoulder after a burn.
class HollowgrinAnimations final : public AIAnimations {
public:
    using AttackClip = MonsterAnimations::AttackClip;

    static constexpr std::string_view MaterialParameterName = "_Burn";

    static void Describe(Type<HollowgrinAnimations>& type);

    /// An index into the attack clips, or `MonsterAnimations::RandomAttack`.
    void SetAttack(int attackType);
    void SetStunState(bool v) const;
    /// With `autoSet` the body shows it at once, without waiting for the next frame.
    void SetupBurn(float value, bool autoSet);

    const AttackClip& CurrentAttackClip() const { return m_currentAttackClip; }

    float TargetBurning = 0.0f;  ///< From 0, unburnt, to 1; it dies down by itself.

private:
    void OnFrame() override;
    /// A dead monster stays charred.
    void OnDisable() override;
    void ShowBurn(float value) const;

    std::vector<AttackClip> attackClips;
    std::string stunBool = "stun";
    Ref<Material> meshMaterial;
    float BurningOutSpeed = 0.01f;  ///< Burn lost in a frame.
    Ref<SceneObject> fireParticles;
    /// When both are set, the animator learns how fast the agent really goes, so that the gait can match the ground.
    Ref<NavigationAgent> agent;
    std::string paceParameter;
    AttackClip m_currentAttackClip;
};

}  // namespace hg
