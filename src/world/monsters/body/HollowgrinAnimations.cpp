/*
 * Drives the main monster's animator and the burn shown on its material. Strikes and stuns go
 * straight to the animator, while a burn is stored in TargetBurning and fades in OnFrame, which
 * also switches the flames.
 */
#include "world/monsters/body/HollowgrinAnimations.h"

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/model/Material.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace hg {
namespace {

/// Below this the embers are too faint for flames.
constexpr float FlamesFromBurn = 0.2f;

}  // namespace

void HollowgrinAnimations::Describe(Type<HollowgrinAnimations>& type) {
    type.Base<AIAnimations>();
    type.Field("attackClips", &HollowgrinAnimations::attackClips);
    type.Field("stunBool", &HollowgrinAnimations::stunBool);
    type.Field("meshMaterial", &HollowgrinAnimations::meshMaterial);
    type.Field("BurningOutSpeed", &HollowgrinAnimations::BurningOutSpeed);
    type.Field("fireParticles", &HollowgrinAnimations::fireParticles);
    type.Field("agent", &HollowgrinAnimations::agent);
    type.Field("paceParameter", &HollowgrinAnimations::paceParameter);
    type.State("TargetBurning", &HollowgrinAnimations::TargetBurning);
}

void HollowgrinAnimations::SetAttack(int attackType) {
    // Keeps a copy of the chosen clip, so that a random choice can still be asked for afterwards.
    m_currentAttackClip = AttackClip::Trigger(attackClips, attackType, *animator);
}

void HollowgrinAnimations::SetStunState(bool v) const {
    animator->SetBool(stunBool, v);
}

void HollowgrinAnimations::SetupBurn(float value, bool autoSet) {
    TargetBurning = value;
    if (autoSet)
        ShowBurn(value);
}

void HollowgrinAnimations::OnFrame() {
    AIAnimations::OnFrame();
    if (agent && !paceParameter.empty()) {
        const Vector3 velocity = agent->Velocity();
        // Leaves out the vertical speed, so that climbing or dropping does not quicken the gait.
        animator->SetFloat(paceParameter, std::hypot(velocity.x, velocity.z));
    }
    // The material gets the value that the next line stores, so the two stay in step. From 1 with
    // a speed of 0.01, the flames go out after about 80 frames and the glow after about 100.
    ShowBurn(MoveTowards(TargetBurning, 0.0f, BurningOutSpeed));
    TargetBurning = std::max(TargetBurning - BurningOutSpeed, 0.0f);
    if (fireParticles)
        fireParticles->SetActive(TargetBurning > FlamesFromBurn);
}

void HollowgrinAnimations::OnDisable() {
    ShowBurn(1.0f);
}

void HollowgrinAnimations::ShowBurn(float value) const {
    if (meshMaterial)
        meshMaterial->SetFloat(MaterialParameterName, value);
}

}  // namespace hg
