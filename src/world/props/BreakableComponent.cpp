/*
 * Holds a prop's parts still until it is broken, lets them fall while `freezeTimer` runs down in
 * `OnFrame`, then makes them motionless triggers. `GetData` writes down where the parts lie, and
 * `SetData` puts them back there without a fall. Both go by a part's index, so the order of
 * `parts` must stay the same between saving and loading.
 */
#include "world/props/BreakableComponent.h"

#include "engine/data/Type.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"
#include "framework/core/extensions/Extensions.h"

namespace hg {

using BreakableChunk = BreakableComponent::BreakableChunk;

BreakableChunk::BreakableData::BreakableData(const SceneObject& owner, int partIndex, const Transform& part)
    : BreakableData(SceneObjectExtension::GetPersistentID(owner), partIndex, part.Position(), part.EulerAngles()) {}

BreakableChunk::BreakableData::BreakableData(std::int64_t ownerId, int partIndex, Vector3 position, Vector3 eulerAngles)
    : ownerPersistentID(ownerId), index(partIndex) {
    SetPosition(position);
    SetRotation(eulerAngles);
}

void BreakableChunk::BreakableData::SetPosition(Vector3 position) {
    posX = position.x;
    posY = position.y;
    posZ = position.z;
}

void BreakableChunk::BreakableData::SetRotation(Vector3 degrees) {
    rotX = degrees.x;
    rotY = degrees.y;
    rotZ = degrees.z;
}

void BreakableChunk::Describe(Type<BreakableChunk>& type) {
    type.Field("parts", &BreakableChunk::parts);
    type.Field("RigidbodyControll", &BreakableChunk::RigidbodyControll);
    type.Field("NavMeshObstanleControll", &BreakableChunk::NavMeshObstanleControll);
}

// Every entry of `parts` has to be set, since each is used without a test.
void BreakableChunk::SetBreaked(bool breaked) const {
    for (const Ref<Transform>& part : parts)
        HandleComponents(*part, breaked);
}

// A part without a body or an obstacle is passed over, and each switch leaves its kind of
// component alone when off.
void BreakableChunk::HandleComponents(const Transform& part, bool breaked) const {
    if (const Ref<RigidBody> body = part.Object().Get<RigidBody>(); body && RigidbodyControll)
        body->SetKinematic(!breaked);
    if (const Ref<NavigationObstacle> obstacle = part.Object().Get<NavigationObstacle>();
        obstacle && NavMeshObstanleControll)
        obstacle->SetEnabled(!breaked);
}

// Does not ask `RigidbodyControll`, so the fall and the freeze reach every part that has a body.
void BreakableChunk::HandleRigidbody(bool physical) const {
    for (const Ref<Transform>& part : parts) {
        if (const Ref<RigidBody> body = part->Object().Get<RigidBody>())
            body->SetKinematic(!physical);
    }
}

void BreakableChunk::HandleCollider(bool isTrigger) const {
    for (const Ref<Transform>& part : parts) {
        for (const Ref<Collider>& collider : part->Object().GetAll<Collider>())
            collider->SetTrigger(isTrigger);
    }
}

void BreakableComponent::Describe(Type<BreakableComponent>& type) {
    type.Field("chunk", &BreakableComponent::chunk);
    type.Field("freezeTimer", &BreakableComponent::freezeTimer);
    type.Field("OnBreaked", &BreakableComponent::OnBreaked);
    type.State("IsBreaked", &BreakableComponent::IsBreaked);
    type.Operation("Break", &BreakableComponent::BreakFromHook);
}

void BreakableComponent::Break(const SceneObject& /*sender*/, Vector3 /*force*/) {
    if (m_isBreaked)
        return;
    // Sets the broken flag before the hook is invoked, so a listener that calls `Break` again
    // returns at once.
    SetChunksBreaked(true);
    OnBreaked.Invoke();
}

void BreakableComponent::SetChunksBreaked(bool breaked) {
    m_isBreaked = breaked;
    m_isFrozen = false;
    chunk.SetBreaked(breaked);
}

// An unbroken prop gives records too, while `SetData` takes any record of its own as broken. Ask
// `IsBreaked` before keeping them.
std::vector<BreakableChunk::BreakableData> BreakableComponent::GetData() const {
    std::vector<BreakableData> records;
    records.reserve(chunk.parts.size());
    for (int index = 0; const Ref<Transform>& part : chunk.parts)
        records.emplace_back(Object(), index++, *part);
    return records;
}

void BreakableComponent::SetData(std::span<const BreakableData> records) {
    for (const BreakableData& record : records) {
        // The records may belong to many props; this one picks out its own, and restores once for
        // each, so three parts take three calls.
        if (SceneObjectExtension::IsSuitableID(Object(), record.ownerPersistentID))
            Restore(record);
    }
}

void BreakableComponent::OnCreate() {
    // A prop in a part of the level that is switched off is restored before it is created.
    if (!m_isBreaked)
        SetChunksBreaked(false);
}

void BreakableComponent::OnFrame() {
    if (!m_isBreaked || m_isFrozen)
        return;
    if (freezeTimer <= 0.0f) {
        Freeze();
        return;
    }
    // Repeated in every frame of the fall, so a body made kinematic meanwhile is set loose again.
    chunk.HandleRigidbody(true);
    freezeTimer -= Time::Delta();
}

void BreakableComponent::Restore(const BreakableData& record) {
    // An index outside the list moves nothing, as 3 would with three parts, but the prop still
    // counts as broken.
    if (Extensions::IndexIsValid(chunk.parts, record.index))
        chunk.parts.at(record.index)->SetPositionAndRotation(record.Position(), FromEuler(record.Rotation()));
    m_isBreaked = true;
    // No falling time is left, and the flag above makes a later `Break` do nothing.
    freezeTimer = 0.0f;
    chunk.HandleComponent<NavigationObstacle>(false);
    Freeze();
}

void BreakableComponent::Freeze() {
    // The bodies stop before the colliders become triggers; loose parts with triggers would drop
    // through the floor.
    chunk.HandleRigidbody(false);
    chunk.HandleCollider(true);
    m_isFrozen = true;
}

}  // namespace hg
