/*
 * Moves the animator's moving parameter a little each frame towards the value last given to
 * SetMoving, and tells whether the walking node is playing.
 */
#include "world/monsters/body/AIAnimations.h"

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"

namespace hg {

void AIAnimations::Describe(Type<AIAnimations>& type) {
    type.Field("animator", &AIAnimations::animator);
    type.Field("smoothing", &AIAnimations::smoothing);
    type.Field("walkingNodeName", &AIAnimations::walkingNodeName);
    type.Field("movingParameter", &AIAnimations::movingParameter);
    type.State("targetMovingParameter", &AIAnimations::targetMovingParameter);
    type.State("IsMovingNodeActive", &AIAnimations::IsMovingNodeActive);
}

bool AIAnimations::IsMovingNodeActive() const {
    return animator && animator->StateName() == walkingNodeName;
}

void AIAnimations::OnFrame() {
    // The current value is read back from the animator, not kept here. With a smoothing of 0.1,
    // going from 0 to 2 takes about 20 frames.
    const float moving = animator->GetFloat(movingParameter);
    animator->SetFloat(movingParameter, MoveTowards(moving, targetMovingParameter, smoothing));
}

}  // namespace hg
