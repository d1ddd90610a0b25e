#include "world/monsters/body/HollowgrinAnimations.h"

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/model/Material.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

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
    type.State("TargetBurning", &HollowgrinAnimations::TargetBurning);
}

void HollowgrinAnimations::SetAttack(int attackType) {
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
