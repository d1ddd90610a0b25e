#include "world/monsters/body/RagdollController.h"

#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

#include <string_view>

namespace hg {
namespace {

// A living body is moved by its animation with nothing to stop it, so its limbs must meet nothing but the gun's rays:
// pressed between a foot and the ground, a loose board would go through the ground. Only the corpse lies on things.
constexpr std::string_view LivingLayer = "HitZone";
constexpr std::string_view CorpseLayer = "Corpse";

}  // namespace

bool RagdollController::RagdollChunk::Active() const {
    return !target->IsKinematic();
}

void RagdollController::RagdollChunk::SetActive(bool active) const {
    target->SetKinematic(!active);
    target->Object().SetLayer(Layers::Named(active ? CorpseLayer : LivingLayer));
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
