#include "world/monsters/body/RagdollController.h"

#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace hg {

bool RagdollController::RagdollChunk::Active() const {
    return !target->IsKinematic();
}

void RagdollController::RagdollChunk::SetActive(bool active) const {
    target->SetKinematic(!active);
}

void RagdollController::Describe(Type<RagdollController>& type) {
    type.Field("mainRigidbody", &RagdollController::mainRigidbody);
    type.Operation("SetEnabledRagdoll", &RagdollController::SetEnabledRagdoll);
}

void RagdollController::SetEnabledRagdoll(bool enabled) const {
    mainRigidbody->SetKinematic(!enabled);
    for (const RagdollChunk& chunk : chunks)
        chunk.SetActive(enabled);
}

void RagdollController::OnStart() {
    for (const Ref<RigidBody>& body : Object().GetAllInChildren<RigidBody>()) {
        if (body->Object().Get<Collider>())
            chunks.push_back({body});
    }
    SetEnabledRagdoll(false);
}

}  // namespace hg
