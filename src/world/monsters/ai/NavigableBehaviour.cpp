/*
 * Passes destinations to the navigation agent found on the same object when the component is
 * created.
 */
#include "world/monsters/ai/NavigableBehaviour.h"

#include "engine/data/Type.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/SceneObject.h"

namespace hg {

void NavigableBehaviour::Describe(Type<NavigableBehaviour>& type) {
    type.Operation("MoveTo", &NavigableBehaviour::MoveTo);
}

// Needs OnCreate to have found an agent; a later call replaces the destination.
void NavigableBehaviour::MoveTo(Vector3 position) const {
    agent->SetDestination(position);
}

void NavigableBehaviour::OnCreate() {
    agent = Object().Get<NavigationAgent>();
}

void MovingTarget::Describe(Type<MovingTarget>& type) {
    type.Field("m_MovingSpeed", &MovingTarget::m_MovingSpeed);
    type.Operation("MoveToPosition", &MovingTarget::MoveToPosition);
}

}  // namespace hg
